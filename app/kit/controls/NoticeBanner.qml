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

    implicitHeight: row.implicitHeight + 18
    radius: 12
    color: ControlStyle.bannerFill

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 9
        anchors.bottomMargin: 9
        spacing: 10
        SymbolIcon {
            name: root.symbol
            color: Theme.warning
            Layout.preferredWidth: 13
            Layout.preferredHeight: 13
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
            implicitHeight: 28
            Layout.alignment: Qt.AlignVCenter
            onAction: root.action()
        }
    }
}
