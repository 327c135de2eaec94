import QtQuick
import QtQuick.Controls
import Lumora.Ui

// The compact list of what was not removed: the file name (the full path as its tooltip) and
// the reason, at most `limit` lines, then a line counting the rest.
Rectangle {
    id: root
    property var failures: []     // DoneFailure values
    property int limit: DoneStyle.failureLimit

    FailureList {
        id: list
        failures: root.failures
        limit: root.limit
    }

    implicitHeight: column.implicitHeight + 2 * ScreenMetrics.failurePadding
    radius: ScreenMetrics.failureRadius
    color: Qt.rgba(1, 1, 1, 0.06)

    Column {
        id: column
        x: ScreenMetrics.failurePadding
        y: ScreenMetrics.failurePadding
        width: root.width - 2 * ScreenMetrics.failurePadding
        spacing: ScreenMetrics.failureLineGap
        Repeater {
            model: list.lines
            delegate: Row {
                id: line
                required property var modelData
                width: column.width
                spacing: ScreenMetrics.failureNameGap
                Text {
                    id: name
                    textFormat: Text.PlainText
                    width: Math.min(implicitWidth, column.width * 0.4)
                    text: line.modelData.name
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textCaption
                    font.weight: Font.Medium
                    color: Theme.text
                    HoverHandler { id: nameHover }
                    PlainToolTip { visible: nameHover.hovered; text: line.modelData.path }
                }
                Text {
                    textFormat: Text.PlainText
                    width: column.width - name.width - ScreenMetrics.failureNameGap
                    text: line.modelData.reason
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Metrics.textCaption
                    color: Theme.textSecondary
                }
            }
        }
        Text {
            textFormat: Text.PlainText
            visible: list.overflow !== ""
            text: list.overflow
            font.family: Theme.fontFamily
            font.pixelSize: Metrics.textCaption
            color: Theme.textFaint
        }
    }
}
