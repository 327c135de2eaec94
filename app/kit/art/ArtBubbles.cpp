/*
 * Turns an art time into a bubble's place, size and opacity without keeping state, so equal times
 * give equal bubbles, and strokes the result.
 */
#include "app/kit/art/ArtBubbles.h"

#include "app/kit/art/ArtPainting.h"

#include <QPainter>

namespace lumora::app::art {

Disc risingBubble(const RisingBubble& bubble, double t) {
    const double p = pmod(t - bubble.delay, bubble.period) / bubble.period;
    // The branches meet at 1 where p is 0.15, and the fade is 0 where p wraps, which hides the
    // jump back to the base.
    const double fade = p < 0.15 ? p / 0.15 : 1 - (p - 0.15) / 0.85;
    return {bubble.base - QPointF(0, 70 * p), bubble.radius * (0.8 + 0.3 * p), 0.8 * fade};
}

Disc restingBubble(const RestingBubble& bubble, double t) {
    const double bob = sineMotion(5, bubble.period, bubble.phase, t);
    return {bubble.centre + QPointF(0, bob), bubble.radius, bubble.opacity};
}

void paintBubble(QPainter& painter, const Disc& bubble) {
    painter.strokePath(circle(bubble.centre, bubble.radius),
                       stroke(rgb(159, 240, 255, bubble.opacity), 2));
}

}  // namespace lumora::app::art
