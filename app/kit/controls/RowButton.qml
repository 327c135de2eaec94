import QtQuick
import Lumora.Ui

// A clickable list row: dims to 85 % while pressed, at once. Its press area asks for no hover,
// so the row's own highlight under it (a HoverRow) still lights up under the pointer.
Item {
    id: root
    default property alias content: holder.data
    signal action()

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    Accessible.role: Accessible.Button

    Item {
        id: holder
        anchors.fill: parent
        opacity: ButtonStyle.rowOpacity(area.pressed)
    }
    MouseArea {
        id: area
        anchors.fill: parent
        cursorShape: ButtonStyle.linkCursor(true)
        onClicked: root.action()
    }
}
