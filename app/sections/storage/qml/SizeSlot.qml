import QtQuick
import Lumora.Ui
import Lumora.Storage

// A row's size: a spinner while its folder is being measured, else the size text, with a tool
// tip when part of the folder could not be read.
Item {
    id: root
    property var pieces
    property string pendingLabel
    property alias font: label.font
    property alias color: label.color
    implicitWidth: pieces.pending ? StorageMetrics.sizeSpinnerSize : label.implicitWidth
    implicitHeight: label.implicitHeight
    width: implicitWidth
    height: implicitHeight

    ActivityIndicator {
        visible: root.pieces.pending
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: StorageMetrics.sizeSpinnerSize
        height: StorageMetrics.sizeSpinnerSize
        color: Theme.accent
        Accessible.name: root.pendingLabel
    }
    Text {
        id: label
        visible: !root.pieces.pending
        anchors.right: parent.right
        text: root.pieces.sizeText
        maximumLineCount: 1
    }
    HoverHandler { id: hover }
    PlainToolTip { visible: hover.hovered && root.pieces.sizeToolTip !== ""; text: root.pieces.sizeToolTip }
}
