import QtQuick
import Lumora.Ui
import Lumora.Settings

// A granted permission: the green dot and its text.
Row {
    id: root
    property string text
    spacing: SettingsMetrics.statusGap
    Rectangle {
        width: SettingsMetrics.statusDotSize
        height: SettingsMetrics.statusDotSize
        radius: width / 2
        anchors.verticalCenter: parent.verticalCenter
        color: Qt.rgba(52 / 255, 199 / 255, 89 / 255, 1)
    }
    Text {
        textFormat: Text.PlainText
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textBody
        color: Theme.textSecondary
    }
}
