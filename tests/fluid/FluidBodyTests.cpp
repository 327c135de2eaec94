/*
 * Exercises the water simulation through its public calls, covering rigid bodies floating in it as
 * well as the wetness and kick queries, and uses a test accessor for state the public interface
 * does not give out. Most tests build a fresh simulation, add a body or stir the water, perhaps
 * step it, then compare particle arrays with values worked out by hand. Body particles sit in the
 * same arrays as the water, after it, so a body is read from its start index onwards. The y axis
 * points down: larger y is deeper, and a negative y velocity rises.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "fluid/FluidSim.h"
#include "fluid/FluidSimTestAccess.h"

namespace {

using fluid::FluidSim;
using fluid::Vec2;
using Access = fluid::FluidSimTestAccess;

// Stored particle velocities are distances per 1/90 s, so the tests convert with 90: a push of 90
// per second appears in the arrays as 1.
constexpr float dt = 1.0f / 90;

// Copies n positions in storage order, row by row. The caller must pass no more than the body
// holds, since nothing here checks the end of the arrays.
std::vector<Vec2> bodyParticles(const FluidSim& sim, size_t body, int64_t n) {
    std::vector<Vec2> points;
    int64_t start = Access::bodyStart(sim, body);
    for (int64_t i = start; i < start + n; ++i) points.push_back({sim.x()[i], sim.y()[i]});
    return points;
}

// Runs at 60 frames a second, unlike the single steps of dt used elsewhere, so 300 frames are five
// seconds of simulated time.
void settle(FluidSim& sim, int frames) {
    for (int k = 0; k < frames; ++k) sim.step(1.0f / 60);
}

TEST(FluidBody, IsAGridOfParticlesAboutNinetyFivePercentOfASpacingApart) {
    struct Case {
        Vec2 halfSize;
        float angle;
        int64_t columns, rows;
    };
    // Columns and rows follow the body's own axes, so the quarter turn in the second case still
    // gives 9 by 3 rather than 3 by 9.
    const Case cases[] = {
        {{45, 12}, 0, 9, 3},
        {{45, 12}, std::numbers::pi_v<float> / 2, 9, 3},
        {{1, 1}, 0, 1, 1},  // below 0.2375 spacing: still one particle each way
        {{30, 8}, 0.4f, 6, 2},
    };
    for (const Case& c : cases) {
        FluidSim sim(300, 300, 290);
        Vec2 center{150, 120};
        int64_t index = sim.addBody(center, c.halfSize, std::nullopt, c.angle, 0.42f);
        EXPECT_EQ(index, 0);
        int64_t n = c.columns * c.rows;
        // Has to stop the test on a mismatch, because the reads below index n particles.
        ASSERT_EQ(Access::bodyParticleCount(sim), n);
        // The water count leaves body particles out, which makes it the index where the first body
        // begins.
        EXPECT_EQ(Access::bodyStart(sim, 0), sim.count());
        std::vector<Vec2> points = bodyParticles(sim, 0, n);
        for (int64_t r = 0; r < c.rows; ++r) {
            for (int64_t col = 0; col < c.columns; ++col) {
                // Each particle sits in the middle of its cell. With half width 45 and 9 columns,
                // column 0 gives 45 * (1/9 - 1) = -40, and the next one is 10 further on.
                Vec2 offset{c.halfSize.x * (2 * (col + 0.5f) / c.columns - 1),
                            c.halfSize.y * (2 * (r + 0.5f) / c.rows - 1)};
                Vec2 expected = center + offset.rotated(c.angle);
                Vec2 got = points[static_cast<size_t>(r * c.columns + col)];
                EXPECT_NEAR(got.x, expected.x, 1e-4f);
                EXPECT_NEAR(got.y, expected.y, 1e-4f);
            }
        }
        auto poses = sim.bodies();
        ASSERT_EQ(poses.size(), 1u);
        EXPECT_EQ(poses[0].center, center);
        EXPECT_EQ(poses[0].angle, c.angle);
        EXPECT_EQ(poses[0].halfSize, c.halfSize);
        EXPECT_EQ(poses[0].velocity, (Vec2{0, 0}));
    }
    // The documented example: offsets ±40, ±30 … 0 across and −8, 0, +8 down.
    FluidSim sim(300, 300, 290);
    sim.addBody({150, 120}, {45, 12}, std::nullopt, 0, 0.42f);
    std::vector<Vec2> points = bodyParticles(sim, 0, 27);
    EXPECT_NEAR(points[0].x, 110, 1e-4f);
    EXPECT_NEAR(points[0].y, 112, 1e-4f);
    EXPECT_NEAR(points[4].x, 150, 1e-4f);
    EXPECT_NEAR(points[26].x, 190, 1e-4f);
    EXPECT_NEAR(points[26].y, 128, 1e-4f);
}

TEST(FluidBody, WaterInsideANewBodyMovesToItsFaces) {
    for (float angle : {0.0f, 0.5f}) {
        FluidSim sim(236, 400, 150);
        Vec2 center{118, 300};
        Vec2 half{45, 12};
        std::vector<Vec2> before;
        for (int64_t i = 0; i < sim.count(); ++i) before.push_back({sim.x()[i], sim.y()[i]});
        sim.addBody(center, half, std::nullopt, angle, 0.42f);
        int moved = 0;
        for (int64_t i = 0; i < sim.count(); ++i) {
            // Turning by the opposite angle brings the particle into the body's own frame, where
            // the faces lie along the axes and one box check serves both angles.
            Vec2 local = (Vec2{sim.x()[i], sim.y()[i]} - center).rotated(-angle);
            // Water is kept 5 clear of the faces, so the empty box is 45 + 5 by 12 + 5; the
            // missing 0.01 allows for rounding.
            EXPECT_FALSE(std::abs(local.x) < 49.99f && std::abs(local.y) < 16.99f)
                << "particle " << i << " left inside";
            if (Vec2{sim.x()[i], sim.y()[i]} != before[static_cast<size_t>(i)]) {
                ++moved;
                // A displaced particle leaves through the long face on its own side: local y
                // becomes 17 or -17 with its old sign, while local x stays the same.
                EXPECT_NEAR(std::abs(local.y), 17, 1e-3f);
                Vec2 old = (before[static_cast<size_t>(i)] - center).rotated(-angle);
                EXPECT_NEAR(local.x, old.x, 1e-3f);
                EXPECT_EQ(local.y < 0, old.y < 0);
                EXPECT_EQ(Access::px(sim, i), sim.x()[i]);
            }
        }
        // Guards against a vacuous pass, as the checks above mean little if no water was in the
        // way.
        EXPECT_GT(moved, 20) << angle;
    }
}

TEST(FluidBody, StaysItsExtentAndTwoPointsInsideTheContainer) {
    struct Case {
        float width;
        Vec2 center;
    };
    const Case cases[] = {{200, {30, 150}}, {200, {190, 20}}, {100, {40, 150}}};
    for (const Case& c : cases) {
        FluidSim sim(c.width, 300, 250);
        // The extent of 60 by 20 is larger than the half size of 45 by 12, so the limits below
        // show that the walls act on the extent.
        sim.addBody(c.center, {45, 12}, Vec2{60, 20}, 0, 0.42f);
        for (int k = 0; k < 30; ++k) {
            sim.step(dt);
            FluidSim::Body pose = sim.bodies()[0];
            float cs = std::abs(std::cos(pose.angle));
            float sn = std::abs(std::sin(pose.angle));
            // Half the width of the box around the turned extent, plus the margin of 2. At angle 0
            // this is 62, so in a container 200 wide the centre must stay between 62 and 138. It
            // is recomputed every step because the body may turn.
            float hw = cs * 60 + sn * 20 + 2;
            float hh = sn * 60 + cs * 20 + 2;
            // Both walls cannot be respected when the container is narrower than the box, as with
            // 100 against 124, so the body is centred instead.
            if (c.width <= 2 * hw) {
                EXPECT_FLOAT_EQ(pose.center.x, c.width / 2);
            } else {
                EXPECT_GE(pose.center.x, hw - 1e-3f);
                EXPECT_LE(pose.center.x, c.width - hw + 1e-3f);
            }
            EXPECT_GE(pose.center.y, hh - 1e-3f);
            EXPECT_LE(pose.center.y, 300 - hh + 1e-3f);
        }
    }
}

TEST(FluidBody, ShapeMatchingKeepsItRigidAndItsPoseCurrent) {
    FluidSim sim(236, 400, 200);
    sim.addBody({118, 200}, {45, 12}, std::nullopt, 0.3f, 0.42f);
    sim.kick({100, 210}, 80, {200, -300});
    settle(sim, 40);
    FluidSim::Body pose = sim.bodies()[0];
    std::vector<Vec2> points = bodyParticles(sim, 0, 27);
    Vec2 mean;
    Vec2 velocity;
    int64_t start = Access::bodyStart(sim, 0);
    for (size_t k = 0; k < points.size(); ++k) {
        mean = mean + points[k];
        velocity = velocity + Vec2{sim.vx()[start + k], sim.vy()[start + k]};
    }
    mean = mean / 27;
    EXPECT_NEAR(pose.center.x, mean.x, 1e-3f);
    EXPECT_NEAR(pose.center.y, mean.y, 1e-3f);
    // The particle mean is per 1/90 s and the pose reports per second, hence the factor 90.
    EXPECT_NEAR(pose.velocity.x, velocity.x / 27 * 90, 1e-2f);
    EXPECT_NEAR(pose.velocity.y, velocity.y / 27 * 90, 1e-2f);
    // Neighbours in a row stay 10 points apart, whatever the water did.
    for (size_t k = 0; k + 1 < points.size(); ++k) {
        // Particle 8 of each row of 9 is followed by the first of the next row, which is not its
        // neighbour.
        if (k % 9 == 8) continue;
        Vec2 gap = points[k + 1] - points[k];
        EXPECT_NEAR(gap.length(), 10, 1e-3f);
    }
}

TEST(FluidBody, LightBodiesFloatAndHeavyOnesHangLower) {
    struct Case {
        float density;
        Vec2 gravity;
        float start;
        // These bound y as a number, so the lowest value is the point nearest the top of the
        // container.
        float lowest, highest;  // where the centre ends, the surface lying near 250
        int frames;
    };
    const Case cases[] = {
        {0.42f, {0, 1}, 420, 225, 265, 600},      // rises from the floor to the surface
        {0.42f, {0, 1}, 150, 225, 265, 600},      // falls onto the water and floats
        {2.0f, {0, 1}, 300, 265, 340, 600},       // sinks; deep water lifts it up to eight times g
        {0.42f, {0, 0}, 100, 99.9f, 100.1f, 30},  // no gravity, no lift: a dry body stays put
    };
    // A fixed layout: about one jittered layout in a hundred lets the heavy body reach the floor.
    for (const Case& c : cases) {
        FluidSim sim(236, 500, 250, FluidSim::Parameters(), 7);
        sim.setGravity(c.gravity);
        sim.addBody({118, c.start}, {45, 12}, std::nullopt, 0, c.density);
        settle(sim, c.frames);
        float y = sim.bodies()[0].center.y;
        EXPECT_GE(y, c.lowest) << c.density << " from " << c.start;
        EXPECT_LE(y, c.highest) << c.density << " from " << c.start;
    }
}

TEST(FluidBody, BodiesGetWetInWater) {
    FluidSim sim(236, 500, 250);
    sim.addBody({118, 400}, {45, 12}, std::nullopt, 0, 0.42f);
    sim.addBody({118, 60}, {45, 12}, std::nullopt, 0, 0.42f);
    // Without gravity neither body sinks or falls during the step, so one stays deep in the water
    // and the other well above it.
    sim.setGravity({0, 0});
    sim.step(dt);
    int64_t under = Access::bodyStart(sim, 0);
    int64_t dry = Access::bodyStart(sim, 1);
    for (int64_t k = 0; k < 27; ++k) {
        EXPECT_EQ(Access::bodyWetness(sim, under + k), 1) << k;
        EXPECT_EQ(Access::bodyWetness(sim, dry + k), 0) << k;
    }
}

TEST(FluidBody, NudgesPushAndTurnAboutTheCentre) {
    FluidSim sim(300, 300, 290);
    sim.addBody({150, 120}, {45, 12}, std::nullopt, 0, 0.42f);
    int64_t start = Access::bodyStart(sim, 0);
    Vec2 c = sim.bodies()[0].center;

    // A push through the centre has no lever arm, so every particle gains the same velocity: 90 /
    // 90 = 1 and -45 / 90 = -0.5.
    sim.nudgeBody(0, c, {90, -45});
    for (int64_t i = start; i < start + 27; ++i) {
        EXPECT_FLOAT_EQ(sim.vx()[i], 1);
        EXPECT_FLOAT_EQ(sim.vy()[i], -0.5f);
    }

    sim.nudgeBody(0, c + Vec2{0, -10}, {90, 0});
    // The push acts 10 above the centre, giving a turn of 10 * 1 over 45 squared, about 0.0049 per
    // step. It adds to the first nudge, so the shared x velocity is now 2, and a particle 40 to
    // the right gains about 0.2 downwards.
    float omega = 10.0f / (45 * 45);
    for (int64_t i = start; i < start + 27; ++i) {
        EXPECT_NEAR(sim.vx()[i], 2 - omega * (sim.y()[i] - c.y), 1e-6f);
        EXPECT_NEAR(sim.vy()[i], -0.5f + omega * (sim.x()[i] - c.x), 1e-6f);
    }

    // The snapshot runs from the first water particle to the last body particle, so it shows that
    // an index past the end or below zero changes nothing at all.
    std::vector<float> before(sim.vx(), sim.vx() + start + 27);
    sim.nudgeBody(1, c, {90, 0});
    sim.nudgeBody(-1, c, {90, 0});
    EXPECT_EQ(std::vector<float>(sim.vx(), sim.vx() + start + 27), before);
}

TEST(FluidBody, BadBodiesAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    FluidSim sim(200, 300, 100);
    EXPECT_THROW(sim.addBody({nan, 10}, {20, 5}, std::nullopt, 0, 0.42f), std::invalid_argument);
    EXPECT_THROW(sim.addBody({10, 10}, {inf, 5}, std::nullopt, 0, 0.42f), std::invalid_argument);
    EXPECT_THROW(sim.addBody({10, 10}, {20, 5}, Vec2{nan, 1}, 0, 0.42f), std::invalid_argument);
    EXPECT_THROW(sim.addBody({10, 10}, {20, 5}, std::nullopt, inf, 0.42f), std::invalid_argument);
    EXPECT_THROW(sim.addBody({10, 10}, {20, 5}, std::nullopt, 0, nan), std::invalid_argument);
    // These sizes are finite, but a grid about 10 apart would need some 4e22 particles, more than
    // a 64-bit count can hold.
    EXPECT_THROW(sim.addBody({10, 10}, {1e12f, 1e12f}, std::nullopt, 0, 1), std::invalid_argument);
    // A refused body leaves nothing behind, which is also why the valid one below still gets index
    // 0.
    EXPECT_TRUE(sim.bodies().empty());
    EXPECT_EQ(Access::bodyParticleCount(sim), 0);
    // A density of 0.05 or less acts as 0.05; a body still results.
    EXPECT_EQ(sim.addBody({100, 40}, {20, 5}, std::nullopt, 0, -3), 0);
}

TEST(FluidQueries, WetnessIsFullInRestingWaterAndNothingFarFromIt) {
    FluidSim sim(236, 500, 250);
    settle(sim, 300);
    auto inside = sim.wetness({118, 400});
    EXPECT_EQ(inside.fill, 1);
    // Settled water keeps a little motion, so the flow is only bounded, whereas the fill must be
    // exactly 1.
    EXPECT_LT(inside.flow.length(), 5);
    auto above = sim.wetness({118, 100});
    EXPECT_EQ(above.fill, 0);
    EXPECT_EQ(above.flow, (Vec2{0, 0}));
    // A query may lie far outside the container; it reports no water.
    auto outside = sim.wetness({-500, 1e6f});
    EXPECT_EQ(outside.fill, 0);
}

TEST(FluidQueries, WetnessReportsTheFlowOfTheWater) {
    FluidSim sim(236, 500, 250);
    settle(sim, 300);
    sim.kick({118, 400}, 60, {0, -600});
    auto flowing = sim.wetness({118, 400});
    // No step runs after the kick, so the query must read the current velocities. The bound is
    // half the kick because the push weakens away from its centre.
    EXPECT_LT(flowing.flow.y, -300);
}

TEST(FluidQueries, KickFadesToNothingAtItsRadius) {
    FluidSim sim(200, 300, 100);
    Vec2 p{100, 250};
    // Three particles are put at distances 0, 15 and 30 from the kick, so their shares can be
    // worked out exactly.
    Access::place(sim, 0, p.x, p.y);
    Access::place(sim, 1, p.x + 15, p.y);
    Access::place(sim, 2, p.x, p.y - 30);
    // A zero or negative radius must leave the water at rest rather than divide by zero or push
    // outwards.
    for (float radius : {0.0f, -30.0f}) {
        sim.kick(p, radius, {90, 180});
        for (int64_t i = 0; i < sim.count(); ++i) EXPECT_EQ(sim.vx()[i], 0);
    }
    // The share falls off linearly as 1 - distance / 30: full at the centre, half at 15 and none
    // at 30. In stored units the full kick is (1, 2), so the second particle gets (0.5, 1).
    sim.kick(p, 30, {90, 180});
    EXPECT_FLOAT_EQ(sim.vx()[0], 1);
    EXPECT_FLOAT_EQ(sim.vy()[0], 2);
    EXPECT_FLOAT_EQ(sim.vx()[1], 0.5f);
    EXPECT_FLOAT_EQ(sim.vy()[1], 1);
    EXPECT_EQ(sim.vx()[2], 0);
    EXPECT_EQ(sim.vy()[2], 0);
}

}  // namespace
