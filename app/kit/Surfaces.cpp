/*
 * Paints the kit's glass, glow and shadow items. Each setter stores a value through assign(), and
 * only a real change schedules a repaint and emits a signal; paint() later builds the outline from
 * the stored fields. The glass fills and strokes that outline directly, while the glow and the
 * shadow pass it to paintSoftShape() for blurring. All three refuse mouse buttons, so clicks reach
 * what lies beneath.
 */
#include "app/kit/Surfaces.h"

#include "app/kit/Palette.h"
#include "app/kit/SoftShadow.h"

#include <QLinearGradient>
#include <QPainter>

namespace lumora::app {
namespace {

// A negative radius asks for a capsule, and a larger one is capped at half the shorter side: in a
// 100 by 40 rectangle both -1 and 30 give 20.
QPainterPath roundedShape(const QRectF& rect, qreal radius) {
    const qreal r = radius < 0 ? std::min(rect.width(), rect.height()) / 2
                               : std::min(radius, std::min(rect.width(), rect.height()) / 2);
    QPainterPath path;
    path.addRoundedRect(rect, r, r);
    return path;
}

QLinearGradient vertical(const QRectF& rect, const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

// Reports whether the value changed, which keeps bindings that set the same value again from
// causing repaints or signal loops.
template <typename T>
bool assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

FrostedGlass::FrostedGlass(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void FrostedGlass::setRadius(qreal radius) {
    if (!assign(radius_, radius)) return;
    update();
    emit radiusChanged();
}

void FrostedGlass::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF rect = boundingRect();
    const QPainterPath shape = roundedShape(rect, radius_);
    // The ultra-thin dark material, without the live blur of what lies behind: a faint light
    // veil over whatever is underneath.
    painter->fillPath(shape, QColor(58, 60, 66, 46));
    painter->fillPath(shape, colors::black(0.45));
    painter->fillPath(shape, vertical(rect, colors::white(0.05), colors::white(0)));
    // A pen of width 1 straddles its path, so the outline moves in by half a point to keep the
    // whole stroke inside the item. The radius shrinks equally, for example from 12 to 11.5, so
    // the corners stay concentric.
    const QRectF inner = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setPen(QPen(QBrush(vertical(rect, colors::white(0.22), colors::white(0.05))), 1,
                         Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(roundedShape(inner, radius_ < 0 ? radius_ : radius_ - 0.5));
}

Glow::Glow(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void Glow::setColor(const QColor& color) {
    if (assign(color_, color)) update(), emit changed();
}
void Glow::setGlowWidth(qreal w) {
    if (assign(w_, w)) update(), emit changed();
}
void Glow::setGlowHeight(qreal h) {
    if (assign(h_, h)) update(), emit changed();
}
void Glow::setBlur(qreal blur) {
    if (assign(blur_, blur)) update(), emit changed();
}

void Glow::paint(QPainter* painter) {
    // Centred by halving the spare room: a 120 by 40 glow in a 200 by 80 item starts at (40, 20).
    const QRectF capsule((width() - w_) / 2, (height() - h_) / 2, w_, h_);
    paintSoftShape(painter, roundedShape(capsule, -1), color_, blur_, {0, 0});
}

SoftShadow::SoftShadow(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void SoftShadow::setColor(const QColor& c) {
    if (assign(color_, c)) update(), emit changed();
}
void SoftShadow::setShapeRadius(qreal r) {
    if (assign(radius_, r)) update(), emit changed();
}
void SoftShadow::setBlur(qreal b) {
    if (assign(blur_, b)) update(), emit changed();
}
void SoftShadow::setMargin(qreal m) {
    if (assign(margin_, m)) update(), emit changed();
}
void SoftShadow::setDy(qreal d) {
    if (assign(dy_, d)) update(), emit changed();
}

void SoftShadow::paint(QPainter* painter) {
    // The margin is room for the blur, taken from the item: with 6, a 40 by 40 item casts the
    // shadow of a 28 by 28 shape.
    const QRectF shape = boundingRect().adjusted(margin_, margin_, -margin_, -margin_);
    paintSoftShape(painter, roundedShape(shape, radius_), color_, blur_, {0, dy_});
}

}  // namespace lumora::app
