import QtQuick
import Lumora.Ui

// Section content that leaves faded, lowered and blurred (active) and enters to its normal state.
// `lift()` plays the entrance for new content from the active end, however quickly it follows
// the last one: the content always comes in from transparent, 12 points down and a 6-point blur.
Item {
    id: root
    property bool active: false
    default property alias content: holder.data

    // 0 at rest, 1 at the active end; the spring may overshoot a little either way.
    property real activeLevel: active ? 1 : 0
    Behavior on activeLevel { NumberAnimation { duration: Theme.springMs; easing: Theme.spring } }
    property real entering: 0
    readonly property real level: Math.max(activeLevel, entering)
    readonly property real blur: MotionStyle.blurLiftBlur(level)
    // Qt's software renderer (6.4) now and then crashes drawing the pixmaps inside a layer, and
    // cannot afford one per frame anyway: there the content only fades and moves.
    readonly property bool drawsBlur: GraphicsInfo.api !== GraphicsInfo.Software

    function lift() { entrance.restart() }

    NumberAnimation {
        id: entrance
        target: root
        property: "entering"
        from: 1
        to: 0
        duration: Theme.springMs
        easing: Theme.spring
    }

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    opacity: MotionStyle.blurLiftOpacity(level)

    Item {
        id: holder
        objectName: "blurLift.content"
        width: parent.width
        height: parent.height
        y: MotionStyle.blurLiftOffset(root.level)
        // The blur: the content drawn at a fraction of its resolution and stretched back.
        layer.enabled: root.drawsBlur && root.blur > 0.05
        layer.smooth: true
        layer.textureSize: Qt.size(Math.max(1, Math.round(width * MotionStyle.blurScale(root.blur))),
                                   Math.max(1, Math.round(height * MotionStyle.blurScale(root.blur))))
    }
}
