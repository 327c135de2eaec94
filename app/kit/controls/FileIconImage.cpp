/*
 * Draws a path's icon in a Qt Quick item with its colours drained towards grey. Setting a path
 * asks the icon ticket, whose answer comes at once or later through the callback; either way
 * refresh() derives picture_ from icon_. paint() just draws picture_, so the pixel work stays off
 * the render thread.
 */
#include "app/kit/controls/FileIconImage.h"

#include <QPainter>

#include <algorithm>

namespace lumora::app {

QImage withSaturation(const QImage& image, double saturation) {
    // Premultiplied values take the same blend: grey and colour share the pixel's alpha.
    QImage out = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (saturation == 1) return out;
    const double keep = std::clamp(saturation, 0.0, 1.0);
    for (int y = 0; y < out.height(); ++y) {
        // scanLine() on the non-const copy detaches it first, so the caller's image keeps its
        // pixels even when the format needed no conversion.
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            const double grey = 0.2126 * qRed(p) + 0.7152 * qGreen(p) + 0.0722 * qBlue(p);
            const auto move = [&](int c) {
                // Adding 0.5 before the cast rounds, and the cap at alpha keeps the pixel valid as
                // premultiplied. Opaque pure red at 0.5 has a grey of 54.2, so red becomes 155 and
                // green 27.
                return std::clamp(static_cast<int>(grey + keep * (c - grey) + 0.5), 0, qAlpha(p));
            };
            line[x] = qRgba(move(qRed(p)), move(qGreen(p)), move(qBlue(p)), qAlpha(p));
        }
    }
    return out;
}

FileIconImage::FileIconImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
}

void FileIconImage::setPath(const QString& path) {
    if (path == path_) return;
    path_ = path;
    icon_ = QImage();
    if (!path_.isEmpty())
        icon_ = ticket_
                    .ask(path_,
                         [this, asked = path_](const QImage& icon) {
                             if (asked != path_) return;  // the item shows another path now
                             icon_ = icon;
                             refresh();
                         })
                    .value_or(QImage());
    refresh();
}

void FileIconImage::setSaturation(qreal saturation) {
    if (saturation == saturation_) return;
    saturation_ = saturation;
    refresh();
}

void FileIconImage::refresh() {
    // Here on the GUI thread; painting may run on the render thread.
    picture_ = icon_.isNull() ? QImage() : withSaturation(icon_, saturation_);
    update();
    emit changed();
}

void FileIconImage::paint(QPainter* painter) {
    if (picture_.isNull()) return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), picture_);
}

}  // namespace lumora::app
