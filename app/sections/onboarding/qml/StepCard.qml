import QtQuick
import Lumora.Ui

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

    offset: 8
    width: parent ? parent.width : 470

    Item {
        width: root.width
        height: row.height + 36

        Rectangle {
            anchors.fill: parent
            radius: 16
            color: Qt.rgba(1, 1, 1, 0.04)
            border.width: 1
            border.color: root.done ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.35)
                                    : Qt.rgba(1, 1, 1, 0.075)
            Behavior on border.color { ColorAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }
        }

        Row {
            id: row
            x: 20
            y: 18
            width: parent.width - 38
            spacing: 16

            Item {
                id: badge
                width: 32
                height: 32
                anchors.verticalCenter: parent.verticalCenter
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: root.done ? Theme.accent : Qt.rgba(1, 1, 1, 0.08)
                    Behavior on color { ColorAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }
                }
                SymbolIcon {
                    anchors.centerIn: parent
                    width: 13
                    height: 13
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
                width: row.width - badge.width - trailing.width - 2 * row.spacing - 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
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
                height: 32
                anchors.verticalCenter: parent.verticalCenter
                SecondaryButton {
                    id: button
                    objectName: root.identifier
                    anchors.right: parent.right
                    height: 32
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
