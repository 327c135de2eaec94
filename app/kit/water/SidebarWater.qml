import QtQuick
import Lumora.Ui

// The sidebar's water in place of its still surface: the water drawn in the section's accent,
// its bubbles, and the pointer input over it; the canvas keeps its own frame clock, which stands
// still while the water sleeps, while reduce motion is on and while animations are not live. The sidebar gives it the
// water it feeds (rest level, badges' frames, busy state, tilt) and lays the floating badges
// (FloatOnWater) over it in the same coordinates.
Item {
    id: root
    property WaterState water
    property real radius: 0             // the container's corner radius; the water is clipped to it

    Accessible.ignored: true

    WaterCanvas {
        id: canvas
        objectName: "sidebar.water"
        anchors.fill: parent
        water: root.water
        cornerRadius: root.radius
        accent: Theme.accent
        reduceMotion: Theme.reduceMotion
        animationsLive: Theme.animationsLive
    }
    WaterInputReader {
        anchors.fill: parent
        water: root.water
    }
}
