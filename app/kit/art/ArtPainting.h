#pragma once
// What every drawn picture (section art, icons) shares: sRGB colours from 0…255 components, the
// motion functions of the art time, strokes with butt caps and miter joins (limit 10) unless
// asked otherwise, dashes in drawing units, arcs whose angles grow clockwise on screen (y points
// down), the wave outline of the water scenes, the floor shadow, and layers that are composited
// as one image (one opacity for the whole layer, an antialiased clip that ends with the layer).
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

namespace lumora::app::art {

// Motion functions of the art time.
double fract(double x);           // x − trunc(x): keeps the sign of x
double pmod(double x, double p);  // always in [0, p)
double clamp01(double x);
double easeOutCubic(double p);  // 1 − (1 − p)³
double sineMotion(double amplitude, double period, double phase, double t);

QColor rgb(int r, int g, int b, double opacity = 1);
QColor white(double opacity);
QColor black(double opacity);

// A stroke `width` wide; butt caps and miter joins with limit 10 by default.
QPen stroke(const QColor& color, double width, Qt::PenCapStyle cap = Qt::FlatCap,
            Qt::PenJoinStyle join = Qt::MiterJoin);
// Dashes of `on` and `off` drawing units starting `phase` units into the pattern (Qt counts
// dashes in pen widths).
QPen dashed(QPen pen, double on, double off, double phase);

using Stops = std::initializer_list<std::pair<double, QColor>>;
QLinearGradient linear(QPointF from, QPointF to, Stops stops);
// Colours spread evenly from 0 to 1.
QLinearGradient linearEven(QPointF from, QPointF to, std::initializer_list<QColor> colours);
// From the centre (radius 0) to `radius`; beyond it the last colour extends.
QRadialGradient radial(QPointF centre, double radius, Stops stops);

QPainterPath circle(QPointF centre, double radius);
QPainterPath ellipse(const QRectF& rect);
// A rounded rectangle; the continuous corner is approximated by a circular one.
QPainterPath roundedRect(const QRectF& rect, double radius);
// The arc of the circle about `centre` from `start` to `end` radians, through increasing
// angles, measured from +x towards +y (clockwise on screen).
QPainterPath arc(QPointF centre, double radius, double start, double end);
// Turns (clockwise on screen) or scales what follows about `centre`.
void rotateAbout(QPainter& painter, QPointF centre, double degrees);
void scaleAbout(QPainter& painter, QPointF centre, double factor);

// The point at `angle` radians on that circle.
QPointF onCircle(QPointF centre, double radius, double angle);

// The water outline: from (x0, baseline), `segments` quadratic curves each `step` wide whose
// control points lie `amplitude` above (even segments) or below (odd ones) the baseline, then
// down to `bottom` and back to x0, closed.
QPainterPath wavePath(double x0, double baseline, int segments, double step, double amplitude,
                      double bottom);

// The first `fraction` (0…1) of a polyline's length; empty when the fraction is 0 or less.
std::vector<QPointF> polylinePrefix(const std::vector<QPointF>& points, double fraction);

// A flat ellipse under a figure: black at `opacity` in the centre fading to transparent black
// at `radius`.
void floorShadow(QPainter& painter, const QRectF& ellipse, QPointF centre, double opacity,
                 double radius);

struct Layer {
    double opacity = 1;
    std::optional<QPainterPath> clip;  // in the painter's coordinates at the time of the call
};
// Draws `content` into a separate image with the painter's transform and composites it as one:
// nothing at all when the opacity is 0 or less.
void paintLayer(QPainter& painter, const Layer& layer,
                const std::function<void(QPainter&)>& content);
// The device pixels a layer may touch: the whole device, or the clip's bounds within it.
QRect layerArea(const QPainter& painter, const Layer& layer);
// The antialiased coverage of `clip` over `area` (device pixels), drawn with `toImage` from the
// painter's coordinates to the image's.
QImage layerMask(const QRect& area, const QTransform& toImage, const QPainterPath& clip);
// Composites a layer's image covering `area` as one, at the layer's opacity.
void compositeLayer(QPainter& painter, const QRect& area, double opacity, const QImage& image);

}  // namespace lumora::app::art
