import QtQuick

// The line between two rows of one card.
Rectangle {
    width: parent ? parent.width : 560
    height: 1
    color: Qt.rgba(1, 1, 1, 0.06)
}
