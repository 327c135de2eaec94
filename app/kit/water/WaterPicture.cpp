/*
 * Works out the numbers for drawing the water and leaves the painting to its callers. The
 * functions keep no state; murk, gravity, spacing, a bubble or a pop goes in, and opacities,
 * points and radii come out. An empty optional means there is nothing to draw.
 */
#include "app/kit/water/WaterPicture.h"

#include <algorithm>
#include <cmath>

namespace lumora::app::water {

Shades shades(double murk) {
    return {0.03 + 0.21 * murk, 0.006 + 0.074 * murk, 0.24 + 0.36 * murk};
}

GradientAxis gradientAxis(QSizeF canvas, fluid::Vec2 gravity) {
    // The floor avoids division by zero: with no gravity the direction is zero and both ends fall
    // on the middle. For a 200 by 600 canvas and gravity (0, 1) the axis runs from (100, 0) to
    // (100, 600).
    const double length = std::max(static_cast<double>(gravity.length()), 0.05);
    const QPointF dir(gravity.x / length, gravity.y / length);
    const double extent =
        (canvas.width() * std::abs(dir.x()) + canvas.height() * std::abs(dir.y())) * 0.5;
    const QPointF middle(canvas.width() / 2, canvas.height() / 2);
    return {middle - dir * extent, middle + dir * extent, dir};
}

std::optional<double> particleRadius(double spacing, double weight) {
    const double radius = 0.95 * spacing * std::sqrt(std::max(weight, 0.0));
    // Written as a negation so that a NaN radius gives none too. At spacing 10, weight 1 gives 9.5
    // and weight 0.0025 gives 0.475, which is dropped.
    if (!(radius > 0.5)) return std::nullopt;
    return radius;
}

double mergeBlur(double spacing) {
    return 0.7 * 0.95 * spacing;
}

std::optional<BubbleMark> bubbleMark(const Bubble& bubble) {
    if (bubble.delay > 0) return std::nullopt;
    BubbleMark mark;
    mark.centre = QPointF(bubble.position.x, bubble.position.y);
    mark.radius = bubble.radius;
    mark.fillOpacity = 0.08 * bubble.fade;
    mark.strokeOpacity = 0.45 * bubble.fade;
    mark.strokeWidth = 0.8;
    if (bubble.radius > 2) {
        const double r = bubble.radius;
        mark.highlight =
            QRectF(bubble.position.x - 0.45 * r, bubble.position.y - 0.55 * r, 0.45 * r, 0.45 * r);
        mark.highlightOpacity = 0.45 * bubble.fade;
    }
    return mark;
}

PopRing popRing(const Pop& pop) {
    // Halfway through its life a pop has 1.8 times its radius and opacity 0.225.
    const double t = pop.age / popSeconds;
    return {QPointF(pop.position.x, pop.position.y), (1 + 1.6 * t) * pop.radius, 0.45 * (1 - t),
            0.8};
}

}  // namespace lumora::app::water
