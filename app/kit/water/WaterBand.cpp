/*
 * Paints the part of a picture that lies at the item's own position and size.
 */
#include "app/kit/water/WaterBand.h"

#include <QPainter>

namespace lumora::app {

WaterBand::WaterBand(const QImage& picture, QQuickItem* parent)
    : QQuickPaintedItem(parent), picture_(picture) {}

void WaterBand::paint(QPainter* painter) {
    if (picture_.isNull()) return;
    const double ratio = picture_.devicePixelRatio();
    // In the picture's pixels: at ratio 2, x 10 reads from 20.
    const QRectF source(x() * ratio, y() * ratio, width() * ratio, height() * ratio);
    painter->drawImage(QRectF(0, 0, width(), height()), picture_, source);
}

}  // namespace lumora::app
