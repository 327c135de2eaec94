import QtQuick
import Lumora.Ui

// Section content that leaves faded and lowered (active) and enters to its normal state.
Item {
    id: root
    property bool active: false
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    opacity: MotionStyle.blurLiftOpacity(active)
    Behavior on opacity { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }

    Item {
        id: holder
        anchors.fill: parent
        y: MotionStyle.blurLiftOffset(root.active)
        Behavior on y { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
    }
}
