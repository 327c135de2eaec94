/*
 * Makes soft shapes and shadows on the CPU. paintSoftShape has softShapePicture fill the shape
 * into an image with spare room around it, boxBlurred runs repeated box passes over that image,
 * and the result is drawn back where the shape stood. The room from blurRoom is used both to make
 * the picture and to place it, so the two must agree.
 */
#include "app/kit/controls/Blur.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace lumora::app {
namespace {

// One box pass along rows (or columns) of 32-bit pixels, all four channels.
void boxPass(std::vector<QRgb>& pixels, int width, int height, int radius, bool horizontal) {
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    std::vector<QRgb> line(static_cast<std::size_t>(length));
    const int window = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> QRgb& {
            const int x = horizontal ? i : l;
            const int y = horizontal ? l : i;
            return pixels[static_cast<std::size_t>(y * width + x)];
        };
        // Running totals of the window, so the cost per pixel does not grow with the radius.
        long sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            // Pixels beyond the ends count as clear, yet the sum is still divided by the full
            // window, so edges fade: with radius 1 and a solid line, the first alpha is 510 / 3 =
            // 170.
            if (i < 0 || i >= length) return;
            const QRgb p = at(i);
            sum[0] += sign * qAlpha(p);
            sum[1] += sign * qRed(p);
            sum[2] += sign * qGreen(p);
            sum[3] += sign * qBlue(p);
        };
        for (int i = -radius; i <= radius; ++i) add(i, 1);
        for (int i = 0; i < length; ++i) {
            line[static_cast<std::size_t>(i)] =
                qRgba(static_cast<int>(sum[1] / window), static_cast<int>(sum[2] / window),
                      static_cast<int>(sum[3] / window), static_cast<int>(sum[0] / window));
            // Moves the window one step: the pixel leaving on the left goes out, the one entering
            // on the right comes in.
            add(i - radius, -1);
            add(i + radius + 1, 1);
        }
        // Written back only once the line is done, because the sums still subtract original pixels
        // behind the current one.
        for (int i = 0; i < length; ++i) at(i) = line[static_cast<std::size_t>(i)];
    }
}

// Counted per thread, so blursRun reports only the blurs of the calling thread.
thread_local std::uint64_t blurs = 0;

}  // namespace

std::uint64_t blursRun() {
    return blurs;
}

QImage boxBlurred(const QImage& image, int radius) {
    // Premultiplied, so that averaging weighs colour by alpha and clear pixels do not tint the
    // edges.
    QImage source = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (radius <= 0) return source;
    ++blurs;
    const int w = source.width();
    const int h = source.height();
    std::vector<QRgb> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        std::copy(row, row + w, pixels.begin() + static_cast<std::ptrdiff_t>(y) * w);
    }
    // Three passes of a box a third of the radius wide approximate a Gaussian of that radius.
    const int box = std::max(1, static_cast<int>(std::lround(radius / 1.7)));
    // A radius of 10 gives a box of 6, a window of 13 pixels, and the three passes together spread
    // colour by up to 18.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(pixels, w, h, box, true);
        boxPass(pixels, w, h, box, false);
    }
    QImage result(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        std::copy(pixels.begin() + static_cast<std::ptrdiff_t>(y) * w,
                  pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * w, row);
    }
    return result;
}

QPainterPath roundedShape(const QRectF& rect, qreal radius) {
    // A negative radius asks for fully round ends, and larger ones are capped there: a 100 by 40
    // rectangle gets 20 for -1 and for 50 alike.
    const qreal half = std::min(rect.width(), rect.height()) / 2;
    const qreal r = radius < 0 ? half : std::min(radius, half);
    QPainterPath path;
    path.addRoundedRect(rect, r, r);
    return path;
}

int blurRoom(double radius) {
    // Radius 10 leaves 22 pixels on each side, more than the 18 the passes can reach, so the blur
    // is not cut off.
    return static_cast<int>(std::ceil(radius * 2 + 2));
}

QImage softShapePicture(const QPainterPath& shape, const QColor& color, double radius) {
    const double room = blurRoom(radius);
    const QRectF area = shape.boundingRect().adjusted(-room, -room, room, room);
    QImage image(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is read for blurring.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-area.topLeft());
        p.fillPath(shape, color);
    }
    // A radius below 0.5 rounds to 0, and boxBlurred then returns the sharp shape.
    return boxBlurred(image, static_cast<int>(std::lround(radius)));
}

void paintSoftShape(QPainter* painter, const QPainterPath& shape, const QColor& color,
                    double radius, QPointF offset) {
    // Nothing would show, so the image and the blur are skipped.
    if (color.alpha() == 0 || shape.isEmpty()) return;
    const double room = blurRoom(radius);
    painter->drawImage(shape.boundingRect().topLeft() - QPointF(room, room) + offset,
                       softShapePicture(shape, color, radius));
}

}  // namespace lumora::app
