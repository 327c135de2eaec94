import QtQuick
import Lumora.Ui

// The lock after a protected row's name.
Item {
    id: root
    property string toolTip
    width: 9
    height: 9
    SymbolIcon {
        anchors.fill: parent
        name: "lock.fill"
        color: Theme.textFaint
    }
    HoverHandler { id: hover }
    PlainToolTip { visible: hover.hovered; text: root.toolTip }
}
