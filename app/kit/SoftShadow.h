#pragma once
// Blurred shapes for shadows and glows, which Qt Quick 6.4 cannot blur itself: the shape is
// painted into an image and blurred with three box passes (close to a Gaussian of the radius).
#include <QColor>
#include <QImage>
#include <QPainterPath>

class QPainter;

namespace lumora::app {

// Three box-blur passes over every channel of a premultiplied image.
QImage boxBlurred(const QImage& image, int radius);

// Paints `shape` filled with `color`, blurred by `radius` and moved by `offset`.
void paintSoftShape(QPainter* painter, const QPainterPath& shape, const QColor& color,
                    double radius, QPointF offset);

}  // namespace lumora::app
