#include "app/kit/controls/RingStroke.h"

#include <QPainter>

namespace lumora::app {

QPainterPath ringOutline(const QRectF& box, double trimEnd) {
    QPainterPath path;
    if (!(trimEnd > 0)) return path;
    if (trimEnd >= 1) {
        path.addEllipse(box);
        return path;
    }
    // Qt counts angles anticlockwise from three o'clock: start at 90°, sweep negatively.
    path.arcMoveTo(box, 90);
    path.arcTo(box, 90, -360 * trimEnd);
    return path;
}

RingStroke::RingStroke(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void RingStroke::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box = boundingRect().adjusted(inset_, inset_, -inset_, -inset_);
    const QPainterPath outline = ringOutline(box, trimEnd_);
    if (outline.isEmpty()) return;
    QPen pen(color_, lineWidth_, Qt::SolidLine, roundCaps_ ? Qt::RoundCap : Qt::FlatCap,
             Qt::MiterJoin);
    if (dash_ > 0) pen.setDashPattern({dash_ / lineWidth_, dash_ / lineWidth_});
    if (glowRadius_ > 0 && glowColor_.alpha() > 0) {
        glow_.paint(painter, box, trimEnd_, pen, glowColor_, glowRadius_);
    }
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(outline);
}

}  // namespace lumora::app
