#include "kit/water/WaterFixture.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <cmath>
#include <numbers>

namespace lumora::app {
namespace {

using testing::WaterTank;
using Access = WaterStateTestAccess;

TEST(WaterState, MakesTheSolverOnlyForAUsableSizeAndRestLevel) {
    struct Case {
        QSizeF size;
        double rest;
        bool made;
    };
    const Case cases[] = {
        {{236, 560}, 330, true},  {{236, 560}, 60, false},  {{236, 560}, 70, false},
        {{236, 560}, 71, true},   {{236, 560}, 540, false}, {{236, 560}, 539, true},
        {{20.5, 560}, 330, true}, {{236, 560}, NAN, false},
    };
    for (const Case& c : cases) {
        for (bool levelFirst : {true, false}) {
            testing::FakeClock time;
            WaterState water(time.clock(), 1);
            // Both orders occur: the sidebar's measure may come before or after the drawing's.
            if (levelFirst) water.setRestLevel(c.rest);
            water.measure(c.size);
            if (!levelFirst) {
                water.setRestLevel(c.rest);
                water.ensureSim();
            }
            SCOPED_TRACE(::testing::Message() << c.size.width() << "x" << c.size.height() << " at "
                                              << c.rest << (levelFirst ? " level first" : ""));
            ASSERT_EQ(water.hasSim(), c.made);
            if (!c.made) continue;
            EXPECT_EQ(water.restCount(), water.sim()->count());
            EXPECT_EQ(water.busyCount(),
                      fluid::FluidSim::particleCount(static_cast<float>(c.size.width()),
                                                     static_cast<float>(c.size.height()), 50,
                                                     water::parameters()));
            EXPECT_GT(water.busyCount(), water.restCount());
            EXPECT_FALSE(water.sleeping());
            EXPECT_FALSE(water.lastStep());
        }
    }
}

TEST(WaterState, MeasuresOnlyCanvasesWiderThan20AndHigherThan80) {
    struct Case {
        QSizeF canvas;
        bool taken;
    };
    const Case cases[] = {
        {{20, 560}, false}, {{236, 80}, false}, {{21, 81}, true}, {{236, 560}, true}};
    for (const Case& c : cases) {
        testing::FakeClock time;
        WaterState water(time.clock(), 1);
        water.setRestLevel(330);
        water.measure(c.canvas);
        EXPECT_EQ(water.size() == c.canvas, c.taken)
            << c.canvas.width() << "x" << c.canvas.height();
        if (!c.taken) {
            EXPECT_FALSE(water.hasSim());
        }
    }

    WaterTank tank;
    tank.water->measure({200, 500});  // an existing solver is resized, not replaced
    EXPECT_EQ(tank.water->sim()->width(), 200);
    EXPECT_EQ(tank.water->sim()->height(), 500);
    EXPECT_EQ(tank.water->restCount(), tank.water->sim()->count());
}

TEST(WaterState, TickRecordsFirstThenStepsAtMostAFifteenthOnceForEachTime) {
    WaterTank tank;
    WaterState& water = *tank.water;
    water.setBoiling(true);  // murk follows the time steps: 2 × dt of the way to 1
    const double t0 = tank.time.seconds;
    water.tick(t0);
    EXPECT_EQ(water.lastStep(), t0);
    EXPECT_EQ(water.murk(), 0);

    water.tick(t0 + 1);  // a stalled frame: one step of a calming frame, 1/15 s
    const float first = 2.0f / 15;
    EXPECT_FLOAT_EQ(water.murk(), first);
    water.tick(t0 + 1);  // the same time again: nothing
    EXPECT_FLOAT_EQ(water.murk(), first);
    water.tick(t0 + 0.5);  // a time before the last step: nothing
    EXPECT_EQ(water.lastStep(), t0 + 1);
    water.tick(t0 + 1.01);
    EXPECT_NEAR(water.murk(), first + 0.02f * (1 - first), 1e-5);
}

TEST(WaterState, SleepsWhenStillAndAWakeMakesTheNextTickOnlyRecord) {
    WaterTank tank;
    WaterState& water = *tank.water;
    QSignalSpy sleeps(&water, &WaterState::sleepingChanged);
    tank.run(6);
    ASSERT_TRUE(water.sleeping());
    EXPECT_EQ(sleeps.count(), 1);
    const auto asleepAt = water.lastStep();
    tank.run(0.5);
    EXPECT_EQ(water.lastStep(), asleepAt);  // a sleeping water does not tick

    water.wake();
    EXPECT_FALSE(water.sleeping());
    EXPECT_EQ(sleeps.count(), 2);
    EXPECT_FALSE(water.lastStep());
    EXPECT_EQ(water.quietFor(), 0);
    tank.frame(3);
    EXPECT_EQ(water.lastStep(), tank.time.seconds);
    EXPECT_EQ(water.quietFor(), 0);  // only recorded: no step was taken
}

// The solver's water never quite stops, somewhere under its surface. On every seed, after a
// click into it and after a boil, the water falls asleep: once calmed, or once its picture has
// not changed by a quarter of a pixel for half a second. The logo and the badge float side by
// side, so the boil's bubbles also meet the seam between them. One case per seed, so that the
// seeds run in parallel.
class WaterSeed : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(WaterSeed, ComesToRestAfterAClickAndAfterABoil) {
    const std::uint32_t seed = GetParam();
    WaterTank tank(seed);
    WaterState& water = *tank.water;
    water.registerFloater("logo", {16, 30, 150, 36}, true);
    water.registerFloater("badge", {146, 480, 72, 22}, false);
    // Frames until the water sleeps, at most `limit` seconds; the seconds they took.
    auto untilAsleep = [&](double limit) {
        const double from = tank.time.seconds;
        while (!water.sleeping() && tank.time.seconds - from < limit) tank.frame(1.0 / 60);
        EXPECT_TRUE(water.sleeping()) << "bubbles left: " << water.bubbles().size();
        return tank.time.seconds - from;
    };
    untilAsleep(20);
    water.poke({60, 420});
    // The click's bubbles rise for a few seconds, up to about twelve where they gather under a
    // badge; then the water sleeps once it moves less than a pixel a frame, or calms.
    EXPECT_LT(untilAsleep(20), 13);
    water.setBoiling(true);
    tank.run(1);
    water.setBoiling(false);
    untilAsleep(30);
    EXPECT_EQ(water.sim()->waterAmount(), water.restCount());
    EXPECT_TRUE(water.bubbles().empty());
    EXPECT_LT(water.murk(), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(EverySeed, WaterSeed, ::testing::Range<std::uint32_t>(1, 31));

// A badge pushed over swings back towards level. The water does not fall asleep while it still
// turns, which would hold it tilted: stepped on after the sleep, the solver turns it by no more
// than the few degrees a grainy surface leaves it anyway. One case per seed, run in parallel.
class WaterSwing : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(WaterSwing, TheWaterSleepsOnlyOnceAPushedBadgeHasStoppedTurning) {
    WaterTank tank(GetParam(), {236, 700}, 354);
    WaterState& water = *tank.water;
    water.registerFloater("logo", {16, 30, 96, 26}, true);
    fluid::FluidSim& sim = Access::sim(water);
    auto degrees = [&] { return sim.bodies()[0].angle * 180 / std::numbers::pi; };
    auto untilAsleep = [&] {
        const double from = tank.time.seconds;
        while (!water.sleeping() && tank.time.seconds - from < 20) tank.frame(1.0 / 60);
        ASSERT_TRUE(water.sleeping());
    };
    untilAsleep();
    for (const float push : {60.0f, 120.0f}) {
        SCOPED_TRACE(::testing::Message() << "pushed down at its end at " << push << " pt/s");
        water.wake();
        sim.nudgeBody(0, sim.bodies()[0].center + fluid::Vec2{40, 0}, {0, push});
        untilAsleep();
        if (HasFatalFailure()) return;
        const double asleep = degrees();
        for (int k = 0; k < 180; ++k) sim.step(1.0f / 60);
        EXPECT_LT(std::abs(degrees() - asleep), 3.5) << "asleep at " << asleep << " degrees";
    }
}

INSTANTIATE_TEST_SUITE_P(EverySeed, WaterSwing, ::testing::Range<std::uint32_t>(1, 9));

TEST(WaterState, BoilingChangesDatesAndWakesOnlyWhenItChanges) {
    WaterTank tank;
    WaterState& water = *tank.water;
    const double created = tank.time.seconds;
    tank.time.seconds += 5;
    water.setBoiling(false);
    EXPECT_EQ(Access::boilStopped(water), water::distantPast);
    EXPECT_EQ(water.lastDisturbance(), created);

    water.setBoiling(true);
    EXPECT_EQ(Access::boilStarted(water), created + 5);
    EXPECT_EQ(water.lastDisturbance(), created + 5);
    tank.time.seconds += 1;
    water.setBoiling(true);
    EXPECT_EQ(Access::boilStarted(water), created + 5);
    EXPECT_EQ(water.lastDisturbance(), created + 5);
    tank.time.seconds += 1;
    water.setBoiling(false);
    EXPECT_EQ(Access::boilStopped(water), created + 7);
    EXPECT_EQ(water.lastDisturbance(), created + 7);
}

TEST(WaterState, BoilingFillsToTheBusyCountSmoothlyAndStoppingDrainsBack) {
    WaterTank tank;
    WaterState& water = *tank.water;
    water.setBoiling(true);
    tank.run(1);
    // 380 particles a second at most: the first frame only records its time.
    const int64_t added = water.sim()->waterAmount() - water.restCount();
    EXPECT_GE(added, 370);
    EXPECT_LE(added, 380);
    tank.run(5);
    EXPECT_EQ(water.sim()->waterAmount(), water.busyCount());
    EXPECT_EQ(Access::fillDebt(water), 0);
    EXPECT_GT(water.murk(), 0.99f);

    water.setBoiling(false);
    tank.run(8);
    EXPECT_EQ(water.sim()->waterAmount(), water.restCount());
    EXPECT_LT(water.murk(), 0.01f);
}

// When the work ends the water goes back to rest sooner than it rose: the level falls back
// within about a second and the murk clears within about one, however long the boil.
TEST(WaterState, AfterABoilTheLevelFallsBackAndTheMurkClearsWithinAboutASecond) {
    for (double boiled : {1.0, 3.0, 8.0}) {
        SCOPED_TRACE(::testing::Message() << "boiled " << boiled << " s");
        WaterTank tank;
        WaterState& water = *tank.water;
        water.setBoiling(true);
        tank.run(boiled);
        ASSERT_GT(water.sim()->waterAmount(), water.restCount() + 300);
        water.setBoiling(false);
        tank.run(1.2);
        EXPECT_EQ(water.sim()->waterAmount(), water.restCount());
        EXPECT_LT(water.murk(), 0.01f);
    }
}

TEST(WaterState, SleepWaitsForTheLevelTheBubblesAndTheMurkAfterABoil) {
    WaterTank tank;
    WaterState& water = *tank.water;
    water.setBoiling(true);
    tank.run(2);
    water.setBoiling(false);
    const double stopped = tank.time.seconds;
    while (!water.sleeping() && tank.time.seconds < stopped + 30) tank.run(1.0 / 60);
    ASSERT_TRUE(water.sleeping());
    EXPECT_EQ(water.sim()->waterAmount(), water.restCount());
    EXPECT_TRUE(water.bubbles().empty());
    EXPECT_TRUE(water.pops().empty());
    EXPECT_LT(water.murk(), 0.01f);
    // The bubbles fading after the boil keep it awake at least that long.
    EXPECT_GE(tank.time.seconds - stopped, water::dissolveSeconds);
}

// When the work ends the water is still again within a few seconds, not once the last bubble
// from the floor has risen: the bubbles fade, and the water calms as its level comes back.
// Stepped as the window draws it: 30 frames a second while stirred, 15 while it calms.
TEST(WaterState, AfterABoilTheWaterSleepsWithinAFewSeconds) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        WaterTank tank(seed, {236, 700}, 354);
        WaterState& water = *tank.water;
        water.setFloatTop(262);
        water.registerFloater("logo", {16, 30, 96, 26}, true);
        water.registerFloater("devMode", {137, 630, 81, 22}, false);
        water.setBoiling(true);
        tank.run(2.5);
        water.setBoiling(false);
        const double stopped = tank.time.seconds;
        while (!water.sleeping() && tank.time.seconds - stopped < 30)
            tank.frame(water.stirred() ? 1.0 / 30 : 1.0 / 15);
        EXPECT_TRUE(water.sleeping());
        EXPECT_LT(tank.time.seconds - stopped, 6.5);
    }
}

TEST(WaterState, TheWindowsAccelerationPushesTheWaterTheOtherWay) {
    struct Case {
        const char* what;
        QPointF from, to;
        fluid::Vec2 simPush;
        fluid::Vec2 velocity;
    };
    constexpr float f = 60;  // frames per second
    const Case cases[] = {
        {"right by a point", {100, 300}, {101, 300}, {-0.6f * f * f, 0}, {f, 0}},
        {"up by two points", {100, 300}, {100, 302}, {0, 0.6f * 2 * f * f}, {0, -2 * f}},
        {"ten points: clamped", {100, 300}, {110, 300}, {-0.6f * 12000, 0}, {10 * f, 0}},
        {"still", {100, 300}, {100, 300}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WaterTank tank;
        WaterState& water = *tank.water;
        tank.frame(1.0 / 60);  // records the time
        tank.frame(1.0 / 60);
        EXPECT_EQ(water.sim()->push(), (fluid::Vec2{0, 0}));  // no origin yet
        water.setWindowOrigin(c.from);
        tank.frame(1.0 / 60);  // the first sample pushes nothing
        EXPECT_EQ(water.sim()->push(), (fluid::Vec2{0, 0}));
        water.setWindowOrigin(c.to);
        tank.frame(1.0 / 60);
        EXPECT_NEAR(water.sim()->push().x, c.simPush.x, 2);
        EXPECT_NEAR(water.sim()->push().y, c.simPush.y, 2);
        EXPECT_NEAR(water.windowVelocity().x, c.velocity.x, 0.01);
        EXPECT_NEAR(water.windowVelocity().y, c.velocity.y, 0.01);
    }

    // A jump of 600 points or more is no motion: nothing is pushed and the velocity is forgotten.
    WaterTank tank;
    WaterState& water = *tank.water;
    tank.frame(1.0 / 60);
    water.setWindowOrigin({0, 0});
    tank.frame(1.0 / 60);
    water.setWindowOrigin({5, 0});
    tank.frame(1.0 / 60);
    ASSERT_GT(water.windowVelocity().x, 0);
    water.setWindowOrigin({705, 0});
    tank.frame(1.0 / 60);
    EXPECT_EQ(water.sim()->push(), (fluid::Vec2{0, 0}));
    EXPECT_EQ(water.windowVelocity(), (fluid::Vec2{0, 0}));
}

TEST(WaterState, AFloaterFlipsOnlyPastAQuarterEitherWay) {
    WaterTank tank;
    WaterState& water = *tank.water;
    water.registerFloater("logo", {58, 300, 120, 40}, true);
    QSignalSpy flips(&water, &WaterState::flippedChanged);
    // The body lies level (angle near 0): u = −n.y; on its side under sideways gravity u ≈ 0.
    struct Step {
        fluid::Vec2 gravity;
        bool flipped;
    };
    const Step steps[] = {
        {{0, 1}, false}, {{1, 0}, false}, {{0, -1}, true},
        {{1, 0}, true},  {{0, 0}, false},  // no gravity: taken as straight down
    };
    for (const Step& s : steps) {
        water.setGravity(s.gravity);
        water.syncFloaters();
        EXPECT_EQ(water.isFlipped("logo"), s.flipped) << s.gravity.x << "," << s.gravity.y;
    }
    EXPECT_EQ(flips.count(), 2);
}

TEST(WaterState, RegisteringAFloaterPlacesItsBodyOnceAndIgnoresTinyFrames) {
    testing::FakeClock time;
    WaterState water(time.clock(), 3);
    water.setRestLevel(330);
    // Before the solver exists the frame is kept, and the body is placed with the solver.
    water.registerFloater("logo", {58, 250, 120, 40}, true);
    for (const QRectF& tiny :
         {QRectF(10, 10, 10, 30), QRectF(10, 10, 30, 5), QRectF(10, 10, NAN, 30)}) {
        water.registerFloater("tiny", tiny, false);
    }
    EXPECT_FALSE(water.floater("tiny"));
    ASSERT_TRUE(water.floater("logo"));
    EXPECT_FALSE(water.floater("logo")->body);
    water.measure(testing::sidebarSize);
    ASSERT_TRUE(water.floater("logo")->body);
    EXPECT_EQ(*water.floater("logo")->body, 0);

    // A badge on a solver that exists: placed at its rest frame, no offset yet.
    water.registerFloater("junk", {150, 420, 60, 24}, false);
    ASSERT_TRUE(water.floater("junk")->body);
    EXPECT_EQ(*water.floater("junk")->body, 1);
    EXPECT_NEAR(water.offset("junk").width(), 0, 1e-3);
    EXPECT_NEAR(water.offset("junk").height(), 0, 1e-3);
    const auto& bodies = water.sim()->bodies();
    EXPECT_FLOAT_EQ(bodies[1].halfSize.x, 25);  // 60 / 2 − 5
    EXPECT_FLOAT_EQ(bodies[1].halfSize.y, 9);   // 24 / 2 − 3

    // Reported again: only the rest frame moves; the body stays where it floats.
    water.registerFloater("junk", {140, 420, 60, 24}, false);
    EXPECT_EQ(water.floater("junk")->rest, QRectF(140, 420, 60, 24));
    EXPECT_EQ(water.sim()->bodies().size(), 2u);
    water.syncFloaters();
    EXPECT_NEAR(water.offset("junk").width(), 10, 1e-3);

    EXPECT_EQ(water.offset("nobody"), QSizeF(0, 0));
    EXPECT_EQ(water.angle("nobody"), 0);
}

TEST(WaterState, TheLogoStartsOnTheRestSurface) {
    WaterTank tank;
    tank.water->registerFloater("logo", {58, 100, 120, 40}, true);
    // Placed at the rest level less 2 points, whatever its frame's height.
    EXPECT_NEAR(tank.water->offset("logo").height(), (330 - 2) - 120, 1e-3);
    EXPECT_NEAR(tank.water->offset("logo").width(), 0, 1e-3);
}

TEST(WaterState, TiltMovesGravityAThirdOfTheWayAndWakesOnARealChange) {
    struct Case {
        double x, y, z;
        fluid::Vec2 gravity;
        bool wakes;
    };
    const double flat = -1 / 0.94;  // lying flat: straight down, as at rest
    const Case cases[] = {
        {0, 0, flat, {0, 1}, false},
        {0.05, 0, flat, {0.0175f, 1}, false},  // 0.0175 of change: too little
        {1, 0, -1, {0.35f, 1 - 0.35f * 0.06f}, true},
        {0, 1, 0, {0, 1 - 0.35f * 1.342f}, true},
    };
    for (const Case& c : cases) {
        WaterTank tank;
        WaterState& water = *tank.water;
        const double before = water.lastDisturbance();
        tank.time.seconds += 1;
        water.applyTilt(c.x, c.y, c.z);
        EXPECT_NEAR(water.gravity().x, c.gravity.x, 1e-5) << c.x << " " << c.y << " " << c.z;
        EXPECT_NEAR(water.gravity().y, c.gravity.y, 1e-5);
        EXPECT_EQ(water.lastDisturbance() != before, c.wakes);
    }
}

// Where a floater is drawn: its frame moved by its offset and turned by its angle, as the
// bounding box of the turned frame.
QRectF drawnFrame(const WaterState& water, const QString& id, const QRectF& rest) {
    const QSizeF offset = water.offset(id);
    const double c = std::abs(std::cos(water.angle(id)));
    const double s = std::abs(std::sin(water.angle(id)));
    const double w = c * rest.width() + s * rest.height();
    const double h = s * rest.width() + c * rest.height();
    const QPointF centre = rest.center() + QPointF(offset.width(), offset.height());
    return QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h);
}

// The sidebar's floaters as laid out: the logo on the surface below the title strip, the
// test-mode badge at the bottom, the last row's bottom edge at 312. Through a calm, a boil and
// the drain after it, neither rises past that edge, both stay in the panel, and they never
// lie on one another.
TEST(WaterState, FloatersKeepApartAndBelowTheLastRowThroughABoil) {
    const QSizeF panel{236, 700};
    const double lastRow = 312;
    WaterTank tank(7, panel, lastRow + 92);
    WaterState& water = *tank.water;
    water.setFloatTop(lastRow);
    const QRectF logo{16, 30, 150, 36};
    const QRectF badge{146, 524, 72, 22};
    water.registerFloater("logo", logo, true);
    water.registerFloater("devMode", badge, false);
    auto drawn = [&](const QString& id, const QRectF& rest) { return drawnFrame(water, id, rest); };
    int frames = 0;
    auto check = [&](const char* phase) {
        const QRectF a = drawn("logo", logo);
        const QRectF b = drawn("devMode", badge);
        const QRectF overlap = a.intersected(b);
        ++frames;
        for (const QRectF& r : {a, b}) {
            ASSERT_GE(r.top(), lastRow - 0.5) << phase << " frame " << frames;
            ASSERT_GE(r.left(), -0.5) << phase << " frame " << frames;
            ASSERT_LE(r.right(), panel.width() + 0.5) << phase << " frame " << frames;
            ASSERT_LE(r.bottom(), panel.height() + 0.5) << phase << " frame " << frames;
        }
        ASSERT_TRUE(overlap.width() < 1 || overlap.height() < 1)
            << phase << " frame " << frames << ": the logo at " << a.x() << "," << a.y()
            << " and the badge at " << b.x() << "," << b.y() << " overlap";
    };
    auto runChecked = [&](double seconds, const char* phase) {
        for (int k = 0; k < static_cast<int>(seconds * 60); ++k) {
            tank.frame(1.0 / 60);
            check(phase);
            if (::testing::Test::HasFatalFailure()) return;
        }
    };
    runChecked(3, "calm");
    if (HasFatalFailure()) return;
    water.setBoiling(true);
    runChecked(8, "boiling");
    if (HasFatalFailure()) return;
    water.setBoiling(false);
    runChecked(12, "draining");
}

// The sidebar's logo and test-mode badge at their real sizes, while the window is made shorter
// and taller: step by step as a drag does, and in one jump as a maximise does. The badge bar
// stands on the panel's floor, so its rest frame moves with it. Each frame the two keep a visible
// gap between them, and once settled both ride upright through every resize.
TEST(WaterState, FloatersRideAResizeUprightAndApart) {
    const double lastRow = 262;
    WaterTank tank(11, {236, 700}, lastRow + 92);
    WaterState& water = *tank.water;
    water.setFloatTop(lastRow);
    const QRectF logo{16, 30, 96, 26};
    QRectF badge{137, 630, 81, 22};
    water.registerFloater("logo", logo, true);
    water.registerFloater("devMode", badge, false);
    auto drawn = [&](const QString& id, const QRectF& rest) { return drawnFrame(water, id, rest); };
    constexpr double mostTilt = 15 * std::numbers::pi / 180;
    constexpr double leastGap = 8;
    int frames = 0;
    // Rising from the panel's floor the badge may tip as it meets the surface; afterwards they
    // ride upright.
    bool settled = false;
    auto frame = [&](const char* phase) {
        tank.frame(1.0 / 60);
        ++frames;
        for (const char* id : {"logo", "devMode"}) {
            if (!settled) continue;
            ASSERT_LT(std::abs(water.angle(id)), mostTilt)
                << phase << " frame " << frames << ": " << id << " tilts";
            ASSERT_FALSE(water.isFlipped(id)) << phase << " frame " << frames << ": " << id;
        }
        const QRectF a = drawn("logo", logo);
        const QRectF b = drawn("devMode", badge);
        const double gapX = std::max(b.left() - a.right(), a.left() - b.right());
        const double gapY = std::max(b.top() - a.bottom(), a.top() - b.bottom());
        ASSERT_GE(std::max(gapX, gapY), leastGap)
            << phase << " frame " << frames << ": the logo at " << a.x() << "," << a.y()
            << " and the badge at " << b.x() << "," << b.y() << " touch";
    };
    auto resize = [&](double height) {
        badge.moveBottom(height - 48);
        water.measure({236, height});
        water.registerFloater("devMode", badge, false);
    };
    auto run = [&](double seconds, const char* phase) {
        for (int k = 0; k < static_cast<int>(seconds * 60) && !HasFatalFailure(); ++k) frame(phase);
    };
    run(6, "settling");
    settled = true;
    run(1, "settled");
    for (double h = 700; h > 640 && !HasFatalFailure(); h -= 4) {
        resize(h - 4);
        frame("shrinking");
    }
    run(3, "after shrinking");
    for (double h = 640; h < 760 && !HasFatalFailure(); h += 6) {
        resize(h + 6);
        frame("growing");
    }
    run(3, "after growing");
    resize(1000);
    run(4, "maximised");
    resize(700);
    run(4, "restored");
}

}  // namespace
}  // namespace lumora::app
