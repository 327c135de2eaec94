import QtQuick

// The icon of a permission's holder or target, through the shared icon cache; the generic
// icon of a client that is gone is dimmed.
Image {
    id: root
    property string path
    property bool dimmed: false
    property real size: 32
    width: size
    height: size
    sourceSize.width: 64
    sourceSize.height: 64
    source: root.path !== "" ? "image://fileicon/" + root.path : ""
    opacity: root.dimmed ? 0.6 : 1
    asynchronous: false
}
