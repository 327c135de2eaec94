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
        width: PrivacyMetrics.categoryRowWidth
        height: PrivacyMetrics.categoryRowHeight
        Accessible.name: category.title
        Accessible.selected: category.selected
        onAction: list.select(category.key)
        HoverRow {
            width: row.width
            height: PrivacyMetrics.categoryRowHeight
            selected: row.category.selected
            cornerRadius: PrivacyMetrics.categoryRowRadius
            Row {
                x: PrivacyMetrics.categoryRowPadding
                width: row.width - 2 * PrivacyMetrics.categoryRowPadding
                height: PrivacyMetrics.categoryRowHeight
                spacing: PrivacyMetrics.categoryRowSpacing
                CategoryTile {
                    anchors.verticalCenter: parent.verticalCenter
                    size: PrivacyMetrics.categoryTileSize
                    symbol: row.category.symbol
                    light: row.category.light
                    dark: row.category.dark
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - PrivacyMetrics.categoryTileSize
                           - 2 * PrivacyMetrics.categoryRowSpacing - PrivacyMetrics.categoryCountWidth
                    text: row.category.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: PrivacyMetrics.categoryTitleLines
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textLabel
                    font.weight: Font.Medium
                    color: Theme.text
                }
                Item {
                    width: PrivacyMetrics.categoryCountWidth
                    height: PrivacyMetrics.categoryRowHeight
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
                        width: PrivacyMetrics.categoryArrowSize
                        height: PrivacyMetrics.categoryArrowSize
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
        height: noteText.implicitHeight + 2 * PrivacyMetrics.noteTextTop
        radius: PrivacyMetrics.noteRadius
        color: Qt.rgba(tint.r, tint.g, tint.b, 0.12)
        SymbolIcon {
            x: PrivacyMetrics.noteIconLeading
            y: PrivacyMetrics.noteIconTop
            width: PrivacyMetrics.noteIconSize
            height: PrivacyMetrics.noteIconSize
            name: note.symbol
            color: note.tint
        }
        Text {
            id: noteText
            x: PrivacyMetrics.noteTextLeading
            y: PrivacyMetrics.noteTextTop
            width: note.width - PrivacyMetrics.noteTextLeading - PrivacyMetrics.noteTextTrailing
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
        anchors.rightMargin: PrivacyMetrics.listMargin
        anchors.bottomMargin: PrivacyMetrics.listMargin
        spacing: PrivacyMetrics.columnGap

        Flickable {
            id: column
            width: PrivacyMetrics.categoryColumnWidth
            height: parent.height
            contentHeight: categories.height + PrivacyMetrics.categoryColumnTrailing
            clip: true
            Column {
                id: categories
                x: PrivacyMetrics.categoryColumnLeading
                spacing: PrivacyMetrics.categoryRowGap
                Repeater {
                    model: list.categories
                    delegate: AppearIn {
                        id: entry
                        required property var row
                        delay: row.delay
                        offset: PrivacyMetrics.entranceOffset
                        CategoryRow { category: entry.row }
                    }
                }
                Text {
                    objectName: "privacy.nothingFound"
                    visible: list.nothingFound
                    width: PrivacyMetrics.categoryRowWidth
                    topPadding: PrivacyMetrics.nothingFoundPadding
                    bottomPadding: PrivacyMetrics.nothingFoundPadding
                    horizontalAlignment: Text.AlignHCenter
                    text: list.nothingFoundText
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textBody
                    color: Theme.textSecondary
                }
                Item {
                    width: PrivacyMetrics.categoryRowWidth
                    height: PrivacyMetrics.categorySeparatorHeight
                    Rectangle {
                        x: PrivacyMetrics.categorySeparatorInset
                        y: PrivacyMetrics.categorySeparatorTop
                        width: parent.width - 2 * PrivacyMetrics.categorySeparatorInset
                        height: 1
                        color: Qt.rgba(1, 1, 1, 0.06)
                    }
                }
                CategoryRow { category: list.location; isGroup: false }
            }
        }

        CardBackground {
            id: pane
            width: parent.width - column.width - PrivacyMetrics.columnGap
            height: parent.height
            cornerRadius: PrivacyMetrics.paneRadius
            clip: true

            Column {
                id: top
                x: PrivacyMetrics.panePadding
                y: PrivacyMetrics.panePadding
                width: pane.width - 2 * PrivacyMetrics.panePadding
                spacing: 0

                // The header, with the settings button beside it when both fit.
                Item {
                    id: headerRow
                    readonly property bool stacked: header.implicitWidth + PrivacyMetrics.headerSettingsGap + settings.implicitWidth > width
                    width: parent.width
                    height: stacked ? header.height + PrivacyMetrics.headerStackGap + settings.height : Math.max(header.height, settings.height)
                    Row {
                        id: header
                        spacing: PrivacyMetrics.headerSpacing
                        height: Math.max(PrivacyMetrics.headerTileSize, headerTexts.implicitHeight)
                        anchors.verticalCenter: headerRow.stacked ? undefined : parent.verticalCenter
                        CategoryTile {
                            size: PrivacyMetrics.headerTileSize
                            symbol: list.detail.symbol
                            light: list.detail.light
                            dark: list.detail.dark
                        }
                        Column {
                            id: headerTexts
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: PrivacyMetrics.headerTextSpacing
                            // A title longer than the pane is wide takes a second line.
                            Text {
                                objectName: "privacy.title"
                                width: Math.min(implicitWidth, headerRow.width - PrivacyMetrics.headerTileSize - PrivacyMetrics.headerSpacing)
                                text: list.detail.title
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.family: Theme.fontFamily
                                font.pixelSize: PrivacyMetrics.headerTitleSize
                                font.weight: Font.Bold
                                font.letterSpacing: PrivacyMetrics.headerTitleTracking
                                color: Theme.text
                            }
                            // So does a subtitle: it never runs past the card's edge.
                            Text {
                                objectName: "privacy.subtitle"
                                width: Math.min(implicitWidth, headerRow.width - PrivacyMetrics.headerTileSize - PrivacyMetrics.headerSpacing)
                                text: list.detail.subtitle
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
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
                        implicitHeight: PrivacyMetrics.settingsButtonHeight
                        x: headerRow.stacked ? 0 : headerRow.width - width
                        y: headerRow.stacked ? header.height + PrivacyMetrics.headerStackGap : (headerRow.height - height) / 2
                        onAction: list.openSettings()
                    }
                }

                Item { width: 1; height: PrivacyMetrics.locationNoteGap; visible: list.isLocation }
                Note {
                    objectName: "privacy.locationNote"
                    visible: list.isLocation
                    text: list.locationNote
                    tint: Theme.accent
                    symbol: "info.circle"
                }

                Item { width: 1; height: PrivacyMetrics.noteGap; visible: notice.visible }
                Note {
                    id: notice
                    objectName: "privacy.notice"
                    visible: !list.isLocation && list.notice !== ""
                    text: list.notice
                }
                Item { width: 1; height: PrivacyMetrics.noteGap; visible: failure.visible }
                Note {
                    id: failure
                    objectName: "privacy.storeFailure"
                    visible: !list.isLocation && list.failureNote !== ""
                    text: list.failureNote
                }
                Text {
                    objectName: "privacy.automationNote"
                    visible: list.automationNote !== ""
                    topPadding: PrivacyMetrics.automationNoteGap
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: list.automationNote
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textCaption
                    color: Theme.textFaint
                }
                Item { width: 1; height: PrivacyMetrics.headerBottomGap }
            }

            Rectangle {
                id: divider
                visible: !list.isLocation
                x: PrivacyMetrics.panePadding
                anchors.top: top.bottom
                width: pane.width - 2 * PrivacyMetrics.panePadding
                height: 1
                color: Qt.rgba(1, 1, 1, 0.06)
            }

            ListView {
                id: rows
                visible: !list.isLocation
                x: PrivacyMetrics.panePadding
                anchors.top: divider.bottom
                anchors.bottom: parent.bottom
                anchors.bottomMargin: PrivacyMetrics.panePadding
                width: pane.width - 2 * PrivacyMetrics.panePadding
                clip: true
                model: list.rows
                delegate: AppearIn {
                    id: line
                    required property var row
                    delay: row.delay
                    offset: PrivacyMetrics.entranceOffset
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
