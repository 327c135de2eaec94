/*
 * Draws the spokes to fit the item's shorter side, and repaints only when the colour really
 * changes.
 */
#include "app/kit/controls/ActivityIndicator.h"

#include <QPainter>
#include <cmath>

namespace lumora::app {

ActivityIndicator::ActivityIndicator(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void ActivityIndicator::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
    emit colorChanged();
}

void ActivityIndicator::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height());
    const qreal outer = side / 2;
    const qreal inner = outer * 0.45;
    const qreal thickness = side * 0.12;
    painter->translate(width() / 2, height() / 2);
    for (int i = 0; i < spokes; ++i) {
        QColor c = color_;
        // The first spoke keeps the full alpha, the fifth has 0.6 of it and the last 0.3.
        c.setAlphaF(color_.alphaF() * (1.0 - 0.8 * i / spokes));
        painter->setPen(QPen(c, thickness, Qt::SolidLine, Qt::RoundCap));
        // Stops half a pen width short, so the round cap ends on the outer radius instead of being
        // cut off at the item's edge.
        painter->drawLine(QPointF(0, -inner), QPointF(0, -outer + thickness / 2));
        painter->rotate(-360.0 / spokes);  // the trailing spokes fade behind the leading one
    }
}

}  // namespace lumora::app
