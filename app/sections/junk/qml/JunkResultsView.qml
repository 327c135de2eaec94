import QtQuick
import Lumora.Ui
import Lumora.Junk

// The results: the category column at the left, the focused category's detail or the search
// hits at the right, and the action bar with the clean button floating over the bottom edge.
Item {
    id: root
    property JunkModel model

    JunkResultsScreen {
        id: results
        model: root.model
    }

    Row {
        anchors.fill: parent
        anchors.rightMargin: 12
        anchors.bottomMargin: 12
        spacing: 12

        // The category column.
        Item {
            width: 300
            height: parent.height
            Item {
                id: header
                width: parent.width
                height: 32
                HoverLabel {
                    objectName: "junk.toggleAll"
                    x: 14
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
                    anchors.rightMargin: 14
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
                    spacing: 2
                    topMargin: 4
                    bottomMargin: 110
                    boundsBehavior: Flickable.StopAtBounds
                    model: results.cards
                    delegate: AppearIn {
                        id: card
                        required property var row
                        delay: row.delay
                        offset: 8
                        HoverRow {
                            width: 300
                            height: 60
                            selected: card.row.focused
                            cornerRadius: 14
                            CheckButton {
                                objectName: card.row.objectId + ".check"
                                x: 6
                                anchors.verticalCenter: parent.verticalCenter
                                checkState: card.row.checkState
                                label: qsTranslate("Lumora", "Выбрать категорию")
                                onAction: results.toggleCategory(card.row.key)
                            }
                            RowButton {
                                objectName: card.row.objectId
                                x: 42
                                width: parent.width - x - 12
                                height: 60
                                Accessible.name: card.row.title
                                onAction: results.tapCard(card.row.key)
                                Item {
                                    width: parent.width
                                    height: 60
                                    JunkCategoryTile {
                                        width: 36
                                        height: 36
                                        anchors.verticalCenter: parent.verticalCenter
                                        category: card.row.key
                                        scale: card.row.focused ? 1.06 : 1
                                        Behavior on scale { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
                                    }
                                    Column {
                                        x: 48
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: parent.width - x - cardSize.implicitWidth - 4
                                        spacing: 2
                                        Text {
                                            textFormat: Text.PlainText
                                            width: parent.width
                                            text: card.row.title
                                            elide: Text.ElideRight
                                            font.family: Theme.fontFamily
                                            font.pixelSize: Metrics.textLabel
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
            width: parent.width - 312
            height: parent.height
            cornerRadius: 20
            visible: results.pane !== ""

            Column {
                id: paneHeader
                x: 28
                y: 26
                width: parent.width - 56
                spacing: 8
                Text {
                    objectName: results.pane === "search" ? "junk.search.title" : "junk.detail.title"
                    textFormat: Text.PlainText
                    text: results.pane === "search" ? qsTranslate("Lumora", "Результаты поиска") : results.detailTitle
                    font.family: Theme.fontFamily
                    font.pixelSize: 26
                    font.weight: Font.Bold
                    font.letterSpacing: -0.5
                    color: Theme.text
                }
                Text {
                    textFormat: Text.PlainText
                    visible: results.pane === "detail"
                    width: Math.min(470, parent.width)
                    text: results.detailBlurb
                    wrapMode: Text.Wrap
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 19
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
                    height: 42
                    HoverLabel {
                        objectName: results.pane === "search" ? "junk.selectFound" : "junk.detail.toggleAll"
                        y: 10 + (32 - height) / 2
                        enabled: results.pane === "detail" || results.selectFoundEnabled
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
                        x: toggleText.implicitWidth + 10
                        y: 10 + (32 - height) / 2
                        text: results.detailCounts
                        font.family: Theme.numericFamily
                        font.pixelSize: Metrics.textCaption
                        color: Theme.textFaint
                    }
                    Text {
                        textFormat: Text.PlainText
                        anchors.right: parent.right
                        y: 10 + (32 - height) / 2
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
                x: 28
                y: paneHeader.y + paneHeader.height
                width: parent.width - 56
                height: parent.height - y
                key: results.listKey
                ListView {
                    objectName: "junk.list"
                    anchors.fill: parent
                    clip: true
                    bottomMargin: 110
                    boundsBehavior: Flickable.StopAtBounds
                    model: results.rows
                    delegate: AppearIn {
                        id: line
                        required property var row
                        delay: row.delay
                        offset: 8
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
                y: paneHeader.y + paneHeader.height + 64
                width: parent.width
                spacing: 12
                SymbolIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 28
                    height: 28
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
