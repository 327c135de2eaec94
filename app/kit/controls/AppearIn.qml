import QtQuick
import Lumora.Ui

// Fades its content in and slides it up once, when first shown.
AppearInBase {
    id: root
    reduceMotion: Theme.reduceMotion
    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height
    transform: Translate { y: root.shift }
}
