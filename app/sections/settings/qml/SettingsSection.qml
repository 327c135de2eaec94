import QtQuick
import Lumora.Ui

// A titled group of settings: the upper-case header above a card that stacks the rows.
Column {
    id: root
    property string title
    default property alias content: card.data

    width: parent ? parent.width : 560
    spacing: 8

    Text {
        textFormat: Text.PlainText
        x: 4
        text: root.title.toUpperCase()
        font.family: Theme.fontFamily
        font.pixelSize: 11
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
        }
    }
}
