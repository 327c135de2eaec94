import QtQuick
import Lumora.Ui
import Lumora.LargeFiles

// The question before ticked files are removed, in the confirm overlay's card: how many, how
// much, where they go, and what the missing helper cannot remove.
Column {
    id: root
    property LargeFilesModel model
    width: 390

    LargeFilesConfirmSheet {
        id: sheet
        model: root.model
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 64
        height: 64
        radius: 18
        color: Qt.rgba(1, 1, 1, 0.08)
        SymbolIcon {
            anchors.centerIn: parent
            width: 26
            height: 26
            name: "trash"
            color: Theme.textSecondary
        }
    }
    Item { width: 1; height: 18 }
    Text {
        objectName: "confirm.title"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: sheet.title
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
        text: sheet.body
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
        cancelTitle: qsTranslate("Lumora", "Отмена")
        destructive: true
        cancelID: "confirm.cancel"
        confirmID: "confirm.ok"
        onCancel: sheet.cancel()
        onConfirm: sheet.confirm()
    }
}
