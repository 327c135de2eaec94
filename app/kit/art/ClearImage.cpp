/*
 * Makes the blank canvas: 10.5 points at ratio 1.5 are 15.75 pixels, rounded up to 16.
 */
#include "app/kit/art/ClearImage.h"

#include <cmath>

namespace lumora::app {

QImage clearImage(QSizeF size, double ratio) {
    const QSize pixels(static_cast<int>(std::ceil(size.width() * ratio)),
                       static_cast<int>(std::ceil(size.height() * ratio)));
    if (pixels.isEmpty()) return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage has uninitialised pixels, so it is cleared before use.
    image.fill(Qt::transparent);
    return image;
}

}  // namespace lumora::app
