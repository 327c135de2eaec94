import QtQuick
import Lumora.Ui
import Lumora.Junk

// The question before a scan without Full Disk Access: grant it in the settings (the scan then
// starts by itself on return), or skip the protected places.
Column {
    id: root
    property JunkModel model
    width: JunkMetrics.sheetWidth

    JunkConsent {
        id: consent
        model: root.model
    }

    SymbolIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        width: JunkMetrics.consentIconSize
        height: JunkMetrics.consentIconSize
        name: "lock.shield"
        color: Theme.accent
    }
    Item { width: 1; height: JunkMetrics.sheetArtGap }
    Text {
        objectName: "junk.consent.title"
        textFormat: Text.PlainText
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTranslate("Lumora", "Нужен полный доступ к диску")
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textHeading
        font.weight: Font.DemiBold
        color: Theme.text
    }
    Item { width: 1; height: JunkMetrics.consentTitleGap }
    Text {
        textFormat: Text.PlainText
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTranslate("Lumora", "Без него Lumora не может проверить данные других программ, «Загрузки», «Рабочий стол», «Документы» и iCloud Drive.")
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textBody
        color: Theme.textSecondary
    }
    Item { width: 1; height: JunkMetrics.consentNoteGap }
    Text {
        textFormat: Text.PlainText
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: qsTranslate("Lumora", "Когда доступ будет выдан, сканирование начнётся само. Или пропустите эти места: мусор в них не найдётся.")
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textCaption
        color: Theme.textFaint
    }
    ConfirmButtons {
        width: parent.width
        confirmTitle: qsTranslate("Lumora", "Выдать доступ")
        cancelTitle: qsTranslate("Lumora", "Пропустить")
        destructive: false
        cancelID: "junk.consent.skip"
        confirmID: "junk.consent.fullDiskAccess"
        cancelOnEscape: false
        escapeAction: function() { consent.escape() }
        confirmKeepsOpen: true
        onCancel: consent.skip()
        onConfirm: consent.grant()
    }
}
