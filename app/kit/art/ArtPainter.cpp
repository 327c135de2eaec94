#include "app/kit/art/ArtPainter.h"

#include <QPaintDevice>
#include <QRect>

namespace lumora::app::art {
namespace {

// The smallest rectangle holding every pixel that is not fully transparent.
QRect coveredArea(const QImage& image) {
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace

void StillParts::beginScene(const QString& scene) {
    if (scene == scene_) return;
    scene_ = scene;
    parts_.clear();
}

StillParts::Part ArtPainter::record(const std::function<void(QPainter&)>& part) const {
    const QPaintDevice* device = painter_.device();
    QImage image(device->width(), device->height(), QImage::Format_ARGB32_Premultiplied);
    // The same pixel ratio, as parts that draw at device resolution (blurs, symbols) read it.
    image.setDevicePixelRatio(device->devicePixelRatioF());
    image.fill(Qt::transparent);
    {
        QPainter inner(&image);
        inner.setRenderHints(painter_.renderHints());
        inner.setWorldTransform(painter_.worldTransform());
        part(inner);
    }
    const QRect area = coveredArea(image);
    if (area.isEmpty()) return {};
    QImage covered = image.copy(area);
    covered.setDevicePixelRatio(1);
    return {covered, area.topLeft()};
}

void ArtPainter::copy(const StillParts::Part& part) {
    if (part.image.isNull()) return;
    const double ratio = painter_.device()->devicePixelRatioF();
    painter_.save();
    painter_.resetTransform();
    painter_.drawImage(QRectF(QPointF(part.offset) / ratio, QSizeF(part.image.size()) / ratio),
                       part.image);
    painter_.restore();
}

void ArtPainter::moving(const std::function<void(QPainter&)>& part) {
    if (parts_ == Parts::stillOnly) return;
    painter_.save();
    part(painter_);
    painter_.restore();
}

void ArtPainter::part(bool moves, const std::function<void(QPainter&)>& part) {
    if (moves) {
        moving(part);
    } else {
        still(part);
    }
}

void ArtPainter::still(const std::function<void(QPainter&)>& part) {
    if (!cache_) {
        painter_.save();
        part(painter_);
        painter_.restore();
        return;
    }
    const std::size_t index = next_++;
    if (index >= cache_->parts_.size()) {
        cache_->parts_.resize(index + 1);
        cache_->parts_[index] = record(part);
    }
    copy(cache_->parts_[index]);
}

}  // namespace lumora::app::art
