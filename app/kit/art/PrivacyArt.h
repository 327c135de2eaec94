#pragma once
// The privacy section's art: a pale shield with a dark inner face holding a rocking coral liquid
// with rising bubbles, a raised hand in front, and three permission badges (camera, microphone,
// folder) orbiting it: behind the shield on the far side of the orbit, in front on the near side.
// Drawn in the 240-unit design box.
#include <QPainterPath>
#include <QPointF>
#include <array>
#include "app/kit/art/ArtPainter.h"

class QPainter;

namespace lumora::app::art {

struct OrbitBadge {
    QPointF centre;
    double radius;
    bool front;  // drawn over the shield (the near, lower half of the orbit)
};

struct ShieldBubble {
    QPointF centre;
    double radius;
    double opacity;
};

struct ShieldLook {
    std::array<OrbitBadge, 3> badges;  // camera, microphone, folder
    double level;                      // the liquid's rocking level
    std::array<double, 2> waveStarts;  // x of each wave's first point
    std::array<ShieldBubble, 4> bubbles;
};

ShieldLook shieldLook(bool spinning, double t);
QPainterPath shieldOutline();
QPainterPath shieldInnerOutline();
void paintShield(ArtPainter& painter, bool spinning, double t);

}  // namespace lumora::app::art
