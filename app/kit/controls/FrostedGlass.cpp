#include "app/kit/controls/FrostedGlass.h"

#include "app/kit/controls/Blur.h"
#include "app/kit/theme/Palette.h"

#include "app/kit/controls/SlicedNode.h"

#include <QLinearGradient>
#include <QPainter>
#include <QQuickWindow>
#include <cmath>

namespace lumora::app {
namespace {

QLinearGradient vertical(const QRectF& rect, const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

void paintGlass(QPainter* painter, const QRectF& rect, qreal radius) {
    painter->setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = roundedShape(rect, radius);
    // The ultra-thin dark material stands in as a faint grey veil, as it looks over the window.
    painter->fillPath(shape, QColor(58, 60, 66, 46));
    painter->fillPath(shape, colors::black(0.45));
    painter->fillPath(shape, vertical(rect, colors::white(0.05), colors::white(0)));
    // The inner 1-point stroke: the shape inset by half the line.
    const QRectF inner = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setPen(QPen(QBrush(vertical(rect, colors::white(0.22), colors::white(0.05))), 1,
                         Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(roundedShape(inner, radius < 0 ? radius : radius - 0.5));
}

// The glass `size` big painted at `scale` pixels a point.
QImage glassPicture(QSizeF size, qreal radius, qreal scale) {
    QImage picture((size * scale).toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.scale(scale, scale);
    paintGlass(&painter, QRectF(QPointF(0, 0), size), radius);
    return picture;
}

// Columns nearer the ends than this hold the corners; past it every column is alike.
int endLength(const QRectF& rect, qreal radius) {
    const double half = std::min(rect.width(), rect.height()) / 2;
    return static_cast<int>(std::ceil(radius < 0 ? half : std::min(radius, half))) + 2;
}

}  // namespace

FrostedGlass::FrostedGlass(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::NoButton);
}

void FrostedGlass::setRadius(qreal radius) {
    if (radius == radius_) return;
    radius_ = radius;
    update();
    emit radiusChanged();
}

void FrostedGlass::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

QSGNode* FrostedGlass::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const QRectF rect = boundingRect();
    if (rect.isEmpty()) {
        delete old;
        return nullptr;
    }
    // A glass wide enough is painted at its narrowest, its middle column stretched.
    const int end = endLength(rect, radius_);
    const bool sliced = rect.width() >= 2 * end + 1;
    const QSizeF painted(sliced ? 2 * end + 1 : rect.width(), rect.height());
    const qreal scale = window()->effectiveDevicePixelRatio();
    auto* node = static_cast<SlicedNode*>(old);
    if (!node) node = new SlicedNode;
    if (!old || painted != painted_ || radius_ != paintedRadius_ || scale != paintedScale_) {
        painted_ = painted;
        paintedRadius_ = radius_;
        paintedScale_ = scale;
        node->setPicture(window(), glassPicture(painted, radius_, scale));
    }
    const QSize pictureSize = (painted * scale).toSize().expandedTo({1, 1});
    node->place(window(), nineSlices(pictureSize, sliced ? end : 0, 0, rect, rect, scale));
    return node;
}

}  // namespace lumora::app
