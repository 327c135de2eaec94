import QtQuick
import Lumora.Ui

// Lets its content float slowly up and down while animations run: rest, then 9 points up, then
// rest again, 3 s each way. When animations stop it stands still at rest at once, and the next
// cycle starts from rest.
Item {
    id: root
    default property alias content: holder.data
    readonly property bool live: Theme.animationsLive
    readonly property real offset: lift.y

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
        transform: Translate { id: lift }
    }

    SequentialAnimation {
        running: root.live
        loops: Animation.Infinite
        NumberAnimation { target: lift; property: "y"; from: 0; to: IntroStyle.floatRaised; duration: IntroStyle.floatPhaseMs; easing: Theme.easeInOut }
        NumberAnimation { target: lift; property: "y"; to: 0; duration: IntroStyle.floatPhaseMs; easing: Theme.easeInOut }
        onRunningChanged: if (!running) lift.y = 0
    }
}
