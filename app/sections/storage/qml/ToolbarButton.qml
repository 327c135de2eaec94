import QtQuick
import Lumora.Ui
import Lumora.Storage

// One of the toolbar's icon buttons: the symbol in a 30-point square, dimmed while disabled,
// its title as tool tip and accessible name, and its shortcut while enabled.
Item {
    id: root
    property var button
    property DiskScreen screen
    objectName: button ? button.identifier : ""
    height: StorageMetrics.toolbarButtonSize
    enabled: button ? button.enabled : false
    Accessible.role: Accessible.Button
    Accessible.name: button ? button.title : ""

    HoverLabel {
        width: StorageMetrics.toolbarButtonSize
        height: StorageMetrics.toolbarButtonSize
        onAction: root.screen.press(root.button.identifier)
        Item {
            width: StorageMetrics.toolbarButtonSize
            height: StorageMetrics.toolbarButtonSize
            SymbolIcon {
                anchors.centerIn: parent
                width: StorageMetrics.toolbarSymbolSize
                height: StorageMetrics.toolbarSymbolSize
                name: root.button ? root.button.symbol : ""
                color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, root.button ? root.button.opacity : 0)
            }
        }
    }
    HoverHandler { id: hover }
    PlainToolTip {
        y: root.height + StorageMetrics.toolbarTipGap
        visible: hover.hovered
        text: root.button ? root.button.title : ""
    }
    Shortcut {
        sequence: root.button ? root.button.shortcut : ""
        enabled: root.button ? root.button.shortcut !== "" && root.button.enabled : false
        onActivated: root.screen.press(root.button.identifier)
    }
}
