import QtQuick
import Lumora.Ui

// A text-like button: dims while hovered and more while pressed.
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
        opacity: ButtonStyle.hoverLabelOpacity(area.pressed, area.containsMouse, root.enabled)
        Behavior on opacity {
            NumberAnimation {
                duration: area.pressed ? ButtonStyle.linkPressMs : ButtonStyle.linkHoverMs
                easing: Theme.easeOut
            }
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: ButtonStyle.linkCursor(root.enabled)
        onClicked: root.action()
    }
}
