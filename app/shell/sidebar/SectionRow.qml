import QtQuick
import Lumora.Ui
import Lumora.Shell

// One section in the sidebar: the section's tile (a little larger while selected) and its
// title; the whole 44-point row is the button.
RowButton {
    id: row
    property string section
    property string title
    property bool selected: false

    height: ShellMetrics.sectionRowHeight
    Accessible.name: title
    Accessible.selected: selected
    Accessible.selectable: true

    HoverRow {
        width: row.width
        height: row.height
        selected: false
        cornerRadius: ShellMetrics.sectionRowRadius

        Row {
            x: ShellMetrics.sectionRowLeading
            height: parent.height
            spacing: ShellMetrics.sectionRowSpacing
            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: ShellMetrics.sectionIconSize
                height: ShellMetrics.sectionIconSize
                scale: row.selected ? 1.08 : 1
                Behavior on scale { NumberAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }
                Rectangle {
                    anchors.fill: parent
                    anchors.topMargin: ShellMetrics.sectionIconNudge
                    anchors.bottomMargin: -ShellMetrics.sectionIconNudge
                    radius: ShellMetrics.sectionIconRadius
                    color: Qt.rgba(1, 1, 1, 0.35)
                }
                SectionTile {
                    anchors.fill: parent
                    section: row.section
                }
            }
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: row.title
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textLabel
                font.weight: Font.Medium
                color: Theme.text
            }
        }
    }
}
