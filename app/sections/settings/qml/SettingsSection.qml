import QtQuick
import Lumora.Ui
import Lumora.Settings

// A titled group of settings: the upper-case header above a card that stacks the rows.
Column {
    id: root
    property string title
    // Rows that come and go fade in, and the rows below glide to their places.
    property bool animatesRows: false
    default property alias content: card.data

    width: parent ? parent.width : SettingsMetrics.bodyWidth
    spacing: SettingsMetrics.sectionTitleGap

    Text {
        textFormat: Text.PlainText
        x: SettingsMetrics.captionLeading
        text: LocaleCase.upper(root.title)
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textSmall
        font.weight: Font.DemiBold
        font.letterSpacing: SettingsMetrics.sectionTitleTracking
        color: Theme.textFaint
    }
    Item {
        width: root.width
        height: card.height
        CardBackground {
            anchors.fill: parent
            cornerRadius: SettingsMetrics.cardRadius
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
