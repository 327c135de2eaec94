#include "app/kit/controls/RingGlow.h"

#include "app/kit/controls/Blur.h"
#include "app/kit/controls/RingStroke.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumora::app {
namespace {

// The glow of `outline` stroked with `pen`, where it lies.
GlowPicture blurredStroke(const QPainterPath& outline, const QPen& pen, const QColor& color,
                          double radius) {
    const QPainterPath stroke = QPainterPathStroker(pen).createStroke(outline);
    const double room = blurRoom(radius);
    return {softShapePicture(stroke, color, radius),
            stroke.boundingRect().topLeft() - QPointF(room, room)};
}

// The fraction of the circle around an end its glow reaches: the blur, the cap and a pixel of
// antialiasing, seen from the glow's innermost edge. Negative when the ring is too small.
double endWedge(const QRectF& box, qreal width, double radius) {
    const long blur = std::lround(radius);
    const int reach = blur <= 0 ? 0 : 3 * std::max(1, static_cast<int>(std::lround(blur / 1.7)));
    const double spread = reach + width / 2 + 2;
    const double inner = std::min(box.width(), box.height()) / 2 - spread;
    if (inner <= spread) return -1;
    return std::asin(spread / inner) / (2 * std::numbers::pi);
}

// The wedge from twelve o'clock's `from` to `to` (fractions of the circle, clockwise) around
// `centre`, reaching `length` out.
QPainterPath wedge(QPointF centre, double length, double from, double to) {
    const QRectF around(centre.x() - length, centre.y() - length, 2 * length, 2 * length);
    QPainterPath path(centre);
    path.arcTo(around, 90 - 360 * from, -360 * (to - from));
    path.closeSubpath();
    return path;
}

}  // namespace

bool RingGlow::Look::operator==(const Look& other) const {
    return box == other.box && width == other.width && cap == other.cap && color == other.color &&
           radius == other.radius;
}

void RingGlow::keep(const Look& look, const QPen& pen) {
    if (kept_ && look == look_) return;
    look_ = look;
    kept_ = true;
    const QColor color = QColor::fromRgba(look.color);
    whole_ = blurredStroke(ringOutline(look.box, 1), pen, color, look.radius);
    half_ = blurredStroke(ringOutline(look.box, 0.5), pen, color, look.radius);
    wedge_ = endWedge(look.box, look.width, look.radius);
}

void RingGlow::paint(QPainter* painter, const QRectF& box, double trimEnd, const QPen& pen,
                     const QColor& color, double radius) {
    if (!(trimEnd > 0) || color.alpha() == 0) return;
    const Look look{box, pen.widthF(), pen.capStyle(), color.rgba(), radius};
    if (pen.style() == Qt::SolidLine) keep(look, pen);
    const bool composed = pen.style() == Qt::SolidLine && wedge_ > 0 && trimEnd >= 2 * wedge_ &&
                          trimEnd <= 1 - 2 * wedge_;
    if (trimEnd >= 1 && pen.style() == Qt::SolidLine) {
        painter->drawImage(whole_.at, whole_.image);
        return;
    }
    if (!composed) {
        const GlowPicture glow = blurredStroke(ringOutline(box, trimEnd), pen, color, radius);
        painter->drawImage(glow.at, glow.image);
        return;
    }
    const QPointF centre = box.center();
    const double length = box.width() + box.height();
    const auto inWedge = [&](double from, double to, auto draw) {
        painter->save();
        painter->setClipPath(wedge(centre, length, from, to), Qt::IntersectClip);
        draw();
        painter->restore();
    };
    inWedge(-wedge_, wedge_, [&] { painter->drawImage(half_.at, half_.image); });
    inWedge(wedge_, trimEnd - wedge_, [&] { painter->drawImage(whole_.at, whole_.image); });
    inWedge(trimEnd - wedge_, trimEnd + wedge_, [&] {
        // The half ring ends at six o'clock: turned clockwise to end where the arc does.
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->translate(centre);
        painter->rotate(360 * (trimEnd - 0.5));
        painter->translate(-centre);
        painter->drawImage(half_.at, half_.image);
    });
}

}  // namespace lumora::app
