// The sidebar water on an offscreen window, driven on the test's clock: settled, boiling, and
// with a logo and a badge riding on it; each saved as a picture.
#include "kit/Screen.h"
#include "kit/water/WaterFixture.h"

#include "app/kit/art/ArtClock.h"
#include "app/kit/theme/Theme.h"
#include "app/kit/water/FloaterPose.h"
#include "app/kit/water/WaterCanvas.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <QQmlListReference>
#include <QSignalSpy>

namespace lumora::app {
namespace {

using testing::Screen;
using testing::WaterTank;
using Access = WaterStateTestAccess;

const char* const sidebar = R"(
    SidebarWater { objectName: "water"; anchors.fill: parent }
    FloatOnWater { objectName: "logo"; floaterId: "logo"; x: 58; y: 24; width: 120; height: 40
        Rectangle { anchors.fill: parent; radius: 12; color: Qt.rgba(1, 1, 1, 0.12)
            border.color: Theme.accent
            Text { anchors.centerIn: parent; text: "Lumora"; color: Theme.text
                   font.family: Theme.roundedFamily; font.pixelSize: 18; font.bold: true } } }
    FloatOnWater { objectName: "badge"; floaterId: "junk"; x: 150; y: 440; width: 64; height: 24
        Rectangle { anchors.fill: parent; radius: 12; color: Theme.accent
            Text { anchors.centerIn: parent; text: "2,4\u00a0ГБ"; color: Theme.base
                   font.family: Theme.fontFamily; font.pixelSize: 12; font.bold: true } } }
)";

// The sidebar's water on the window, fed the tank's state; the logo and the badge float on it
// when asked for.
struct SidebarScreen {
    WaterTank tank;
    Screen screen{sidebar, {236, 560}};

    explicit SidebarScreen(bool badges) {
        for (const char* name : {"water", "logo", "badge"}) {
            screen.find(name)->setProperty("water", QVariant::fromValue(tank.water.get()));
        }
        if (!badges) {
            screen.find("logo")->setVisible(false);
            screen.find("badge")->setVisible(false);
            return;
        }
        tank.water->registerFloater("logo", {58, 24, 120, 40}, true);
        tank.water->registerFloater("junk", {150, 440, 64, 24}, false);
    }
};

// The first row, from the top, whose pixel at x differs from the window's base colour.
int firstTinted(const QImage& image, int x) {
    const QRgb base = QColor(11, 12, 16).rgb();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb p = image.pixel(x, y);
        if (std::abs(qGreen(p) - qGreen(base)) > 3) return y;
    }
    return image.height();
}

TEST(WaterScreens, SettledWaterShowsItsSurfaceAtTheRestLevel) {
    SidebarScreen s(false);
    s.tank.run(6);
    const QImage image = s.screen.saveNow("water-settled");
    // The surface line lies about a particle's reach above the top particles at 330.
    const int surface = firstTinted(image, 120);
    EXPECT_GT(surface, 310);
    EXPECT_LT(surface, 330);
    // The line is the accent at about 0.24 over the base; the body under it far fainter.
    int line = 0;
    for (int y = surface; y < surface + 4; ++y)
        line = std::max(line, image.pixelColor(120, y).green());
    EXPECT_NEAR(line, 12 + 0.24 * (214 - 12), 12);
    // Below it the body is only faintly tinted; above it the window's base shows.
    const QColor deep = image.pixelColor(20, 500);
    EXPECT_GT(deep.green(), 12);
    EXPECT_LT(deep.green(), 12 + 12);
    EXPECT_EQ(image.pixelColor(20, 200), QColor(11, 12, 16));
}

TEST(WaterScreens, BoilingWaterRisesToTheBusyLevelAndClouds) {
    SidebarScreen settled(false);
    settled.tank.run(3);
    const QImage calm = settled.screen.window()->grabWindow();

    SidebarScreen s(true);
    s.tank.water->setBoiling(true);
    s.tank.run(8);
    EXPECT_GT(s.tank.water->bubbles().size(), 50u);
    const QImage image = s.screen.saveNow("water-boiling");
    EXPECT_GT(firstTinted(calm, 120), 300);
    EXPECT_LT(firstTinted(image, 225), 60);
    // The murk deepens the body's tint well beyond the calm water's.
    EXPECT_GT(image.pixelColor(20, 500).green(), calm.pixelColor(20, 500).green() + 8);

    // Half a second after the boil, its bubbles are drawn at half their strength as they fade.
    s.tank.water->setBoiling(false);
    s.tank.run(0.5);
    ASSERT_FALSE(s.tank.water->bubbles().empty());
    for (const water::Bubble& b : s.tank.water->bubbles()) EXPECT_NEAR(b.fade, 0.5, 0.02);
    s.screen.saveNow("water-boil-ended");
}

TEST(WaterScreens, TheLogoAndABadgeRideOnTheWater) {
    SidebarScreen s(true);
    s.tank.run(4);
    auto* logo = s.screen.find("logo");
    auto* badge = s.screen.find("badge");
    ASSERT_TRUE(logo && badge);
    auto* pose = logo->findChild<FloaterPose*>();
    ASSERT_TRUE(pose);
    // Laid out at the top, the logo rides on the surface: its body starts 2 points above the rest
    // level and floats, light as it is, a little higher.
    const double centre = 44 + pose->offsetY();
    EXPECT_GT(centre, 330 - 30);
    EXPECT_LT(centre, 330);
    EXPECT_LT(std::abs(pose->tilt()), 10);
    EXPECT_EQ(pose->flipTurn(), 0);
    const QImage image = s.screen.saveNow("water-floating-badges");
    const QColor riding = image.pixelColor(118, static_cast<int>(44 + pose->offsetY()));
    EXPECT_NE(riding, QColor(11, 12, 16));
    // Nothing is left drawn where the logo was laid out.
    EXPECT_EQ(image.pixelColor(118, 44), QColor(11, 12, 16));

    // Capsized (here: gravity turned over), it springs upside down instead of turning at once.
    s.tank.water->setGravity({0, -1});
    s.tank.water->syncFloaters();
    EXPECT_EQ(pose->flipTurn(), 180);
    QQuickItem* rider = logo->childItems().value(0);
    ASSERT_TRUE(rider);
    QQmlListReference transforms(rider, "transform");
    ASSERT_EQ(transforms.count(), 3);
    EXPECT_LT(transforms.at(0)->property("angle").toDouble(), 180);
    s.screen.save("water-badge-capsized");
    EXPECT_NEAR(transforms.at(0)->property("angle").toDouble(), 180, 0.5);
}

TEST(WaterCanvas, FramesRunOnlyWhileTheWaterIsAwakeAndMotionIsLive) {
    struct Case {
        bool water, reduceMotion, live;
        bool running;
    };
    const Case cases[] = {
        {true, false, true, true},
        {true, true, true, false},
        {true, false, false, false},
        {false, false, true, false},
    };
    for (const Case& c : cases) {
        WaterTank tank;
        WaterCanvas canvas;
        canvas.setSize({236, 560});
        canvas.setReduceMotion(c.reduceMotion);
        canvas.setAnimationsLive(c.live);
        if (c.water) canvas.setWater(tank.water.get());
        EXPECT_EQ(canvas.framesRunning(), c.running) << c.water << c.reduceMotion << c.live;
    }

    // Frames stop when the water falls asleep and start again when it wakes.
    WaterTank tank;
    WaterCanvas canvas;
    canvas.setWater(tank.water.get());
    QSignalSpy frames(&canvas, &WaterCanvas::framesRunningChanged);
    tank.run(12);
    ASSERT_TRUE(tank.water->sleeping());
    EXPECT_FALSE(canvas.framesRunning());
    tank.water->wake();
    EXPECT_TRUE(canvas.framesRunning());
    EXPECT_EQ(frames.count(), 2);
}

// Frames of the display at 60 a second: the water takes 30 steps a second while it is stirred
// and 15 as it calms, however many frames come, every one on the section art's 30-a-second grid
// so that the window draws the water in the art's frames.
TEST(WaterCanvas, StepsThirtyTimesASecondWhileStirredAndFifteenAsItCalmsOnTheArtsGrid) {
    struct Case {
        const char* water;
        bool boiling;
        bool bubble;
        int steps;
    };
    const Case cases[] = {
        {"calming", false, false, 15},
        {"boiling", true, false, 30},
        {"with a bubble", false, true, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.water);
        WaterTank tank;
        WaterCanvas canvas;
        canvas.setWater(tank.water.get());
        // The water's first tick only records its time; the display's frames fall between the
        // art's due times, as a real display's do.
        tank.frame(1.0 / 240);
        if (c.boiling) tank.water->setBoiling(true);
        if (c.bubble) Access::addBubble(*tank.water, {{118, 400}, 3, 0, 30, std::nullopt});
        tank.water->setGravity({0.6f, 1});  // the water sloshes for the whole second
        ArtClock art;                       // a section picture at rest, on the same clock
        int steps = 0;
        for (int k = 0; k < 60; ++k) {
            const auto before = tank.water->lastStep();
            tank.time.seconds += 1.0 / 60;
            const bool artEntry = art.admit(tank.time.seconds, ArtClock::restingInterval);
            canvas.frame();
            if (tank.water->lastStep() == before) continue;
            ++steps;
            EXPECT_TRUE(artEntry) << "a water step in a frame the art does not draw";
        }
        EXPECT_NEAR(steps, c.steps, 1);
        EXPECT_TRUE(canvas.ticking());  // the canvas waits for its next frame
        EXPECT_EQ(canvas.frameInterval(),
                  c.steps == 30 ? WaterCanvas::stirredInterval : WaterCanvas::calmingInterval);
    }
}

// The window recomposes what a repainted item covers, the rows and the logo over the water too:
// a bubble appearing or rising in still water repaints the bands it is in and was in, not the
// whole sidebar.
TEST(WaterCanvas, RepaintsOnlyTheBandsWhereThePictureChanged) {
    WaterTank tank;
    WaterCanvas canvas;
    canvas.setReduceMotion(true);  // the water stands: only the bubble changes the picture
    canvas.setWater(tank.water.get());
    canvas.setSize(testing::sidebarSize);
    const QRectF whole(QPointF(0, 0), testing::sidebarSize);
    static_assert(WaterCanvas::bandHeight == 24);
    struct Case {
        const char* what;
        float at;  // the bubble's height; none when negative
        double top, bottom;
    };
    const Case cases[] = {
        {"a bubble appears", 490, 480, 504},
        {"it rises within its band", 487, 480, 504},
        {"it rises into the band above", 470, 456, 504},
        {"it bursts", -1, 456, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Access::bubbles(*tank.water).clear();
        if (c.at >= 0) Access::addBubble(*tank.water, {{118, c.at}, 3, 0, 0, std::nullopt});
        canvas.frame();
        EXPECT_EQ(canvas.repainted(), QRectF(0, c.top, whole.width(), c.bottom - c.top));
    }
    // A new accent repaints where there is water, and not the empty air above it.
    canvas.setAccent(QColor(255, 159, 10));
    const QRectF tinted = canvas.repainted();
    EXPECT_EQ(tinted.bottom(), whole.bottom());
    EXPECT_LT(tinted.top(), testing::sidebarRest - 10);
    EXPECT_GT(tinted.top(), 200);
}

TEST(WaterCanvas, WithReduceMotionTheWaterIsDrawnButNeverAdvances) {
    WaterTank tank;
    WaterCanvas canvas;
    canvas.setWater(tank.water.get());
    FloaterPose pose;
    pose.setWater(tank.water.get());
    pose.setFloaterId("junk");
    pose.setReduceMotion(true);
    tank.water->registerFloater("junk", {150, 440, 64, 24}, false);
    canvas.frame();  // records the time
    tank.time.seconds += 0.1;
    canvas.frame();
    ASSERT_TRUE(tank.water->lastStep());
    canvas.setReduceMotion(true);
    const double stepped = *tank.water->lastStep();
    tank.time.seconds += 0.1;
    canvas.frame();
    EXPECT_EQ(tank.water->lastStep(), stepped);
    EXPECT_EQ(pose.offsetY(), 0);  // the badge stands still too

    // The canvas draws its water at its measured size.
    QImage image(236, 560, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    WaterCanvas::paintWater(&painter, *tank.water, QColor(91, 214, 232));
    painter.end();
    EXPECT_GT(qAlpha(image.pixel(20, 500)), 0);
    EXPECT_EQ(qAlpha(image.pixel(20, 200)), 0);
}

}  // namespace
}  // namespace lumora::app
