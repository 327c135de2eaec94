import QtQuick
import Lumora.Ui

// A list row that lights up faintly under the pointer and more when selected; a list may light
// its selected rows in a colour of its own.
Item {
    id: root
    property bool selected: false
    property color selectedColor: "white"
    property real selectedOpacity: MotionStyle.rowHighlight(true, root.hovering)
    property real cornerRadius: ControlMetrics.hoverRowRadius
    default property alias content: holder.data
    readonly property bool hovering: hover.hovered

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    // Hover and selection animate differently, so each has its own layer; selection wins.
    Rectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        color: "white"
        opacity: root.selected ? 0 : MotionStyle.rowHighlight(false, root.hovering)
        Behavior on opacity { NumberAnimation { duration: MotionStyle.rowHoverMs; easing: Theme.easeOut } }
    }
    Rectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        color: root.selectedColor
        opacity: root.selected ? root.selectedOpacity : 0
        Behavior on opacity { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
    }
    Item {
        id: holder
        anchors.fill: parent
    }
    HoverHandler { id: hover }
}
