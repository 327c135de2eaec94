#pragma once
// Blur for painted items: the shape is painted into an image and blurred with three box passes
// (close to a Gaussian of the radius), since Qt Quick 6.4 cannot blur an item itself.
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <cstdint>

class QPainter;

namespace lumora::app {

// Three box-blur passes over every channel of a premultiplied image.
QImage boxBlurred(const QImage& image, int radius);

// How many blurs the calling thread has run: what a test counts to see a picture kept, not
// blurred again by the thread that paints.
std::uint64_t blursRun();

// A rounded rectangle's outline; a negative radius (or one past half the shorter side) makes a
// capsule.
QPainterPath roundedShape(const QRectF& rect, qreal radius);

// The room a blur of `radius` needs around a shape: what `softShapePicture` adds on every side.
int blurRoom(double radius);

// `shape` filled with `color` and blurred by `radius`, in a picture reaching `blurRoom(radius)`
// beyond the shape's bounding rectangle on every side.
QImage softShapePicture(const QPainterPath& shape, const QColor& color, double radius);

// Paints `shape` filled with `color`, blurred by `radius` and moved by `offset`.
void paintSoftShape(QPainter* painter, const QPainterPath& shape, const QColor& color,
                    double radius, QPointF offset);

}  // namespace lumora::app
