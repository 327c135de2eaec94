import QtQuick
import Lumora.Ui
import Lumora.Uninstaller

// The question before an uninstall, in the confirm overlay's card: the chosen applications'
// icons fanned out, what goes and where, and what the missing helper cannot remove.
Column {
    id: root
    property UninstallerModel model
    width: 390

    UninstallConfirmSheet {
        id: sheet
        model: root.model
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 64
        spacing: -16
        Repeater {
            model: sheet.icons
            AppearIn {
                required property var modelData
                delay: modelData.appearDelay
                offset: 12
                width: 60
                height: 64
                Image {
                    y: 2
                    width: 60
                    height: 60
                    sourceSize: Qt.size(120, 120)
                    source: modelData.icon
                    rotation: modelData.rotation
                    SoftShape {
                        z: -1
                        anchors.fill: parent
                        anchors.margins: 6 - margin
                        margin: 24
                        shapeRadius: 12
                        blur: 9
                        dy: 6
                        color: Qt.rgba(0, 0, 0, 0.35)
                    }
                }
            }
        }
    }
    Item { width: 1; height: 18 }
    Text {
        objectName: "confirm.title"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: sheet.title
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textHeading
        font.weight: Font.DemiBold
        color: Theme.text
    }
    Item { width: 1; height: 8 }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        lineHeight: 1.15
        text: sheet.message
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textBody
        color: Theme.textSecondary
    }
    Item { width: 1; height: 12; visible: banner.visible }
    NoticeBanner {
        id: banner
        objectName: "confirm.helperMissing"
        visible: sheet.helperWarning !== ""
        width: parent.width
        text: sheet.helperWarning
        symbol: "key"
    }
    ConfirmButtons {
        width: parent.width
        confirmTitle: sheet.confirmTitle
        cancelTitle: sheet.cancelTitle
        destructive: true
        cancelID: "confirm.cancel"
        confirmID: "confirm.ok"
        onCancel: sheet.cancel()
        onConfirm: sheet.confirm()
    }
}
