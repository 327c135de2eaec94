import QtQuick
import Lumora.Ui

// An on/off switch: a 36 × 22 track with a sliding knob, centred in a 44 × 32 clickable box.
Item {
    id: root
    property bool isOn: false
    property string label
    signal change()

    implicitWidth: 44
    implicitHeight: 32
    opacity: ButtonStyle.rowOpacity(area.pressed)

    SwitchModel {
        id: switchModel
        isOn: root.isOn
        onUserChanged: {
            root.isOn = switchModel.isOn
            root.change()
        }
    }

    Accessible.role: Accessible.CheckBox
    Accessible.name: label
    Accessible.description: switchModel.accessibilityValue
    Accessible.checkable: true
    Accessible.checked: root.isOn
    Accessible.onPressAction: switchModel.press()

    Rectangle {
        id: track
        width: 36
        height: 22
        radius: 11
        anchors.centerIn: parent
        color: ControlStyle.switchTrack(root.isOn, Theme.accent)
        Behavior on color { ColorAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }

        Item {
            id: knob
            width: 18
            height: 18
            y: 2
            x: root.isOn ? track.width - width - 2 : 2
            Behavior on x { NumberAnimation { duration: Theme.bounceMs; easing: Theme.bounce } }
            SoftShape {
                anchors.fill: parent
                anchors.margins: -margin
                margin: 5
                blur: 1.5
                dy: 1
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
