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
    height: UninstallerMetrics.itemRowHeight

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
        x: -UninstallerMetrics.itemRowOutdent
        width: parent.width + UninstallerMetrics.itemRowOutdent
        height: parent.height

        Item {
            width: UninstallerMetrics.checkSlot
            height: UninstallerMetrics.checkSlot
            anchors.verticalCenter: parent.verticalCenter
            SymbolIcon {
                visible: root.row.locked
                anchors.centerIn: parent
                width: UninstallerMetrics.lockSize
                height: UninstallerMetrics.lockSize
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
        Item { width: UninstallerMetrics.itemCheckGap; height: 1 }
        Image {
            width: UninstallerMetrics.itemIconSize
            height: UninstallerMetrics.itemIconSize
            anchors.verticalCenter: parent.verticalCenter
            sourceSize: Qt.size(2 * UninstallerMetrics.itemIconSize, 2 * UninstallerMetrics.itemIconSize)
            source: root.row.icon
        }
        Item { width: UninstallerMetrics.itemIconGap; height: 1 }
        Column {
            id: texts
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - UninstallerMetrics.checkSlot - UninstallerMetrics.itemCheckGap
                   - UninstallerMetrics.itemIconSize - UninstallerMetrics.itemIconGap
                   - UninstallerMetrics.itemSizeGap - helperLock.width - UninstallerMetrics.itemSizeWidth
            spacing: UninstallerMetrics.lineSpacing
            Row {
                spacing: UninstallerMetrics.badgeSpacing
                width: parent.width
                Text {
                    width: Math.min(implicitWidth, parent.width
                        - (likely.visible ? likely.width + UninstallerMetrics.badgeSpacing : 0)
                        - (shared.visible ? shared.width + UninstallerMetrics.badgeSpacing : 0))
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
        Item { width: UninstallerMetrics.itemSizeGap; height: 1 }
        Item {
            id: helperLock
            visible: root.row.needsPrivileges
            width: visible ? UninstallerMetrics.helperLockWidth : 0
            height: UninstallerMetrics.lockSize
            anchors.verticalCenter: parent.verticalCenter
            SymbolIcon {
                width: UninstallerMetrics.lockSize
                height: UninstallerMetrics.lockSize
                name: "lock.shield"
                color: Theme.textFaint
                Accessible.name: root.pane.helperTip
                PlainToolTip { visible: helperHover.hovered; text: root.pane.helperTip }
                HoverHandler { id: helperHover }
            }
        }
        Text {
            width: UninstallerMetrics.itemSizeWidth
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
