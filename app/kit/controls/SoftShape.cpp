#include "app/kit/controls/SoftShape.h"

#include "app/kit/controls/SlicedNode.h"

namespace lumora::app {

SoftShape::SoftShape(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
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

void SoftShape::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

QSGNode* SoftShape::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const QRectF shape = boundingRect().adjusted(margin_, margin_, -margin_, -margin_);
    const bool blurred = slices_.prepare(shape, radius_, blur_, color_);
    if (slices_.picture().isNull()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<SlicedNode*>(old);
    if (!node) node = new SlicedNode;
    if (blurred || !old) node->setPicture(window(), slices_.picture());
    node->place(window(), slices_.pieces(shape, {0, dy_}, boundingRect()));
    return node;
}

}  // namespace lumora::app
