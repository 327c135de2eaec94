#include "app/kit/controls/SoftShape.h"

#include "app/kit/controls/SlicedNode.h"

#include <QQuickWindow>

#include <cmath>

namespace lumora::app {

SoftShape::SoftShape(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::NoButton);
    // Its own scale or turn, changed between frames (a breathing glow), is followed at once: the
    // frame that shows the change places the slices too.
    connect(this, &QQuickItem::scaleChanged, this, &SoftShape::followGrid);
    connect(this, &QQuickItem::rotationChanged, this, &SoftShape::followGrid);
    connect(this, &QQuickItem::transformOriginChanged, this, &SoftShape::followGrid);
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
    if (now.size() != before.size()) {
        update();
    } else if (now.topLeft() != before.topLeft()) {
        followGrid();
    }
}

void SoftShape::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    // Moved while hidden, it is placed again when it shows.
    if (change == ItemVisibleHasChanged && value.boolValue) update();
    if (change != ItemSceneChange) return;
    disconnect(frames_);
    placedOn_.reset();
    placing_ = false;
    if (value.window)
        frames_ =
            connect(value.window, &QQuickWindow::afterAnimating, this, &SoftShape::followGrid);
}

PixelGrid SoftShape::pixelGrid() const {
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    const QPointF origin = mapToScene(QPointF(0, 0));
    const QPointF across = mapToScene(QPointF(1, 0)) - origin;
    const QPointF down = mapToScene(QPointF(0, 1)) - origin;
    return {origin * ratio, QPointF(across.x(), down.y()) * ratio};
}

void SoftShape::followGrid() {
    // Asked for during a frame, a placing costs a frame of its own; one already asked for is made
    // in the coming frame, wherever the item then lies.
    if (placing_ || !placedOn_ || !isVisible()) return;
    // Only the fraction of a pixel the item lies at matters: a move by whole pixels places the
    // slices as they were.
    auto fraction = [](double at) { return at - std::floor(at); };
    const PixelGrid now = pixelGrid();
    constexpr double near = 1e-6;
    if (std::abs(fraction(now.origin.x()) - fraction(placedOn_->origin.x())) > near ||
        std::abs(fraction(now.origin.y()) - fraction(placedOn_->origin.y())) > near ||
        std::abs(now.perPoint.x() - placedOn_->perPoint.x()) > near ||
        std::abs(now.perPoint.y() - placedOn_->perPoint.y()) > near) {
        placing_ = true;
        update();
    }
}

QSGNode* SoftShape::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    placing_ = false;
    const QRectF shape = boundingRect().adjusted(margin_, margin_, -margin_, -margin_);
    const bool blurred = slices_.prepare(shape, radius_, blur_, color_);
    if (slices_.picture().isNull()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<SlicedNode*>(old);
    if (!node) node = new SlicedNode;
    if (blurred || !old) node->setPicture(window(), slices_.picture());
    placedOn_ = pixelGrid();
    node->place(window(), slices_.pieces(shape, {0, dy_}, boundingRect(), placedOn_));
    return node;
}

}  // namespace lumora::app
