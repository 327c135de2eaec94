import QtQuick
import Lumora.Ui

// The settings button below the badge bar: a gear that turns a quarter while settings shows.
RowButton {
    id: button
    property bool selected: false
    property real turn: 0

    objectName: "sidebar.settings"
    height: 40
    Accessible.name: qsTranslate("Lumora", "Настройки")
    Accessible.selected: selected
    Accessible.selectable: true

    HoverRow {
        width: button.width
        height: button.height
        selected: button.selected
        cornerRadius: 11

        Row {
            x: 10
            height: parent.height
            spacing: 12
            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                SymbolIcon {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    name: "gearshape"
                    color: Theme.textSecondary
                    rotation: button.turn
                    Behavior on rotation { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
                }
            }
            Text {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("Lumora", "Настройки")
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.textLabel
                font.weight: Font.Medium
                color: Theme.text
            }
        }
    }
}
