#include "app/kit/controls/RingGlow.h"

#include "app/kit/controls/RingStroke.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace lumora::app {
namespace {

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

RingGlow::RingGlow(std::function<void()> made, RingGlowPictures& pictures)
    : made_(std::move(made)), pictures_(pictures) {}

void RingGlow::paint(QPainter* painter, const QRectF& box, double trimEnd, const QPen& pen,
                     const QColor& color, double radius) {
    if (!(trimEnd > 0) || color.alpha() == 0) return;
    const bool solid = pen.style() == Qt::SolidLine;
    const std::shared_ptr<const RingGlowPictures::Pictures> kept =
        solid
            ? pictures_.find(
                  {box, pen.widthF(), pen.capStyle(), pen.joinStyle(), color.rgba(), radius}, made_)
            : nullptr;
    const double ends = endWedge(box, pen.widthF(), radius);
    const bool whole = solid && trimEnd >= 1;
    const bool composed = solid && ends > 0 && trimEnd >= 2 * ends && trimEnd <= 1 - 2 * ends;
    if (!whole && !composed) {
        const GlowPicture glow = blurredStroke(ringOutline(box, trimEnd), pen, color, radius);
        painter->drawImage(glow.at, glow.image);
        return;
    }
    if (!kept) return;  // its glow comes with the pictures
    if (whole) {
        painter->drawImage(kept->whole.at, kept->whole.image);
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
    inWedge(-ends, ends, [&] { painter->drawImage(kept->half.at, kept->half.image); });
    inWedge(ends, trimEnd - ends, [&] { painter->drawImage(kept->whole.at, kept->whole.image); });
    inWedge(trimEnd - ends, trimEnd + ends, [&] {
        // The half ring ends at six o'clock: turned clockwise to end where the arc does.
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->translate(centre);
        painter->rotate(360 * (trimEnd - 0.5));
        painter->translate(-centre);
        painter->drawImage(kept->half.at, kept->half.image);
    });
}

}  // namespace lumora::app
