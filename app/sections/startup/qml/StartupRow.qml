import QtQuick
import QtQuick.Controls
import Lumora.Ui
import Lumora.Startup

// One thing that starts by itself: icon, name with its badges, subtitle, launchd dot, state and
// its control; a right click opens its menu. The switch always shows the model's state: a click
// only asks the model, so one not carried out leaves it where it was.
Item {
    id: root
    property var row: ({})
    property StartupScreen screen

    objectName: "startup.row." + row.tag
    implicitHeight: StartupMetrics.rowHeight
    height: Math.max(StartupMetrics.rowHeight, line.implicitHeight + 2 * StartupMetrics.rowPadding)

    Row {
        id: line
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: StartupMetrics.rowSpacing

        FileIconImage {
            objectName: "startup.icon." + root.row.tag
            anchors.verticalCenter: parent.verticalCenter
            width: StartupMetrics.rowIconSize
            height: StartupMetrics.rowIconSize
            path: root.row.icon
            saturation: root.row.iconSaturation
            opacity: root.row.iconOpacity
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: StartupMetrics.rowLineSpacing
            width: line.width - StartupMetrics.rowIconSize - trailing.width - 2 * line.spacing
            Row {
                spacing: StartupMetrics.rowBadgeSpacing
                width: parent.width
                Text {
                    id: name
                    width: Math.min(implicitWidth, parent.width - StartupMetrics.rowBadgeRoom)
                    text: root.row.name
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textLabel
                    font.weight: Font.Medium
                    color: Theme.text
                }
                Pill {
                    objectName: "startup.broken." + root.row.tag
                    visible: root.row.broken
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("Lumora", "Сломан")
                    textColor: Theme.warning
                    background: Qt.rgba(255 / 255, 211 / 255, 160 / 255, 0.14)
                    PlainToolTip { visible: brokenHover.hovered; text: qsTranslate("Lumora", "Программа, которую он запускает, удалена") }
                    HoverHandler { id: brokenHover }
                }
                SymbolIcon {
                    visible: root.row.needsAdmin
                    anchors.verticalCenter: parent.verticalCenter
                    width: StartupMetrics.rowLockBadgeSize
                    height: StartupMetrics.rowLockBadgeSize
                    name: "lock.fill"
                    color: Theme.textFaint
                    Accessible.name: qsTranslate("Lumora", "Нужны права администратора")
                    PlainToolTip { visible: adminHover.hovered; text: qsTranslate("Lumora", "Нужны права администратора") }
                    HoverHandler { id: adminHover }
                }
            }
            Text {
                width: parent.width
                text: root.row.subtitle
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textCaption
                color: Theme.textFaint
                PlainToolTip { visible: subtitleHover.hovered; text: root.row.path }
                HoverHandler { id: subtitleHover }
            }
        }
        Row {
            id: trailing
            anchors.verticalCenter: parent.verticalCenter
            spacing: StartupMetrics.rowTrailingSpacing
            Rectangle {
                objectName: "startup.loaded." + root.row.label
                visible: root.row.showsDot
                anchors.verticalCenter: parent.verticalCenter
                width: StartupMetrics.rowDotSize
                height: StartupMetrics.rowDotSize
                radius: width / 2
                color: root.row.loaded ? Qt.rgba(52 / 255, 199 / 255, 89 / 255, 1) : "transparent"
                border.width: 1
                border.color: root.row.loaded ? "transparent" : Theme.textFaint
                Accessible.name: root.row.dotTip
                PlainToolTip { visible: dotHover.hovered; text: root.row.dotTip }
                HoverHandler { id: dotHover }
            }
            Text {
                objectName: "startup.status." + root.row.tag
                anchors.verticalCenter: parent.verticalCenter
                text: root.row.state
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textCaption
                color: root.row.on ? Theme.textSecondary : Theme.textFaint
            }
            Item {
                width: StartupMetrics.controlWidth
                height: StartupMetrics.controlHeight
                ActivityIndicator {
                    visible: root.row.control === "spinner"
                    anchors.centerIn: parent
                    width: StartupMetrics.spinnerSize
                    height: StartupMetrics.spinnerSize
                }
                ToggleSwitch {
                    id: toggle
                    objectName: "startup.toggle." + root.row.tag
                    visible: root.row.control === "toggle"
                    anchors.fill: parent
                    label: root.row.name
                    isOn: root.row.on
                    onChange: wanted => root.screen.switchTo(root.row.id, wanted)
                }
                MouseArea {
                    objectName: "startup.settings." + root.row.tag
                    visible: root.row.control === "settings"
                    anchors.centerIn: parent
                    width: StartupMetrics.settingsTargetSize
                    height: StartupMetrics.settingsTargetSize
                    onClicked: root.screen.openLoginItems()
                    Accessible.name: qsTranslate("Lumora", "Открыть в Системных настройках")
                    hoverEnabled: true
                    PlainToolTip {
                        visible: parent.containsMouse
                        text: qsTranslate("Lumora", "Lumora не переключает этот объект входа")
                    }
                    SymbolIcon {
                        anchors.centerIn: parent
                        width: StartupMetrics.settingsSymbolSize
                        height: StartupMetrics.settingsSymbolSize
                        name: "arrow.up.forward.app"
                        color: Theme.textSecondary
                    }
                }
                SymbolIcon {
                    objectName: "startup.locked." + root.row.tag
                    visible: root.row.control === "lock"
                    anchors.centerIn: parent
                    width: StartupMetrics.lockSymbolSize
                    height: StartupMetrics.lockSymbolSize
                    name: "lock"
                    color: Theme.textFaint
                    PlainToolTip {
                        visible: lockedHover.hovered
                        text: qsTranslate("Lumora", "Lumora не переключает этот объект: он системный, ссылается на другой файл или его может изменить кто угодно")
                    }
                    HoverHandler { id: lockedHover }
                }
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.06)
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: point => menu.popup(point.position.x, point.position.y)
    }
    ContextMenu {
        id: menu
        objectName: "startup.menu." + root.row.tag
        ContextMenuItem {
            objectName: "startup.menu.switch." + root.row.tag
            visible: root.row.menuSwitch
            height: visible ? implicitHeight : 0
            enabled: root.row.switchEnabled
            text: root.row.switchTitle
            onTriggered: root.screen.toggle(root.row.id)
        }
        MenuSeparator { visible: root.row.menuSwitch; height: visible ? implicitHeight : 0 }
        ContextMenuItem {
            objectName: "startup.menu.settings." + root.row.tag
            visible: root.row.menuSettings
            height: visible ? implicitHeight : 0
            text: qsTranslate("Lumora", "Открыть в Системных настройках")
            onTriggered: root.screen.openLoginItems()
        }
        ContextMenuItem {
            objectName: "startup.menu.reveal." + root.row.tag
            text: qsTranslate("Lumora", "Показать в папке")
            onTriggered: root.screen.reveal(root.row.path)
        }
        ContextMenuItem {
            objectName: "startup.menu.copyLabel." + root.row.tag
            visible: root.row.menuCopyLabel
            height: visible ? implicitHeight : 0
            text: qsTranslate("Lumora", "Скопировать метку")
            onTriggered: root.screen.copy(root.row.label)
        }
        ContextMenuItem {
            objectName: "startup.menu.copyPath." + root.row.tag
            text: qsTranslate("Lumora", "Скопировать путь")
            onTriggered: root.screen.copy(root.row.path)
        }
    }
}
