import QtQuick
import QtQuick.Layouts
import Lumora.Ui

// The amber strip that says what limits an action, with an optional button that fixes it.
Rectangle {
    id: root
    property string text
    property string symbol: "exclamationmark.triangle.fill"
    property string actionTitle: ""
    property var action: null

    implicitHeight: row.implicitHeight + 2 * ControlMetrics.bannerPaddingV
    radius: ControlMetrics.bannerRadius
    color: ControlStyle.bannerFill

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: ControlMetrics.bannerPaddingH
        anchors.rightMargin: ControlMetrics.bannerPaddingH
        anchors.topMargin: ControlMetrics.bannerPaddingV
        anchors.bottomMargin: ControlMetrics.bannerPaddingV
        spacing: ControlMetrics.bannerSpacing
        SymbolIcon {
            name: root.symbol
            color: Theme.warning
            Layout.preferredWidth: ControlMetrics.bannerSymbolSize
            Layout.preferredHeight: ControlMetrics.bannerSymbolSize
            Layout.alignment: Qt.AlignVCenter
        }
        Text {
            textFormat: Text.PlainText
            text: root.text
            font.family: Theme.fontFamily
            font.pixelSize: Metrics.textCaption
            color: Theme.textSecondary
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
        }
        SecondaryButton {
            objectName: root.objectName === "" ? "" : root.objectName + ".action"
            visible: ControlStyle.bannerShowsButton(root.actionTitle, root.action)
            title: root.actionTitle
            implicitHeight: ControlMetrics.bannerButtonHeight
            Layout.alignment: Qt.AlignVCenter
            onAction: root.action()
        }
    }
}
