import QtQuick
import Lumora.Ui

// A faint rounded fill behind the content and a 1-point hairline inside its edge over it.
Item {
    id: root
    property real cornerRadius: ControlMetrics.cardRadius
    property color fillColor
    property color borderColor
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    Rectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        color: root.fillColor
    }
    Item {
        id: holder
        anchors.fill: parent
    }
    Rectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        color: "transparent"
        border.width: 1
        border.color: root.borderColor
    }
}
