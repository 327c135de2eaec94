#include "app/kit/water/LiquidMask.h"
#include "app/kit/water/SeenMotion.h"
#include "app/kit/water/WaterPicture.h"

#include <gtest/gtest.h>
#include <cmath>

namespace lumora::app {
namespace {

TEST(WaterPicture, MurkDeepensTheBodyAndBrightensTheSurface) {
    struct Case {
        double murk;
        water::Shades shades;
    };
    const Case cases[] = {
        {0, {0.03, 0.006, 0.24}},
        {1, {0.24, 0.08, 0.6}},
        {0.5, {0.135, 0.043, 0.42}},
    };
    for (const Case& c : cases) {
        const water::Shades s = water::shades(c.murk);
        EXPECT_DOUBLE_EQ(s.bodyTop, c.shades.bodyTop) << c.murk;
        EXPECT_DOUBLE_EQ(s.bodyBottom, c.shades.bodyBottom) << c.murk;
        EXPECT_DOUBLE_EQ(s.line, c.shades.line) << c.murk;
    }
}

TEST(WaterPicture, TheGradientRunsAlongGravityAcrossTheWholeCanvas) {
    struct Case {
        fluid::Vec2 gravity;
        QPointF start, end;
    };
    const QSizeF canvas(200, 600);
    const double diagonal = (200 + 600) * 0.5 * std::sqrt(0.5);
    const Case cases[] = {
        {{0, 1}, {100, 0}, {100, 600}},
        {{0, 2}, {100, 0}, {100, 600}},  // only the direction counts
        {{-1, 0}, {200, 300}, {0, 300}},
        {{1, 1},
         {100 - diagonal * std::sqrt(0.5), 300 - diagonal * std::sqrt(0.5)},
         {100 + diagonal * std::sqrt(0.5), 300 + diagonal * std::sqrt(0.5)}},
        // Weaker than 0.05: divided by 0.05, so the axis shrinks instead of blowing up.
        {{0, 0.01f}, {100, 288}, {100, 312}},
        {{0, 0}, {100, 300}, {100, 300}},
    };
    for (const Case& c : cases) {
        const water::GradientAxis axis = water::gradientAxis(canvas, c.gravity);
        EXPECT_NEAR(axis.start.x(), c.start.x(), 1e-4) << c.gravity.x << "," << c.gravity.y;
        EXPECT_NEAR(axis.start.y(), c.start.y(), 1e-4) << c.gravity.x << "," << c.gravity.y;
        EXPECT_NEAR(axis.end.x(), c.end.x(), 1e-4) << c.gravity.x << "," << c.gravity.y;
        EXPECT_NEAR(axis.end.y(), c.end.y(), 1e-4) << c.gravity.x << "," << c.gravity.y;
    }
}

TEST(WaterPicture, ParticlesBubblesAndPopsHaveTheirSizes) {
    EXPECT_DOUBLE_EQ(*water::particleRadius(10, 1), 9.5);
    EXPECT_DOUBLE_EQ(*water::particleRadius(10, 0.25), 4.75);
    EXPECT_FALSE(water::particleRadius(10, 0.002));  // 0.42 points: a fading particle vanishes
    EXPECT_DOUBLE_EQ(water::mergeBlur(10), 6.65);

    EXPECT_FALSE(water::bubbleMark({{50, 50}, 3, 0, 0.01f, std::nullopt}));
    const auto small = water::bubbleMark({{50, 50}, 2, 0, 0, std::nullopt});
    ASSERT_TRUE(small);
    EXPECT_FALSE(small->highlight);
    EXPECT_EQ(small->fillOpacity, 0.08);
    EXPECT_EQ(small->strokeOpacity, 0.45);
    EXPECT_EQ(small->strokeWidth, 0.8);
    const auto large = water::bubbleMark({{50, 50}, 4, 0, -0.2f, std::nullopt});
    ASSERT_TRUE(large && large->highlight);
    EXPECT_EQ(*large->highlight, QRectF(50 - 1.8, 50 - 2.2, 1.8, 1.8));
    EXPECT_EQ(large->highlightOpacity, 0.45);

    struct Case {
        float age;
        double radius, opacity;
    };
    const Case rings[] = {{0, 4, 0.45}, {0.175f, 7.2, 0.225}, {0.35f, 10.4, 0}};
    for (const Case& c : rings) {
        const water::PopRing ring = water::popRing({{20, 30}, 4, c.age});
        EXPECT_NEAR(ring.radius, c.radius, 1e-5) << c.age;
        EXPECT_NEAR(ring.opacity, c.opacity, 1e-6) << c.age;
        EXPECT_EQ(ring.centre, QPointF(20, 30));
        EXPECT_EQ(ring.strokeWidth, 0.8);
    }
}

// A sheet of water below `level`: rows of discs about a spacing apart, the outer ones 3 points
// from the walls and the floor, as the solver holds them.
void fillSheet(LiquidMask& mask, QSize size, double level) {
    mask.begin(size, water::mergeBlur(10));
    const double across = (size.width() - 6) / 10;
    for (double y = size.height() - 3; y > level; y -= 8.3) {
        for (int k = 0; k <= 10; ++k) mask.addDisc(3 + k * across, y, 9.5);
    }
    mask.finish();
}

TEST(LiquidMask, MergesNeighboursIntoOneBodyAndRoundsOffALoneDrop) {
    LiquidMask mask;
    mask.begin({120, 60}, water::mergeBlur(10));
    mask.addDisc(20, 30, 9.5);  // two discs with a 3-point gap between them
    mask.addDisc(42, 30, 9.5);
    mask.addDisc(95, 30, 9.5);  // alone
    mask.finish();
    EXPECT_EQ(mask.at(31, 30), 1);  // the gap is bridged
    EXPECT_EQ(mask.at(20, 30), 1);
    EXPECT_EQ(mask.at(95, 30), 1);
    EXPECT_EQ(mask.at(95, 2), 0);
    EXPECT_EQ(mask.at(70, 30), 0);
    // A lone disc shrinks under the cut but stays round.
    const auto edge = [&](int dx, int dy) {
        int r = 0;
        while (mask.at(95 + dx * r, 30 + dy * r) > 0.5f) ++r;
        return r;
    };
    EXPECT_LT(edge(1, 0), 10);
    EXPECT_GT(edge(1, 0), 4);
    EXPECT_EQ(edge(1, 0), edge(0, 1));
    EXPECT_EQ(edge(-1, 0), edge(0, -1));
}

TEST(LiquidMask, ASheetStaysSolidToTheCanvasEdgesAndTheSurfaceSitsAboveTheTopRow) {
    LiquidMask mask;
    fillSheet(mask, {100, 200}, 120);
    // No seam along the floor or the walls (only the corners round off a little).
    for (int x : {10, 50, 89}) EXPECT_EQ(mask.at(x, 199), 1) << x;
    for (int y : {130, 170, 189}) {
        EXPECT_EQ(mask.at(0, y), 1) << y;
        EXPECT_EQ(mask.at(99, y), 1) << y;
    }
    int surface = 0;
    while (mask.at(50, surface) < 0.5f) ++surface;
    // The top row's centres lie near 121: the surface is the discs' reach, less a little.
    EXPECT_GT(surface, 108);
    EXPECT_LT(surface, 118);
    EXPECT_EQ(mask.at(50, 100), 0);
    EXPECT_FLOAT_EQ(mask.sample(50.5, 150.5), 1);
    EXPECT_EQ(mask.sample(-3, 150), 0);
}

// A sheet of water whose surface lies near `top`; every disc moves with it.
void sheetAt(LiquidMask& mask, QSize size, double top) {
    mask.begin(size, water::mergeBlur(10));
    const double across = (size.width() - 6) / 10;
    for (double y = top; y < size.height() + 10; y += 8.3) {
        for (int k = 0; k <= 10; ++k) mask.addDisc(3 + k * across, y, 9.5);
    }
    mask.finish();
}

// Compared with the last frame, water counts as moving only when its surface or a badge moves a
// device pixel or more a frame; compared with the last change, a quarter of a pixel adds up.
TEST(SeenMotion, AgainstTheLastFrameOnlyAPixelAFrameCounts) {
    struct Case {
        const char* what;
        double surfaceStep, badgeStep;  // points a frame
        double ratio;                   // device pixels a point
        bool moving;
    };
    const Case cases[] = {
        {"surface, 0.4 pixels a frame", 0.4, 0, 1, false},
        {"surface, 1.2 pixels a frame", 1.2, 0, 1, true},
        {"surface, 0.3 points at 2x", 0.3, 0, 2, false},
        {"surface, 0.6 points at 2x", 0.6, 0, 2, true},
        {"badge, 0.8 pixels a frame", 0, 0.8, 1, false},
        {"badge, 1.1 pixels a frame", 0, 1.1, 1, true},
    };
    const QSize size(100, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        water::SeenMotion framed(water::SeenMotion::settleStep,
                                 water::SeenMotion::Against::lastFrame);
        water::SeenMotion seen;
        LiquidMask mask;
        bool moved = false;
        bool seenMoving = false;
        for (int frame = 0; frame < 6; ++frame) {
            sheetAt(mask, size, 120 - frame * c.surfaceStep);
            const std::vector<water::SeenPose> poses{{QSizeF(frame * c.badgeStep, 0), 0, 40}};
            const bool framedChange = framed.changed(mask, poses, 0, c.ratio);
            const bool seenChange = seen.changed(mask, poses, 0, c.ratio);
            if (frame == 0) continue;  // the first picture always counts
            moved = moved || framedChange;
            seenMoving = seenMoving || seenChange;
        }
        EXPECT_EQ(moved, c.moving);
        EXPECT_TRUE(seenMoving) << "a drift of a quarter pixel shows in the end";
    }
}

TEST(LiquidMask, ThePictureIsTheGradientUnderABrighterSurfaceLine) {
    LiquidMask mask;
    const QSize size(100, 200);
    fillSheet(mask, size, 120);
    const QColor accent(91, 214, 232);
    const water::Shades shades = water::shades(0);
    const auto axis = water::gradientAxis(QSizeF(size), {0, 1});
    const QImage picture = liquidPicture(mask, accent, shades, axis);
    ASSERT_EQ(picture.size(), size);
    int surface = 0;
    while (qAlpha(picture.pixel(50, surface)) == 0) ++surface;
    // Just inside the surface: the line (0.24) over the body; deep down: the body alone.
    int brightest = surface;
    for (int y = surface; y < surface + 4; ++y) {
        if (qAlpha(picture.pixel(50, y)) > qAlpha(picture.pixel(50, brightest))) brightest = y;
    }
    const double lineAlpha = qAlpha(picture.pixel(50, brightest)) / 255.0;
    // The cut's one-pixel ramp takes a little off the 0.24 of a band 1.6 points wide.
    EXPECT_GT(lineAlpha, 0.8 * 0.24);
    EXPECT_LT(lineAlpha, 0.24 + 0.03);
    EXPECT_LT(qAlpha(picture.pixel(50, surface + 5)), 0.04 * 255);
    const double deep = qAlpha(picture.pixel(50, 180)) / 255.0;
    const double expected = shades.bodyTop + (shades.bodyBottom - shades.bodyTop) * 180.5 / 200;
    EXPECT_NEAR(deep, expected, 1.0 / 255);
    EXPECT_EQ(qAlpha(picture.pixel(50, 60)), 0);
    // The tint is the accent, premultiplied.
    const QColor line = QColor::fromRgba(picture.pixel(50, brightest));
    EXPECT_NEAR(line.red(), 91 * lineAlpha, 1.5);
    EXPECT_NEAR(line.green(), 214 * lineAlpha, 1.5);
    // With gravity turned upside down the bright band moves to the water's lower edge.
    const QImage flipped =
        liquidPicture(mask, accent, shades, water::gradientAxis(QSizeF(size), {0, -1}));
    EXPECT_LT(qAlpha(flipped.pixel(50, brightest)), 0.04 * 255);
}

}  // namespace
}  // namespace lumora::app
