import QtQuick
import Lumora.Ui
import Lumora.Onboarding

// One step of onboarding: its badge, title and text, an optional line under the text, and the
// step's button or, once done, "Готово".
AppearIn {
    id: root
    property int number: 1
    property bool done: false
    property string title
    property string text
    property string buttonTitle
    property bool buttonEnabled: true
    property string identifier
    property Component extra: null
    signal action()

    offset: OnboardingMetrics.appearOffset
    width: parent ? parent.width : OnboardingMetrics.columnWidth

    Item {
        width: root.width
        height: row.height + 2 * OnboardingMetrics.stepVertical

        Rectangle {
            anchors.fill: parent
            radius: OnboardingMetrics.stepRadius
            color: Qt.rgba(1, 1, 1, 0.04)
            border.width: 1
            border.color: root.done ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.35)
                                    : Qt.rgba(1, 1, 1, 0.075)
            Behavior on border.color { ColorAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }
        }

        Row {
            id: row
            x: OnboardingMetrics.stepLeading
            y: OnboardingMetrics.stepVertical
            width: parent.width - OnboardingMetrics.stepLeading - OnboardingMetrics.stepTrailing
            spacing: OnboardingMetrics.stepPartSpacing

            Item {
                id: badge
                width: OnboardingMetrics.badgeSize
                height: OnboardingMetrics.badgeSize
                anchors.verticalCenter: parent.verticalCenter
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: root.done ? Theme.accent : Qt.rgba(1, 1, 1, 0.08)
                    Behavior on color { ColorAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }
                }
                SymbolIcon {
                    anchors.centerIn: parent
                    width: OnboardingMetrics.badgeTickSize
                    height: OnboardingMetrics.badgeTickSize
                    name: "checkmark"
                    color: Qt.rgba(11 / 255, 12 / 255, 16 / 255, 1)
                    opacity: root.done ? 1 : 0
                    scale: root.done ? 1 : 0.3
                    Behavior on opacity { NumberAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }
                    Behavior on scale { NumberAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    visible: !root.done
                    text: root.number
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textLabel
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
            }

            Column {
                id: texts
                width: row.width - badge.width - trailing.width - 2 * row.spacing - OnboardingMetrics.stepTextGap
                anchors.verticalCenter: parent.verticalCenter
                spacing: OnboardingMetrics.stepTextSpacing
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: root.title
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textSubhead
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: root.text
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textBody
                    color: Theme.textSecondary
                }
                Loader {
                    width: parent.width
                    sourceComponent: root.extra
                }
            }

            Item {
                id: trailing
                width: root.done ? doneLabel.implicitWidth : button.implicitWidth
                height: OnboardingMetrics.stepButtonHeight
                anchors.verticalCenter: parent.verticalCenter
                SecondaryButton {
                    id: button
                    objectName: root.identifier
                    anchors.right: parent.right
                    height: OnboardingMetrics.stepButtonHeight
                    title: root.buttonTitle
                    visible: !root.done
                    enabled: root.buttonEnabled
                    opacity: enabled ? 1 : 0.5
                    onAction: root.action()
                }
                Text {
                    id: doneLabel
                    objectName: root.identifier + ".done"
                    textFormat: Text.PlainText
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("Lumora", "Готово")
                    visible: opacity > 0
                    opacity: root.done ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textBody
                    font.weight: Font.Medium
                    color: Theme.accent
                }
            }
        }
    }
}
