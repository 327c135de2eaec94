import QtQuick
import Lumora.Ui
import Lumora.Storage

// The lock after a protected row's name.
Item {
    id: root
    property string toolTip
    width: StorageMetrics.lockSize
    height: StorageMetrics.lockSize
    SymbolIcon {
        anchors.fill: parent
        name: "lock.fill"
        color: Theme.textFaint
    }
    HoverHandler { id: hover }
    PlainToolTip { visible: hover.hovered; text: root.toolTip }
}
