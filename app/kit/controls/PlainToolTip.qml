import QtQuick
import QtQuick.Controls
import Lumora.Ui

// A tool tip that shows its text as typed: a path or name from the disk never renders as markup.
// It sits above the item it is declared in while `visible`, drawn in the theme's colours like
// the kit's menus (the style's own tip is a light box that no desktop theme sets here).
ToolTip {
    id: tip
    background: Rectangle {
        radius: ControlMetrics.toolTipRadius
        color: Theme.base
        border.width: 1
        border.color: ControlStyle.menuBorder
    }
    contentItem: Text {
        objectName: "toolTip.text"
        textFormat: Text.PlainText
        text: tip.text
        font: tip.font
        wrapMode: Text.Wrap
        color: Theme.text
    }
}
