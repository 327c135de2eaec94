#pragma once
// The done screen's art: a round glossy badge that fades and pops in (overshooting a little), a
// check mark that draws itself across it, a ripple that grows and fades, three twinkling stars,
// three rising bubbles and a slowly turning dotted orbit. The entrance plays from t = 0; it has
// no busy variant.
#include "app/kit/art/ArtBubbles.h"
#include "app/kit/art/ArtPainter.h"

#include <array>
#include <optional>
#include <vector>

class QPainter;

namespace lumora::app::art {

struct Star {
    QPointF centre;
    double reach;    // distance of the points from the centre
    double opacity;  // also its pulse, 0.25…1
};

struct DoneLook {
    double orbitAngle;  // radians
    std::optional<Disc> ripple;
    double badgeOpacity;   // 0…1: the whole badge layer
    double badgeScale;     // about (120, 116)
    double checkFraction;  // of the check's length, 0…1
    std::array<std::optional<Star>, 3> stars;
    std::array<Disc, 3> bubbles;
};

inline constexpr QPointF doneCentre{120, 116};
// The check's polyline.
std::vector<QPointF> doneCheck();

DoneLook doneLook(double t);
void paintDone(ArtPainter& painter, double t);

}  // namespace lumora::app::art
