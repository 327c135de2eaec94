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
        anchors.leftMargin: StartupMetrics.cardLeading
        anchors.rightMargin: StartupMetrics.cardTrailing
        anchors.bottomMargin: StartupMetrics.cardBottom
        cornerRadius: StartupMetrics.cardRadius
    }

    Column {
        id: content
        x: StartupMetrics.cardLeading
        width: parent.width - StartupMetrics.cardLeading - StartupMetrics.cardTrailing
        height: parent.height - StartupMetrics.cardBottom

        Item {
            id: bar
            width: parent.width
            readonly property real inner: width - 2 * StartupMetrics.contentInset
            readonly property real beside: StartupMetrics.barGap + loginItems.implicitWidth
            readonly property bool wide: inner >= Math.min(StartupMetrics.pickerMaxWidth, inner) + beside
                                         && inner >= StartupMetrics.pickerMinWidth + beside
            height: (wide ? Math.max(picker.height, loginItems.height)
                          : picker.height + StartupMetrics.barStackGap + loginItems.height)
                    + StartupMetrics.barTop + StartupMetrics.barBottom
            SegmentedPicker {
                id: picker
                objectName: "startup.filter"
                identifier: "startup.filter"
                x: StartupMetrics.contentInset
                y: StartupMetrics.barTop
                width: bar.wide ? Math.min(StartupMetrics.pickerMaxWidth, bar.inner - bar.beside)
                                : bar.inner
                options: root.screen.filterOptions
                selection: root.screen.filter
                onChange: wanted => root.screen.filter = wanted
            }
            SecondaryButton {
                id: loginItems
                objectName: "startup.openLoginItems"
                title: root.screen.loginItemsTitle
                height: StartupMetrics.buttonHeight
                x: bar.wide ? bar.width - StartupMetrics.contentInset - width : StartupMetrics.contentInset
                y: bar.wide ? StartupMetrics.barTop + (picker.height - height) / 2
                            : picker.y + picker.height + StartupMetrics.barStackGap
                onAction: root.screen.openLoginItems()
            }
        }

        Item {
            width: parent.width
            height: root.screen.notice !== "" ? banner.height + StartupMetrics.noticeBottom : 0
            visible: root.screen.notice !== ""
            Rectangle {
                id: banner
                x: StartupMetrics.contentInset
                width: parent.width - 2 * StartupMetrics.contentInset
                height: Math.max(noticeText.implicitHeight, settingsButton.height)
                        + 2 * StartupMetrics.noticePadding
                radius: StartupMetrics.noticeRadius
                color: Qt.rgba(255 / 255, 211 / 255, 160 / 255, 0.12)
                SymbolIcon {
                    id: noticeSymbol
                    x: StartupMetrics.noticeInset
                    anchors.verticalCenter: parent.verticalCenter
                    width: StartupMetrics.noticeSymbolSize
                    height: StartupMetrics.noticeSymbolSize
                    name: "exclamationmark.triangle"
                    color: Theme.warning
                }
                Text {
                    id: noticeText
                    objectName: "startup.notice"
                    x: noticeSymbol.x + noticeSymbol.width + StartupMetrics.noticeSymbolGap
                    width: settingsButton.x - StartupMetrics.noticeTextGap - x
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
                    x: parent.width - StartupMetrics.noticeInset - (visible ? width : 0)
                    width: visible ? implicitWidth : 0
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.screen.noticeSettingsTitle
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textCaption
                    font.weight: Font.Medium
                    color: Theme.accent
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -StartupMetrics.noticeButtonReach
                        onClicked: root.screen.openSettings()
                    }
                }
            }
        }

        Rectangle {
            x: StartupMetrics.contentInset
            width: parent.width - 2 * StartupMetrics.contentInset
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
                contentHeight: groups.height + StartupMetrics.listBottom
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: groups
                    x: StartupMetrics.contentInset
                    width: scroller.width - 2 * StartupMetrics.contentInset
                    Repeater {
                        model: root.screen.groups
                        Column {
                            id: group
                            required property var modelData
                            width: groups.width
                            Item {
                                objectName: "startup.group." + group.modelData.kind
                                width: parent.width
                                height: StartupMetrics.groupHeaderTop + header.height
                                        + StartupMetrics.groupHeaderBottom
                                Row {
                                    id: header
                                    y: StartupMetrics.groupHeaderTop
                                    spacing: StartupMetrics.groupHeaderGap
                                    Item {
                                        width: StartupMetrics.groupBadgeSize
                                        height: StartupMetrics.groupBadgeSize
                                        CardBackground {
                                            anchors.fill: parent
                                            cornerRadius: StartupMetrics.groupBadgeRadius
                                        }
                                        SymbolIcon {
                                            anchors.centerIn: parent
                                            width: StartupMetrics.groupSymbolSize
                                            height: StartupMetrics.groupSymbolSize
                                            name: group.modelData.symbol
                                            color: Theme.accent
                                        }
                                    }
                                    Column {
                                        spacing: StartupMetrics.groupLineSpacing
                                        width: groups.width - StartupMetrics.groupBadgeSize
                                               - StartupMetrics.groupHeaderGap
                                        Row {
                                            spacing: StartupMetrics.groupCountGap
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
                                    offset: StartupMetrics.rowAppearOffset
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
                        topPadding: StartupMetrics.emptyTop
                        spacing: StartupMetrics.emptySpacing
                        SymbolIcon {
                            objectName: "startup.empty.symbol"
                            property string symbol: root.screen.emptySymbol
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: StartupMetrics.emptySymbolSize
                            height: StartupMetrics.emptySymbolSize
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
