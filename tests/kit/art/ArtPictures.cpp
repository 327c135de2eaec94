/*
 * Renders section art off screen, reads pixels back in design coordinates and lays pictures out in
 * a captioned strip. Tests sample an artImage picture through designPixel and compare the colour
 * with near, so one design point serves different picture sizes. saveStrip also turns a failed
 * write into a test failure.
 */
#include "kit/art/ArtPictures.h"

#include "app/kit/theme/Palette.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QPainter>
#include <cmath>
#include <cstdlib>

namespace lumora::app::testing {

QImage artImage(art::Kind kind, bool spinning, double t, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    art::paintSectionArt(painter, kind, spinning, t, side);
    return image;
}

QColor designPixel(const QImage& image, double x, double y) {
    // The width sets the scale for both axes. At two pixels per design unit, x = 10.4 becomes 20.8
    // and reads column 20.
    const double scale = image.width() / art::designBox;
    return image.pixelColor(static_cast<int>(std::floor(x * scale)),
                            static_cast<int>(std::floor(y * scale)));
}

bool near(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance &&
           std::abs(a.alpha() - b.alpha()) <= tolerance;
}

QImage saveStrip(const QString& name, const std::vector<Frame>& frames) {
    int width = 0;
    int height = 0;
    for (const Frame& frame : frames) {
        width += frame.image.width() + 16;
        height = std::max(height, frame.image.height());
    }
    // 16 pixels follow each frame and 16 more precede the first: two frames 200 wide give 448.
    QImage strip(width + 16, height + 44, QImage::Format_ARGB32_Premultiplied);
    strip.fill(colors::base());
    QPainter painter(&strip);
    painter.setPen(colors::text(0.64));
    int x = 16;
    for (const Frame& frame : frames) {
        painter.drawImage(x, 12, frame.image);
        painter.drawText(QRect(x, height + 16, frame.image.width(), 22), Qt::AlignCenter,
                         frame.caption);
        x += frame.image.width() + 16;
    }
    painter.end();
    // QImage::save does not create missing folders.
    QDir().mkpath(LUMORA_SCREENS_DIR);
    EXPECT_TRUE(strip.save(QStringLiteral(LUMORA_SCREENS_DIR "/%1.png").arg(name)));
    return strip;
}

}  // namespace lumora::app::testing
