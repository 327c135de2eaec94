import QtQuick
import Lumora.Ui
import Lumora.Storage

// The folder's rows as large rows: a big icon, the name over the date, a long size bar and a
// large size figure; selection, context menu and opening as in the table.
Item {
    id: root
    property DiskScreen screen

    ListView {
        id: list
        objectName: "disk.table"
        anchors.fill: parent
        clip: true
        model: root.screen.model ? root.screen.model.tableRows : null
        bottomMargin: root.screen.bottomMargin
        boundsBehavior: Flickable.StopAtBounds
        // The space under the last row, inside the list so that it takes clicks as rows do.
        footer: RowsFooter {
            view: ListView.view
            rowHeight: StorageMetrics.largeRowHeight
            onClicked: (button, x, y) => {
                if (button === Qt.LeftButton)
                    root.screen.clearSelection()
                else
                    rowMenu.openFor("", list.mapToItem(root, x, y).x, list.mapToItem(root, x, y).y)
            }
        }
        delegate: Item {
            id: line
            // The row's roles through `model`: it follows the rows' reordering, where required
            // properties left the bindings on them stale.
            required property var model
            readonly property string path: model.path
            readonly property bool selected: model.selected
            readonly property var pieces: root.screen.rowPieces(model.path, model.bytes, model.complete)
            width: ListView.view.width
            height: StorageMetrics.largeRowHeight

            HoverRow {
                x: StorageMetrics.rowInset
                width: parent.width - 2 * StorageMetrics.rowInset
                height: parent.height
                selected: line.selected
                selectedColor: Theme.accent
                selectedOpacity: StorageMetrics.selectedRowOpacity
                cornerRadius: StorageMetrics.largeRowRadius
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: (mouse) => {
                    if (mouse.button === Qt.RightButton) {
                        rowMenu.openFor(line.path, mapToItem(root, mouse.x, mouse.y).x,
                                        mapToItem(root, mouse.x, mouse.y).y)
                    } else {
                        root.screen.clickRow(line.path, mouse.modifiers)
                    }
                }
                onDoubleClicked: root.screen.activateRow(line.path)
            }

            Item {
                x: StorageMetrics.rowInset
                width: parent.width - 2 * StorageMetrics.rowInset
                height: parent.height
                opacity: line.pieces.opacity

                Image {
                    id: icon
                    anchors.verticalCenter: parent.verticalCenter
                    width: StorageMetrics.largeIconSize
                    height: StorageMetrics.largeIconSize
                    sourceSize: Qt.size(2 * StorageMetrics.largeIconSize, 2 * StorageMetrics.largeIconSize)
                    source: line.pieces.icon
                    asynchronous: true
                }
                Column {
                    x: icon.width + StorageMetrics.largeIconGap
                    width: sizeBar.x - StorageMetrics.largeBarGap - x
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: StorageMetrics.largeLineSpacing
                    Row {
                        objectName: "disk.row." + line.pieces.name
                        width: parent.width
                        spacing: StorageMetrics.largeLockGap
                        Accessible.role: Accessible.StaticText
                        Accessible.name: line.pieces.name
                        Text {
                            width: Math.min(implicitWidth, parent.width
                                            - (lock.visible ? StorageMetrics.lockSize + StorageMetrics.largeLockGap : 0))
                            text: line.pieces.name
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                            maximumLineCount: 1
                            font.family: Theme.fontFamily
                            font.pixelSize: Metrics.textLabel
                            color: Theme.text
                        }
                        LockMark {
                            id: lock
                            visible: line.pieces.isProtected
                            anchors.verticalCenter: parent.verticalCenter
                            toolTip: root.screen.lockText
                        }
                    }
                    Text {
                        text: line.pieces.secondLine
                        maximumLineCount: 1
                        font.family: Theme.numericFamily
                        font.pixelSize: Metrics.textCaption
                        color: Theme.textFaint
                    }
                }
                SizeBar {
                    id: sizeBar
                    x: slot.x - width
                    anchors.verticalCenter: parent.verticalCenter
                    width: StorageMetrics.largeBarWidth
                    height: StorageMetrics.largeBarHeight
                    fill: line.pieces.largeFill
                    opacity: line.pieces.barOpacity
                }
                Item {
                    id: slot
                    objectName: "disk.size." + line.pieces.name
                    anchors.right: parent.right
                    width: StorageMetrics.largeSizeWidth
                    height: parent.height
                    Accessible.role: Accessible.StaticText
                    Accessible.name: line.pieces.sizeText
                    SizeSlot {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        pieces: line.pieces
                        pendingLabel: root.screen.texts.pending
                        font.family: Theme.numericFamily
                        font.pixelSize: Metrics.textSubhead
                        font.weight: Font.DemiBold
                        color: Theme.text
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Qt.rgba(1, 1, 1, 0.06)
                }
            }
        }

        MouseArea {
            z: -1
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: (mouse) => rowMenu.openFor("", mapToItem(root, mouse.x, mouse.y).x,
                                                  mapToItem(root, mouse.x, mouse.y).y)
        }
    }

    Connections {
        target: root.screen
        function onCursorMoved(row) { reveal.show(row) }
    }
    RowReveal {
        id: reveal
        view: list
    }

    DiskRowMenu {
        id: rowMenu
        screen: root.screen
    }
}
