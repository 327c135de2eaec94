#include "app/kit/art/PaintBands.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTransform>

namespace lumora::app::art {

void paintInBands(QPainter& painter, const QRectF& area, const std::function<void()>& paint) {
    const QPaintDevice* device = painter.device();
    const QRect rows = painter.deviceTransform().mapRect(area).toAlignedRect() &
                       QRect(0, 0, device->width(), device->height());
    if (rows.isEmpty()) return;
    if (rows.height() <= bandRows) return paint();
    // The clip is set in device pixels over the point scale of the device; the raster engine
    // rounds each edge alike, so one band ends on the row where the next begins.
    const double ratio = device->devicePixelRatioF();
    const QTransform world = painter.worldTransform();
    for (int top = rows.top(); top <= rows.bottom(); top += bandRows) {
        painter.save();
        painter.setWorldTransform(QTransform());
        painter.setClipRect(
            QRectF(rows.left() / ratio, top / ratio, rows.width() / ratio, bandRows / ratio),
            Qt::IntersectClip);
        painter.setWorldTransform(world);
        paint();
        painter.restore();
    }
}

}  // namespace lumora::app::art
