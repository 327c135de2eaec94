#pragma once
// The bubble motifs of the washer and done scenes: circles stroked 2 units wide in (159, 240, 255).
// A rising bubble climbs 70 units per period from its base, growing from 0.8 to 1.1 of its radius,
// fading in over the first 15 % and out over the rest; a resting bubble bobs 5 units up and down.
#include <QPointF>

class QPainter;

namespace lumora::app::art {

struct Disc {
    QPointF centre;
    double radius;
    double opacity;
};

struct RisingBubble {
    QPointF base;
    double radius, period, delay;
};
struct RestingBubble {
    QPointF centre;
    double radius, period, phase, opacity;
};

Disc risingBubble(const RisingBubble& bubble, double t);
Disc restingBubble(const RestingBubble& bubble, double t);
void paintBubble(QPainter& painter, const Disc& bubble);

}  // namespace lumora::app::art
