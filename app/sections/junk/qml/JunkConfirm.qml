import QtQuick
import Lumora.Ui
import Lumora.Junk

// The question before a clean, in the confirm overlay's card: what will be cleaned, per
// category, where it goes, and what the missing helper cannot remove.
Column {
    id: root
    property JunkModel model
    width: 390

    JunkConfirmSheet {
        id: sheet
        model: root.model
    }

    SectionArt {
        anchors.horizontalCenter: parent.horizontalCenter
        kind: "washer"
        spinning: false
        size: 72
    }
    Item { width: 1; height: 14 }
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
    Item { width: 1; height: 14 }
    Column {
        width: parent.width
        spacing: 6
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
    Item { width: 1; height: 12 }
    Text {
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        text: sheet.note
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textCaption
        color: Theme.textFaint
    }
    Item { width: 1; height: 12; visible: banner.visible }
    NoticeBanner {
        id: banner
        objectName: "confirm.helperMissing"
        visible: sheet.helperBanner !== ""
        width: parent.width
        text: sheet.helperBanner
        symbol: "key"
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
