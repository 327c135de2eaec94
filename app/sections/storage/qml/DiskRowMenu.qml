import QtQuick
import QtQuick.Controls
import Lumora.Ui
import Lumora.Storage

// The rows' context menu: "Открыть" for one folder or package, "Показать в папке", and
// "Удалить" greyed out unless the clicked items may be removed. Built when it opens, for the
// row under the pointer (its whole selection when it is selected), or the folder itself over
// empty space.
ContextMenu {
    id: menu
    objectName: "disk.menu"
    property DiskScreen screen
    // A DiskMenuChoices once opened.
    property var items: ({ "open": {}, "reveal": {}, "remove": {} })

    function openFor(path, x, y) {
        items = screen.menuFor(path)
        popup(x, y)
    }

    ContextMenuItem {
        objectName: "disk.menu.open"
        visible: menu.items.open.shown === true
        height: visible ? implicitHeight : 0
        text: visible ? menu.items.open.title : ""
        onTriggered: menu.screen.runMenu("open")
    }
    MenuSeparator { visible: menu.items.open.shown === true; height: visible ? implicitHeight : 0 }
    ContextMenuItem {
        objectName: "disk.menu.reveal"
        text: menu.items.reveal.shown === true ? menu.items.reveal.title : ""
        onTriggered: menu.screen.runMenu("reveal")
    }
    MenuSeparator { visible: menu.items.remove.shown === true; height: visible ? implicitHeight : 0 }
    ContextMenuItem {
        objectName: "disk.menu.remove"
        visible: menu.items.remove.shown === true
        height: visible ? implicitHeight : 0
        enabled: visible && menu.items.remove.enabled
        text: visible ? menu.items.remove.title + "    " + menu.items.remove.shortcut : ""
        onTriggered: menu.screen.runMenu("remove")
    }
}
