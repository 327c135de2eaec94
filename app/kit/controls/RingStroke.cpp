#include "app/kit/controls/RingStroke.h"

#include <QMetaObject>
#include <QPainter>

#include <mutex>

namespace lumora::app {

struct RingStroke::Receiver {
    std::mutex lock;
    RingStroke* ring;  // under `lock`; none once the ring is gone
};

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

RingStroke::RingStroke(QQuickItem* parent)
    : QQuickPaintedItem(parent), receiver_(new Receiver{{}, this}), glow_([receiver = receiver_] {
          // Posted while the ring is known to live: its going drops what is still posted.
          std::lock_guard guard(receiver->lock);
          if (!receiver->ring) return;
          QMetaObject::invokeMethod(
              receiver->ring, [ring = receiver->ring] { ring->update(); }, Qt::QueuedConnection);
      }) {
    setAcceptedMouseButtons(Qt::NoButton);
}

RingStroke::~RingStroke() {
    std::lock_guard guard(receiver_->lock);
    receiver_->ring = nullptr;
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
