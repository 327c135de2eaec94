import QtQuick
import Lumora.Ui
import Lumora.Privacy

// A privacy category's icon: its white symbol on the category's two-colour gradient.
Item {
    id: root
    property real size: PrivacyMetrics.categoryTileSize
    property string symbol
    property color light
    property color dark
    width: size
    height: size

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: PrivacyMetrics.tileHighlightOffset
        radius: 0.29 * root.size
        color: Qt.rgba(1, 1, 1, 0.35)
    }
    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: PrivacyMetrics.tileHighlightOffset
        radius: 0.29 * root.size
        gradient: Gradient {
            orientation: Gradient.Vertical
            GradientStop { position: 0; color: root.light }
            GradientStop { position: 1; color: root.dark }
        }
    }
    SymbolIcon {
        anchors.centerIn: parent
        width: 0.46 * root.size
        height: 0.46 * root.size
        name: root.symbol
        color: "white"
    }
}
