import QtQuick
import QtQuick.Controls
import Lumora.Ui
import Lumora.Shell

// The test-mode badge: "DevMode" with a test tube in the warning colour on a faint capsule.
Item {
    id: badge
    objectName: "sidebar.devMode"
    readonly property string help: qsTranslate("Lumora", "Тестовый режим: файлы не удаляются")

    width: label.width + ShellMetrics.badgePadding
    height: ShellMetrics.badgeHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: "DevMode"
    Accessible.description: help

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(Theme.warning.r, Theme.warning.g, Theme.warning.b, 0.14)
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 0.5
        radius: height / 2
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(Theme.warning.r, Theme.warning.g, Theme.warning.b, 0.35)
    }
    Row {
        id: label
        x: ShellMetrics.badgeLeading
        height: parent.height
        spacing: ShellMetrics.badgeIconGap
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "testtube.2"
            color: Theme.warning
            width: ShellMetrics.badgeIconSize
            height: ShellMetrics.badgeIconSize
        }
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: "DevMode"
            font.family: Theme.fontFamily
            font.pixelSize: Metrics.textSmall
            font.weight: Font.DemiBold
            color: Theme.warning
        }
    }
    HoverHandler { id: hover }
    PlainToolTip { visible: hover.hovered; text: help; delay: 600 }
}
