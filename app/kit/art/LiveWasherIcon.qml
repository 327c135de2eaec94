import QtQuick
import Lumora.Ui

// The washer icon with flowing water, filling the size it is given; stands still with the
// theme's reduce motion or paused animations. Decorative: hidden from accessibility.
LiveWasherIconCanvas {
    implicitWidth: BrandMark.iconSize
    implicitHeight: BrandMark.iconSize
    reduceMotion: Theme.reduceMotion
    animationsLive: Theme.animationsLive
    Accessible.ignored: true
}
