#include "app/kit/controls/SoftShape.h"

#include "app/kit/controls/Blur.h"

namespace lumora::app {

SoftShape::SoftShape(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void SoftShape::set(qreal& field, qreal value) {
    if (field == value) return;
    field = value;
    update();
    emit changed();
}

void SoftShape::setColor(const QColor& color) {
    if (color == color_) return;
    color_ = color;
    update();
    emit changed();
}

void SoftShape::setShapeRadius(qreal radius) {
    set(radius_, radius);
}
void SoftShape::setBlur(qreal blur) {
    set(blur_, blur);
}
void SoftShape::setMargin(qreal margin) {
    set(margin_, margin);
}
void SoftShape::setDy(qreal dy) {
    set(dy_, dy);
}

void SoftShape::paint(QPainter* painter) {
    const QRectF shape = boundingRect().adjusted(margin_, margin_, -margin_, -margin_);
    paintSoftShape(painter, roundedShape(shape, radius_), color_, blur_, {0, dy_});
}

}  // namespace lumora::app
