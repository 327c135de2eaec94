import QtQuick
import Lumora.Privacy

// The icon of a permission's holder or target (its `source` the screen's, through the shared
// icon cache); the generic icon of a client that is gone is dimmed.
Image {
    id: root
    property bool dimmed: false
    property real size: PrivacyMetrics.clientIconSize
    width: size
    height: size
    sourceSize.width: PrivacyMetrics.clientIconPixels
    sourceSize.height: PrivacyMetrics.clientIconPixels
    opacity: root.dimmed ? 0.6 : 1
}
