import QtQuick
import Lumora.Ui
import Lumora.LargeFiles

// The results: the filter sidebar beside the card with the filter's title, the summary, the
// walk's line, the tick-all row and the list (or the empty state, or the walk's progress while
// nothing is listed yet); the action bar with the removal-mode switch floats over the card's
// bottom.
Item {
    id: root
    property LargeFilesModel model

    LargeFilesResultsScreen {
        id: results
        model: root.model
    }

    Row {
        anchors.fill: parent
        anchors.rightMargin: LargeFilesMetrics.resultsInset
        anchors.bottomMargin: LargeFilesMetrics.resultsInset
        spacing: LargeFilesMetrics.columnGap

        FilterSidebar {
            height: parent.height
            results: results
        }

        ListCardBackground {
            id: card
            width: parent.width - LargeFilesMetrics.sidebarWidth - LargeFilesMetrics.columnGap
            height: parent.height
            cornerRadius: LargeFilesMetrics.paneRadius

            Column {
                id: header
                x: LargeFilesMetrics.paneLeading
                y: LargeFilesMetrics.paneTop
                width: parent.width - 2 * LargeFilesMetrics.paneLeading
                spacing: LargeFilesMetrics.paneHeaderSpacing
                Text {
                    objectName: "largeFiles.title"
                    text: results.title
                    font.family: Theme.fontFamily
                    font.pixelSize: LargeFilesMetrics.paneTitleSize
                    font.weight: Font.Bold
                    font.letterSpacing: LargeFilesMetrics.paneTitleTracking
                    color: Theme.text
                }
                Text {
                    objectName: "largeFiles.summary"
                    width: parent.width
                    text: results.summary
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: Theme.numericFamily
                    font.pixelSize: Metrics.textBody
                    color: Theme.textSecondary
                }
                Text {
                    objectName: "largeFiles.notAnswering"
                    visible: text !== ""
                    width: parent.width
                    text: results.notAnswering
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textCaption
                    color: Theme.warning
                }
                Row {
                    objectName: "largeFiles.refining"
                    visible: results.refining
                    width: parent.width
                    spacing: LargeFilesMetrics.refiningSpacing
                    Accessible.name: results.refiningText
                    ActivityIndicator {
                        width: LargeFilesMetrics.refiningIndicatorSize
                        height: LargeFilesMetrics.refiningIndicatorSize
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.accent
                    }
                    Text {
                        id: refiningLabel
                        anchors.verticalCenter: parent.verticalCenter
                        text: results.refiningText
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textCaption
                        color: Theme.textSecondary
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - LargeFilesMetrics.refiningIndicatorSize - refiningLabel.width -
                           2 * LargeFilesMetrics.refiningSpacing
                        text: results.walkPath
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                        font.family: Theme.monoFamily
                        font.pixelSize: Metrics.textSmall
                        color: Theme.textFaint
                    }
                }
                Item {
                    width: parent.width
                    height: LargeFilesMetrics.toggleRowHeight
                    HoverLabel {
                        objectName: "largeFiles.toggleAll"
                        enabled: results.toggleAllEnabled
                        opacity: enabled ? 1 : ButtonStyle.offLinkOpacity
                        y: LargeFilesMetrics.toggleTop + (LargeFilesMetrics.toggleHeight - height) / 2
                        Accessible.name: results.toggleAllTitle
                        onAction: results.toggleAll()
                        Text {
                            text: results.toggleAllTitle
                            font.family: Theme.fontFamily
                            font.pixelSize: Metrics.textBody
                            font.weight: Font.Medium
                            color: Theme.accent
                        }
                    }
                    Text {
                        anchors.right: parent.right
                        y: LargeFilesMetrics.toggleTop + (LargeFilesMetrics.toggleHeight - height) / 2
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
                visible: results.content === "list"
                x: LargeFilesMetrics.paneLeading
                y: header.y + header.height
                width: parent.width - 2 * LargeFilesMetrics.paneLeading
                height: parent.height - y
                key: results.listKey
                ListView {
                    objectName: "largeFiles.list"
                    anchors.fill: parent
                    clip: true
                    bottomMargin: LargeFilesMetrics.listBottomClearance
                    boundsBehavior: Flickable.StopAtBounds
                    model: results.rows
                    delegate: AppearIn {
                        id: line
                        required property string key
                        required property string objectId
                        required property string name
                        required property string folder
                        required property string path
                        required property string icon
                        required property string lastOpened
                        required property string size
                        required property bool checked
                        required property real appearDelay
                        delay: appearDelay
                        offset: LargeFilesMetrics.appearOffset
                        LargeFileRow {
                            width: line.ListView.view.width
                            row: line
                            results: results
                        }
                    }
                }
            }

            Column {
                objectName: "largeFiles.empty"
                visible: results.content === "empty"
                y: header.y + header.height + LargeFilesMetrics.emptyStateTop
                width: parent.width
                spacing: LargeFilesMetrics.emptyStateSpacing
                SymbolIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: LargeFilesMetrics.emptyIconSize
                    height: LargeFilesMetrics.emptyIconSize
                    name: "doc.text.magnifyingglass"
                    color: Theme.textFaint
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTranslate("Lumora", "Файлов больше 50 МБ здесь нет")
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textLabel
                    color: Theme.textSecondary
                }
            }

            // Nothing listed yet while the walk runs: its progress, not the empty state.
            Column {
                objectName: "largeFiles.walking"
                visible: results.content === "walking"
                y: header.y + header.height + LargeFilesMetrics.emptyStateTop
                width: parent.width
                spacing: LargeFilesMetrics.emptyStateSpacing
                ActivityIndicator {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: LargeFilesMetrics.emptyIconSize
                    height: LargeFilesMetrics.emptyIconSize
                    color: Theme.accent
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: results.walkAmount
                    font.family: Theme.numericFamily
                    font.pixelSize: Metrics.textLabel
                    color: Theme.textSecondary
                }
            }
        }
    }

    // Over the card it acts on, clear of the sidebar's counts, and no wider than the card: the
    // switch's label folds onto a second line where the language's words take more room.
    ActionBar {
        objectName: "largeFiles.actionBar"
        x: card.x + Math.max(0, (card.width - width) / 2)
        anchors.bottom: parent.bottom
        maximumWidth: card.width
        caption: results.caption
        total: results.total
        buttonTitle: results.buttonTitle
        actionEnabled: results.actionEnabled
        onAction: results.remove()
        accessory: Component {
            Item {
                implicitWidth: toggle.width + LargeFilesMetrics.switchLabelGap + switchLabel.implicitWidth
                implicitHeight: Math.max(toggle.height, switchLabel.height)
                ToggleSwitch {
                    id: toggle
                    objectName: "largeFiles.deleteImmediately"
                    anchors.verticalCenter: parent.verticalCenter
                    isOn: results.deleteImmediately
                    label: qsTranslate("Lumora", "Минуя Корзину")
                    onChange: wanted => results.setDeleteImmediately(wanted)
                }
                Text {
                    id: switchLabel
                    x: toggle.width + LargeFilesMetrics.switchLabelGap
                    width: parent.width - x
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTranslate("Lumora", "Минуя Корзину")
                    wrapMode: Text.WordWrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textBody
                    color: Theme.textSecondary
                }
            }
        }
    }
}
