import QtQuick
import QtQuick.Window
import Lumora.Ui
import Lumora.Shell

// A modal alert over the main window: the message, the informative text and the buttons, the
// first one the default (Return).
Window {
    id: window
    required property Alert alert

    objectName: "alert"
    width: ShellMetrics.alertWidth
    height: content.height + 2 * ShellMetrics.alertPadding
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    modality: Qt.ApplicationModal
    flags: Qt.Dialog
    title: "Lumora"
    color: Theme.base
    visible: true

    Column {
        id: content
        x: ShellMetrics.alertPadding
        y: ShellMetrics.alertPadding
        width: parent.width - 2 * ShellMetrics.alertPadding
        spacing: ShellMetrics.alertSpacing
        Text {
            objectName: "alert.message"
            textFormat: Text.PlainText
            width: parent.width
            wrapMode: Text.Wrap
            text: window.alert.message
            font.family: Theme.fontFamily
            font.pixelSize: Metrics.textSubhead
            font.weight: Font.Bold
            color: Theme.text
        }
        Text {
            objectName: "alert.text"
            textFormat: Text.PlainText
            width: parent.width
            wrapMode: Text.Wrap
            text: window.alert.informativeText
            font.family: Theme.fontFamily
            font.pixelSize: Metrics.textBody
            color: Theme.textSecondary
        }
        Item { width: 1; height: ShellMetrics.alertButtonsGap }
        Row {
            anchors.right: parent.right
            spacing: ShellMetrics.alertSpacing
            layoutDirection: Qt.RightToLeft
            Repeater {
                model: window.alert.buttons
                delegate: SecondaryButton {
                    required property int index
                    required property string modelData
                    objectName: "alert.button." + index
                    title: modelData
                    onAction: window.alert.choose(index)
                }
            }
        }
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        onActivated: window.alert.choose(0)
    }
    onClosing: window.alert.choose(window.alert.buttons.length - 1)
}
