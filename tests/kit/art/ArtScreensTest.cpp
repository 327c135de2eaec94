// Every art kind drawn at rest and busy at several instants, saved as a strip per kind, with the
// colours that show the drawing order, the clip and the scale checked at their design points.
#include "kit/art/ArtPictures.h"

#include <gtest/gtest.h>

namespace lumora::app {
namespace {

using testing::artImage;
using testing::Frame;

TEST(ArtScreens, EveryKindAtRestAndBusy) {
    for (art::Kind kind : art::allKinds) {
        std::vector<Frame> frames;
        for (bool spinning : {false, true}) {
            for (double t : {0.0, 0.5, 1.0, 10.0}) {
                frames.push_back({QStringLiteral("%1 t=%2").arg(spinning ? "busy" : "rest").arg(t),
                                  artImage(kind, spinning, t, 200)});
            }
        }
        const QString name = QString::fromLatin1(art::name(kind).data()).prepend("art-");
        testing::saveStrip(name, frames);
    }
}

}  // namespace
}  // namespace lumora::app

namespace lumora::app {
namespace {

using testing::designPixel;
using testing::near;

TEST(ArtScreens, TheDesignBoxScalesWithTheFrame) {
    // The same design points keep their colours at every size: lamp, panel, door seal.
    for (int side : {120, 240, 300}) {
        const QImage image = artImage(art::Kind::washer, false, 0, side);
        EXPECT_TRUE(near(designPixel(image, 70, 49), QColor(76, 205, 227))) << side;
        EXPECT_TRUE(near(designPixel(image, 110, 40), QColor(227, 233, 239))) << side;
        EXPECT_TRUE(near(designPixel(image, 120, 196), QColor(46, 54, 67))) << side;
        // Outside the body, beside it: nothing drawn.
        EXPECT_EQ(designPixel(image, 30, 150).alpha(), 0) << side;
    }
}

TEST(ArtScreens, TheWashersWaterNeverShowsOutsideTheGlass) {
    for (bool spinning : {false, true}) {
        for (double t : {0.0, 0.3, 0.77, 1.9, 4.1, 10.0}) {
            const QImage image = artImage(art::Kind::washer, spinning, t, 240);
            // The dark door seal round the glass, at its bottom, left and right.
            for (const QPointF point :
                 {QPointF(120, 196.5), QPointF(59.5, 150), QPointF(180.5, 150)}) {
                EXPECT_TRUE(near(designPixel(image, point.x(), point.y()), QColor(46, 54, 67)))
                    << spinning << " t=" << t << " at " << point.x() << "," << point.y();
            }
        }
    }
}

TEST(ArtScreens, TheDoneBadgeArrivesAndTheCheckIsDrawnOverIt) {
    const QImage start = artImage(art::Kind::done, false, 0, 240);
    EXPECT_EQ(designPixel(start, 120, 116).alpha(), 0);
    const QImage still = artImage(art::Kind::done, false, 10, 240);
    const QColor disc = designPixel(still, 120, 190);
    EXPECT_EQ(disc.alpha(), 255);
    EXPECT_GT(disc.blue(), disc.red());
    EXPECT_TRUE(near(designPixel(still, 108, 140), Qt::white));
    // The done scene has no busy variant.
    EXPECT_EQ(artImage(art::Kind::done, true, 0.8, 120),
              artImage(art::Kind::done, false, 0.8, 120));
}

TEST(ArtScreens, ShieldBadgesPassBehindAndInFrontOfTheShield) {
    const QImage still = artImage(art::Kind::shield, false, 10, 240);
    // The camera badge (back pass) overlaps the shield's left edge: the shield covers it.
    const QColor behind = designPixel(still, 53, 104);
    EXPECT_GT(behind.green(), 170) << behind.name().toStdString();
    // Outside the shield the camera's coral shows.
    const QColor camera = designPixel(still, 40, 104);
    EXPECT_GT(camera.red(), 2 * camera.green()) << camera.name().toStdString();
    // The folder badge (front pass) lies over the shield's liquid.
    const QColor folder = designPixel(still, 94, 172);
    EXPECT_GT(folder.blue(), folder.red()) << folder.name().toStdString();
}

TEST(ArtScreens, StartupSwitchesShowTheirState) {
    const QImage still = artImage(art::Kind::power, false, 10, 240);
    EXPECT_TRUE(near(designPixel(still, 182, 106), Qt::white));  // row 0: knob on the right
    EXPECT_TRUE(near(designPixel(still, 164, 186), Qt::white));  // row 2: knob on the left
    EXPECT_FALSE(near(designPixel(still, 182, 186), Qt::white, 40));
}

}  // namespace
}  // namespace lumora::app
