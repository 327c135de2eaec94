import QtQuick
import Lumora.Ui

// A granted permission: the green dot and its text.
Row {
    id: root
    property string text
    spacing: 6
    Rectangle {
        width: 7
        height: 7
        radius: 3.5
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
