import QtQuick
import Lumora.Ui

// A section's animated illustration: `kind` one of "washer", "folder", "apps", "shield", "power",
// "done"; `spinning` (also called `active`) for the busy variant; a square `size` points wide,
// centred. Decorative, so hidden from accessibility.
Item {
    id: root
    property alias kind: canvas.kind
    property alias spinning: canvas.spinning
    property alias active: canvas.spinning
    property real size: 240

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    SectionArtCanvas {
        id: canvas
        anchors.centerIn: parent
        width: root.size
        height: root.size
        reduceMotion: Theme.reduceMotion
        animationsLive: Theme.animationsLive
    }
}
