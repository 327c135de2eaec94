import QtQuick
import Lumora.Ui
import Lumora.Shell

// The settings button below the badge bar: a gear that turns a quarter while settings shows.
RowButton {
    id: button
    property bool selected: false
    property real turn: 0

    objectName: "sidebar.settings"
    height: ShellMetrics.settingsRowHeight
    Accessible.name: qsTranslate("Lumora", "Настройки")
    Accessible.selected: selected
    Accessible.selectable: true

    HoverRow {
        width: button.width
        height: button.height
        selected: button.selected
        cornerRadius: ShellMetrics.sectionRowRadius

        Row {
            x: ShellMetrics.sectionRowLeading
            height: parent.height
            spacing: ShellMetrics.sectionRowSpacing
            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: ShellMetrics.sectionIconSize
                height: ShellMetrics.sectionIconSize
                SymbolIcon {
                    anchors.centerIn: parent
                    width: ShellMetrics.settingsGearSize
                    height: ShellMetrics.settingsGearSize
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
