import QtQuick
import Lumora.Ui
import Lumora.Junk

// The results: the disks the scan passed over when some did not answer, the category column at the left, the focused category's detail or the search
// hits at the right, and the action bar with the clean button floating over the bottom edge.
Item {
    id: root
    property JunkModel model

    JunkResultsScreen {
        id: results
        model: root.model
    }

    NoticeBanner {
        id: silentNotice
        objectName: "junk.notice.notAnswering"
        visible: results.notAnswering !== ""
        width: parent.width - JunkMetrics.resultsInset
        text: results.notAnswering
    }

    Row {
        anchors.fill: parent
        anchors.topMargin: silentNotice.visible ? silentNotice.height + JunkMetrics.columnGap : 0
        anchors.rightMargin: JunkMetrics.resultsInset
        anchors.bottomMargin: JunkMetrics.resultsInset
        spacing: JunkMetrics.columnGap

        // The category column.
        Item {
            width: JunkMetrics.categoryColumnWidth
            height: parent.height
            Item {
                id: header
                width: parent.width
                height: JunkMetrics.categoryHeaderHeight
                HoverLabel {
                    objectName: "junk.toggleAll"
                    x: JunkMetrics.categoryHeaderInset
                    enabled: results.toggleAllEnabled
                    opacity: enabled ? 1 : ButtonStyle.offLinkOpacity
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: results.toggleAllTitle
                    onAction: results.toggleAll()
                    Text {
                        textFormat: Text.PlainText
                        text: results.toggleAllTitle
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textBody
                        font.weight: Font.Medium
                        color: Theme.accent
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.right: parent.right
                    anchors.rightMargin: JunkMetrics.categoryHeaderInset
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("Lumora", "По размеру")
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textCaption
                    color: Theme.textFaint
                }
            }
            StaggerList {
                y: header.height
                width: parent.width
                height: parent.height - y
                key: "cards"
                ListView {
                    anchors.fill: parent
                    clip: true
                    spacing: JunkMetrics.cardSpacing
                    topMargin: JunkMetrics.cardListTop
                    bottomMargin: JunkMetrics.listBottomClearance
                    boundsBehavior: Flickable.StopAtBounds
                    model: results.cards
                    delegate: AppearIn {
                        id: card
                        required property var row
                        delay: row.delay
                        offset: JunkMetrics.appearOffset
                        HoverRow {
                            width: JunkMetrics.categoryColumnWidth
                            height: JunkMetrics.cardHeight
                            selected: card.row.focused
                            cornerRadius: JunkMetrics.cardRadius
                            CheckButton {
                                objectName: card.row.objectId + ".check"
                                x: JunkMetrics.cardCheckX
                                anchors.verticalCenter: parent.verticalCenter
                                checkState: card.row.checkState
                                label: qsTranslate("Lumora", "Выбрать категорию")
                                onAction: results.toggleCategory(card.row.key)
                            }
                            RowButton {
                                objectName: card.row.objectId
                                x: JunkMetrics.cardBodyX
                                width: parent.width - x - JunkMetrics.cardTrailing
                                height: JunkMetrics.cardHeight
                                Accessible.name: card.row.title
                                onAction: results.tapCard(card.row.key)
                                Item {
                                    width: parent.width
                                    height: JunkMetrics.cardHeight
                                    JunkCategoryTile {
                                        width: JunkMetrics.categoryTileSize
                                        height: JunkMetrics.categoryTileSize
                                        anchors.verticalCenter: parent.verticalCenter
                                        category: card.row.key
                                        scale: card.row.focused ? 1.06 : 1
                                        Behavior on scale { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
                                    }
                                    Column {
                                        x: JunkMetrics.cardTextX
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: parent.width - x - cardSize.implicitWidth - JunkMetrics.cardSizeGap
                                        spacing: JunkMetrics.cardTextSpacing
                                        // The whole title in the room the figures leave,
                                        // on a second line where one is not enough, broken
                                        // only between words.
                                        Text {
                                            objectName: card.row.objectId + ".title"
                                            textFormat: Text.PlainText
                                            width: parent.width
                                            text: card.row.title
                                            wrapMode: Text.WordWrap
                                            maximumLineCount: 2
                                            elide: Text.ElideRight
                                            font.family: Theme.fontFamily
                                            font.pixelSize: results.cardTitleSize(text, width)
                                            font.weight: Font.Medium
                                            color: Theme.text
                                        }
                                        Text {
                                            objectName: card.row.objectId + ".subtitle"
                                            textFormat: Text.PlainText
                                            text: card.row.subtitle
                                            font.family: Theme.numericFamily
                                            font.pixelSize: Metrics.textCaption
                                            color: Theme.textFaint
                                        }
                                    }
                                    Text {
                                        id: cardSize
                                        textFormat: Text.PlainText
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: card.row.sizeText
                                        font.family: Theme.numericFamily
                                        font.pixelSize: Metrics.textLabel
                                        color: card.row.sizeColor
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        // The right pane.
        CardBackground {
            width: parent.width - JunkMetrics.categoryColumnWidth - JunkMetrics.columnGap
            height: parent.height
            cornerRadius: JunkMetrics.paneRadius
            visible: results.pane !== ""

            Column {
                id: paneHeader
                x: JunkMetrics.paneLeading
                y: JunkMetrics.paneTop
                width: parent.width - 2 * JunkMetrics.paneLeading
                spacing: JunkMetrics.paneHeaderSpacing
                Text {
                    objectName: results.pane === "search" ? "junk.search.title" : "junk.detail.title"
                    textFormat: Text.PlainText
                    text: results.pane === "search" ? qsTranslate("Lumora", "Результаты поиска") : results.detailTitle
                    font.family: Theme.fontFamily
                    font.pixelSize: JunkMetrics.paneTitleSize
                    font.weight: Font.Bold
                    font.letterSpacing: JunkMetrics.paneTitleTracking
                    color: Theme.text
                }
                Text {
                    textFormat: Text.PlainText
                    visible: results.pane === "detail"
                    width: Math.min(JunkMetrics.blurbMaxWidth, parent.width)
                    text: results.detailBlurb
                    wrapMode: Text.Wrap
                    lineHeightMode: Text.FixedHeight
                    lineHeight: JunkMetrics.blurbLineHeight
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textBody
                    color: Theme.textSecondary
                }
                Text {
                    objectName: "junk.search.summary"
                    textFormat: Text.PlainText
                    visible: results.pane === "search"
                    text: results.searchSummary
                    font.family: Theme.numericFamily
                    font.pixelSize: Metrics.textBody
                    color: Theme.textSecondary
                }
                Item {
                    width: parent.width
                    height: JunkMetrics.toggleRowHeight
                    HoverLabel {
                        objectName: results.pane === "search" ? "junk.selectFound" : "junk.detail.toggleAll"
                        y: JunkMetrics.toggleTop + (JunkMetrics.toggleHeight - height) / 2
                        enabled: results.pane === "detail" || results.selectFoundEnabled
                        opacity: enabled ? 1 : ButtonStyle.offLinkOpacity
                        Accessible.name: toggleText.text
                        onAction: results.pane === "search" ? results.selectFound() : results.toggleDetail()
                        Text {
                            id: toggleText
                            textFormat: Text.PlainText
                            text: results.pane === "search" ? results.selectFoundTitle : results.detailToggleTitle
                            font.family: Theme.fontFamily
                            font.pixelSize: Metrics.textBody
                            font.weight: Font.Medium
                            color: Theme.accent
                        }
                    }
                    Text {
                        objectName: "junk.detail.subtitle"
                        textFormat: Text.PlainText
                        visible: results.pane === "detail"
                        x: toggleText.implicitWidth + JunkMetrics.countsGap
                        y: JunkMetrics.toggleTop + (JunkMetrics.toggleHeight - height) / 2
                        text: results.detailCounts
                        font.family: Theme.numericFamily
                        font.pixelSize: Metrics.textCaption
                        color: Theme.textFaint
                    }
                    Text {
                        textFormat: Text.PlainText
                        anchors.right: parent.right
                        y: JunkMetrics.toggleTop + (JunkMetrics.toggleHeight - height) / 2
                        text: qsTranslate("Lumora", "По размеру")
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textCaption
                        color: Theme.textSecondary
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Qt.rgba(1, 1, 1, 0.06)
                }
            }

            StaggerList {
                x: JunkMetrics.paneLeading
                y: paneHeader.y + paneHeader.height
                width: parent.width - 2 * JunkMetrics.paneLeading
                height: parent.height - y
                key: results.listKey
                ListView {
                    objectName: "junk.list"
                    anchors.fill: parent
                    clip: true
                    bottomMargin: JunkMetrics.listBottomClearance
                    boundsBehavior: Flickable.StopAtBounds
                    model: results.rows
                    delegate: AppearIn {
                        id: line
                        required property var row
                        delay: row.delay
                        offset: JunkMetrics.appearOffset
                        JunkEntryRow {
                            width: line.ListView.view.width
                            row: line.row
                            results: results
                        }
                    }
                }
            }

            Column {
                visible: results.pane === "search" && results.rows.count === 0
                y: paneHeader.y + paneHeader.height + JunkMetrics.emptyStateTop
                width: parent.width
                spacing: JunkMetrics.emptyStateSpacing
                SymbolIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: JunkMetrics.emptyIconSize
                    height: JunkMetrics.emptyIconSize
                    name: "magnifyingglass"
                    color: Theme.textFaint
                }
                Text {
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTranslate("Lumora", "Ничего не найдено")
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textLabel
                    color: Theme.textSecondary
                }
            }
        }

        // Nothing found: a word in the pane's place, so the page is not blank.
        Item {
            width: parent.width - JunkMetrics.categoryColumnWidth - JunkMetrics.columnGap
            height: parent.height
            visible: results.emptyTitle !== ""
            Column {
                y: JunkMetrics.emptyStateTop
                width: parent.width
                spacing: JunkMetrics.emptyStateSpacing
                SymbolIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: JunkMetrics.emptyIconSize
                    height: JunkMetrics.emptyIconSize
                    name: "sparkles"
                    color: Theme.textFaint
                }
                Text {
                    objectName: "junk.empty"
                    textFormat: Text.PlainText
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: results.emptyTitle
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textLabel
                    color: Theme.textSecondary
                }
            }
        }
    }

    ActionBar {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        caption: qsTranslate("Lumora", "Будет очищено")
        total: results.total
        buttonTitle: qsTranslate("Lumora", "Очистить")
        actionEnabled: results.cleanEnabled
        onAction: results.clean()
    }
}
