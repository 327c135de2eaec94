/*
 * Supplies the stateless helpers pictures are built from, such as time wrapping, colours, pens,
 * gradients and paths, and the steps that composite a group of shapes as one. paintLayer joins
 * those steps: layerArea limits the device pixels, the content is drawn into an image of that
 * size, layerMask trims it to the clip and compositeLayer puts it back. Layer images hold device
 * pixels, so positions are divided by the pixel ratio when they return to the painter. rotateAbout
 * and scaleAbout leave the painter's transform changed, so a caller that needs the old one has to
 * save it.
 */
#include "app/kit/art/ArtPainting.h"

#include "app/kit/art/PaintBands.h"
#include "app/kit/controls/Blur.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumora::app::art {

double fract(double x) {
    return x - std::trunc(x);
}

double pmod(double x, double p) {
    // The inner remainder keeps the sign of x, so p is added before the second one: for p = 5, -1
    // gives 4 and 7 gives 2. p has to be above 0.
    const double m = std::fmod(std::fmod(x, p) + p, p);
    return m >= p ? 0 : m;  // a tiny negative remainder plus p can round up to p
}

double clamp01(double x) {
    return std::min(std::max(x, 0.0), 1.0);
}

double easeOutCubic(double p) {
    // Fast at first, then slowing: p = 0.5 already gives 0.875.
    const double u = 1 - p;
    return 1 - u * u * u;
}

double sineMotion(double amplitude, double period, double phase, double t) {
    // The phase is a time in the units of t, not an angle: with period 4 and phase 0 the peak
    // comes at t = 1, with phase 1 at t = 0.
    return amplitude * std::sin(2 * std::numbers::pi * (t + phase) / period);
}

QColor rgb(int r, int g, int b, double opacity) {
    QColor colour(r, g, b);
    colour.setAlphaF(static_cast<float>(opacity));
    return colour;
}

QColor white(double opacity) {
    return rgb(255, 255, 255, opacity);
}

QColor black(double opacity) {
    return rgb(0, 0, 0, opacity);
}

QPen stroke(const QColor& color, double width, Qt::PenCapStyle cap, Qt::PenJoinStyle join) {
    QPen pen(color, width, Qt::SolidLine, cap, join);
    pen.setMiterLimit(10);
    return pen;
}

QPen dashed(QPen pen, double on, double off, double phase) {
    const double width = pen.widthF();
    // For a pen 2 wide, 6 on and 4 off become 3 and 2. The division needs a width above 0.
    pen.setDashPattern({on / width, off / width});
    pen.setDashOffset(phase / width);
    return pen;
}

QLinearGradient linear(QPointF from, QPointF to, Stops stops) {
    QLinearGradient gradient(from, to);
    for (const auto& [at, colour] : stops) gradient.setColorAt(at, colour);
    return gradient;
}

QLinearGradient linearEven(QPointF from, QPointF to, std::initializer_list<QColor> colours) {
    QLinearGradient gradient(from, to);
    // Three colours land at 0, 0.5 and 1. The lower bound of 1 puts a single colour at 0 instead
    // of dividing by zero.
    const double last = std::max<double>(1, static_cast<double>(colours.size()) - 1);
    double i = 0;
    for (const QColor& colour : colours) gradient.setColorAt(i++ / last, colour);
    return gradient;
}

QRadialGradient radial(QPointF centre, double radius, Stops stops) {
    QRadialGradient gradient(centre, radius);
    for (const auto& [at, colour] : stops) gradient.setColorAt(at, colour);
    return gradient;
}

QPainterPath circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath ellipse(const QRectF& rect) {
    QPainterPath path;
    path.addEllipse(rect);
    return path;
}

QPainterPath roundedRect(const QRectF& rect, double radius) {
    return roundedShape(rect, radius);
}

void rotateAbout(QPainter& painter, QPointF centre, double degrees) {
    // The last call acts on the points first: the centre moves to the origin, the turn happens
    // there, and the first call moves it back.
    painter.translate(centre);
    painter.rotate(degrees);
    painter.translate(-centre);
}

void scaleAbout(QPainter& painter, QPointF centre, double factor) {
    painter.translate(centre);
    painter.scale(factor, factor);
    painter.translate(-centre);
}

QPointF onCircle(QPointF centre, double radius, double angle) {
    return centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
}

QPainterPath arc(QPointF centre, double radius, double start, double end) {
    // Qt's angles are degrees growing counter-clockwise on screen: ours negated.
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    const double degrees = 180 / std::numbers::pi;
    QPainterPath path;
    path.arcMoveTo(box, -start * degrees);
    // From 0 to pi/2 this sweeps -90 of Qt's degrees, from the right of the circle to its bottom.
    path.arcTo(box, -start * degrees, -(end - start) * degrees);
    return path;
}

QPainterPath wavePath(double x0, double baseline, int segments, double step, double amplitude,
                      double bottom) {
    QPainterPath path(QPointF(x0, baseline));
    for (int k = 0; k < segments; ++k) {
        const double start = x0 + step * k;
        // A quadratic curve reaches half its control point's offset, so an amplitude of 10 gives
        // crests 5 high. Alternating the side keeps the slope continuous at the joints, and the
        // outline repeats every two steps.
        const double control = k % 2 == 0 ? baseline - amplitude : baseline + amplitude;
        path.quadTo(QPointF(start + step / 2, control), QPointF(start + step, baseline));
    }
    path.lineTo(x0 + step * segments, bottom);
    path.lineTo(x0, bottom);
    path.closeSubpath();
    return path;
}

std::vector<QPointF> polylinePrefix(const std::vector<QPointF>& points, double fraction) {
    if (fraction <= 0 || points.size() < 2) return {};
    double total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        total += std::hypot(points[i].x() - points[i - 1].x(), points[i].y() - points[i - 1].y());
    }
    // For (0,0), (10,0), (10,10) and a fraction of 0.75, 15 of 20 units are to be spent: the first
    // segment takes 10 and the prefix ends at (10,5).
    double left = total * std::min(fraction, 1.0);
    std::vector<QPointF> prefix{points.front()};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPointF d = points[i] - points[i - 1];
        const double length = std::hypot(d.x(), d.y());
        // Equality counts as a whole segment, so one of zero length is taken here and never
        // reaches the division below.
        if (left >= length) {
            prefix.push_back(points[i]);
            left -= length;
            continue;
        }
        // With nothing left the prefix already ends on a corner, and no duplicate point is added.
        if (left > 0) prefix.push_back(points[i - 1] + d * (left / length));
        break;
    }
    return prefix;
}

void floorShadow(QPainter& painter, const QRectF& rect, QPointF centre, double opacity,
                 double radius) {
    painter.fillPath(ellipse(rect), radial(centre, radius, {{0, black(opacity)}, {1, black(0)}}));
}

QRect layerArea(const QPainter& painter, const Layer& layer) {
    const QPaintDevice* device = painter.device();
    QRect area(0, 0, device->width(), device->height());
    if (layer.clip) {
        const QRectF bounds = painter.deviceTransform().map(*layer.clip).boundingRect();
        // The extra pixel leaves room for the clip's soft edge. Intersecting with the device can
        // leave nothing when the clip lies outside it, and callers check for that.
        area &= bounds.toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    return area;
}

QImage layerMask(const QRect& area, const QTransform& toImage, const QPainterPath& clip) {
    // Raster clipping is not antialiased: a layer is masked with an antialiased coverage image.
    QImage mask(area.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter maskPainter(&mask);
    maskPainter.setRenderHint(QPainter::Antialiasing);
    maskPainter.setTransform(toImage);
    maskPainter.fillPath(clip, Qt::black);
    return mask;
}

void compositeLayer(QPainter& painter, const QRect& area, double opacity, const QImage& image) {
    const double ratio = painter.device()->devicePixelRatioF();
    painter.save();
    painter.resetTransform();
    // Opacity is applied to the finished image, so overlapping shapes within the layer do not show
    // through one another. It multiplies the opacity the painter already had.
    painter.setOpacity(painter.opacity() * std::min(opacity, 1.0));
    const QRectF target(QPointF(area.topLeft()) / ratio, QSizeF(area.size()) / ratio);
    paintInBands(painter, target, [&] { painter.drawImage(target, image); });
    painter.restore();
}

void paintLayer(QPainter& painter, const Layer& layer,
                const std::function<void(QPainter&)>& content) {
    if (layer.opacity <= 0) return;
    if (layer.opacity >= 1 && !layer.clip) {  // composited as one or shape by shape: the same
        painter.save();
        content(painter);
        painter.restore();
        return;
    }
    const QRect area = layerArea(painter, layer);
    if (area.isEmpty()) return;
    // Shifts device coordinates so that the area's top left lands on the image's pixel (0, 0).
    const QTransform toImage =
        painter.deviceTransform() * QTransform::fromTranslate(-area.x(), -area.y());
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // This painter starts at full opacity; the outer painter's own opacity comes in once, in
        // compositeLayer.
        QPainter inner(&image);
        inner.setRenderHints(painter.renderHints());
        inner.setTransform(toImage);
        content(inner);
        if (layer.clip) {
            // The mask is already in image pixels, so the drawing transform must be gone before it
            // is laid over the finished content.
            inner.resetTransform();
            inner.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            const QImage mask = layerMask(area, toImage, *layer.clip);
            paintInBands(inner, QRectF(QPointF(0, 0), mask.size()),
                         [&] { inner.drawImage(0, 0, mask); });
        }
    }
    compositeLayer(painter, area, layer.opacity, image);
}

}  // namespace lumora::app::art
