/*
 * Paints a frame from parts drawn once and parts drawn anew. Still parts, sprite shapes and clip
 * masks are found in the cache by running counters, so a scene has to make its calls in the same
 * order in every frame. A fresh ArtPainter starts the counters at zero, and the painter of a
 * layer's content counts on with the outer one's. Still parts are copied back unmoved as device
 * pixels, while sprites and masks also remember the device transform they were drawn with and are
 * redrawn when it changes.
 */
#include "app/kit/art/ArtPainter.h"

#include "app/kit/art/ArtPainting.h"
#include "app/kit/art/PaintBands.h"

#include <QPaintDevice>
#include <QRect>
#include <algorithm>

namespace lumora::app::art {
namespace {

// The smallest rectangle holding every pixel that is not fully transparent.
QRect coveredArea(const QImage& image) {
    // The limits start inside out, so the first covered pixel sets all four; with none, right
    // stays at -1 and the result is an empty rectangle.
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
    // Still parts carry no transform to compare, so the scene string has to differ whenever their
    // pixels would, for example after a change of device size.
    if (scene == scene_) return;
    scene_ = scene;
    parts_.clear();
    images_.clear();
}

StillParts::Part ArtPainter::record(const std::function<void(QPainter&)>& part) const {
    const QPaintDevice* device = painter_.device();
    QImage image(device->width(), device->height(), QImage::Format_ARGB32_Premultiplied);
    // The same pixel ratio, as parts that draw at device resolution (blurs, symbols) read it.
    image.setDevicePixelRatio(device->devicePixelRatioF());
    image.fill(Qt::transparent);
    {
        // The block ends this painter before the pixels are read below.
        QPainter inner(&image);
        inner.setRenderHints(painter_.renderHints());
        // The world transform leaves out the pixel ratio, which the inner painter applies itself
        // because the image has the same ratio.
        inner.setWorldTransform(painter_.worldTransform());
        part(inner);
    }
    const QRect area = coveredArea(image);
    // A part that covers nothing still fills its place in the order, with a null image that copy()
    // skips.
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
    // resetTransform() leaves the device's pixel ratio in force, so the target is in logical
    // units: an offset of 30 pixels at ratio 2 becomes 15.
    const QRectF target(QPointF(part.offset) / ratio, QSizeF(part.image.size()) / ratio);
    paintInBands(painter_, target, [&] { painter_.drawImage(target, part.image); });
    painter_.restore();
}

void ArtPainter::moving(const std::function<void(QPainter&)>& part) {
    if (parts_ == Parts::stillOnly) return;
    painter_.save();
    part(painter_);
    painter_.restore();
}

void ArtPainter::part(bool moves, const std::function<void(QPainter&)>& part) {
    // The choice decides whether this part takes a place among the still ones, so with a cache
    // `moves` has to keep its value within a scene.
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
    const std::size_t index = order_->parts++;
    if (index >= cache_->parts_.size()) {
        cache_->parts_.resize(index + 1);
        cache_->parts_[index] = record(part);
        ++cache_->drawings_;
    }
    copy(cache_->parts_[index]);
}

// The reference points into the cache's list or at uncached_, so it holds until the next call,
// which may grow the list or overwrite the image. For the same reason `draw` must not ask for an
// image itself.
const StillParts::Image& ArtPainter::image(const std::function<StillParts::Image()>& draw) {
    if (!cache_) return uncached_ = draw();
    const std::size_t index = order_->images++;
    if (index >= cache_->images_.size()) cache_->images_.resize(index + 1);
    StillParts::Image& kept = cache_->images_[index];
    // A null image is also what a place just added by the resize holds, so this covers the first
    // drawing as well.
    if (kept.image.isNull() || kept.device != painter_.deviceTransform()) {
        kept = draw();
        ++cache_->drawings_;
    }
    return kept;
}

void ArtPainter::sprite(const QRectF& bounds, const QTransform& motion,
                        const std::function<void(QPainter&)>& shape, double opacity) {
    if (parts_ == Parts::stillOnly) return;
    const StillParts::Image& drawn = image([&] {
        const QTransform device = painter_.deviceTransform();
        // Rounded outwards and given a clear pixel on each side: 10.3 to 20.6 becomes 9 to 22. The
        // clear rim is what lets place() smooth the edges without antialiasing.
        const QRect area = device.mapRect(bounds).toAlignedRect().adjusted(-1, -1, 1, 1);
        QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter inner(&image);
        inner.setRenderHints(painter_.renderHints());
        inner.setTransform(device * QTransform::fromTranslate(-area.x(), -area.y()));
        shape(inner);
        inner.end();
        return StillParts::Image{image, area.topLeft(), device};
    });
    // Drawn even while hidden: it keeps its place in the order, and showing it costs nothing new.
    if (opacity > 0) place(drawn, motion, opacity);
}

void ArtPainter::place(const StillParts::Image& drawn, const QTransform& motion, double opacity) {
    if (drawn.image.isNull()) return;
    // Image pixels to the device at rest, back to drawing units, moved, and to the device again.
    const QTransform placed = QTransform::fromTranslate(drawn.origin.x(), drawn.origin.y()) *
                              drawn.device.inverted() * motion * drawn.device;
    const double ratio = painter_.device()->devicePixelRatioF();
    painter_.save();
    // The painter multiplies by the pixel ratio after the world transform, so the device pixels
    // computed above are divided by it first.
    painter_.setWorldTransform(placed * QTransform::fromScale(1 / ratio, 1 / ratio));
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    // The image's rim is clear, so its edges need no antialiasing, which would make a turned
    // image's rows many spans each, too many to paint in bands.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setOpacity(painter_.opacity() * std::min(opacity, 1.0));
    paintInBands(painter_, QRectF(QPointF(0, 0), drawn.image.size()),
                 [&] { painter_.drawImage(QPointF(0, 0), drawn.image); });
    painter_.restore();
}

void ArtPainter::layer(const Layer& layer, const std::function<void(ArtPainter&)>& content,
                       const QTransform& motion) {
    if (parts_ == Parts::stillOnly || layer.opacity <= 0) return;
    const QRect area = layerArea(painter_, layer);
    if (area.isEmpty()) return;
    const QTransform toImage =
        painter_.deviceTransform() * QTransform::fromTranslate(-area.x(), -area.y());
    QImage picture(area.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter inner(&picture);
    inner.setRenderHints(painter_.renderHints());
    inner.setTransform(toImage);
    {
        // The content's painter shares this one's cache and counters, so sprites inside the layer
        // take the next places in the same order.
        ArtPainter art(inner, *this);
        content(art);
    }
    if (layer.clip) {
        // Asked for after the content has run, so the mask's place follows those of the content's
        // sprites.
        const StillParts::Image& mask = image([&] {
            return StillParts::Image{layerMask(area, toImage, *layer.clip), area.topLeft(),
                                     painter_.deviceTransform()};
        });
        inner.resetTransform();
        // Keeps the picture in proportion to the mask's alpha: full inside the clip, partial along
        // its edge, nothing outside.
        inner.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        paintInBands(inner, QRectF(QPointF(0, 0), mask.image.size()),
                     [&] { inner.drawImage(0, 0, mask.image); });
    }
    inner.end();
    // Without motion the picture goes back onto the pixels it was composed for; otherwise place()
    // resamples it at its moved position.
    if (motion.isIdentity()) return compositeLayer(painter_, area, layer.opacity, picture);
    place({picture, area.topLeft(), painter_.deviceTransform()}, motion, layer.opacity);
}

}  // namespace lumora::app::art
