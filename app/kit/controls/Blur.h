#pragma once
// Blur for painted items: the shape is painted into an image and blurred with three box passes
// (close to a Gaussian of the radius), since Qt Quick 6.4 cannot blur an item itself.
#include <QColor>
#include <QImage>
#include <QPainterPath>

class QPainter;

namespace lumora::app {

// Three box-blur passes over every channel of a premultiplied image.
QImage boxBlurred(const QImage& image, int radius);

// A rounded rectangle's outline; a negative radius (or one past half the shorter side) makes a
// capsule.
QPainterPath roundedShape(const QRectF& rect, qreal radius);

// Paints `shape` filled with `color`, blurred by `radius` and moved by `offset`.
void paintSoftShape(QPainter* painter, const QPainterPath& shape, const QColor& color,
                    double radius, QPointF offset);

}  // namespace lumora::app
