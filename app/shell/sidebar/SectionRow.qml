import QtQuick
import Lumora.Ui

// One section in the sidebar: the section's tile (a little larger while selected) and its
// title; the whole 44-point row is the button.
RowButton {
    id: row
    property string section
    property string title
    property bool selected: false

    height: 44
    Accessible.name: title
    Accessible.selected: selected
    Accessible.selectable: true

    HoverRow {
        width: row.width
        height: row.height
        selected: false
        cornerRadius: 11

        Row {
            x: 10
            height: parent.height
            spacing: 12
            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                scale: row.selected ? 1.08 : 1
                Behavior on scale { NumberAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }
                Rectangle {
                    anchors.fill: parent
                    anchors.topMargin: 0.5
                    anchors.bottomMargin: -0.5
                    radius: 8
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
