import QtQuick
import QtQuick.Controls
import Lumora.Ui

// One item of the kit's context menu: its title in the interface text colour, the row lit while
// the pointer is over it. A checkable item keeps a column before its title for the check mark,
// which shows while it is checked.
MenuItem {
    id: item
    implicitHeight: ControlMetrics.menuItemHeight
    leftPadding: ControlMetrics.menuItemPadding + (item.checkable ? ControlMetrics.menuCheckWidth : 0)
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
    indicator: Item {
        x: ControlMetrics.menuItemPadding
        width: ControlMetrics.menuCheckWidth
        height: item.height
        visible: item.checkable
        SymbolIcon {
            objectName: "menu.check"
            anchors.verticalCenter: parent.verticalCenter
            width: ControlMetrics.menuCheckSize
            height: ControlMetrics.menuCheckSize
            visible: item.checked
            name: "checkmark"
            color: item.enabled ? Theme.text : Theme.textFaint
        }
    }
    background: Rectangle {
        radius: ControlMetrics.menuItemRadius
        color: item.highlighted ? ControlStyle.menuHighlight : "transparent"
    }
}
