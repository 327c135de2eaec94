import QtQuick
import Lumora.Ui

// A capsule fill that is full while its pressable button is hovered and at 80 % otherwise.
Rectangle {
    property bool hovering: false
    radius: height / 2
    opacity: ButtonStyle.hoverFillOpacity(hovering)
    Behavior on opacity { NumberAnimation { duration: ButtonStyle.hoverMs; easing: Theme.easeOut } }
}
