// The progress ring's kept glow: at every trim it looks like the stroke blurred afresh (short
// arcs, arcs past half, nearly closed and whole), and an arc growing from frame to frame blurs
// nothing once the ring's look is kept, in the ring item as it paints too; the ring's first
// paint blurs only its stub on the painting thread, the kept pictures are made on another.
#include "app/kit/controls/Blur.h"
#include "app/kit/controls/RingGlow.h"
#include "app/kit/controls/RingStroke.h"

#include "support/WindowSettling.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <QPainterPathStroker>
#include <algorithm>
#include <cstdlib>

namespace lumora::app {
namespace {

// The progress screen's arc: a 240-point ring, its stroke 20 points in, round caps.
const QRectF item(0, 0, 280, 280);
const QRectF box = item.adjusted(20, 20, -20, -20);
const QColor glowColor(255, 180, 94, 153);
constexpr double glowRadius = 6;

QPen arcPen() {
    return QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
}

QImage blank() {
    QImage image(item.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage freshGlow(double trim) {
    QImage image = blank();
    QPainter painter(&image);
    paintSoftShape(&painter, QPainterPathStroker(arcPen()).createStroke(ringOutline(box, trim)),
                   glowColor, glowRadius, {0, 0});
    return image;
}

// Pictures made at once, on the asking thread.
RingGlowPictures::Run atOnce() {
    return [](std::function<void()> making) { making(); };
}

QImage keptGlow(RingGlow& glow, double trim) {
    QImage image = blank();
    QPainter painter(&image);
    glow.paint(&painter, box, trim, arcPen(), glowColor, glowRadius);
    return image;
}

int largestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            largest = std::max({largest, std::abs(qAlpha(ra[x]) - qAlpha(rb[x])),
                                std::abs(qRed(ra[x]) - qRed(rb[x])),
                                std::abs(qGreen(ra[x]) - qGreen(rb[x])),
                                std::abs(qBlue(ra[x]) - qBlue(rb[x]))});
        }
    }
    return largest;
}

TEST(RingGlow, LooksLikeTheArcBlurredAfreshAtEveryTrim) {
    RingGlowPictures pictures(atOnce());
    RingGlow glow({}, pictures);
    for (double trim : {0.02, 0.1, 0.25, 0.5, 0.618, 0.83, 0.9, 0.98, 1.0}) {
        EXPECT_LE(largestDifference(keptGlow(glow, trim), freshGlow(trim)), 4) << trim;
    }
}

TEST(RingGlow, AGrowingArcBlursNothingOnceKept) {
    RingGlowPictures pictures(atOnce());
    RingGlow glow({}, pictures);
    keptGlow(glow, 0.3);
    const std::uint64_t blurred = blursRun();
    for (double trim = 0.3; trim < 0.9; trim += 0.013) keptGlow(glow, trim);
    EXPECT_EQ(blursRun(), blurred);
}

// The progress screen's ring in `color`, painted on its own.
class Ring {
  public:
    explicit Ring(const QColor& color) {
        ring_.setSize(item.size());
        ring_.setInset(20);
        ring_.setLineWidth(4);
        ring_.setRoundCaps(true);
        ring_.setGlowColor(color);
        ring_.setGlowRadius(glowRadius);
    }
    QImage paintAt(double trim) {
        ring_.setTrimEnd(trim);
        QImage image = blank();
        QPainter painter(&image);
        ring_.paint(&painter);
        return image;
    }
    // The glow beside the stroke, outside the ring, at three o'clock.
    bool glowsAtHalf() { return qAlpha(paintAt(0.5).pixel(265, 140)) > 0; }

  private:
    RingStroke ring_;
};

TEST(RingStroke, PaintsAGrowingGlowingArcWithoutBlurringAgain) {
    Ring ring(glowColor);
    ASSERT_TRUE(testing::waitUntil([&] { return ring.glowsAtHalf(); }));
    const std::uint64_t blurred = blursRun();
    for (double trim = 0.31; trim < 0.9; trim += 0.017) ring.paintAt(trim);
    EXPECT_EQ(blursRun(), blurred);
    EXPECT_TRUE(ring.glowsAtHalf());
}

// A progress screen comes up with a stub of an arc: the ring's first paint blurs that stub alone
// on the thread that paints, and the arc shows its glow from the pictures made on another.
TEST(RingStroke, ItsFirstPaintBlursOnlyItsStubOnThePaintingThread) {
    Ring ring(QColor(120, 200, 255, 150));  // a look no other test paints
    const std::uint64_t blurred = blursRun();
    ring.paintAt(0.005);
    EXPECT_EQ(blursRun(), blurred + 1);
    EXPECT_TRUE(testing::waitUntil([&] { return ring.glowsAtHalf(); }));
    EXPECT_EQ(blursRun(), blurred + 1);
}

}  // namespace
}  // namespace lumora::app
