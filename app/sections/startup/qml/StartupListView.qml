import QtQuick
import Lumora.Ui
import Lumora.Startup

// The list: filter segments with counts and the Login Items button (side by side when they fit,
// else stacked), the notice of a failed switch, and the items grouped by kind, or the empty
// state.
Item {
    id: root
    required property StartupScreen screen

    // Coming back after the user was away re-reads launchd's state.
    Connections {
        target: Theme
        function onApplicationActiveChanged() {
            if (Theme.applicationActive) root.screen.cameBack()
        }
    }

    CardBackground {
        anchors.fill: parent
        anchors.leftMargin: 2
        anchors.rightMargin: 12
        anchors.bottomMargin: 12
        cornerRadius: 20
    }

    Column {
        id: content
        x: 2
        width: parent.width - 14
        height: parent.height - 12

        Item {
            id: bar
            width: parent.width
            readonly property real inner: width - 40
            readonly property bool wide: inner >= Math.min(520, inner) + 8 + loginItems.implicitWidth
                                         && inner >= 300 + 8 + loginItems.implicitWidth
            height: (wide ? Math.max(picker.height, loginItems.height)
                          : picker.height + 10 + loginItems.height) + 26
            SegmentedPicker {
                id: picker
                objectName: "startup.filter"
                identifier: "startup.filter"
                x: 20
                y: 16
                width: bar.wide ? Math.min(520, bar.inner - 8 - loginItems.implicitWidth)
                                : bar.inner
                options: root.screen.filterOptions
                selection: root.screen.filter
                onChange: root.screen.filter = selection
            }
            SecondaryButton {
                id: loginItems
                objectName: "startup.openLoginItems"
                title: root.screen.loginItemsTitle
                height: 30
                x: bar.wide ? bar.width - 20 - width : 20
                y: bar.wide ? 16 + (picker.height - height) / 2 : picker.y + picker.height + 10
                onAction: root.screen.openLoginItems()
            }
        }

        Item {
            width: parent.width
            height: root.screen.notice !== "" ? banner.height + 10 : 0
            visible: root.screen.notice !== ""
            Rectangle {
                id: banner
                x: 20
                width: parent.width - 40
                height: Math.max(noticeText.implicitHeight, settingsButton.height) + 20
                radius: 12
                color: Qt.rgba(255 / 255, 211 / 255, 160 / 255, 0.12)
                SymbolIcon {
                    id: noticeSymbol
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 13
                    height: 13
                    name: "exclamationmark.triangle"
                    color: Theme.warning
                }
                Text {
                    id: noticeText
                    objectName: "startup.notice"
                    x: noticeSymbol.x + noticeSymbol.width + 6
                    width: settingsButton.x - 8 - x
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.screen.notice
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textBody
                    color: Theme.warning
                }
                Text {
                    id: settingsButton
                    objectName: "startup.notice.settings"
                    visible: root.screen.noticeSettings
                    x: visible ? parent.width - 14 - width : parent.width - 14
                    width: visible ? implicitWidth : 0
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.screen.noticeSettingsTitle
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textCaption
                    font.weight: Font.Medium
                    color: Theme.accent
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -4
                        onClicked: root.screen.openSettings()
                    }
                }
            }
        }

        Rectangle {
            x: 20
            width: parent.width - 40
            height: 1
            color: Qt.rgba(1, 1, 1, 0.06)
        }

        StaggerList {
            width: parent.width
            height: content.height - y
            // A new filter replays the rows' entrance.
            key: root.screen.filter
            Flickable {
                id: scroller
                anchors.fill: parent
                clip: true
                contentHeight: groups.height + 24
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: groups
                    x: 20
                    width: scroller.width - 40
                    Repeater {
                        model: root.screen.groups
                        Column {
                            id: group
                            required property var modelData
                            width: groups.width
                            Item {
                                objectName: "startup.group." + group.modelData.kind
                                width: parent.width
                                height: header.height + 26
                                Row {
                                    id: header
                                    y: 20
                                    spacing: 12
                                    Item {
                                        width: 30
                                        height: 30
                                        CardBackground { anchors.fill: parent; cornerRadius: 9 }
                                        SymbolIcon {
                                            anchors.centerIn: parent
                                            width: 13
                                            height: 13
                                            name: group.modelData.symbol
                                            color: Theme.accent
                                        }
                                    }
                                    Column {
                                        spacing: 2
                                        width: groups.width - 42
                                        Row {
                                            spacing: 8
                                            Text {
                                                text: group.modelData.title
                                                font.family: Theme.fontFamily
                                                font.pixelSize: Metrics.textSubhead
                                                font.weight: Font.DemiBold
                                                color: Theme.text
                                            }
                                            Text {
                                                anchors.baseline: parent.children[0].baseline
                                                text: group.modelData.count
                                                font.family: Theme.fontFamily
                                                font.pixelSize: Metrics.textBody
                                                color: Theme.textSecondary
                                            }
                                        }
                                        Text {
                                            width: parent.width
                                            text: group.modelData.explanation
                                            wrapMode: Text.Wrap
                                            font.family: Theme.fontFamily
                                            font.pixelSize: Metrics.textCaption
                                            color: Theme.textFaint
                                        }
                                    }
                                }
                            }
                            Repeater {
                                model: group.modelData.rows
                                AppearIn {
                                    id: appearing
                                    required property var modelData
                                    delay: modelData.delay
                                    offset: 8
                                    StartupRow {
                                        width: groups.width
                                        row: appearing.modelData
                                        screen: root.screen
                                    }
                                }
                            }
                        }
                    }
                    Column {
                        objectName: "startup.empty"
                        visible: root.screen.empty
                        width: groups.width
                        topPadding: 60
                        spacing: 10
                        SymbolIcon {
                            objectName: "startup.empty.symbol"
                            property string symbol: root.screen.emptySymbol
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 28
                            height: 28
                            name: symbol
                            color: Theme.textFaint
                        }
                        Text {
                            objectName: "startup.empty.text"
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: root.screen.emptyText
                            font.family: Theme.fontFamily
                            font.pixelSize: Metrics.textLabel
                            color: Theme.textSecondary
                        }
                    }
                }
            }
        }
    }
}
