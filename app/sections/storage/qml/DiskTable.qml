import QtQuick
import Lumora.Ui
import Lumora.Storage

// The folder's rows as a table: name, size and date columns under headers that sort the model
// when clicked; rows select like a file list (Ctrl toggles, Shift extends), open on a double
// click and offer the context menu.
Item {
    id: root
    property DiskScreen screen
    readonly property real sizeWidth: StorageMetrics.sizeColumnWidth
    readonly property real dateWidth: StorageMetrics.dateColumnWidth
    // The cells keep as far inside a row's highlight at its end as at its start.
    readonly property real nameWidth: Math.max(StorageMetrics.nameColumnMinWidth,
                                               list.width - 2 * StorageMetrics.tableCellLeading - sizeWidth - dateWidth)

    Row {
        id: header
        x: StorageMetrics.tableCellLeading
        height: StorageMetrics.tableHeaderHeight
        Repeater {
            model: [{ "key": 0, "width": root.nameWidth, "title": root.screen.texts.name },
                    { "key": 1, "width": root.sizeWidth, "title": root.screen.texts.size },
                    { "key": 2, "width": root.dateWidth, "title": root.screen.texts.modified }]
            delegate: HoverLabel {
                required property var modelData
                objectName: "disk.header." + modelData.key
                width: modelData.width
                height: StorageMetrics.tableHeaderHeight
                onAction: root.screen.headerClicked(modelData.key)
                Row {
                    height: StorageMetrics.tableHeaderHeight
                    spacing: StorageMetrics.headerSortGap
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.title
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textSmall
                        font.weight: Font.DemiBold
                        color: Theme.textFaint
                    }
                    SymbolIcon {
                        visible: root.screen.sortKey === modelData.key
                        anchors.verticalCenter: parent.verticalCenter
                        width: StorageMetrics.headerChevronSize
                        height: StorageMetrics.headerChevronSize
                        rotation: root.screen.sortAscending ? 180 : 0
                        name: "chevron.down"
                        color: Theme.textFaint
                    }
                }
            }
        }
    }

    ListView {
        id: list
        objectName: "disk.table"
        anchors.fill: parent
        anchors.topMargin: header.height
        clip: true
        model: root.screen.model ? root.screen.model.tableRows : null
        bottomMargin: root.screen.bottomMargin
        boundsBehavior: Flickable.StopAtBounds
        // The space under the last row, inside the list so that it takes clicks as rows do.
        footer: RowsFooter {
            view: ListView.view
            rowHeight: StorageMetrics.tableRowHeight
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
            height: StorageMetrics.tableRowHeight

            HoverRow {
                x: StorageMetrics.rowInset
                width: parent.width - 2 * StorageMetrics.rowInset
                height: parent.height
                selected: line.selected
                selectedColor: Theme.accent
                selectedOpacity: StorageMetrics.selectedRowOpacity
                cornerRadius: StorageMetrics.tableRowRadius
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

            Row {
                x: StorageMetrics.tableCellLeading
                height: parent.height
                opacity: line.pieces.opacity
                Row {
                    objectName: "disk.row." + line.pieces.name
                    width: root.nameWidth
                    height: parent.height
                    spacing: StorageMetrics.tableIconGap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: line.pieces.name
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: StorageMetrics.tableIconSize
                        height: StorageMetrics.tableIconSize
                        sourceSize: Qt.size(2 * StorageMetrics.tableIconSize, 2 * StorageMetrics.tableIconSize)
                        source: line.pieces.icon
                        asynchronous: true
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth,
                                        root.nameWidth - StorageMetrics.tableIconSize - StorageMetrics.tableIconGap
                                        - (lock.visible ? StorageMetrics.lockSize + StorageMetrics.tableIconGap : 0)
                                        - StorageMetrics.tableNameTrailing)
                        text: line.pieces.name
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textBody
                        color: Theme.text
                    }
                    LockMark {
                        id: lock
                        visible: line.pieces.isProtected
                        anchors.verticalCenter: parent.verticalCenter
                        toolTip: root.screen.lockText
                    }
                }
                Item {
                    objectName: "disk.size." + line.pieces.name
                    width: root.sizeWidth
                    height: parent.height
                    Accessible.role: Accessible.StaticText
                    Accessible.name: line.pieces.sizeText
                    SizeBar {
                        anchors.verticalCenter: parent.verticalCenter
                        width: StorageMetrics.tableBarWidth
                        height: StorageMetrics.tableBarHeight
                        fill: line.pieces.tableFill
                        opacity: line.pieces.barOpacity
                    }
                    SizeSlot {
                        anchors.right: parent.right
                        anchors.rightMargin: StorageMetrics.sizeTrailing
                        anchors.verticalCenter: parent.verticalCenter
                        pieces: line.pieces
                        pendingLabel: root.screen.texts.pending
                        font.family: Theme.numericFamily
                        font.pixelSize: Metrics.textCaption
                        color: Theme.textSecondary
                    }
                }
                Text {
                    width: root.dateWidth
                    anchors.verticalCenter: parent.verticalCenter
                    text: line.pieces.dateText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font.family: Theme.numericFamily
                    font.pixelSize: Metrics.textCaption
                    color: Theme.textSecondary
                }
            }
        }

        // Empty space under the rows: the menu for the folder itself.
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
