import QtQuick
import Lumora.Ui

// An on/off switch: a 36 × 22 track with a sliding knob, centred in a 44 × 32 clickable box. It
// shows `isOn` as its owner binds it; a press only asks with `change(wanted)`, and the owner
// writes back what it holds, so the owner's binding is never replaced.
Item {
    id: root
    property bool isOn: false
    property string label
    signal change(bool wanted)

    implicitWidth: ControlMetrics.switchWidth
    implicitHeight: ControlMetrics.switchHeight
    opacity: ButtonStyle.rowOpacity(area.pressed)

    SwitchModel {
        id: switchModel
        isOn: root.isOn
        onRequested: on => root.change(on)
    }

    Accessible.role: Accessible.CheckBox
    Accessible.name: label
    Accessible.description: switchModel.accessibilityValue
    Accessible.checkable: true
    Accessible.checked: root.isOn
    Accessible.onPressAction: switchModel.press()

    Rectangle {
        id: track
        width: ControlMetrics.switchTrackWidth
        height: ControlMetrics.switchTrackHeight
        radius: ControlMetrics.switchTrackHeight / 2
        anchors.centerIn: parent
        color: ControlStyle.switchTrack(root.isOn, Theme.accent)
        Behavior on color { ColorAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }

        Item {
            id: knob
            width: ControlMetrics.switchKnobSize
            height: ControlMetrics.switchKnobSize
            y: ControlMetrics.switchKnobInset
            x: root.isOn ? track.width - width - ControlMetrics.switchKnobInset : ControlMetrics.switchKnobInset
            Behavior on x { NumberAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }
            SoftShape {
                anchors.fill: parent
                anchors.margins: -margin
                margin: ControlMetrics.switchShadowMargin
                blur: ControlMetrics.switchShadowBlur
                dy: ControlMetrics.switchShadowDrop
                color: ControlStyle.knobShadow
            }
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: ControlStyle.knob
            }
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: ButtonStyle.linkCursor(true)
        onClicked: switchModel.press()
    }
}
