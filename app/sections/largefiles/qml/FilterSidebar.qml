import QtQuick
import Lumora.Ui
import Lumora.LargeFiles

// The filters in four groups, each row with the total of the found files it matches; the
// current filter's row is highlighted.
Flickable {
    id: root
    property LargeFilesResultsScreen results
    width: LargeFilesMetrics.sidebarWidth
    contentHeight: column.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: column
        width: root.width
        spacing: LargeFilesMetrics.filterSpacing
        bottomPadding: LargeFilesMetrics.listBottomClearance
        Repeater {
            model: root.results.filters
            delegate: Loader {
                id: entry
                required property var row
                width: column.width
                sourceComponent: row.header ? header : filterRow
                Component {
                    id: header
                    Text {
                        leftPadding: LargeFilesMetrics.filterInset
                        rightPadding: LargeFilesMetrics.filterInset
                        topPadding: LargeFilesMetrics.groupHeaderTop
                        bottomPadding: LargeFilesMetrics.groupHeaderBottom
                        text: entry.row.title
                        font.family: Theme.fontFamily
                        font.pixelSize: Metrics.textSmall
                        font.weight: Font.DemiBold
                        font.letterSpacing: LargeFilesMetrics.headerTracking
                        color: Theme.textFaint
                    }
                }
                Component {
                    id: filterRow
                    RowButton {
                        objectName: entry.row.objectId
                        width: column.width
                        height: LargeFilesMetrics.filterRowHeight
                        Accessible.name: entry.row.title
                        Accessible.selected: entry.row.selected
                        onAction: root.results.selectFilter(entry.row.key)
                        HoverRow {
                            width: column.width
                            height: LargeFilesMetrics.filterRowHeight
                            selected: entry.row.selected
                            cornerRadius: LargeFilesMetrics.filterRowRadius
                            Text {
                                x: LargeFilesMetrics.filterInset
                                anchors.verticalCenter: parent.verticalCenter
                                text: entry.row.title
                                font.family: Theme.fontFamily
                                font.pixelSize: Metrics.textLabel
                                color: Theme.text
                            }
                            Text {
                                anchors.right: parent.right
                                anchors.rightMargin: LargeFilesMetrics.filterInset
                                anchors.verticalCenter: parent.verticalCenter
                                text: entry.row.size
                                font.family: Theme.numericFamily
                                font.pixelSize: Metrics.textCaption
                                color: Theme.textSecondary
                            }
                        }
                    }
                }
            }
        }
    }
}
