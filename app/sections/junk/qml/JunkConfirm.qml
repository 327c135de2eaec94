import QtQuick
import Lumora.Ui
import Lumora.Junk

// The question before a clean, in the confirm overlay's card: what will be cleaned, per
// category, where it goes, and what the missing helper cannot remove or else what the helper
// will remove with an administrator's rights.
Column {
    id: root
    property JunkModel model
    width: JunkMetrics.sheetWidth

    JunkConfirmSheet {
        id: sheet
        model: root.model
    }

    SectionArt {
        anchors.horizontalCenter: parent.horizontalCenter
        kind: "washer"
        spinning: false
        size: JunkMetrics.sheetArtSize
    }
    Item { width: 1; height: JunkMetrics.sheetArtGap }
    Text {
        objectName: "junk.confirm.title"
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        text: sheet.title
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textHeading
        font.weight: Font.DemiBold
        color: Theme.text
    }
    Item { width: 1; height: JunkMetrics.sheetTitleGap }
    Column {
        width: parent.width
        spacing: JunkMetrics.confirmLineSpacing
        Repeater {
            model: sheet.lines
            Item {
                required property var modelData
                width: parent.width
                height: lineTitle.implicitHeight
                Text {
                    id: lineTitle
                    textFormat: Text.PlainText
                    text: modelData.title
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textBody
                    color: Theme.text
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.right: parent.right
                    text: modelData.size
                    font.family: Theme.numericFamily
                    font.pixelSize: Metrics.textBody
                    color: Theme.textSecondary
                }
            }
        }
    }
    Item { width: 1; height: JunkMetrics.sheetNoteGap }
    Text {
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        text: sheet.note
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textCaption
        color: Theme.textFaint
    }
    Item { width: 1; height: JunkMetrics.bannerGap; visible: banner.visible }
    NoticeBanner {
        id: banner
        objectName: "confirm.helperMissing"
        visible: sheet.helperBanner !== ""
        width: parent.width
        text: sheet.helperBanner
        symbol: "key"
    }
    Item { width: 1; height: JunkMetrics.bannerGap; visible: adminBanner.visible }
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
        confirmTitle: qsTranslate("Lumora", "Очистить")
        cancelTitle: qsTranslate("Lumora", "Отмена")
        destructive: true
        cancelID: "confirm.cancel"
        confirmID: "confirm.ok"
        onCancel: sheet.cancel()
        onConfirm: sheet.confirm()
    }
}
