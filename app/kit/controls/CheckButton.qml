import QtQuick
import Lumora.Ui

// A three-state check mark in a 32-point square; reports the click, never changes its state.
Item {
    id: root
    property int checkState: CheckStyle.stateOff
    property string label
    signal action()

    implicitWidth: ControlMetrics.checkButtonSize
    implicitHeight: ControlMetrics.checkButtonSize
    opacity: ButtonStyle.rowOpacity(area.pressed)

    Accessible.role: Accessible.CheckBox
    Accessible.name: label
    Accessible.description: CheckStyle.accessibilityValue(checkState)
    Accessible.checkable: true
    Accessible.checked: checkState === CheckStyle.stateOn
    Accessible.onPressAction: root.action()

    CheckMark {
        anchors.fill: parent
        checkState: root.checkState
        accent: Theme.accent
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: ButtonStyle.linkCursor(true)
        onClicked: root.action()
    }
}
