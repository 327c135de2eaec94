import QtQuick
import Lumora.Ui

// A tiny coloured tag.
Rectangle {
    id: root
    property string text
    property color textColor: Theme.text
    property color background: Qt.rgba(1, 1, 1, 0.1)

    implicitWidth: label.implicitWidth + ControlMetrics.pillPaddingH
    implicitHeight: label.implicitHeight + ControlMetrics.pillPaddingV
    radius: ControlMetrics.pillRadius
    color: root.background
    Text {
        id: label
        textFormat: Text.PlainText
        anchors.centerIn: parent
        text: root.text
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textSmall
        font.weight: Font.DemiBold
        color: root.textColor
    }
}
