import QtQuick
import QtQuick.Controls
import Lumora.Ui

// One item of the kit's context menu: its title in the interface text colour, the row lit while
// the pointer is over it.
MenuItem {
    id: item
    implicitHeight: ControlMetrics.menuItemHeight
    leftPadding: ControlMetrics.menuItemPadding
    rightPadding: ControlMetrics.menuItemPadding
    contentItem: Text {
        textFormat: Text.PlainText
        text: item.text
        font.family: Theme.fontFamily
        font.pixelSize: Metrics.textBody
        color: item.enabled ? Theme.text : Theme.textFaint
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: ControlMetrics.menuItemRadius
        color: item.highlighted ? ControlStyle.menuHighlight : "transparent"
    }
}
