#pragma once
// The junk section's art: a light front-loading washer whose water sloshes and whose suds turn
// behind the round door glass, with three bubbles beside it (rising while busy, bobbing at rest)
// and an indicator lamp that pulses once a second while busy. Drawn in the 240-unit design box.
#include "app/kit/art/ArtBubbles.h"
#include "app/kit/art/ArtPainter.h"

#include <array>

class QPainter;

namespace lumora::app::art {

struct WasherLook {
    double lampOpacity;
    double waterStart;      // x of the back water's first point
    double frontWaveStart;  // x of the front wave's first point
    double sudsAngle;       // radians the suds wheel has turned about the door centre
    std::array<QPointF, 7> suds;
    std::array<Disc, 3> bubbles;
};

inline constexpr QPointF washerDoorCentre{120, 136};
inline constexpr double washerGlassRadius = 57;

WasherLook washerLook(bool spinning, double t);
void paintWasher(ArtPainter& painter, bool spinning, double t);

}  // namespace lumora::app::art
