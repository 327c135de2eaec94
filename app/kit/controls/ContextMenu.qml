import QtQuick
import QtQuick.Controls
import Lumora.Ui

// The kit's context menu, drawn in the window in the theme's colours (not the style's white
// menu): a rounded dark panel with a sheen and a hairline, its items in ContextMenuItem. Open it
// with popup(x, y) at the point that was clicked.
Menu {
    id: menu
    padding: ControlMetrics.menuPadding
    background: Rectangle {
        implicitWidth: ControlMetrics.menuWidth
        radius: ControlMetrics.menuRadius
        color: Theme.base
        border.width: 1
        border.color: ControlStyle.menuBorder
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: ControlStyle.menuSheen
        }
    }
}
