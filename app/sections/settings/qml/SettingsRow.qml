import QtQuick
import Lumora.Ui

// One setting: an optional symbol, the title with an optional subtitle under it, and the
// trailing control. Only the control reacts to input.
Item {
    id: root
    property string symbol: ""
    property string title
    property string subtitle: ""
    default property alias trailing: trailingHolder.data

    width: parent ? parent.width : 560
    height: Math.max(52, Math.max(label.height, trailingHolder.childrenRect.height) + 16)

    SymbolIcon {
        id: icon
        x: 16
        width: root.symbol !== "" ? 20 : 0
        height: 15
        visible: root.symbol !== ""
        anchors.verticalCenter: parent.verticalCenter
        name: root.symbol
        color: Theme.textSecondary
    }
    Column {
        id: label
        x: icon.x + (icon.visible ? icon.width + 12 : 0)
        width: trailingHolder.x - 12 - x
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: root.title
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Metrics.textLabel
            color: Theme.text
        }
        Text {
            width: parent.width
            visible: root.subtitle !== ""
            text: root.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: Metrics.textCaption
            color: Theme.textFaint
        }
    }
    Item {
        id: trailingHolder
        width: childrenRect.width
        height: childrenRect.height
        x: root.width - 12 - width
        anchors.verticalCenter: parent.verticalCenter
    }
}
