import QtQuick
import Lumora.Ui

// A titled group of settings: the upper-case header above a card that stacks the rows.
Column {
    id: root
    property string title
    // Rows that come and go fade in, and the rows below glide to their places.
    property bool animatesRows: false
    default property alias content: card.data

    width: parent ? parent.width : 560
    spacing: 8

    Text {
        textFormat: Text.PlainText
        x: 4
        text: root.title.toUpperCase()
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textSmall
        font.weight: Font.DemiBold
        font.letterSpacing: 0.6
        color: Theme.textFaint
    }
    Item {
        width: root.width
        height: card.height
        CardBackground {
            anchors.fill: parent
            cornerRadius: 16
        }
        Column {
            id: card
            width: parent.width
            add: Transition {
                enabled: root.animatesRows
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.springMs; easing: Theme.spring }
            }
            move: Transition {
                enabled: root.animatesRows
                NumberAnimation { property: "y"; duration: Theme.springMs; easing: Theme.spring }
            }
        }
    }
}
