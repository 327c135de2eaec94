import QtQuick
import QtQuick.Controls
import Lumora.Ui
import Lumora.Storage

// One place: its symbol, title (with a lock for read-only volumes), a volume's capacity bar and
// free space; an eject button or, while ejecting, a spinner over the trailing edge; the context
// menu reveals it or ejects it.
Item {
    id: root
    property var place
    property DiskScreen screen
    objectName: "disk.place." + place.rowId
    implicitHeight: Math.max(StorageMetrics.placeRowHeight, content.implicitHeight
                             + (place.hasVolume ? 2 * StorageMetrics.placeVolumePadding : 0))
    Accessible.role: Accessible.Button
    Accessible.name: place.title
    Accessible.selected: place.selected

    HoverRow {
        anchors.fill: parent
        selected: root.place.selected
        cornerRadius: StorageMetrics.placeCornerRadius
    }
    RowButton {
        anchors.fill: parent
        enabled: !root.place.ejecting
        onAction: root.screen.openPlace(root.place.path)
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: (mouse) => menu.popup(mouse.x, mouse.y)
    }
    HoverHandler { id: hover }
    PlainToolTip { visible: hover.hovered; text: root.place.toolTip }

    Row {
        id: content
        x: StorageMetrics.placeLeading
        width: parent.width - StorageMetrics.placeLeading - root.place.trailingPadding
        anchors.verticalCenter: parent.verticalCenter
        spacing: StorageMetrics.placeSymbolGap
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: StorageMetrics.placeSymbolWidth
            height: StorageMetrics.placeSymbolHeight
            name: root.place.symbol
            color: Theme.accent
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - StorageMetrics.placeSymbolWidth - StorageMetrics.placeSymbolGap
            spacing: StorageMetrics.placeLineSpacing
            Row {
                width: parent.width
                spacing: StorageMetrics.placeLockGap
                Text {
                    width: Math.min(implicitWidth, parent.width
                                    - (lock.visible ? StorageMetrics.placeLockSize + StorageMetrics.placeLockGap : 0))
                    text: root.place.title
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textBody
                    font.weight: root.place.selected ? Font.DemiBold : Font.Normal
                    color: Theme.text
                }
                SymbolIcon {
                    id: lock
                    visible: root.place.readOnly
                    anchors.verticalCenter: parent.verticalCenter
                    width: StorageMetrics.placeLockSize
                    height: StorageMetrics.placeLockSize
                    name: "lock.fill"
                    color: Theme.textFaint
                    HoverHandler { id: lockHover }
                    PlainToolTip { visible: lockHover.hovered; text: root.screen.texts.readOnly }
                }
            }
            Item {
                visible: root.place.showsCapacity
                width: parent.width
                height: StorageMetrics.capacityBarHeight
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: Qt.rgba(1, 1, 1, 0.12)
                }
                Rectangle {
                    width: parent.width * (root.place.usedFraction || 0)
                    height: parent.height
                    radius: height / 2
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: Theme.accent }
                        GradientStop { position: 1; color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.55) }
                    }
                }
                HoverHandler { id: barHover }
                PlainToolTip { visible: barHover.hovered; text: root.place.capacityToolTip || "" }
            }
            Text {
                visible: root.place.showsCapacity
                text: root.place.freeLine || ""
                font: root.screen.sizedFont(Theme.numericFamily, StorageMetrics.freeLineTextSize, false)
                color: Theme.textFaint
            }
        }
    }

    ActivityIndicator {
        objectName: "disk.ejecting." + root.place.rowId
        visible: root.place.ejecting
        anchors.right: parent.right
        anchors.rightMargin: StorageMetrics.ejectTrailing
                             + (StorageMetrics.ejectButtonSize - StorageMetrics.ejectSpinnerSize) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: StorageMetrics.ejectSpinnerSize
        height: StorageMetrics.ejectSpinnerSize
        color: Theme.textSecondary
    }
    HoverLabel {
        objectName: "disk.eject." + root.place.rowId
        visible: root.place.ejectable && !root.place.ejecting
        anchors.right: parent.right
        anchors.rightMargin: StorageMetrics.ejectTrailing
        anchors.verticalCenter: parent.verticalCenter
        Accessible.name: root.screen.texts.eject
        onAction: root.screen.ejectPlace(root.place.path)
        Item {
            width: StorageMetrics.ejectButtonSize
            height: StorageMetrics.ejectButtonSize
            SymbolIcon {
                anchors.centerIn: parent
                width: StorageMetrics.ejectSymbolSize
                height: StorageMetrics.ejectSymbolSize
                name: "eject.fill"
                color: Theme.textSecondary
            }
        }
        HoverHandler { id: ejectHover }
        PlainToolTip { visible: ejectHover.hovered; text: root.screen.texts.eject }
    }

    ContextMenu {
        id: menu
        ContextMenuItem {
            text: root.screen.texts.reveal
            onTriggered: root.screen.revealPlace(root.place.path)
        }
        ContextMenuItem {
            text: root.screen.texts.eject
            visible: root.place.ejectable
            height: visible ? implicitHeight : 0
            enabled: !root.place.ejecting
            onTriggered: root.screen.ejectPlace(root.place.path)
        }
    }
}
