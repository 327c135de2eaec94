import QtQuick
import Lumora.Ui

// The pressable style of the capsule buttons: the label on frosted glass, scaled to 96 % while
// pressed on the bouncy spring, the pointing hand while enabled, a capsule hit area, and (with
// `bubbles`, unless motion is reduced) bubbles rising from the top edge while hovered. With a
// `radius` the shape is a rounded rectangle whose whole box takes clicks.
Item {
    id: root
    property bool bubbles: false
    property real radius: -1
    default property alias content: label.data
    // The pointer is over the enabled button: what the label's fill brightens on.
    readonly property bool glassHover: ButtonStyle.glassHover(area.containsMouse, root.enabled)
    signal action()

    Item {
        anchors.fill: parent
        scale: ButtonStyle.pressScale(area.pressed)
        Behavior on scale { NumberAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }

        FrostedGlass { anchors.fill: parent; radius: root.radius }
        Item {
            id: label
            anchors.fill: parent
        }
        BubbleStream {
            id: stream
            visible: ButtonStyle.showsBubbles(root.bubbles, Theme.reduceMotion)
            active: visible && root.glassHover
            width: parent.width
            height: canvasHeight
            y: -canvasRise
        }
        FrameAnimation {
            running: stream.visible && stream.rising
            onTriggered: stream.update()
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        containmentMask: root.radius < 0 ? capsule : null
        CapsuleMask { id: capsule; width: area.width; height: area.height }
        cursorShape: ButtonStyle.linkCursor(root.enabled)
        onClicked: root.action()
    }
}
