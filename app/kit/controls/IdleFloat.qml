import QtQuick
import Lumora.Ui

// Lets its content float slowly up and down while animations run: rest, then 9 points up, then
// rest again, 3 s each way. When animations stop it stands still at rest at once, and the next
// cycle starts from rest. The content moves by whole device pixels only, and nothing runs between
// those steps (FloatLift).
Item {
    id: root
    default property alias content: holder.data
    readonly property bool live: Theme.animationsLive
    readonly property real offset: lift.offset

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
        transform: Translate { y: root.offset }
    }
    FloatLift {
        id: lift
        live: root.live
        ratio: Screen.devicePixelRatio
    }
}
