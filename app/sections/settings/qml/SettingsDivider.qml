import QtQuick
import Lumora.Settings

// The line between two rows of one card.
Rectangle {
    width: parent ? parent.width : SettingsMetrics.bodyWidth
    height: 1
    color: Qt.rgba(1, 1, 1, 0.06)
}
