import QtQuick
import Lumora.Ui

// A sidebar element riding on its floating body: moved and tilted with it, and turned upside
// down on the bouncy spring while the body floats capsized. The element keeps its layout position
// while it has no body. `floaterId` is the identifier the sidebar registered its frame under.
Item {
    id: root
    property WaterState water
    required property string floaterId
    default property alias content: rider.data

    implicitWidth: rider.childrenRect.width
    implicitHeight: rider.childrenRect.height

    FloaterPose {
        id: pose
        water: root.water
        floaterId: root.floaterId
        reduceMotion: Theme.reduceMotion
    }
    Item {
        id: rider
        width: root.width
        height: root.height
        transform: [
            Rotation {
                origin.x: rider.width / 2
                origin.y: rider.height / 2
                angle: pose.flipTurn
                Behavior on angle { NumberAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }
            },
            Rotation {
                origin.x: rider.width / 2
                origin.y: rider.height / 2
                angle: pose.tilt
            },
            Translate {
                x: pose.offsetX
                y: pose.offsetY
            }
        ]
    }
}
