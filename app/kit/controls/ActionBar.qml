import QtQuick
import Lumora.Ui

// The floating bar at the foot of a result list: a caption over the total, the section's
// optional view, and the primary button, on a frosted capsule with a deep shadow. A change of the
// total rolls its digits and eases the bar's width on the theme spring. Where the section gives
// the bar less room than it would take, the accessory gets what is left and folds its words.
Item {
    id: root
    property string caption
    property string total
    property string buttonTitle
    property bool actionEnabled: true
    property Component accessory: null
    // The widest the bar may be where it floats; none by default.
    property real maximumWidth: Infinity
    // The section inserts the bar by presenting it: it rises from the bottom edge fading in, and
    // leaves the same way, on the theme spring.
    property bool presented: true
    signal action()

    opacity: presence
    transform: Translate { y: (1 - root.presence) * root.height }
    property real presence: presented ? 1 : 0
    Behavior on presence { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }

    ActionBarModel {
        id: model
        caption: root.caption
        total: root.total
        actionEnabled: root.actionEnabled
    }

    implicitWidth: bar.width
    implicitHeight: bar.height + ControlMetrics.actionBarShadowRoom

    Item {
        id: bar
        height: ControlMetrics.actionBarHeight
        width: row.implicitWidth + ControlMetrics.actionBarLeading + ControlMetrics.actionBarTrailing
        Behavior on width {
            enabled: model.animated
            NumberAnimation { duration: Theme.springMs; easing: Theme.spring }
        }

        SoftShape {
            anchors.fill: parent
            anchors.margins: -margin
            margin: ControlMetrics.actionBarShadowMargin
            blur: ControlMetrics.actionBarShadowBlur
            dy: ControlMetrics.actionBarShadowDrop
            color: ActionBarStyle.barShadow
        }
        FrostedGlass { anchors.fill: parent }

        Row {
            id: row
            x: ControlMetrics.actionBarLeading
            height: parent.height
            spacing: ControlMetrics.actionBarSpacing

            Column {
                id: captionColumn
                width: Math.max(ActionBarStyle.captionMinWidth, implicitWidth)
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    textFormat: Text.PlainText
                    text: model.shownCaption
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textSmall
                    font.weight: Font.Medium
                    color: Theme.textSecondary
                }
                ChangingText {
                    objectName: "action.total"
                    text: model.shownTotal
                    font.family: Theme.numericFamily
                    font.pixelSize: ControlMetrics.actionTotalSize
                    font.weight: Font.Bold
                    font.letterSpacing: ControlMetrics.actionTotalTracking
                    color: Theme.text
                    durationMs: model.animated ? Theme.springMs : 0
                    easing: Theme.spring
                }
            }
            Loader {
                // What the caption and the button leave of the room the section gives.
                readonly property real room: root.maximumWidth - ControlMetrics.actionBarLeading -
                    ControlMetrics.actionBarTrailing - 2 * ControlMetrics.actionBarSpacing -
                    captionColumn.width - primary.width
                sourceComponent: root.accessory
                visible: item !== null
                width: item ? Math.max(0, Math.min(item.implicitWidth, room)) : 0
                anchors.verticalCenter: parent.verticalCenter
            }
            Item {
                id: primary
                objectName: "action.primary"
                width: label.implicitWidth + ControlMetrics.actionButtonPadding
                height: ControlMetrics.actionButtonHeight
                anchors.verticalCenter: parent.verticalCenter
                enabled: model.shownEnabled
                Accessible.role: Accessible.Button
                Accessible.name: root.buttonTitle
                Accessible.onPressAction: if (enabled) root.action()

                SoftShape {
                    anchors.fill: parent
                    anchors.margins: -margin
                    margin: ControlMetrics.actionButtonShadowMargin
                    blur: ControlMetrics.actionButtonShadowBlur
                    dy: ControlMetrics.actionButtonShadowDrop
                    color: ActionBarStyle.buttonShadow(model.shownEnabled, Theme.accent)
                }
                Pressable {
                    id: pressable
                    anchors.fill: parent
                    bubbles: true
                    onAction: root.action()
                    HoverFill {
                        anchors.fill: parent
                        color: ButtonStyle.primaryFill(model.shownEnabled, Theme.accent)
                        hovering: pressable.glassHover
                    }
                    Text {
                        id: label
                        textFormat: Text.PlainText
                        anchors.centerIn: parent
                        text: root.buttonTitle
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textSubhead
                        font.weight: Font.DemiBold
                        color: ButtonStyle.primaryForeground(model.shownEnabled)
                    }
                }
            }
        }
    }
}
