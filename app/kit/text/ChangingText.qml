import QtQuick
import Lumora.Ui

// One line of text whose changes can animate: rolling upwards (what changed leaves upwards while
// the new text rises from below) or cross-fading (for `rolls` false). With `durationMs` 0 a change
// shows at once. Beyond `maximumWidth` (when set) the text is shortened in the middle.
Item {
    id: root
    property string text
    property bool rolls: true
    property int durationMs: 0
    property int delayMs: 0
    property var easing: Theme.easeOut
    property font font
    property color color: Theme.text
    property real maximumWidth: -1

    property string stable: text
    property string leaving: ""
    property string arriving: ""

    implicitWidth: rolls ? lead.implicitWidth + tail.width : tail.width
    implicitHeight: lead.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    onTextChanged: {
        const before = stable + arriving
        if (durationMs <= 0 || before === text) {
            motion.stop()
            stable = text
            leaving = ""
            arriving = ""
            return
        }
        const keep = rolls ? TextChange.stableLength(before, text) : 0
        stable = text.substring(0, keep)
        leaving = before.substring(keep)
        arriving = text.substring(keep)
        motion.restart()
    }

    Text {
        id: lead
        visible: root.rolls
        text: root.stable
        font: root.font
        color: root.color
    }
    Item {
        id: tail
        x: root.rolls ? lead.implicitWidth : 0
        width: Math.max(arrivingText.width, root.rolls ? 0 : leavingText.width)
        height: lead.implicitHeight
        clip: root.rolls
        Text {
            id: leavingText
            text: root.leaving
            font: root.font
            color: root.color
            opacity: 0
            width: root.maximumWidth > 0 ? Math.min(implicitWidth, root.maximumWidth) : implicitWidth
            elide: Text.ElideMiddle
        }
        Text {
            id: arrivingText
            text: root.rolls ? root.arriving : root.stable + root.arriving
            font: root.font
            color: root.color
            width: root.maximumWidth > 0 ? Math.min(implicitWidth, root.maximumWidth) : implicitWidth
            elide: Text.ElideMiddle
        }
    }

    SequentialAnimation {
        id: motion
        PropertyAction { target: leavingText; property: "opacity"; value: 1 }
        PropertyAction { target: leavingText; property: "y"; value: 0 }
        PropertyAction { target: arrivingText; property: "opacity"; value: 0 }
        PropertyAction { target: arrivingText; property: "y"; value: root.rolls ? tail.height : 0 }
        PauseAnimation { duration: root.delayMs }
        ParallelAnimation {
            NumberAnimation { target: leavingText; property: "opacity"; to: 0; duration: root.durationMs; easing: root.easing }
            NumberAnimation { target: leavingText; property: "y"; to: root.rolls ? -tail.height : 0; duration: root.durationMs; easing: root.easing }
            NumberAnimation { target: arrivingText; property: "opacity"; to: 1; duration: root.durationMs; easing: root.easing }
            NumberAnimation { target: arrivingText; property: "y"; to: 0; duration: root.durationMs; easing: root.easing }
        }
    }
}
