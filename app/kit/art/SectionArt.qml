import QtQuick
import Lumora.Ui

// A section's animated illustration: `kind` one of "washer", "folder", "apps", "shield", "power",
// "done"; `spinning` (also called `active`) for the busy variant; a square `size` points wide,
// centred. What stands still is painted once; only the places where the picture moves are
// painted again in each frame, each by a canvas of its own. Decorative, so hidden from
// accessibility.
Item {
    id: root
    property alias kind: backdrop.kind
    property alias spinning: backdrop.spinning
    property alias active: backdrop.spinning
    property real size: ScreenMetrics.sectionArtSize

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    SectionArtBackdrop {
        id: backdrop
        anchors.centerIn: parent
        width: root.size
        height: root.size

        Repeater {
            model: backdrop.mostAreas
            delegate: SectionArtCanvas {
                required property int index
                readonly property rect place: index < backdrop.movingAreas.length
                                              ? backdrop.movingAreas[index] : Qt.rect(0, 0, 0, 0)
                visible: index < backdrop.movingAreas.length
                x: place.x
                y: place.y
                width: place.width
                height: place.height
                side: root.size
                area: place
                kind: backdrop.kind
                spinning: backdrop.spinning
                reduceMotion: Theme.reduceMotion
                animationsLive: Theme.animationsLive
            }
        }
    }
}
