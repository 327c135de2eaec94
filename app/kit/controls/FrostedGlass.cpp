#include "app/kit/controls/FrostedGlass.h"

#include "app/kit/controls/Blur.h"
#include "app/kit/theme/Palette.h"

#include <QLinearGradient>
#include <QPainter>

namespace lumora::app {
namespace {

QLinearGradient vertical(const QRectF& rect, const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return gradient;
}

}  // namespace

FrostedGlass::FrostedGlass(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void FrostedGlass::setRadius(qreal radius) {
    if (radius == radius_) return;
    radius_ = radius;
    update();
    emit radiusChanged();
}

void FrostedGlass::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF rect = boundingRect();
    const QPainterPath shape = roundedShape(rect, radius_);
    // The ultra-thin dark material stands in as a faint grey veil, as it looks over the window.
    painter->fillPath(shape, QColor(58, 60, 66, 46));
    painter->fillPath(shape, colors::black(0.45));
    painter->fillPath(shape, vertical(rect, colors::white(0.05), colors::white(0)));
    // The inner 1-point stroke: the shape inset by half the line.
    const QRectF inner = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setPen(QPen(QBrush(vertical(rect, colors::white(0.22), colors::white(0.05))), 1,
                         Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(roundedShape(inner, radius_ < 0 ? radius_ : radius_ - 0.5));
}

}  // namespace lumora::app
