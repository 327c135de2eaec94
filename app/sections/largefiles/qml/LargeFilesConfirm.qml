import QtQuick
import Lumora.Ui
import Lumora.LargeFiles

// The question before ticked files are removed, in the confirm overlay's card: how many, how
// much, where they go, and what the missing helper cannot remove or else what the helper will
// remove with an administrator's rights.
Column {
    id: root
    property LargeFilesModel model
    width: LargeFilesMetrics.sheetWidth

    LargeFilesConfirmSheet {
        id: sheet
        model: root.model
    }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: LargeFilesMetrics.confirmBadgeSize
        height: LargeFilesMetrics.confirmBadgeSize
        radius: LargeFilesMetrics.confirmBadgeRadius
        color: Qt.rgba(1, 1, 1, 0.08)
        SymbolIcon {
            anchors.centerIn: parent
            width: LargeFilesMetrics.confirmSymbolSize
            height: LargeFilesMetrics.confirmSymbolSize
            name: "trash"
            color: Theme.textSecondary
        }
    }
    Item { width: 1; height: LargeFilesMetrics.confirmBadgeGap }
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
    Item { width: 1; height: LargeFilesMetrics.confirmTitleGap }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: sheet.body
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textBody
        color: Theme.textSecondary
    }
    Item { width: 1; height: LargeFilesMetrics.bannerGap; visible: banner.visible }
    NoticeBanner {
        id: banner
        objectName: "confirm.helperMissing"
        visible: sheet.helperWarning !== ""
        width: parent.width
        text: sheet.helperWarning
        symbol: "key"
    }
    Item { width: 1; height: LargeFilesMetrics.bannerGap; visible: adminBanner.visible }
    NoticeBanner {
        id: adminBanner
        objectName: "confirm.admin"
        visible: sheet.adminPaths.length > 0
        width: parent.width
        text: [qsTranslate("Lumora", "Удаление с правами администратора")]
              .concat(sheet.adminPaths, sheet.adminMore !== "" ? [sheet.adminMore] : []).join("\n")
        symbol: "lock.shield"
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
