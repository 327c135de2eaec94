import QtQuick
import QtQuick.Controls
import Lumora.Ui
import Lumora.Storage

// The folder's title over the toolbar: the places toggle, Back, Forward and Up; the view-mode
// picker, the sort menu in large-rows mode, the hidden-files switch and Refresh.
Column {
    id: root
    property DiskScreen screen
    topPadding: StorageMetrics.toolbarTop

    Text {
        objectName: "disk.title"
        x: StorageMetrics.titleLeading
        width: root.width - 2 * StorageMetrics.titleLeading
        text: root.screen.title
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
        maximumLineCount: 1
        font.family: Theme.fontFamily
        font.pixelSize: StorageMetrics.titleTextSize
        font.weight: Font.Bold
        font.letterSpacing: StorageMetrics.titleTracking
        color: Theme.text
    }

    Item {
        x: StorageMetrics.toolbarInset
        width: root.width - 2 * StorageMetrics.toolbarInset
        height: StorageMetrics.toolbarButtonsTop + StorageMetrics.toolbarButtonSize + StorageMetrics.toolbarBottom

        Row {
            y: StorageMetrics.toolbarButtonsTop
            height: StorageMetrics.toolbarButtonSize
            spacing: StorageMetrics.toolbarSpacing
            Repeater {
                model: root.screen.toolbarButtons.slice(0, 4)
                delegate: ToolbarButton {
                    required property var modelData
                    required property int index
                    button: modelData
                    screen: root.screen
                    width: StorageMetrics.toolbarButtonSize
                           + (index === 0 ? StorageMetrics.placesButtonExtra : 0)
                }
            }
        }

        Row {
            anchors.right: parent.right
            y: StorageMetrics.toolbarButtonsTop
            height: StorageMetrics.toolbarButtonSize
            spacing: StorageMetrics.toolbarSpacing

            // The view mode: list or large rows.
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: modes.width + 2 * StorageMetrics.viewPickerInset
                height: StorageMetrics.toolbarButtonSize
                radius: StorageMetrics.viewPickerRadius
                color: Qt.rgba(1, 1, 1, 0.06)
                Row {
                    id: modes
                    x: StorageMetrics.viewPickerInset
                    y: StorageMetrics.viewPickerInset
                    spacing: StorageMetrics.viewPickerInset
                    Repeater {
                        model: [{ "id": "disk.view.list", "symbol": "list.bullet", "large": false,
                                  "title": root.screen.texts.list },
                                { "id": "disk.view.large", "symbol": "rectangle.grid.1x2",
                                  "large": true, "title": root.screen.texts.large }]
                        delegate: Item {
                            required property var modelData
                            readonly property bool chosen: root.screen.largeRows === modelData.large
                            objectName: modelData.id
                            width: StorageMetrics.viewSegmentWidth
                            height: StorageMetrics.viewSegmentHeight
                            Accessible.role: Accessible.Button
                            Accessible.name: modelData.title
                            Accessible.selected: chosen
                            Rectangle {
                                anchors.fill: parent
                                radius: StorageMetrics.viewSegmentRadius
                                color: Qt.rgba(1, 1, 1, 0.14)
                                opacity: parent.chosen ? 1 : 0
                                Behavior on opacity { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
                            }
                            HoverLabel {
                                anchors.fill: parent
                                onAction: root.screen.chooseLargeRows(parent.modelData.large)
                                Item {
                                    width: StorageMetrics.viewSegmentWidth
                                    height: StorageMetrics.viewSegmentHeight
                                    SymbolIcon {
                                        anchors.centerIn: parent
                                        width: StorageMetrics.viewSymbolSize
                                        height: StorageMetrics.viewSymbolSize
                                        name: modelData.symbol
                                        color: chosen ? Theme.text : Theme.textSecondary
                                    }
                                }
                            }
                            HoverHandler { id: modeHover }
                            PlainToolTip {
                                y: parent.height + StorageMetrics.toolbarTipGap
                                visible: modeHover.hovered
                                text: modelData.title
                            }
                        }
                    }
                }
            }

            // The sort menu, only with large rows.
            Item {
                width: root.screen.largeRows ? sortLabel.width + StorageMetrics.sortLeading : 0
                height: StorageMetrics.toolbarButtonSize
                opacity: root.screen.largeRows ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
                HoverLabel {
                    id: sortLabel
                    objectName: "disk.sort"
                    x: StorageMetrics.sortLeading
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: root.screen.texts.sort
                    onAction: sortMenu.popup(0, height)
                    Row {
                        height: StorageMetrics.viewSegmentHeight
                        spacing: StorageMetrics.sortSpacing
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: StorageMetrics.sortSymbolSize
                            height: StorageMetrics.sortSymbolSize
                            name: "arrow.up.arrow.down"
                            color: Theme.textSecondary
                        }
                        // As wide as the widest key's title, so the controls before it stay put
                        // when the key changes.
                        Text {
                            id: sortTitle
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(nameWidth.advanceWidth, sizeWidth.advanceWidth,
                                            modifiedWidth.advanceWidth)
                            text: root.screen.sortTitle
                            font.family: Theme.fontFamily
                            font.pixelSize: Metrics.textBody
                            color: Theme.textSecondary
                            TextMetrics { id: nameWidth; font: sortTitle.font; text: root.screen.texts.name }
                            TextMetrics { id: sizeWidth; font: sortTitle.font; text: root.screen.texts.size }
                            TextMetrics { id: modifiedWidth; font: sortTitle.font; text: root.screen.texts.modified }
                        }
                    }
                    HoverHandler { id: sortHover }
                    PlainToolTip {
                        y: sortLabel.height + StorageMetrics.toolbarTipGap
                        visible: sortHover.hovered
                        text: root.screen.texts.sort
                    }
                    ContextMenu {
                        id: sortMenu
                        ContextMenuItem {
                            objectName: "disk.sort.name"
                            text: root.screen.texts.name
                            checkable: true
                            checked: root.screen.sortKey === 0
                            onTriggered: root.screen.chooseSortKey(0)
                        }
                        ContextMenuItem {
                            objectName: "disk.sort.size"
                            text: root.screen.texts.size
                            checkable: true
                            checked: root.screen.sortKey === 1
                            onTriggered: root.screen.chooseSortKey(1)
                        }
                        ContextMenuItem {
                            objectName: "disk.sort.modified"
                            text: root.screen.texts.modified
                            checkable: true
                            checked: root.screen.sortKey === 2
                            onTriggered: root.screen.chooseSortKey(2)
                        }
                        MenuSeparator {}
                        ContextMenuItem {
                            text: root.screen.texts.ascending
                            checkable: true
                            checked: root.screen.sortAscending
                            onTriggered: root.screen.chooseSortDirection(true)
                        }
                        ContextMenuItem {
                            text: root.screen.texts.descending
                            checkable: true
                            checked: !root.screen.sortAscending
                            onTriggered: root.screen.chooseSortDirection(false)
                        }
                    }
                }
            }

            // Hidden files.
            Row {
                leftPadding: StorageMetrics.hiddenLeading
                height: StorageMetrics.toolbarButtonSize
                spacing: StorageMetrics.hiddenSpacing
                ToggleSwitch {
                    objectName: "disk.hidden"
                    anchors.verticalCenter: parent.verticalCenter
                    isOn: root.screen.showsHidden
                    label: root.screen.texts.hiddenFiles
                    onChange: wanted => root.screen.showHidden(wanted)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.screen.texts.hiddenFiles
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textBody
                    color: Theme.textSecondary
                }
            }

            Item {
                width: StorageMetrics.refreshLeading + StorageMetrics.toolbarButtonSize
                height: StorageMetrics.toolbarButtonSize
                ToolbarButton {
                    x: StorageMetrics.refreshLeading
                    width: StorageMetrics.toolbarButtonSize
                    button: root.screen.toolbarButtons[4]
                    screen: root.screen
                }
            }
        }

        Shortcut {
            sequence: "Ctrl+Shift+."
            onActivated: root.screen.toggleHidden()
        }
    }
}
