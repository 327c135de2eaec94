import QtQuick

// Turns its content clockwise about its centre once every 18 s, at constant speed, endlessly,
// from the moment it is shown (whether or not other animations run).
Item {
    id: root
    default property alias content: holder.data

    Item {
        id: holder
        anchors.fill: parent
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 18000
            loops: Animation.Infinite
            running: true
        }
    }
}
