import QtQuick
import QtQuick.Controls
import Lumora.Ui
import Lumora.Storage

// The folder's title over the toolbar: the places toggle, Back, Forward and Up; the view-mode
// picker, the sort menu in large-rows mode, the hidden-files switch and Refresh.
Column {
    id: root
    property DiskScreen screen
    topPadding: 24

    Text {
        objectName: "disk.title"
        x: 28
        width: root.width - 56
        text: root.screen.title
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
        maximumLineCount: 1
        font.family: Theme.fontFamily
        font.pixelSize: 26
        font.weight: Font.Bold
        font.letterSpacing: -0.5
        color: Theme.text
    }

    Item {
        x: 22
        width: root.width - 44
        height: 30 + 10 + 8

        Row {
            y: 10
            height: 30
            spacing: 2
            Repeater {
                model: root.screen.toolbarButtons.slice(0, 4)
                delegate: ToolbarButton {
                    required property var modelData
                    required property int index
                    button: modelData
                    screen: root.screen
                    width: index === 0 ? 30 + 6 : 30
                }
            }
        }

        Row {
            anchors.right: parent.right
            y: 10
            height: 30
            spacing: 2

            // The view mode: list or large rows.
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: modes.width + 4
                height: 30
                radius: 9
                color: Qt.rgba(1, 1, 1, 0.06)
                Row {
                    id: modes
                    x: 2
                    y: 2
                    spacing: 2
                    Repeater {
                        model: [{ "id": "disk.view.list", "symbol": "list.bullet", "large": false,
                                  "title": root.screen.texts.list },
                                { "id": "disk.view.large", "symbol": "rectangle.grid.1x2",
                                  "large": true, "title": root.screen.texts.large }]
                        delegate: Item {
                            required property var modelData
                            readonly property bool chosen: root.screen.largeRows === modelData.large
                            objectName: modelData.id
                            width: 32
                            height: 26
                            Accessible.role: Accessible.Button
                            Accessible.name: modelData.title
                            Accessible.selected: chosen
                            Rectangle {
                                anchors.fill: parent
                                radius: 7
                                color: Qt.rgba(1, 1, 1, 0.14)
                                opacity: parent.chosen ? 1 : 0
                                Behavior on opacity { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
                            }
                            HoverLabel {
                                anchors.fill: parent
                                onAction: root.screen.chooseLargeRows(parent.modelData.large)
                                Item {
                                    width: 32
                                    height: 26
                                    SymbolIcon {
                                        anchors.centerIn: parent
                                        width: 13
                                        height: 13
                                        name: modelData.symbol
                                        color: chosen ? Theme.text : Theme.textSecondary
                                    }
                                }
                            }
                            HoverHandler { id: modeHover }
                            PlainToolTip { visible: modeHover.hovered; text: modelData.title }
                        }
                    }
                }
            }

            // The sort menu, only with large rows.
            Item {
                width: root.screen.largeRows ? sortLabel.width + 6 : 0
                height: 30
                opacity: root.screen.largeRows ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
                HoverLabel {
                    id: sortLabel
                    objectName: "disk.sort"
                    x: 6
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: root.screen.texts.sort
                    onAction: sortMenu.popup(0, height)
                    Row {
                        height: 26
                        spacing: 5
                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 11
                            height: 11
                            name: "arrow.up.arrow.down"
                            color: Theme.textSecondary
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.screen.sortTitle
                            font.family: Theme.fontFamily
                            font.pixelSize: Metrics.textBody
                            color: Theme.textSecondary
                        }
                    }
                    HoverHandler { id: sortHover }
                    PlainToolTip { visible: sortHover.hovered; text: root.screen.texts.sort }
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
                leftPadding: 12
                height: 30
                spacing: 6
                ToggleSwitch {
                    objectName: "disk.hidden"
                    anchors.verticalCenter: parent.verticalCenter
                    isOn: root.screen.showsHidden
                    label: root.screen.texts.hiddenFiles
                    onChange: root.screen.toggleHidden()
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
                width: 4 + 30
                height: 30
                ToolbarButton {
                    x: 4
                    width: 30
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
