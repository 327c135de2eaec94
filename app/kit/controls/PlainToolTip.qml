import QtQuick
import QtQuick.Controls
import Lumora.Ui

// A tool tip that shows its text as typed: a path or name from the disk never renders as markup.
// It sits above the item it is declared in while `visible`.
ToolTip {
    id: tip
    contentItem: Text {
        objectName: "toolTip.text"
        textFormat: Text.PlainText
        text: tip.text
        font: tip.font
        wrapMode: Text.Wrap
        color: tip.palette.toolTipText
    }
}
