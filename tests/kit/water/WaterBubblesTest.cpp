/*
 * Checks the bubbles in the water, first through the pure functions that set their rates, sizes
 * and paths, then through a whole tank whose clock the test moves by hand. In the tank tests a
 * click, a hold or a boil puts bubbles in a list, ticks carry them up, and a burst moves one to
 * the list of pops, which fades. The first tick of a tank only records the time, so tests that
 * need motion run one frame before the one they measure. Random spots, sizes and delays are
 * checked as ranges, not as exact values.
 */
#include "kit/water/WaterFixture.h"

#include "app/kit/water/WaterPicture.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

namespace lumora::app {
namespace {

using fluid::Vec2;
using testing::WaterTank;
using Access = WaterStateTestAccess;

TEST(WaterBubbles, BoilingRampsFrom25To200BubblesASecondOver20Seconds) {
    struct Case {
        double since;
        bool rising;
        float rate;
    };
    // The rate climbs in a straight line and then stays flat: after 10 of the 20 seconds it is 25
    // + 175 × 0.5 = 112.5, and 45 seconds give the same 200 as 20. With `rising` set the same rate
    // is tripled, so 25 becomes 75 and 200 becomes 600.
    const Case cases[] = {
        {0, false, 25},   {10, false, 112.5f}, {20, false, 200},
        {45, false, 200}, {20, true, 600},     {0, true, 75},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(water::boilRate(c.since, c.rising), c.rate) << c.since << " " << c.rising;
    }
}

TEST(WaterBubbles, AHoldGrowsOverThreeSecondsAndKicksOnlyWhenFirm) {
    struct Case {
        double heldFor;
        int count;
        float spread, minRadius, maxRadius;
        std::optional<float> kick;
    };
    // With s = heldFor / 3, capped at 1, the rows follow count = 2 + round(6 s), spread = 6 + 8 s,
    // and radii from 1.1 + s to 3.2 + 2.8 s. At 1.5 seconds s is 0.5, which gives 5 bubbles,
    // spread 10 and radii 1.6 to 4.6. Nine seconds must match three because of the cap.
    const Case cases[] = {
        {0, 2, 6, 1.1f, 3.2f, std::nullopt},
        {0.75, 4, 8, 1.35f, 3.9f, std::nullopt},    // 6 × 0.25 = 1.5 rounds away from zero
        {1.2, 4, 9.2f, 1.5f, 4.32f, std::nullopt},  // s = 0.4: no kick yet
        {1.5, 5, 10, 1.6f, 4.6f, 17},
        {3, 8, 14, 2.1f, 6, 24},
        {9, 8, 14, 2.1f, 6, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heldFor);
        const water::HoldBurst burst = water::holdBurst(c.heldFor);
        EXPECT_EQ(burst.count, c.count);
        EXPECT_FLOAT_EQ(burst.spread, c.spread);
        EXPECT_FLOAT_EQ(burst.minRadius, c.minRadius);
        EXPECT_FLOAT_EQ(burst.maxRadius, c.maxRadius);
        // This has to stop the test on a mismatch, because the next step dereferences the burst's
        // optional whenever the row expects a kick.
        ASSERT_EQ(burst.kickRadius.has_value(), c.kick.has_value());
        if (c.kick) {
            EXPECT_FLOAT_EQ(*burst.kickRadius, *c.kick);
        }
    }
    EXPECT_FLOAT_EQ(water::holdBurst(3).kickSpeed, 40);
}

TEST(WaterBubbles, SmallBubblesRiseSlowerAndSwayMore) {
    const water::Rise small = water::rise(1);
    const water::Rise large = water::rise(5);
    EXPECT_FLOAT_EQ(small.speed, 49);
    EXPECT_FLOAT_EQ(small.sway, 12);
    EXPECT_FLOAT_EQ(small.wobbleRate, 11);
    EXPECT_FLOAT_EQ(large.speed, 109);
    EXPECT_FLOAT_EQ(large.sway, 4.8f);
    EXPECT_FLOAT_EQ(large.wobbleRate, 6.2f);
}

TEST(WaterBubbles, TheBoxTestWorksInTheBodysOwnAxes) {
    const float quarter = std::numbers::pi_v<float> / 2;
    const fluid::FluidSim::Body level{{100, 100}, 0, {0, 0}, {30, 8}};
    const fluid::FluidSim::Body upright{{100, 100}, quarter, {0, 0}, {30, 8}};
    struct Case {
        const fluid::FluidSim::Body* body;
        Vec2 point;
        float margin;
        bool inside;
    };
    // The half size is 30 by 8, so (129, 107) is 29 and 7 from the centre and lies inside. A point
    // 31 along needs the margin of 2, which widens the reach to 32. After the quarter turn the
    // long axis runs down the screen: 29 below the centre is now inside and 29 to the right is
    // outside.
    const Case cases[] = {
        {&level, {129, 107}, 0, true},   {&level, {131, 100}, 0, false},
        {&level, {131, 100}, 2, true},   {&level, {100, 108}, 0, false},  // edges are outside
        {&upright, {100, 129}, 0, true}, {&upright, {129, 100}, 0, false},
        {&upright, {107, 100}, 0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(water::bodyContains(*c.body, c.point, c.margin), c.inside)
            << c.point.x << "," << c.point.y << " angle " << c.body->angle;
    }
}

TEST(WaterBubbles, ABubbleSlidesAlongTheUndersideTowardsTheHigherEnd) {
    const Vec2 up{0, -1};
    const float dt = 0.1f;
    const float tilt = 0.3f;  // clockwise: the body's right end hangs lower on screen
    struct Case {
        const char* what;
        fluid::FluidSim::Body body;
        Vec2 position;
        Vec2 up;
        Vec2 expected;
    };
    // On a level body the slide runs at 22 points a second, so 0.1 seconds move the bubble 2.2:
    // from 100 to 102.2, or from 90 to 87.8 in the left half. The starting y of 105 lies inside
    // the box, and the bubble is also put back on the face. The tilted row leaves `expected` empty
    // because its result is worked out in the loop.
    const Case cases[] = {
        // Level, exactly under the middle: towards +u; it sits 2 + 8 below the centre.
        {"level, middle", {{100, 100}, 0, {}, {30, 8}}, {100, 105}, up, {102.2f, 110}},
        {"level, left half", {{100, 100}, 0, {}, {30, 8}}, {90, 105}, up, {87.8f, 110}},
        // Upside-down gravity: the bubble rises downwards and sits on the top face.
        {"gravity up", {{100, 100}, 0, {}, {30, 8}}, {90, 95}, {0, 1}, {87.8f, 90}},
        {"tilted", {{100, 100}, tilt, {}, {30, 8}}, {100, 105}, up, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec2 moved = water::slideUnder(c.body, c.position, 2, c.up, dt);
        const Vec2 local = water::bodyLocal(c.body, moved);
        if (c.body.angle == 0) {
            EXPECT_NEAR(moved.x, c.expected.x, 1e-4);
            EXPECT_NEAR(moved.y, c.expected.y, 1e-4);
            continue;
        }
        // s = sin θ × up.y < 0: towards −u, the higher left end, at 160 |s| + 22 points a second.
        const float s = std::sin(tilt) * up.y;
        // With sin 0.3 ≈ 0.296 the speed is 160 × 0.296 + 22 ≈ 69, a step of about 6.9 to the
        // left. The start lies about 1.5 right of the body's middle, so this also shows that the
        // tilt, not the nearer end, picks the direction.
        EXPECT_NEAR(local.x, water::bodyLocal(c.body, c.position).x - dt * (160 * -s + 22), 1e-3);
        EXPECT_NEAR(local.y, 10, 1e-4);
    }
}

TEST(WaterBubbles, AClickInTheWaterReleasesADelayedBurstAndWakes) {
    WaterTank tank;
    WaterState& water = *tank.water;
    // Moves the clock off the time at which the tank was set up, so that the check on the last
    // disturbance can only pass if the click itself recorded it.
    tank.time.seconds += 1;
    const QPointF at(118, 450);
    water.poke(at);
    EXPECT_EQ(water.lastDisturbance(), tank.time.seconds);
    const auto& bubbles = water.bubbles();
    ASSERT_GE(bubbles.size(), 6u);
    ASSERT_LE(bubbles.size(), 10u);
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        const water::Bubble& b = bubbles[i];
        EXPECT_LE(std::abs(b.position.x - 118), 9);
        EXPECT_LE(std::abs(b.position.y - 450), 9);
        EXPECT_GE(b.radius, 1.3f);
        EXPECT_LE(b.radius, 3.8f);
        // Each bubble waits 0.02 to 0.06 seconds longer than the one before it, so number 3 starts
        // between 0.06 and 0.18 seconds. The small slack covers float rounding in the sums.
        EXPECT_GE(b.delay, 0.02f * i - 1e-6f);
        EXPECT_LE(b.delay, 0.06f * i + 1e-6f);
        EXPECT_FALSE(b.touched);
    }
    // Waiting bubbles neither move nor show.
    const Vec2 last = bubbles.back().position;
    tank.frame(1.0 / 60);  // records the time
    tank.frame(1.0 / 60);
    EXPECT_EQ(water.bubbles().back().position, last);
}

TEST(WaterBubbles, AClickInTheAirOrOnAFullTankReleasesNothingButStillWakes) {
    WaterTank tank;
    WaterState& water = *tank.water;
    tank.time.seconds += 1;
    water.poke({118, 60});  // far above the surface
    EXPECT_TRUE(water.bubbles().empty());
    EXPECT_EQ(water.lastDisturbance(), tank.time.seconds);

    // Fills the list to its limit by hand. No frame runs before the click and the hold, so nothing
    // can burst and make room for them.
    for (std::size_t i = 0; i < water::maxBubbles; ++i) {
        Access::addBubble(water, {{118, 500}, 2, 0, 1, std::nullopt});
    }
    tank.time.seconds += 1;
    water.poke({118, 450});
    water.hold({118, 450}, 3);
    EXPECT_EQ(water.bubbles().size(), water::maxBubbles);
    EXPECT_EQ(water.lastDisturbance(), tank.time.seconds);
}

TEST(WaterBubbles, AClickOnABadgeOrWithinFourPointsOfItPushesItDown) {
    struct Case {
        const char* what;
        float across;  // from the badge's centre; its half width is 55
        bool hit;
    };
    // The reach along the badge is 55 + 4 = 59, and the last two rows stand half a point on either
    // side of it. Each row gets a fresh tank, so an earlier push can't leak into the next reading.
    const Case cases[] = {{"centre", 0, true}, {"margin", 58.5f, true}, {"beside", 59.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WaterTank tank;
        WaterState& water = *tank.water;
        water.registerFloater("logo", {58, 300, 120, 40}, true);
        const fluid::FluidSim& sim = *water.sim();
        const Vec2 centre = sim.bodies()[0].center;
        const int64_t first = sim.count();  // the body's particles follow the water's
        const float before = sim.vy()[first];
        water.poke({centre.x + c.across, centre.y});
        const float change = sim.vy()[first] - before;
        if (!c.hit) {
            EXPECT_EQ(change, 0);
        } else if (c.across == 0) {
            // Velocities are kept in points per substep, at 90 substeps a second, so 70 becomes
            // about 0.78. A push through the centre doesn't turn the body, which is why one
            // particle is enough to read it exactly.
            EXPECT_NEAR(change, 70.0f / 90, 1e-5);  // 70 points a second down, per substep
        } else {
            EXPECT_NE(change, 0);  // off-centre: it also turns
        }
    }
}

TEST(WaterBubbles, AHoldInTheAirDoesNothingAndAFirmHoldKicksTheWater) {
    WaterTank tank;
    WaterState& water = *tank.water;
    // Unlike a click, a hold in the air must not even count as a disturbance, so the old time is
    // kept for comparison while the clock moves on.
    const double before = water.lastDisturbance();
    tank.time.seconds += 1;
    water.hold({118, 60}, 2);
    EXPECT_TRUE(water.bubbles().empty());
    EXPECT_EQ(water.lastDisturbance(), before);

    // The greatest speed among the water's own particles within 10 points of `p`. Stopping at
    // `count()` leaves out the particles of bodies, which come after them.
    auto speedNear = [&](Vec2 p) {
        const fluid::FluidSim& sim = *water.sim();
        float most = 0;
        for (int64_t i = 0; i < sim.count(); ++i) {
            if (std::hypot(sim.x()[i] - p.x, sim.y()[i] - p.y) < 10) {
                most = std::max(most, std::hypot(sim.vx()[i], sim.vy()[i]));
            }
        }
        return most;
    };
    const Vec2 p{118, 450};
    const float still = speedNear(p);
    water.hold({p.x, p.y}, 1.2);  // s = 0.4: bubbles, but no kick
    EXPECT_EQ(water.bubbles().size(), 4u);
    EXPECT_EQ(speedNear(p), still);
    water.hold({p.x, p.y}, 3);
    // The full hold adds 8 to the 4 already there, as no frame has run in between. That is why the
    // loop below starts at index 4 and counts its delays from there.
    EXPECT_EQ(water.bubbles().size(), 12u);
    // A kick of 40 points a second is about 0.44 per substep, so the bar of 0.15 leaves room for
    // particles that receive only part of it.
    EXPECT_GT(speedNear(p), still + 0.15f);  // 40 points a second up, per substep
    for (std::size_t i = 4; i < 12; ++i) {
        const water::Bubble& b = water.bubbles()[i];
        EXPECT_LE(std::abs(b.position.x - p.x), 14);
        EXPECT_LE(std::abs(b.position.y - p.y), 14);
        EXPECT_GE(b.radius, 2.1f);
        EXPECT_LE(b.radius, 6.0f);
        EXPECT_LE(b.delay, 0.04f * static_cast<float>(i - 4) + 1e-6f);
    }
}

TEST(WaterBubbles, BubblesRiseAndBurstIntoPopsThatFadeIn035Seconds) {
    WaterTank tank;
    WaterState& water = *tank.water;
    Access::addBubble(water, {{118, 500}, 3, 0, 0, std::nullopt});
    tank.frame(1.0 / 60);
    float lastY = 500;
    bool burst = false;
    // Four seconds of frames at most, so a bubble that never bursts fails the test instead of
    // hanging it. The list is checked for being empty before its first entry is read.
    for (int k = 0; k < 240 && !burst; ++k) {
        tank.frame(1.0 / 60);
        if (water.bubbles().empty()) {
            burst = true;
            break;
        }
        EXPECT_LT(water.bubbles()[0].position.y, lastY);
        lastY = water.bubbles()[0].position.y;
    }
    ASSERT_TRUE(burst);
    ASSERT_EQ(water.pops().size(), 1u);
    EXPECT_EQ(water.pops()[0].radius, 3);
    // Near the surface (about 330, less the particles' reach).
    EXPECT_GT(water.pops()[0].position.y, 300);
    EXPECT_LT(water.pops()[0].position.y, 345);
    // The ring lives 0.35 seconds: it must still be there after 0.3 and be gone after 0.4.
    tank.run(0.3);
    EXPECT_EQ(water.pops().size(), 1u);
    tank.run(0.1);
    EXPECT_TRUE(water.pops().empty());
}

TEST(WaterBubbles, InDryAirABubbleBurstsUnlessPressedUnderTheBodyItTouches) {
    enum class Place { free, under, besideTheEnd };
    for (Place place : {Place::free, Place::under, Place::besideTheEnd}) {
        SCOPED_TRACE(static_cast<int>(place));
        WaterTank tank;
        WaterState& water = *tank.water;
        // A badge held in the air high above the water, and a bubble right beneath it, far from
        // it, or just past its end (where it slid off: free, however close).
        water.registerFloater("badge", {78, 60, 80, 30}, false);
        const auto body = water.sim()->bodies()[0];
        // The bubble's radius is 2, so this height puts its top right against the underside.
        const float below = body.center.y + body.halfSize.y + 2;
        const Vec2 spot = place == Place::under  ? Vec2{body.center.x, below}
                          : place == Place::free ? Vec2{30, below}
                                                 : Vec2{body.center.x + body.halfSize.x + 3, below};
        const bool touched = place != Place::free;
        Access::addBubble(water,
                          {spot, 2, 0, 0, touched ? std::optional<int64_t>(0) : std::nullopt});
        tank.frame(1.0 / 60);
        tank.frame(1.0 / 60);
        const bool pressed = place == Place::under;
        EXPECT_EQ(water.bubbles().size(), pressed ? 1u : 0u);
        EXPECT_EQ(water.pops().size(), pressed ? 0u : 1u);
    }
}

// A bubble that sways into a badge's box from beside its end rises on past the end instead of
// being sent under the badge again.
TEST(WaterBubbles, ABubbleBesideABodysEndStaysBesideIt) {
    const fluid::FluidSim::Body body{{100, 300}, 0, {0, 0}, {70, 15}};
    const Vec2 up{0, -1};
    const float dt = 1.0f / 60;
    // From under the body: slid along its underside.
    const Vec2 under = water::meetBody(body, {150, 318}, {150, 316}, 1, up, dt);
    EXPECT_NEAR(under.y, 316, 0.01);
    EXPECT_GT(under.x, 150);
    // From beside its end, into its box: back beside the end, at the same height.
    const Vec2 beside = water::meetBody(body, {171.5f, 305}, {170.5f, 304}, 1, up, dt);
    EXPECT_NEAR(beside.x, 171, 0.01);
    EXPECT_NEAR(beside.y, 304, 0.01);
    EXPECT_FALSE(water::pressedBy(body, beside, 1));
    EXPECT_TRUE(water::pressedBy(body, under, 1));
}

TEST(WaterBubbles, BoilingBubblesAreBornAtTheBottomUntilTheBoilEnds) {
    WaterTank tank;
    WaterState& water = *tank.water;
    water.setBoiling(true);
    tank.frame(1.0 / 60);
    float lowest = 0;
    for (int k = 0; k < 120; ++k) {
        // New bubbles are added at the end of the list, so those from this index on were born in
        // this frame. Since y grows downwards, the largest y is the lowest birth.
        const std::size_t before = water.bubbles().size();
        tank.frame(1.0 / 60);
        EXPECT_LE(water.boilDebt(), 5);
        for (std::size_t i = before; i < water.bubbles().size(); ++i) {
            lowest = std::max(lowest, water.bubbles()[i].position.y);
        }
    }
    // Even the starting rate of 25 a second gives about 50 births in these two seconds, well over
    // the bar.
    EXPECT_GT(water.bubbles().size(), 20u);
    EXPECT_GT(lowest, 560 - 6 - 3);  // born 6 points above the floor, then one step up
    for (float site : water.boilSites()) {
        EXPECT_GE(site, 0.05f);
        EXPECT_LE(site, 0.95f);
    }

    water.setBoiling(false);
    const std::size_t left = water.bubbles().size();
    tank.frame(1.0 / 60);
    EXPECT_EQ(water.boilDebt(), 0);
    EXPECT_LE(water.bubbles().size(), left);  // nothing new is born
}

// Once the boil ends, the bubbles it left fade out within a second and go without a ring or a
// kick, wherever they are; a click's bubbles after it rise and burst as ever.
TEST(WaterBubbles, TheBubblesABoilLeftFadeOutQuietlyAndAClicksStillBurst) {
    WaterTank tank;
    WaterState& water = *tank.water;
    water.registerFloater("logo", {16, 30, 150, 36}, true);
    water.setBoiling(true);
    tank.run(2);
    water.setBoiling(false);
    ASSERT_GT(water.bubbles().size(), 50u);
    const std::size_t popsAtTheStop = water.pops().size();
    for (int frame = 0; frame < 30; ++frame) {
        tank.frame(1.0 / 30);
        EXPECT_LE(water.pops().size(), popsAtTheStop) << "frame " << frame;
        for (const water::Bubble& b : water.bubbles()) {
            EXPECT_TRUE(b.dissolving);
            // The fade is linear over one second: the first of the 30 frames leaves 1 − 1/30 ≈
            // 0.967, and the fifteenth leaves 0.5, where the outline's opacity is 0.225.
            EXPECT_NEAR(b.fade, 1 - (frame + 1) / 30.0, 1e-3) << "frame " << frame;
            if (const auto mark = water::bubbleMark(b)) {
                EXPECT_NEAR(mark->strokeOpacity, 0.45 * b.fade, 1e-6);
            }
        }
    }
    // One frame beyond the full second, so that rounding in the summed fade can't leave a bubble
    // behind.
    tank.frame(1.0 / 30);
    EXPECT_TRUE(water.bubbles().empty());

    water.poke({60, 420});
    ASSERT_FALSE(water.bubbles().empty());
    bool burst = false;
    for (int frame = 0; frame < 300 && !water.bubbles().empty(); ++frame) {
        tank.frame(1.0 / 30);
        for (const water::Bubble& b : water.bubbles()) EXPECT_FALSE(b.dissolving);
        // More than a second has passed since the boil stopped, longer than a ring lives, so a pop
        // seen here comes from the click.
        burst = burst || !water.pops().empty();
    }
    EXPECT_TRUE(burst);
}

}  // namespace
}  // namespace lumora::app
