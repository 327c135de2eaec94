import QtQuick
import Lumora.Ui

// A row's size against the folder's total: a faint track and, once there is something to
// show, the accent fill `fill` points wide.
Item {
    id: root
    property real fill: 0
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.08)
    }
    Rectangle {
        visible: root.fill > 0
        width: root.fill
        height: parent.height
        radius: height / 2
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.accent }
            GradientStop { position: 1; color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.55) }
        }
    }
}
