/*
 * Checks what happens as time passes: how step() divides time into substeps, which neighbour pairs
 * are found, how velocities are damped, blended and limited, and how water fades in and out. Many
 * tests switch off iterations, viscosity, damping or gravity so that one effect remains and can be
 * worked out by hand. The neighbour tests share a helper that compares the lists with a plain
 * search over the pairs. Particles keep the order water, bodies, walls, so deleting water also
 * moves the bodies' indices.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <tuple>
#include <vector>

#include "fluid/FluidSim.h"
#include "fluid/FluidSimTestAccess.h"

namespace {

using fluid::FluidSim;
using fluid::Vec2;
using Access = fluid::FluidSimTestAccess;

// The length of one substep at the default rate, so step(dt) on a fresh simulation runs exactly
// one.
constexpr float dt = 1.0f / 90;

// Free fall without constraints, damping or viscosity: after k substeps a particle has fallen
// dt² × G × k (k + 1) / 2, which counts the substeps.
struct FreeFall {
    // Must be declared before start: members are initialised in declaration order, and start reads
    // the first particle's height from sim.
    FluidSim sim;
    float start;

    // Zero iterations also leave out the clamping to the container, so particles fall through the
    // floor and the formula holds. Damping of 1 keeps the whole velocity.
    static FluidSim::Parameters parameters() {
        FluidSim::Parameters p;
        p.iterations = 0;
        p.damping = 1;
        p.viscosity = 0;
        return p;
    }
    FreeFall() : sim(200, 3000, 2980, parameters()), start(sim.y()[0]) {}
    // Solves fallen = unit × k (k + 1) / 2 for k. After four substeps the particle has fallen 1 +
    // 2 + 3 + 4 = 10 units, and (sqrt(81) - 1) / 2 = 4. Rounding absorbs the float error of
    // subtracting heights near 3000.
    int substeps() const {
        float fallen = sim.y()[0] - start;
        float unit = dt * dt * 1400;
        float k = (std::sqrt(1 + 8 * fallen / unit) - 1) / 2;
        return static_cast<int>(std::lround(k));
    }
};

TEST(FluidStep, RunsFixedSubstepsAndCarriesTheRest) {
    struct Case {
        std::vector<float> calls;
        int substeps;
        float leftover;
    };
    // Four frames of 1/60 s make 6 substeps of 1/90 s with nothing left over. In the last case the
    // negative time is carried as a debt: -dt + 2 dt leaves one substep.
    const Case cases[] = {
        {{1.5f * dt}, 1, 0.5f * dt},
        {{1.5f * dt, 0.5f * dt}, 2, 0},
        {{1}, 4, 0},  // at most four substeps; a long pause is not caught up
        {{1, 0.25f * dt}, 4, 0.25f * dt},
        {{0.5f * dt, 0.49f * dt}, 0, 0.99f * dt},
        {{1.0f / 60, 1.0f / 60, 1.0f / 60, 1.0f / 60}, 6, 0},
        {{-dt, 2 * dt}, 1, 0},
    };
    for (const Case& c : cases) {
        FreeFall fall;
        for (float seconds : c.calls) fall.sim.step(seconds);
        EXPECT_EQ(fall.substeps(), c.substeps) << c.calls.size() << " calls, first " << c.calls[0];
        EXPECT_NEAR(Access::leftover(fall.sim), c.leftover, 1e-6f) << c.calls[0];
    }
}

// The calls add up to 0.5 dt, still 0.5 dt, then 1.1 dt, so just the third runs a substep and has
// motion to report.
TEST(FluidStep, ReportsNothingWhenNoSubstepRan) {
    FluidSim sim(200, 300, 100);
    sim.step(0.5f * dt);
    auto motion = sim.step(0);
    EXPECT_EQ(motion.typical, 0);
    EXPECT_EQ(motion.fastest, 0);
    motion = sim.step(0.6f * dt);
    EXPECT_GT(motion.fastest, 0);
    EXPECT_GE(motion.fastest, motion.typical);
}

// Such a value must not reach the carried time, since adding to it could never make it a number
// again. The final step(dt) shows that the clock still works.
TEST(FluidStep, TimesThatAreNotNumbersAreIgnored) {
    FreeFall fall;
    fall.sim.step(std::numeric_limits<float>::quiet_NaN());
    fall.sim.step(-std::numeric_limits<float>::infinity());
    fall.sim.step(std::numeric_limits<float>::infinity());
    EXPECT_EQ(Access::leftover(fall.sim), 0);
    fall.sim.step(dt);
    EXPECT_EQ(fall.substeps(), 1);
}

// The lists built from the grid against every pair within h, in walk order (grid rows
// ascending, cells left to right, indices ascending within a cell).
void expectListsMatchBruteForce(FluidSim& sim) {
    // The lists are made from the grid's cells, so the grid has to be built first, from the
    // current positions.
    Access::buildGrid(sim);
    Access::buildNeighbourLists(sim);
    int64_t dynamic = sim.count() + Access::bodyParticleCount(sim);
    float h = Access::h(sim);
    for (int64_t i = 0; i < dynamic; ++i) {
        std::vector<std::tuple<int32_t, int32_t>> expected;  // (cell, index)
        // Starting at i + 1 mirrors the rule that a pair is kept once, by its lower index.
        for (int64_t j = i + 1; j < Access::total(sim); ++j) {
            // With i at or beyond count() and j > i, j < dynamic means that both are body
            // particles. The test on j comes before bodyOf(), which is meant for body particles
            // and not for walls.
            bool sameBody =
                i >= sim.count() && j < dynamic && Access::bodyOf(sim, i) == Access::bodyOf(sim, j);
            float dx = sim.x()[j] - sim.x()[i];
            float dy = sim.y()[j] - sim.y()[i];
            if (!sameBody && dx * dx + dy * dy < h * h) {
                expected.emplace_back(Access::cellOf(sim, sim.x()[j], sim.y()[j]),
                                      static_cast<int32_t>(j));
            }
        }
        // Cell numbers grow along a row and then row by row, so sorting by cell and index gives
        // the walk order. The cut to neighbourSlots must follow the sort, or other neighbours
        // would be kept.
        std::sort(expected.begin(), expected.end());
        std::vector<int32_t> indices;
        for (auto [cell, j] : expected) indices.push_back(j);
        if (indices.size() > FluidSim::neighbourSlots) indices.resize(FluidSim::neighbourSlots);
        // A failed ASSERT leaves this helper but not the test that called it, so the caller's own
        // checks still run.
        ASSERT_EQ(Access::neighbours(sim, i), indices) << "particle " << i;
    }
}

TEST(FluidStep, NeighbourListsMatchBruteForce) {
    FluidSim sim(236, 400, 150);
    sim.addBody({80, 140}, {45, 12}, std::nullopt, 0.2f, 0.42f);
    sim.addBody({160, 140}, {30, 8}, Vec2{40, 10}, -0.1f, 0.42f);
    // Half a second of motion brings water, bodies and walls into irregular contact before the
    // comparison.
    for (int k = 0; k < 30; ++k) sim.step(1.0f / 60);
    expectListsMatchBruteForce(sim);
}

TEST(FluidStep, ParticlesOfOneBodyNeverMeetButTwoBodiesDo) {
    // A level of 380 leaves two rows of water at the floor, far from the bodies at height 200, so
    // the pairs found there are between body particles.
    FluidSim sim(236, 400, 380);
    sim.addBody({80, 200}, {20, 10}, std::nullopt, 0, 1);
    sim.addBody({121, 200}, {20, 10}, std::nullopt, 0, 1);  // faces 1 point apart
    expectListsMatchBruteForce(sim);
    int64_t first = Access::bodyStart(sim, 0);
    int64_t second = Access::bodyStart(sim, 1);
    int64_t dynamic = sim.count() + Access::bodyParticleCount(sim);
    bool across = false;
    for (int64_t i = first; i < second; ++i) {
        for (int32_t j : Access::neighbours(sim, i)) {
            EXPECT_FALSE(j < second) << i << " met " << j << " of its own body";
            across = across || (j >= second && j < dynamic);
        }
    }
    EXPECT_TRUE(across);
}

// A body particle meeting water of a lower index, the last water particle above all: water is
// of no body, and the body particle's list holds neither it nor its own body's particles.
TEST(FluidStep, ABodyParticleMeetingWaterPairsWithItOnce) {
    FluidSim sim(236, 400, 150);
    sim.addBody({120, 300}, {20, 10}, std::nullopt, 0, 0.42f);
    int64_t body = Access::bodyStart(sim, 0);
    int64_t lastWater = sim.count() - 1;
    // The first and the last water index are the ends of the water range. The last one sits
    // directly before the first body particle, where an index off by one would show.
    for (int64_t i : {int64_t{0}, lastWater}) {
        Access::place(sim, i, sim.x()[body] + 0.5f, sim.y()[body]);
    }
    expectListsMatchBruteForce(sim);
    for (int64_t water : {int64_t{0}, lastWater}) {
        std::vector<int32_t> list = Access::neighbours(sim, water);
        EXPECT_NE(std::find(list.begin(), list.end(), body), list.end()) << "water " << water;
    }
    int64_t dynamic = sim.count() + Access::bodyParticleCount(sim);
    // Water has lower indices than the body, so their pairs stand in the water's lists. With a
    // single body, just walls have higher indices.
    for (int32_t j : Access::neighbours(sim, body)) EXPECT_GE(j, dynamic) << "only walls";
}

TEST(FluidStep, NeighbourListsKeepTheFirstFortyInWalkOrder) {
    FluidSim sim(236, 400, 150);
    std::mt19937 random(3);
    std::uniform_real_distribution<float> offset(-6, 6);
    // The 60 particles fill a square from 94 to 106, at most 17 points apart, so particle 0 has 59
    // candidates for 40 places. The square straddles cell borders at x = 100 and y = 100, which
    // makes walk order differ from index order.
    for (int64_t i = 0; i < 60; ++i) {
        Access::place(sim, i, 100 + offset(random), 100 + offset(random));
    }
    expectListsMatchBruteForce(sim);
    EXPECT_EQ(Access::neighbours(sim, 0).size(), 40u);
}

TEST(FluidStep, WithoutIterationsNothingIsClamped) {
    // Clamping is part of an iteration, so the same particle stays in the corner with none and is
    // moved to the margins with one.
    for (int64_t iterations : {0, 1}) {
        FluidSim::Parameters parameters;
        parameters.iterations = iterations;
        FluidSim sim(200, 300, 250, parameters);
        Access::place(sim, 0, 0.5f, 299.5f);  // beyond the 3-point margin of a corner
        sim.step(dt);
        if (iterations == 0) {
            EXPECT_LT(sim.x()[0], 3);
            EXPECT_GT(sim.y()[0], 297);
        } else {
            // Clamped to the margins; the floor's friction then pulls x back a little.
            EXPECT_GT(sim.x()[0], 2.8f);
            EXPECT_LE(sim.y()[0], 297);
        }
    }
}

TEST(FluidStep, ViscosityBlendsTheDampedDisplacements) {
    for (float viscosity : {0.0f, 0.05f}) {
        FluidSim::Parameters parameters;
        parameters.viscosity = viscosity;
        FluidSim sim(200, 300, 100, parameters);
        // The kick gives neighbouring particles different velocities; without such differences a
        // blend would have little to change.
        sim.kick({100, 250}, 60, {300, -200});
        sim.step(dt);
        // Damping is given per second, so one substep keeps 0.7^(1/90), about 0.996. Without
        // viscosity the new velocity is exactly this share of the displacement; with it,
        // neighbours pull it away from that value.
        float keep = std::pow(0.7f, dt);
        float largest = 0;
        for (int64_t i = 0; i < sim.count(); ++i) {
            float dx = sim.x()[i] - Access::px(sim, i);
            float dy = sim.y()[i] - Access::py(sim, i);
            largest = std::max(
                {largest, std::abs(sim.vx()[i] - keep * dx), std::abs(sim.vy()[i] - keep * dy)});
        }
        if (viscosity == 0) {
            EXPECT_LT(largest, 1e-5f);
        } else {
            EXPECT_GT(largest, 1e-3f);
        }
    }
}

TEST(FluidStep, CalmingDampsUpToAFiftiethOfTheKeptVelocity) {
    struct Case {
        float calming;
        float keptPerSecond;
    };
    // Calming is limited to 0 to 1 and lowers the kept share linearly from 1 to 0.05 of its value:
    // at 0.5 the factor is 0.525, at 1 it leaves 0.7 × 0.05 = 0.035 per second. Values of -1 and 3
    // act like 0 and 1.
    const Case cases[] = {{-1, 0.7f}, {0, 0.7f}, {0.5f, 0.7f * 0.525f}, {1, 0.035f}, {3, 0.035f}};
    for (const Case& c : cases) {
        FluidSim::Parameters parameters;
        parameters.iterations = 0;
        parameters.viscosity = 0;
        FluidSim sim(200, 300, 100, parameters);
        sim.setGravity({0, 0});
        sim.setCalming(c.calming);
        Access::setVelocity(sim, 0, 1, 0);
        sim.step(dt);
        EXPECT_NEAR(sim.vx()[0], std::pow(c.keptPerSecond, dt), 1e-6f) << c.calming;
        EXPECT_EQ(sim.vy()[0], 0);
    }
}

// The limit applies to |dx| + |dy|: 30 + 40 = 70 exceeds 1.2 × 10 = 12, so both parts are scaled
// by 12 / 70 to about 5.14 and 6.86, which keeps the direction.
TEST(FluidStep, DisplacementsAreLimitedToOnePointTwoSpacings) {
    FluidSim::Parameters parameters;
    parameters.iterations = 0;
    parameters.viscosity = 0;
    parameters.damping = 1;
    FluidSim sim(200, 300, 100, parameters);
    sim.setGravity({0, 0});
    Access::setVelocity(sim, 0, 30, 40);
    float x = sim.x()[0];
    float y = sim.y()[0];
    auto motion = sim.step(dt);
    EXPECT_NEAR(sim.x()[0] - x, 12 * 30.0f / 70, 1e-4f);
    EXPECT_NEAR(sim.y()[0] - y, 12 * 40.0f / 70, 1e-4f);
    EXPECT_NEAR(std::abs(sim.vx()[0]) + std::abs(sim.vy()[0]), 12, 1e-4f);
    // The report measures the displacement before the limit.
    EXPECT_NEAR(motion.fastest, 70 * 90, 0.1f);
    // One of the 492 particles moves, so the mean is 6300 / 492, about 12.8 points per second.
    EXPECT_NEAR(motion.typical, 70 * 90 / static_cast<float>(sim.count()), 0.01f);
}

TEST(FluidStep, PositionsThatAreNotNumbersArePutBack) {
    FluidSim sim(200, 300, 100);
    Access::setVelocity(sim, 3, std::numeric_limits<float>::infinity(), 0);
    // The infinite velocity hits one particle, while the push can reach the others too. It is set
    // back to zero before the second step, which must then leave finite positions and velocities.
    sim.setPush({std::numeric_limits<float>::quiet_NaN(), 0});
    sim.step(dt);
    sim.setPush({0, 0});
    sim.step(dt);
    for (int64_t i = 0; i < sim.count(); ++i) {
        ASSERT_TRUE(std::isfinite(sim.x()[i]) && std::isfinite(sim.y()[i])) << i;
        ASSERT_TRUE(std::isfinite(sim.vx()[i]) && std::isfinite(sim.vy()[i])) << i;
    }
}

// With 5 and 9 due, slot 9 is filled first from 11, then slot 5 from 10, and the body moves from
// 12 and 13 to 10 and 11. Working downwards means that the last particle is never itself due: with
// 5 and 11 marked, starting at 5 would copy a dying particle into it.
TEST(FluidStep, DeletionMovesTheLastWaterIntoTheHighestSlotFirst) {
    FluidSim sim(20, 200, 130);
    ASSERT_EQ(sim.count(), 12);
    sim.addBody({10, 40}, {8, 5}, std::nullopt, 0, 0.42f);
    int64_t bodyParticles = Access::bodyParticleCount(sim);
    ASSERT_EQ(bodyParticles, 2);
    int64_t walls = Access::total(sim) - 12 - bodyParticles;
    std::vector<Vec2> before;
    for (int64_t i = 0; i < 14; ++i) before.push_back({sim.x()[i], sim.y()[i]});
    // One substep fades by about 0.0185 (1 / 54), so a weight of 0.001 is used up in a single
    // call.
    for (int64_t i : {5, 9}) Access::setWeight(sim, i, 0.001f, -1);
    Access::setShrinking(sim, 2);

    Access::fadeAndDelete(sim, dt);
    ASSERT_EQ(sim.count(), 10);
    EXPECT_EQ(Access::shrinking(sim), 0);
    EXPECT_EQ((Vec2{sim.x()[9], sim.y()[9]}), before[11]);
    EXPECT_EQ((Vec2{sim.x()[5], sim.y()[5]}), before[10]);
    EXPECT_EQ(Access::bodyStart(sim, 0), 10);
    EXPECT_EQ((Vec2{sim.x()[10], sim.y()[10]}), before[12]);
    EXPECT_EQ((Vec2{sim.x()[11], sim.y()[11]}), before[13]);
    EXPECT_EQ(Access::total(sim) - 10 - bodyParticles, walls);
}

// waterAmount() drops at once, but count() holds until the weights reach zero: 0.6 s × 90 = 54
// substeps. One substep of leeway allows for rounding in the summed weights, and the bound of 100
// ends the loop if nothing is deleted.
TEST(FluidStep, MarkedWaterFadesOutAndIsDeletedAfterAboutSixTenthsOfASecond) {
    FluidSim sim(200, 300, 100);
    sim.addBody({100, 80}, {30, 8}, std::nullopt, 0, 0.42f);
    int64_t count = sim.count();
    sim.removeWater(30);
    EXPECT_EQ(sim.waterAmount(), count - 30);
    int substeps = 0;
    while (sim.count() == count && substeps < 100) {
        sim.step(dt);
        ++substeps;
    }
    EXPECT_NEAR(substeps, 54, 1);
    EXPECT_EQ(sim.count(), count - 30);
    EXPECT_EQ(Access::shrinking(sim), 0);
    EXPECT_EQ(Access::bodyStart(sim, 0), count - 30);
    // Survivors moved into freed slots must bring their own weight along, not take over the faded
    // one.
    for (int64_t i = 0; i < sim.count(); ++i) EXPECT_EQ(sim.weight()[i], 1);
}

TEST(FluidStep, AddedWaterFadesInOverSixTenthsOfASecond) {
    FluidSim sim(200, 300, 100);
    int64_t count = sim.count();
    sim.addWater(10);
    // After 54 additions of 1/54 the float sum may fall just short of 1. One more substep must
    // settle the weight at exactly 1 and end the growth.
    for (int k = 0; k < 54; ++k) sim.step(dt);
    for (int64_t i = count; i < sim.count(); ++i) {
        EXPECT_NEAR(sim.weight()[i], 1, 1e-4f);
    }
    sim.step(dt);
    for (int64_t i = count; i < sim.count(); ++i) {
        EXPECT_EQ(sim.weight()[i], 1);
        EXPECT_EQ(Access::growth(sim, i), 0);
    }
}

TEST(FluidStep, RestingWaterStaysInsideAndComesToRest) {
    FluidSim sim(236, 500, 250);
    FluidSim::Motion motion;
    // Ten seconds of settling; the motion kept is that of the last call. A frame of 1/60 s spans
    // 1.5 substeps, so each call runs at least one and the small values are not an empty report.
    for (int k = 0; k < 600; ++k) motion = sim.step(1.0f / 60);
    EXPECT_LT(motion.typical, 6);
    EXPECT_LT(motion.fastest, 90);
    for (int64_t i = 0; i < sim.count(); ++i) {
        // y points down, so this allows the water to rise at most 50 points above its level of
        // 250.
        EXPECT_GE(sim.y()[i], 200) << "water climbed far above its level";
    }
}

}  // namespace
