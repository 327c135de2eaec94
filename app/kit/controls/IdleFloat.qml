import QtQuick
import Lumora.Ui

// Lets its content float slowly up and down while animations run: rest, then 9 points up, then
// rest again, 3 s each way. When animations stop it stands still at rest at once, and the next
// cycle starts from rest. The content moves by whole device pixels only, so between those steps
// nothing is drawn again.
Item {
    id: root
    default property alias content: holder.data
    readonly property bool live: Theme.animationsLive
    readonly property real offset: Math.round(lift.rise * Screen.devicePixelRatio) / Screen.devicePixelRatio

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
        transform: Translate { y: root.offset }
    }
    QtObject {
        id: lift
        property real rise: 0
    }

    SequentialAnimation {
        running: root.live
        loops: Animation.Infinite
        NumberAnimation { target: lift; property: "rise"; from: 0; to: IntroStyle.floatRaised; duration: IntroStyle.floatPhaseMs; easing: Theme.easeInOut }
        NumberAnimation { target: lift; property: "rise"; to: 0; duration: IntroStyle.floatPhaseMs; easing: Theme.easeInOut }
        onRunningChanged: if (!running) lift.rise = 0
    }
}
