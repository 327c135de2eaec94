/*
 * Checks the washer picture and the done picture as plain numbers at chosen times, with nothing
 * painted. The washer's look depends on a busy flag and the time and repeats in cycles of
 * different lengths, so its tests pick instants at the start, part way and at the wrap. The done
 * look plays an entrance once and then keeps its stars twinkling, so its tests follow it from 0 to
 * 10 s. Times just below zero are tried on both.
 */
#include "app/kit/art/DoneArt.h"
#include "app/kit/art/WasherArt.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>

namespace lumora::app::art {
namespace {

// Positions get a looser tolerance than radius and opacity because some are compared with figures
// rounded to a tenth. A failure is reported at a line in here, not at the call, so the values in
// the message have to tell which disc it was.
void expectDisc(const Disc& disc, QPointF centre, double radius, double opacity) {
    EXPECT_NEAR(disc.centre.x(), centre.x(), 0.05);
    EXPECT_NEAR(disc.centre.y(), centre.y(), 0.05);
    EXPECT_NEAR(disc.radius, radius, 1e-3);
    EXPECT_NEAR(disc.opacity, opacity, 1e-3);
}

TEST(WasherArt, RestingBubblesBobAndTheLampStaysLit) {
    const WasherLook look = washerLook(false, 0);
    expectDisc(look.bubbles[0], {206, 30}, 11, 0.75);
    // The second bubble is already part way through its bob at time 0: 5 · sin(0.32π) is about
    // 4.22, which gives the 66.2 checked next.
    expectDisc(look.bubbles[1], {222, 62 + 5 * std::sin(0.32 * std::numbers::pi)}, 5, 0.6);
    EXPECT_NEAR(look.bubbles[1].centre.y(), 66.2, 0.05);
    EXPECT_NEAR(look.bubbles[2].centre.y(), 102.1, 0.05);
    EXPECT_EQ(look.lampOpacity, 1);
    EXPECT_EQ(look.waterStart, 40);
    EXPECT_EQ(look.frontWaveStart, -8);
    EXPECT_EQ(washerLook(false, 0.5).lampOpacity, 1);
}

TEST(WasherArt, BusyBubblesRiseFromTheirBasesAndTheLampPulses) {
    const WasherLook start = washerLook(true, 0);
    expectDisc(start.bubbles[0], {206, 40}, 8.8, 0);   // at its base, not yet faded in
    // std::fmod keeps the sign of a negative dividend, so one period is added first: 2.0 / 2.6. At
    // that p the bubble is about 54 above its base of 72, and its opacity has fallen from 0.8 to
    // about 0.22.
    const double p = std::fmod(2.6 - 0.6, 2.6) / 2.6;  // pmod(−0.6, 2.6) / 2.6 ≈ 0.769
    expectDisc(start.bubbles[1], {222, 72 - 70 * p}, 5 * (0.8 + 0.3 * p),
               0.8 * (1 - (p - 0.15) / 0.85));
    EXPECT_NEAR(start.bubbles[1].centre.y(), 18.2, 0.05);
    EXPECT_NEAR(start.lampOpacity, 1, 1e-12);
    EXPECT_NEAR(washerLook(true, 0.5).lampOpacity, 0.35, 1e-12);  // dimmest half way
    // Fading in over the first 15 % of the rise: A at 0.11 s is a third of the way in.
    EXPECT_NEAR(washerLook(true, 0.11).bubbles[0].opacity, 0.8 * (0.05 / 0.15), 1e-9);
}

TEST(WasherArt, WaterAndSudsMoveAtTheirVariantsSpeeds) {
    struct Case {
        bool spinning;
        double t, water, front, turns;
    };
    // Both waves travel 48 per period, in opposite directions. The busy water takes 1.1 s: half
    // way it is at 40 − 24 = 16, and at 1.1 s it is back at 40, not at −8. The front wave takes
    // 1.6 s, so at 0.55 s it is at −8 + 16.5 = 8.5.
    for (const Case& c : {Case{true, 0.55, 16, 8.5, 0.55 / 1.4},
                          Case{false, 1.7, 16, -8 + 48 * 1.7 / 5.2, 1.7 / 22},
                          Case{true, 1.1, 40, -8 + 48 * (1.1 / 1.6), 1.1 / 1.4}}) {
        const WasherLook look = washerLook(c.spinning, c.t);
        EXPECT_NEAR(look.waterStart, c.water, 1e-9) << c.t;
        EXPECT_NEAR(look.frontWaveStart, c.front, 1e-9) << c.t;
        EXPECT_NEAR(look.sudsAngle, 2 * std::numbers::pi * c.turns, 1e-9) << c.t;
    }
    // A quarter turn at rest (5.5 s of 22) carries the first disc, offset (−24, 24), to
    // (−24, −24) from the door centre: clockwise on screen.
    const QPointF disc = washerLook(false, 5.5).suds[0];
    // These place the door centre at (120, 136); the disc started at (96, 160).
    EXPECT_NEAR(disc.x(), 96, 1e-9);
    EXPECT_NEAR(disc.y(), 112, 1e-9);
}

TEST(DoneArt, TheEntrancePlaysFromTimeZero) {
    const DoneLook start = doneLook(0);
    EXPECT_EQ(start.badgeOpacity, 0);
    EXPECT_NEAR(start.badgeScale, 0.55, 1e-9);
    EXPECT_EQ(start.checkFraction, 0);
    EXPECT_FALSE(start.ripple);
    for (const auto& star : start.stars) EXPECT_FALSE(star);

    const DoneLook half = doneLook(0.5);
    // 1 − 0.75³, a cubic ease-out a quarter of the way through its stroke.
    EXPECT_DOUBLE_EQ(half.checkFraction, 0.578125);
    EXPECT_FALSE(half.ripple);  // e = 0 exactly at 0.5 s
    EXPECT_FALSE(half.stars[0]);
    EXPECT_EQ(half.badgeOpacity, 1);

    const DoneLook one = doneLook(1.0);
    // The ripple is an optional, so the test must stop here when it is empty, before the lines
    // below read through it.
    ASSERT_TRUE(one.ripple);
    EXPECT_NEAR(one.ripple->radius, 117.6, 0.05);
    EXPECT_NEAR(one.ripple->opacity, 0.16, 0.005);
    EXPECT_TRUE(one.stars[0]);
    EXPECT_TRUE(one.stars[1]);
    EXPECT_FALSE(one.stars[2]);

    EXPECT_NEAR(doneLook(0.125).badgeOpacity, 0.5, 1e-12);
    EXPECT_NEAR(doneLook(0.37).badgeScale, 1.079, 0.001);  // the pop overshoots
    EXPECT_DOUBLE_EQ(doneLook(0.7).badgeScale, 1);
    EXPECT_DOUBLE_EQ(doneLook(3).badgeScale, 1);
}

TEST(DoneArt, AtTheStillInstantEverythingHasArrived) {
    const DoneLook still = doneLook(10);
    EXPECT_EQ(still.badgeOpacity, 1);
    EXPECT_DOUBLE_EQ(still.badgeScale, 1);
    EXPECT_EQ(still.checkFraction, 1);
    EXPECT_FALSE(still.ripple);
    for (const auto& star : still.stars) {
        ASSERT_TRUE(star);
        EXPECT_GE(star->opacity, 0.25);
        EXPECT_LE(star->opacity, 1);
    }
    // The first star runs on its own clock, 0.6 s behind the picture's: 10 − 0.6 = 9.4. The sine
    // there is about 0.985, so s is about 0.994, near the top of the range of 0.25 to 1 that the
    // loop above allows.
    const double s = 0.25 + 0.75 * (0.5 + 0.5 * std::sin(2 * std::numbers::pi * 9.4 / 1.8));
    EXPECT_NEAR(still.stars[0]->opacity, s, 1e-12);
    EXPECT_NEAR(still.stars[0]->reach, 8 * (0.7 + 0.45 * s), 1e-12);
}

TEST(DoneArt, ASlightlyNegativeTimeStaysAtTheStart) {
    const DoneLook early = doneLook(-0.02);
    EXPECT_EQ(early.badgeOpacity, 0);
    EXPECT_NEAR(early.badgeScale, 0.55, 1e-9);
    EXPECT_EQ(early.checkFraction, 0);
    EXPECT_FALSE(early.ripple);
    for (const Disc& bubble : early.bubbles) {
        EXPECT_GE(bubble.opacity, 0);
        EXPECT_LE(bubble.opacity, 0.8);
    }
    // A plain remainder of −0.02 would stay negative, putting the bubble below its base at 40 with
    // an opacity under 0. The two bounds catch that.
    const WasherLook washer = washerLook(true, -0.02);
    EXPECT_GE(washer.bubbles[0].opacity, 0);
    EXPECT_LE(washer.bubbles[0].centre.y(), 40);
}

}  // namespace
}  // namespace lumora::app::art
