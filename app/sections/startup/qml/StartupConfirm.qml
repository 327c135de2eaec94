import QtQuick
import Lumora.Ui
import Lumora.Startup

// The question before a system agent or daemon is switched off, in the confirm overlay's card.
Column {
    id: root
    property StartupModel model
    width: StartupMetrics.confirmWidth
    visible: screen.confirm.shown

    StartupScreen {
        id: screen
        model: root.model
    }

    Item {
        width: parent.width
        height: StartupMetrics.confirmIconBox
        FileIconImage {
            anchors.centerIn: parent
            width: StartupMetrics.confirmIconSize
            height: StartupMetrics.confirmIconSize
            path: screen.confirm.shown ? screen.confirm.icon : ""
            saturation: screen.confirm.shown ? screen.confirm.iconSaturation : 1
            opacity: screen.confirm.shown ? screen.confirm.iconOpacity : 0
        }
    }
    Item { width: 1; height: StartupMetrics.confirmSectionGap }
    Text {
        objectName: "confirm.title"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: screen.confirm.title ?? ""
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textHeading
        font.weight: Font.DemiBold
        color: Theme.text
    }
    Item { width: 1; height: StartupMetrics.confirmTextGap }
    Text {
        objectName: "confirm.text"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        lineHeight: 1.15
        text: screen.confirm.text ?? ""
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textBody
        color: Theme.textSecondary
    }
    Item { width: 1; height: StartupMetrics.confirmSectionGap }
    ConfirmButtons {
        width: parent.width
        confirmTitle: screen.confirm.ok ?? ""
        cancelTitle: screen.confirm.cancel ?? ""
        destructive: true
        cancelID: "confirm.cancel"
        confirmID: "confirm.ok"
        onCancel: screen.cancelSwitch()
        onConfirm: screen.confirmSwitch()
    }
}
