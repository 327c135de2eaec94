import QtQuick
import QtQuick.Controls
import Lumora.Ui
import Lumora.Privacy

// The permission list: the category column beside the detail of the selected category.
Item {
    id: root
    property PrivacyModel model

    PrivacyListScreen {
        id: list
        model: root.model
    }

    // One row of the category column, for a group or for location.
    component CategoryRow: RowButton {
        id: row
        required property var category
        property bool isGroup: true
        objectName: "privacy.category." + category.key
        width: 294
        height: 44
        Accessible.name: category.title
        Accessible.selected: category.selected
        onAction: list.select(category.key)
        HoverRow {
            width: row.width
            height: 44
            selected: row.category.selected
            cornerRadius: 11
            Row {
                x: 10
                width: row.width - 20
                height: 44
                spacing: 12
                CategoryTile {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 28
                    symbol: row.category.symbol
                    light: row.category.light
                    dark: row.category.dark
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 28 - 12 - 12 - 40
                    text: row.category.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textLabel
                    font.weight: Font.Medium
                    color: Theme.text
                }
                Item {
                    width: 40
                    height: 44
                    Text {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.isGroup
                        text: row.isGroup ? row.category.count : ""
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textBody
                        color: Theme.textSecondary
                    }
                    SymbolIcon {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !row.isGroup
                        width: 11
                        height: 11
                        name: "arrow.up.forward"
                        color: Theme.textFaint
                    }
                }
            }
        }
        ToolTip.visible: hoverArea.hovered
        ToolTip.delay: 600
        ToolTip.text: category.title
        HoverHandler { id: hoverArea }
    }

    // A warning note under the detail header.
    component Note: Rectangle {
        id: note
        property string text
        property color tint: Qt.rgba(255 / 255, 211 / 255, 160 / 255, 1)
        property string symbol: "exclamationmark.triangle"
        width: parent.width
        height: noteText.implicitHeight + 20
        radius: 12
        color: Qt.rgba(tint.r, tint.g, tint.b, 0.12)
        SymbolIcon {
            x: 14
            y: 12
            width: 13
            height: 13
            name: note.symbol
            color: note.tint
        }
        Text {
            id: noteText
            x: 36
            y: 10
            width: note.width - 50
            text: note.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Metrics.textBody
            color: note.tint
        }
    }

    Row {
        anchors.fill: parent
        anchors.rightMargin: 12
        anchors.bottomMargin: 12
        spacing: 12

        Flickable {
            id: column
            width: 300
            height: parent.height
            contentHeight: categories.height + 24
            clip: true
            Column {
                id: categories
                x: 6
                spacing: 2
                Repeater {
                    model: list.categories
                    delegate: AppearIn {
                        id: entry
                        required property var row
                        delay: row.delay
                        offset: 8
                        CategoryRow { category: entry.row }
                    }
                }
                Text {
                    objectName: "privacy.nothingFound"
                    visible: list.nothingFound
                    width: 294
                    topPadding: 16
                    bottomPadding: 16
                    horizontalAlignment: Text.AlignHCenter
                    text: list.nothingFoundText
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textBody
                    color: Theme.textSecondary
                }
                Item {
                    width: 294
                    height: 13
                    Rectangle {
                        x: 12
                        y: 6
                        width: parent.width - 24
                        height: 1
                        color: Qt.rgba(1, 1, 1, 0.06)
                    }
                }
                CategoryRow { category: list.location; isGroup: false }
            }
        }

        CardBackground {
            id: pane
            width: parent.width - column.width - 12
            height: parent.height
            cornerRadius: 20
            clip: true

            Column {
                id: top
                x: 28
                y: 28
                width: pane.width - 56
                spacing: 0

                // The header, with the settings button beside it when both fit.
                Item {
                    id: headerRow
                    readonly property bool stacked: header.implicitWidth + 16 + 8 + settings.implicitWidth > width
                    width: parent.width
                    height: stacked ? header.height + 14 + settings.height : Math.max(header.height, settings.height)
                    Row {
                        id: header
                        spacing: 16
                        height: 48
                        anchors.verticalCenter: headerRow.stacked ? undefined : parent.verticalCenter
                        CategoryTile {
                            size: 48
                            symbol: list.detail.symbol
                            light: list.detail.light
                            dark: list.detail.dark
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 4
                            Text {
                                objectName: "privacy.title"
                                width: Math.min(implicitWidth, headerRow.width - 64)
                                text: list.detail.title
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.family: Theme.fontFamily
                                font.pixelSize: 24
                                font.weight: Font.Bold
                                font.letterSpacing: -0.4
                                color: Theme.text
                            }
                            Text {
                                objectName: "privacy.subtitle"
                                text: list.detail.subtitle
                                textFormat: Text.PlainText
                                font.family: Theme.fontFamily
                                font.pixelSize: Metrics.textBody
                                color: Theme.textSecondary
                            }
                        }
                    }
                    SecondaryButton {
                        id: settings
                        objectName: "privacy.openSettings"
                        title: list.settingsTitle
                        implicitHeight: 30
                        x: headerRow.stacked ? 0 : headerRow.width - width
                        y: headerRow.stacked ? header.height + 14 : (headerRow.height - height) / 2
                        onAction: list.openSettings()
                    }
                }

                Item { width: 1; height: 20; visible: list.isLocation }
                Note {
                    objectName: "privacy.locationNote"
                    visible: list.isLocation
                    text: list.locationNote
                    tint: Theme.accent
                    symbol: "info.circle"
                }

                Item { width: 1; height: 14; visible: notice.visible }
                Note {
                    id: notice
                    objectName: "privacy.notice"
                    visible: !list.isLocation && list.notice !== ""
                    text: list.notice
                }
                Item { width: 1; height: 14; visible: failure.visible }
                Note {
                    id: failure
                    objectName: "privacy.storeFailure"
                    visible: !list.isLocation && list.failureNote !== ""
                    text: list.failureNote
                }
                Text {
                    objectName: "privacy.automationNote"
                    visible: list.automationNote !== ""
                    topPadding: 12
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: list.automationNote
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textCaption
                    color: Theme.textFaint
                }
                Item { width: 1; height: 12 }
            }

            Rectangle {
                id: divider
                visible: !list.isLocation
                x: 28
                anchors.top: top.bottom
                width: pane.width - 56
                height: 1
                color: Qt.rgba(1, 1, 1, 0.06)
            }

            ListView {
                id: rows
                visible: !list.isLocation
                x: 28
                anchors.top: divider.bottom
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 28
                width: pane.width - 56
                clip: true
                model: list.rows
                delegate: AppearIn {
                    id: line
                    required property var row
                    delay: row.delay
                    offset: 8
                    PrivacyRow {
                        width: rows.width
                        row: line.row
                        screen: list
                    }
                }
            }
        }
    }
}
