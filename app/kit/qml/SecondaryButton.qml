import QtQuick
import Lumora.Ui

// The quiet capsule for lesser actions; its title is never truncated.
Item {
    id: root
    property string title
    signal action()

    implicitWidth: caption.implicitWidth + 36
    implicitHeight: 32
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.action()

    Item {
        anchors.fill: parent
        scale: ButtonStyle.pressScale(area.pressed)
        Behavior on scale { NumberAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }

        FrostedGlass { anchors.fill: parent }
        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: ButtonStyle.secondaryFill
            border.width: 1
            border.color: ButtonStyle.secondaryStroke
        }
        Text {
            id: caption
            anchors.centerIn: parent
            text: root.title
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.Medium
            color: Theme.text
            maximumLineCount: 1
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        containmentMask: CapsuleMask { width: area.width; height: area.height }
        cursorShape: ButtonStyle.linkCursor(root.enabled)
        onClicked: root.action()
    }
}
