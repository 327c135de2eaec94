import QtQuick
import Lumora.Ui

// The quiet capsule for lesser actions; a long title widens it, never truncated.
Item {
    id: root
    property string title
    signal action()

    implicitWidth: caption.implicitWidth + ControlMetrics.secondaryPadding
    implicitHeight: ControlMetrics.secondaryHeight
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.action()

    Pressable {
        anchors.fill: parent
        onAction: root.action()

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: ButtonStyle.secondaryFill
            border.width: 1
            border.color: ButtonStyle.secondaryStroke
        }
        Text {
            id: caption
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: root.title
            font.family: Theme.fontFamily
            font.pixelSize: Metrics.textBody
            font.weight: Font.Medium
            color: Theme.text
            maximumLineCount: 1
        }
    }
}
