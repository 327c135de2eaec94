import QtQuick
import Lumora.Ui
import Lumora.Shell

// Replaces the whole window when the shipped rules database cannot be opened; "Закрыть" (and
// Return) quits.
Rectangle {
    id: root
    property string reason

    objectName: "databaseFailure"
    color: Qt.rgba(0, 0, 0, 0.85)
    Accessible.name: "databaseFailure"

    Column {
        anchors.centerIn: parent
        width: Math.min(ShellMetrics.failureWidth, parent.width - 2 * ShellMetrics.failureMargin)
        spacing: ShellMetrics.failureSpacing

        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "exclamationmark.octagon"
            color: Theme.warning
            width: ShellMetrics.failureIconSize
            height: ShellMetrics.failureIconSize
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("Lumora", "Не удалось открыть базу правил")
            font.family: Theme.fontFamily
            font.pixelSize: ShellMetrics.failureTitleSize
            font.weight: Font.Bold
            color: Theme.text
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTranslate("Lumora", "Без неё Lumora не может отличить мусор от нужных файлов, поэтому ничего не сканирует. Установите программу заново, скачав её с сайта.")
            font.family: Theme.fontFamily
            font.pixelSize: Metrics.textLabel
            color: Theme.textSecondary
        }
        TextEdit {
            objectName: "databaseFailure.reason"
            textFormat: TextEdit.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            readOnly: true
            selectByMouse: true
            text: root.reason
            font.family: Theme.monoFamily
            font.pixelSize: Metrics.textSmall
            color: Theme.textFaint
        }
        Item { width: 1; height: ShellMetrics.failureButtonGap }
        SecondaryButton {
            objectName: "databaseFailure.close"
            anchors.horizontalCenter: parent.horizontalCenter
            title: qsTranslate("Lumora", "Закрыть")
            onAction: Qt.quit()
        }
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        onActivated: Qt.quit()
    }
}
