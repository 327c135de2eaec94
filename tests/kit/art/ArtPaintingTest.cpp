#include "app/kit/art/ArtPainting.h"

#include "kit/art/ArtPictures.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace lumora::app::art {
namespace {

using testing::near;

TEST(ArtMotion, FunctionsOfTheArtTime) {
    struct Case {
        double x, fract, pmod3;
    };
    for (const Case& c : {Case{2.25, 0.25, 2.25}, Case{-0.25, -0.25, 2.75}, Case{7.5, 0.5, 1.5},
                          Case{-6, 0, 0}, Case{0, 0, 0}}) {
        EXPECT_NEAR(fract(c.x), c.fract, 1e-12) << c.x;
        EXPECT_NEAR(pmod(c.x, 3), c.pmod3, 1e-12) << c.x;
    }
    // A remainder a hair below zero must not round up to the period itself.
    EXPECT_LT(pmod(-1e-18, 2.6), 2.6);
    EXPECT_EQ(clamp01(-0.2), 0);
    EXPECT_EQ(clamp01(0.4), 0.4);
    EXPECT_EQ(clamp01(1.7), 1);
    EXPECT_EQ(easeOutCubic(0), 0);
    EXPECT_DOUBLE_EQ(easeOutCubic(0.5), 0.875);
    EXPECT_EQ(easeOutCubic(1), 1);
    EXPECT_NEAR(sineMotion(5, 4, 1, 0), 5, 1e-12);  // a quarter period ahead: the crest
}

TEST(ArtGeometry, ArcsRunClockwiseOnScreenFromTheirStartAngle) {
    const QPointF centre(120, 136);
    const double start = 212 * std::numbers::pi / 180;
    const double end = 262 * std::numbers::pi / 180;
    const QPainterPath glint = arc(centre, 46, start, end);
    const QPointF first = glint.pointAtPercent(0);
    const QPointF middle = glint.pointAtPercent(0.5);
    const QPointF last = glint.pointAtPercent(1);
    const QPointF wanted = onCircle(centre, 46, start);
    EXPECT_NEAR(first.x(), wanted.x(), 0.01);
    EXPECT_NEAR(first.y(), wanted.y(), 0.01);
    EXPECT_NEAR(last.x(), onCircle(centre, 46, end).x(), 0.05);
    EXPECT_NEAR(last.y(), onCircle(centre, 46, end).y(), 0.05);
    // The short way, through the upper left (237°), not round the other side.
    EXPECT_NEAR(middle.x(), onCircle(centre, 46, 237 * std::numbers::pi / 180).x(), 0.5);
    EXPECT_LT(middle.y(), centre.y() - 30);
}

TEST(ArtGeometry, DashesAreCountedInDrawingUnits) {
    const QPen pen = dashed(stroke(Qt::white, 2), 6, 6, 12);
    EXPECT_EQ(pen.dashPattern(), (QList<qreal>{3, 3}));  // Qt counts pen widths
    EXPECT_DOUBLE_EQ(pen.dashOffset(), 6);
    EXPECT_EQ(pen.capStyle(), Qt::FlatCap);
    EXPECT_EQ(pen.joinStyle(), Qt::MiterJoin);
    EXPECT_EQ(pen.miterLimit(), 10);
}

TEST(ArtGeometry, AWaveIsWholeWavelengthsClosedAtItsBottom) {
    const QPainterPath wave = wavePath(40, 142, 10, 24, 8, 214);
    const QRectF bounds = wave.boundingRect();
    EXPECT_DOUBLE_EQ(bounds.left(), 40);
    EXPECT_DOUBLE_EQ(bounds.right(), 280);
    EXPECT_DOUBLE_EQ(bounds.bottom(), 214);
    EXPECT_NEAR(bounds.top(), 138, 0.01);  // a quadratic peaks half way to its control point
    EXPECT_TRUE(wave.contains(QPointF(100, 200)));
    EXPECT_FALSE(wave.contains(QPointF(52, 137.5)));  // above the first crest
    EXPECT_FALSE(wave.contains(QPointF(76, 145)));    // the first trough dips to 146
    EXPECT_TRUE(wave.contains(QPointF(76, 147)));
}

TEST(ArtGeometry, PolylinePrefixFollowsTheLength) {
    const std::vector<QPointF> line{{0, 0}, {10, 0}, {10, 30}};
    EXPECT_TRUE(polylinePrefix(line, 0).empty());
    EXPECT_TRUE(polylinePrefix(line, -0.1).empty());
    const auto quarter = polylinePrefix(line, 0.25);
    ASSERT_EQ(quarter.size(), 2u);
    EXPECT_EQ(quarter.back(), QPointF(10, 0));
    const auto half = polylinePrefix(line, 0.5);
    ASSERT_EQ(half.size(), 3u);
    EXPECT_EQ(half.back(), QPointF(10, 10));
    EXPECT_EQ(polylinePrefix(line, 1.5), line);
}

QImage canvas() {
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

TEST(ArtLayer, OpacityFadesTheLayerAsOneImage) {
    QImage image = canvas();
    QPainter painter(&image);
    paintLayer(painter, {0.5, std::nullopt}, [](QPainter& p) {
        p.fillRect(QRectF(0, 0, 20, 20), QColor(255, 0, 0));
        p.fillRect(QRectF(10, 0, 20, 20), QColor(0, 0, 255));
    });
    painter.end();
    // Where the squares overlap only the upper one shows, at half strength, as elsewhere.
    EXPECT_TRUE(near(image.pixelColor(15, 5), QColor(0, 0, 255, 128), 2));
    EXPECT_TRUE(near(image.pixelColor(5, 5), QColor(255, 0, 0, 128), 2));
}

TEST(ArtLayer, ClipEndsWithTheLayerAndNothingIsDrawnAtZeroOpacity) {
    QImage image = canvas();
    QPainter painter(&image);
    painter.scale(2, 2);  // the clip is given in the painter's own coordinates
    paintLayer(painter, {1, circle({10, 10}, 5)},
               [](QPainter& p) { p.fillRect(QRectF(0, 0, 20, 20), Qt::white); });
    painter.fillRect(QRectF(0, 18, 20, 2), Qt::red);  // after the layer: not clipped
    paintLayer(painter, {0, std::nullopt},
               [](QPainter& p) { p.fillRect(QRectF(0, 0, 20, 20), Qt::green); });
    paintLayer(painter, {-0.5, std::nullopt},
               [](QPainter& p) { p.fillRect(QRectF(0, 0, 20, 20), Qt::green); });
    painter.end();
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(2, 2).alpha(), 0);
    EXPECT_EQ(image.pixelColor(5, 38), QColor(Qt::red));
    // The clip's edge is antialiased: partly covered pixels on the circle.
    int partial = 0;
    for (int x = 0; x < 40; ++x) {
        const int alpha = image.pixelColor(x, 20).alpha();
        if (alpha > 0 && alpha < 255) ++partial;
    }
    EXPECT_GE(partial, 2);
}

}  // namespace
}  // namespace lumora::app::art
