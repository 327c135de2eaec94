import QtQuick
import QtQuick.Controls
import Lumora.Ui

// One item of the kit's context menu: its title in the interface text colour, the row lit while
// the pointer is over it.
MenuItem {
    id: item
    implicitHeight: 28
    leftPadding: 10
    rightPadding: 10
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
        radius: 5
        color: item.highlighted ? ControlStyle.menuHighlight : "transparent"
    }
}
