#pragma once
// How the sidebar water looks: the numbers of its drawing, tinted with the section's accent c.
// The body is the particles' circles (0.95 × spacing × √weight) merged by a thresholded blur
// (0.7 × that radius) and filled with a gradient along gravity, c at opacity 0.03 + 0.21 × murk
// on the upper edge to 0.006 + 0.074 × murk on the lower; the surface line is the part of the
// silhouette that the silhouette moved 1.6 points along gravity leaves, at opacity
// 0.24 + 0.36 × murk. Bubbles are faint discs with a ring and, above a radius of 2, a highlight;
// a pop is a ring growing to 2.6 times its bubble while it fades over 0.35 s.
#include "app/kit/water/WaterBubbles.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace lumora::app::water {

inline constexpr double surfaceShift = 1.6;

struct Shades {
    double bodyTop = 0;     // opacity of c where the gradient starts
    double bodyBottom = 0;  // and where it ends
    double line = 0;        // opacity of the surface line's layer
};
Shades shades(double murk);

// The gradient's axis runs along gravity from one edge of the canvas to the other.
struct GradientAxis {
    QPointF start;
    QPointF end;
    QPointF direction;  // gravity over max(|gravity|, 0.05)
};
GradientAxis gradientAxis(QSizeF canvas, fluid::Vec2 gravity);

// A particle's circle, none when its radius is 0.5 points or less.
std::optional<double> particleRadius(double spacing, double weight);
// The blur that merges the circles, in points.
double mergeBlur(double spacing);

struct BubbleMark {
    QPointF centre;
    double radius = 0;
    double fillOpacity = 0;
    double strokeOpacity = 0;
    double strokeWidth = 0;
    std::optional<QRectF> highlight;  // white at highlightOpacity
    double highlightOpacity = 0;
};
// None while the bubble waits out its delay.
std::optional<BubbleMark> bubbleMark(const Bubble& bubble);

struct PopRing {
    QPointF centre;
    double radius = 0;
    double opacity = 0;  // of c
    double strokeWidth = 0;
};
PopRing popRing(const Pop& pop);

}  // namespace lumora::app::water
