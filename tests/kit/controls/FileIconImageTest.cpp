// A file icon painted with a saturation: each colour keeps that share of its distance from its
// own grey, so 1 leaves the icon as it is, 0 makes it grey, and transparency is kept.
#include "app/kit/controls/FileIconImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace lumora::app {
namespace {

int spread(QRgb p) {
    return std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)});
}

TEST(FileIconImage, SaturationKeepsItsShareOfEachColoursDistanceFromGrey) {
    struct Case {
        const char* name;
        QColor colour;
        double saturation;
        double spreadShare;  // of the colour's own spread
    };
    const Case cases[] = {
        {"red as it is", QColor(230, 40, 40), 1.0, 1.0},
        {"red greyed to a fifth", QColor(230, 40, 40), 0.2, 0.2},
        {"blue all grey", QColor(40, 90, 230), 0.0, 0.0},
        {"half-transparent green at a fifth", QColor(40, 200, 60, 128), 0.2, 0.2},
        {"grey stays grey", QColor(120, 120, 120), 0.2, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(c.colour);
        const QImage out = withSaturation(image, c.saturation);
        ASSERT_EQ(out.size(), image.size());
        const QRgb before = image.convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(1, 1);
        const QRgb after = out.pixel(1, 1);
        EXPECT_EQ(qAlpha(after), qAlpha(before));
        EXPECT_NEAR(spread(after), c.spreadShare * spread(before), 1.5);
        // The grey the colours move to is the colour's luminance, which stays.
        const auto luminance = [](QRgb p) {
            return 0.2126 * qRed(p) + 0.7152 * qGreen(p) + 0.0722 * qBlue(p);
        };
        EXPECT_NEAR(luminance(after), luminance(before), 1.0);
    }
}

}  // namespace
}  // namespace lumora::app
