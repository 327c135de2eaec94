#pragma once
// The uninstaller's art: a frosted tray of three coloured application tiles and an empty dashed
// place whose tile floats above it, bobbing over a lift shadow, with an arrow pointing up. While
// busy the tile bobs faster and the dashes march round the empty place. Drawn in the 240-unit
// design box.
#include "app/kit/art/ArtPainter.h"

namespace lumora::app::art {

struct AppsLook {
    double dashPhase;        // units into the dash pattern round the empty place
    double tileDrop;         // units the floating tile is moved down (negative: up)
    double shadowHalfWidth;  // of the lift shadow under the floating tile
};

AppsLook appsLook(bool spinning, double t);
void paintApps(ArtPainter& painter, bool spinning, double t);

}  // namespace lumora::app::art
