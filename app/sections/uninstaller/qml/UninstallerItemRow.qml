import QtQuick
import Lumora.Ui
import Lumora.Uninstaller

// One related item of the focused application: its check (a lock for a system application's),
// icon, name with the "likely" and "shared" badges and their tips, location, the helper's lock
// and its size. A right click offers to show it in the file manager.
Item {
    id: root
    property var row: ({})
    property UninstallerDetailPane pane
    height: 56

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: point => menu.popup(point.position.x, point.position.y)
    }
    ContextMenu {
        id: menu
        ContextMenuItem {
            text: root.pane.revealTitle
            onTriggered: root.pane.reveal(root.row.key)
        }
    }

    Row {
        x: -6
        width: parent.width + 6
        height: parent.height

        Item {
            width: 32
            height: 32
            anchors.verticalCenter: parent.verticalCenter
            SymbolIcon {
                visible: root.row.locked
                anchors.centerIn: parent
                width: 11
                height: 11
                name: "lock.fill"
                color: Theme.textFaint
            }
            CheckButton {
                visible: !root.row.locked
                objectName: root.row.objectId
                anchors.fill: parent
                checkState: root.row.checked ? CheckStyle.stateOn : CheckStyle.stateOff
                label: root.row.name
                onAction: root.pane.toggleItem(root.row.key)
            }
        }
        Item { width: 8; height: 1 }
        Image {
            width: 28
            height: 28
            anchors.verticalCenter: parent.verticalCenter
            sourceSize: Qt.size(56, 56)
            source: root.row.icon
        }
        Item { width: 12; height: 1 }
        Column {
            id: texts
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 32 - 8 - 28 - 12 - 8 - (helperLock.visible ? 19 : 0) - 84
            spacing: 2
            Row {
                spacing: 8
                width: parent.width
                Text {
                    width: Math.min(implicitWidth, parent.width - (likely.visible ? likely.width + 8 : 0)
                                                   - (shared.visible ? shared.width + 8 : 0))
                    text: root.row.name
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textLabel
                    color: Theme.text
                }
                Pill {
                    id: likely
                    visible: root.row.isLikely
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.pane.likelyTitle
                    textColor: Theme.warning
                    background: Qt.rgba(255 / 255, 180 / 255, 94 / 255, 0.16)
                    PlainToolTip { visible: likelyHover.hovered; text: root.row.likelyTip }
                    HoverHandler { id: likelyHover }
                }
                Pill {
                    id: shared
                    visible: root.row.isShared
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.pane.sharedTitle
                    textColor: Theme.accent
                    background: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.14)
                    PlainToolTip { visible: sharedHover.hovered; text: root.row.sharedTip }
                    HoverHandler { id: sharedHover }
                }
            }
            Text {
                width: parent.width
                text: root.row.location
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                maximumLineCount: 1
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textCaption
                color: Theme.textFaint
            }
        }
        Item { width: 8; height: 1 }
        Item {
            id: helperLock
            visible: root.row.needsPrivileges
            width: visible ? 19 : 0
            height: 11
            anchors.verticalCenter: parent.verticalCenter
            SymbolIcon {
                width: 11
                height: 11
                name: "lock.shield"
                color: Theme.textFaint
                Accessible.name: root.pane.helperTip
                PlainToolTip { visible: helperHover.hovered; text: root.pane.helperTip }
                HoverHandler { id: helperHover }
            }
        }
        Text {
            width: 84
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: root.row.size
            font.family: Theme.numericFamily
            font.pixelSize: Metrics.textLabel
            color: root.row.sizeColor
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Qt.rgba(1, 1, 1, 0.06)
    }
}
