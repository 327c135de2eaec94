import QtQuick
import Lumora.Ui
import Lumora.Settings

// One setting: an optional symbol, the title with an optional subtitle under it, and the
// trailing control. Only the control reacts to input.
Item {
    id: root
    property string symbol: ""
    property string title
    property string subtitle: ""
    default property alias trailing: trailingHolder.data

    width: parent ? parent.width : SettingsMetrics.bodyWidth
    height: Math.max(SettingsMetrics.rowMinHeight,
                     Math.max(label.height, trailingHolder.childrenRect.height)
                     + 2 * SettingsMetrics.rowPadding)

    SymbolIcon {
        id: icon
        x: SettingsMetrics.rowLeading
        width: root.symbol !== "" ? SettingsMetrics.rowSymbolWidth : 0
        height: SettingsMetrics.rowSymbolHeight
        visible: root.symbol !== ""
        anchors.verticalCenter: parent.verticalCenter
        name: root.symbol
        color: Theme.textSecondary
    }
    Column {
        id: label
        x: icon.x + (icon.visible ? icon.width + SettingsMetrics.rowGap : 0)
        width: trailingHolder.x - SettingsMetrics.rowGap - x
        anchors.verticalCenter: parent.verticalCenter
        spacing: SettingsMetrics.rowLineSpacing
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
        x: root.width - SettingsMetrics.rowTrailing - width
        anchors.verticalCenter: parent.verticalCenter
    }
}
