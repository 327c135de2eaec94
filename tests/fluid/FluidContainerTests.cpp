/*
 * Checks how a simulation is set up and reshaped: the hexagonal water lattice, the two rings of
 * wall particles, the cell grid, resizing, refused input, and adding or marking water. The tests
 * share one index layout: water from 0 to count(), then body particles, then walls up to the
 * total. The y axis points down, so the floor is at y = height and a larger level means less
 * water. Inner state is read through the access class, and a test that moves particles by hand
 * rebuilds the grid before it looks at cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <stdexcept>
#include <vector>

#include "fluid/FluidSim.h"
#include "fluid/FluidSimTestAccess.h"

namespace {

using fluid::FluidSim;
using fluid::Vec2;
using Access = fluid::FluidSimTestAccess;

// Packing changes how closely the water is laid but must leave the rest density alone. A wider
// radius takes in more lattice neighbours and raises it, here from about 1.76 to over 2.5.
TEST(FluidContainer, RestDensityDependsOnlyOnSpacingAndRadiusFactor) {
    FluidSim::Parameters defaults;
    EXPECT_NEAR(FluidSim(200, 300, 100, defaults).restDensity(), 1.76447f, 1e-4f);

    FluidSim::Parameters loose;
    loose.packing = 0.5f;
    EXPECT_FLOAT_EQ(FluidSim(200, 300, 100, loose).restDensity(),
                    FluidSim(200, 300, 100, defaults).restDensity());

    // The lattice scales with the spacing, so only the ratio of radius to spacing matters.
    FluidSim::Parameters coarse;
    coarse.spacing = 20;
    EXPECT_NEAR(FluidSim(200, 300, 100, coarse).restDensity(), 1.76447f, 1e-4f);

    FluidSim::Parameters wide;
    wide.radiusFactor = 3;
    EXPECT_GT(FluidSim(200, 300, 100, wide).restDensity(), 2.5f);
}

// Where 492 comes from: with particles 9.6 apart, an even row holds 21 (4.8 to 196.8) and an odd
// row 20 (9.6 to 192). Between 295.2 and the level of 100 there is room for 24 rows, the last near
// 104, so 12 × 21 + 12 × 20 = 492.
TEST(FluidContainer, LaysHexagonalRowsBelowTheLevel) {
    FluidSim sim(200, 300, 100);
    ASSERT_EQ(sim.count(), 492);
    EXPECT_EQ(FluidSim::particleCount(200, 300, 100, FluidSim::Parameters()), 492);

    // Rows are 8.3136 apart from 295.2 upwards; even rows start at 4.8, odd ones at 9.6, with
    // a jitter of at most 0.2 points along the row only.
    std::vector<float> rows;
    for (int64_t i = 0; i < sim.count(); ++i) {
        float y = sim.y()[i];
        // The jitter leaves y alone, so a change in y means a new row. The x check therefore runs
        // on the first particle of a row, where the row's start offset shows.
        if (rows.empty() || std::abs(rows.back() - y) > 1e-3f) {
            rows.push_back(y);
            size_t k = rows.size() - 1;
            EXPECT_NEAR(sim.x()[i], k % 2 == 0 ? 4.8f : 9.6f, 0.2001f) << "row " << k;
        }
        EXPECT_EQ(sim.vx()[i], 0);
        EXPECT_EQ(sim.vy()[i], 0);
        EXPECT_EQ(sim.weight()[i], 1);
    }
    ASSERT_EQ(rows.size(), 24u);
    for (size_t k = 0; k < rows.size(); ++k) {
        EXPECT_NEAR(rows[k], 295.2f - 8.3136f * static_cast<float>(k), 1e-3f);
    }
}

TEST(FluidContainer, ParticleCountMatchesConstruction) {
    struct Case {
        float width, height, level;
        int64_t expected;  // -1: only that construction agrees
    };
    // With d = 9.6: up to 0.75 d no row has room, up to 1.25 d only the even rows.
    const Case cases[] = {
        {200, 300, 100, 492}, {200, 300, 295.2f, 0},  // level at the first row: no water
        {200, 300, 400, 0},                           // level below the floor
        {7.19f, 300, 100, 0}, {7.21f, 300, 100, 12}, {11.99f, 300, 100, 12}, {12.01f, 300, 100, 24},
        {40, 100, 40, 25},    {236, 700, 50, -1},    {236, 700, 408, -1},
    };
    // As a worked case, 40 x 100 filled to 40 has seven rows, from 95.2 up to about 45.3. The four
    // even rows hold 4 particles and the three odd ones 3, which makes 25.
    for (const Case& c : cases) {
        FluidSim sim(c.width, c.height, c.level);
        int64_t counted = FluidSim::particleCount(c.width, c.height, c.level, sim.parameters());
        EXPECT_EQ(sim.count(), counted) << c.width << " x " << c.height << " to " << c.level;
        if (c.expected >= 0) {
            EXPECT_EQ(counted, c.expected) << c.width << " to " << c.level;
        }
    }
}

TEST(FluidContainer, WithoutWaterWallsAndGridStillExistAndNothingIsAdded) {
    // Level 296 lies below the first possible row at 295.2, so no water is laid and the total of
    // 214 is walls alone.
    FluidSim sim(200, 300, 296);
    EXPECT_EQ(sim.count(), 0);
    EXPECT_EQ(Access::total(sim), 214);
    // New water starts beside existing water. With none there is no source, so the request has no
    // effect.
    sim.addWater(10);
    EXPECT_EQ(sim.count(), 0);
    EXPECT_EQ(sim.waterAmount(), 0);
    auto motion = sim.step(1.0f / 30);
    EXPECT_EQ(motion.typical, 0);
    EXPECT_EQ(motion.fastest, 0);
}

// The second ring follows the first at the row distance of a hexagonal lattice: 5 + 10 × 0.866 =
// 13.66 points outside the edge.
TEST(FluidContainer, TwoWallRingsLieOutsideTheContainer) {
    FluidSim sim(200, 300, 100);
    int64_t walls = Access::total(sim) - sim.count();
    // Rings half a spacing and 1.366 spacings out: 44 + 60 and 46 + 64 particles.
    EXPECT_EQ(walls, 214);
    EXPECT_LE(walls, Access::wallReserve(sim));
    std::set<float> distances;
    for (int64_t i = sim.count(); i < Access::total(sim); ++i) {
        float x = sim.x()[i];
        float y = sim.y()[i];
        // Zero inverse mass amounts to infinite mass, so a correction scaled by it leaves the wall
        // where it is.
        EXPECT_EQ(Access::inverseMass(sim, i), 0);
        EXPECT_EQ(sim.weight()[i], 1);
        // The largest overshoot over the four edges, negative for a point inside. A corner point
        // such as (-5, -5) gives 5 and so counts with its ring.
        float outside = std::max({-x, x - 200, -y, y - 300});
        EXPECT_TRUE(std::abs(outside - 5) < 1e-3f || std::abs(outside - 13.66f) < 1e-3f)
            << x << ", " << y;
    }
}

// A particle must appear in exactly one cell wherever it lies, and indices must ascend within a
// cell, because the order of the neighbour lists rests on that.
TEST(FluidContainer, GridSortsEveryParticleIntoItsCell) {
    FluidSim sim(236, 500, 200);
    sim.addBody({118, 190}, {45, 12}, std::nullopt, 0.3f, 0.42f);
    // Disorder the water, some of it beyond the walls and one position not a number.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> along(-60, 560);
    for (int64_t i = 0; i < sim.count(); i += 3)
        Access::place(sim, i, along(random) / 2, along(random));
    // Index 1 is not a multiple of three, so the loop above left this particle alone and its cell
    // can be checked separately below.
    Access::place(sim, 1, std::numeric_limits<float>::quiet_NaN(), 20);
    Access::buildGrid(sim);

    int64_t cells = Access::columns(sim) * Access::rows(sim);
    EXPECT_EQ(Access::columns(sim), 14);  // ceil(236 / 20) + 2
    EXPECT_EQ(Access::rows(sim), 27);     // ceil(500 / 20) + 2
    std::vector<int> seen(static_cast<size_t>(Access::total(sim)), 0);
    for (int32_t c = 0; c < cells; ++c) {
        std::vector<int32_t> members = Access::cell(sim, c);
        EXPECT_TRUE(std::is_sorted(members.begin(), members.end())) << "cell " << c;
        for (int32_t i : members) {
            EXPECT_EQ(Access::cellOf(sim, sim.x()[i], sim.y()[i]), c) << "particle " << i;
            ++seen[static_cast<size_t>(i)];
        }
    }
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }));
    // Cells are 20 wide with a border cell on each side, so y = 20 falls in row 2. An x that is
    // not a number lands in column 0, which gives 2 × 14 + 0 = 28.
    EXPECT_EQ(Access::cellOf(sim, sim.x()[1], sim.y()[1]), 2 * Access::columns(sim));
}

// The walk may also report particles beyond the radius. What counts is that it misses none within
// it and meets none twice.
TEST(FluidContainer, NeighbourhoodWalkFindsEveryParticleWithinTheRadius) {
    FluidSim sim(236, 500, 200);
    sim.addBody({118, 190}, {45, 12}, std::nullopt, 0.3f, 0.42f);
    // Stepping breaks up the regular lattice. The grid is rebuilt afterwards so that its cells
    // match the positions compared below.
    for (int k = 0; k < 20; ++k) sim.step(1.0f / 60);
    Access::buildGrid(sim);
    float h = Access::h(sim);
    std::mt19937 random(11);
    std::uniform_real_distribution<float> xs(-30, 266), ys(-30, 530);
    for (int probe = 0; probe < 400; ++probe) {
        float px = xs(random);
        float py = ys(random);
        std::vector<int32_t> met = Access::walk(sim, px, py);
        std::set<int32_t> found(met.begin(), met.end());
        EXPECT_EQ(found.size(), met.size()) << "a particle met twice";
        for (int64_t j = 0; j < Access::total(sim); ++j) {
            float dx = sim.x()[j] - px;
            float dy = sim.y()[j] - py;
            if (dx * dx + dy * dy < h * h) {
                EXPECT_TRUE(found.count(static_cast<int32_t>(j))) << px << ", " << py << ": " << j;
            }
        }
    }
}

TEST(FluidContainer, ResizeToTheSameSizeChangesNothing) {
    FluidSim sim(200, 300, 100);
    std::vector<float> before(sim.x(), sim.x() + Access::total(sim));
    // The address shows whether the buffer was reallocated, the copied positions whether anything
    // moved.
    const float* buffer = sim.x();
    sim.resize(200, 300);
    EXPECT_EQ(sim.x(), buffer);
    EXPECT_EQ(std::vector<float>(sim.x(), sim.x() + Access::total(sim)), before);
}

// Water and body particles end up at least 1 point inside the new edges. The grid shrinks with the
// container: ceil(120 / 20) + 2 = 8 columns and ceil(150 / 20) + 2 = 10 rows.
TEST(FluidContainer, ResizeSmallerPullsDynamicParticlesInside) {
    FluidSim sim(200, 300, 100);
    sim.addBody({150, 80}, {30, 8}, std::nullopt, 0, 0.42f);
    int64_t dynamic = sim.count() + Access::bodyParticleCount(sim);
    sim.resize(120, 150);
    EXPECT_EQ(sim.width(), 120);
    EXPECT_EQ(sim.height(), 150);
    for (int64_t i = 0; i < dynamic; ++i) {
        EXPECT_GE(sim.x()[i], 1);
        EXPECT_LE(sim.x()[i], 119);
        EXPECT_GE(sim.y()[i], 1);
        EXPECT_LE(sim.y()[i], 149);
    }
    EXPECT_LE(Access::total(sim) - dynamic, Access::wallReserve(sim));
    EXPECT_EQ(Access::columns(sim), 8);
    EXPECT_EQ(Access::rows(sim), 10);
}

// The water stands on the floor: a shorter or taller container moves the water and the bodies
// with the floor, so nothing is crushed onto it or dropped from the old floor.
TEST(FluidContainer, AResizeKeepsWaterAndBodiesAtTheirHeightAboveTheFloor) {
    for (const float height : {260.0f, 420.0f}) {
        SCOPED_TRACE(height);
        FluidSim sim(200, 300, 100);
        sim.addBody({100, 95}, {30, 8}, std::nullopt, 0, 0.42f);
        const int64_t dynamic = sim.count() + Access::bodyParticleCount(sim);
        const std::vector<float> before(sim.y(), sim.y() + dynamic);
        const float centre = sim.bodies()[0].center.y;
        sim.resize(200, height);
        // With y pointing down, a container 40 points shorter moves a particle from 250 to 210;
        // both are 50 above their floor.
        for (int64_t i = 0; i < dynamic; ++i)
            ASSERT_NEAR(height - sim.y()[i], 300 - before[static_cast<std::size_t>(i)], 1e-3) << i;
        EXPECT_NEAR(sim.bodies()[0].center.y, centre + height - 300, 1e-3);
    }
}

TEST(FluidContainer, BadSizesAndParametersAreRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    EXPECT_THROW(FluidSim(-1, 300, 100), std::invalid_argument);
    EXPECT_THROW(FluidSim(nan, 300, 100), std::invalid_argument);
    EXPECT_THROW(FluidSim(200, inf, 100), std::invalid_argument);
    // Being finite is not enough: sizes and levels far too large are refused as well.
    EXPECT_THROW(FluidSim(1e30f, 300, 100), std::invalid_argument);
    EXPECT_THROW(FluidSim(200, 300, -inf), std::invalid_argument);
    EXPECT_THROW(FluidSim::particleCount(200, 300, -1e12f, FluidSim::Parameters()),
                 std::invalid_argument);
    // The pointer to member lets one loop put each bad value into each of the four fields while
    // the others keep their defaults.
    for (float FluidSim::Parameters::*field :
         {&FluidSim::Parameters::spacing, &FluidSim::Parameters::packing,
          &FluidSim::Parameters::radiusFactor, &FluidSim::Parameters::substepsPerSecond}) {
        for (float bad : {0.0f, -1.0f, nan, inf}) {
            FluidSim::Parameters parameters;
            parameters.*field = bad;
            EXPECT_THROW(FluidSim(200, 300, 100, parameters), std::invalid_argument) << bad;
        }
    }
    FluidSim full(200, 300, 100);
    // 2^31 is one more than a signed 32-bit index can hold, and the grid and neighbour lists store
    // such indices. The refused call must leave the count as it was.
    EXPECT_THROW(full.addWater(int64_t{1} << 31), std::invalid_argument);
    EXPECT_EQ(full.count(), 492);
    // A level that is not a number lays no water, as a level below the floor does.
    EXPECT_EQ(FluidSim(200, 300, nan).count(), 0);

    FluidSim sim(200, 300, 100);
    // Unlike the constructor, resize() does not throw on a bad size but keeps the old one.
    sim.resize(nan, 300);
    sim.resize(-5, 300);
    EXPECT_EQ(sim.width(), 200);
}

// Bodies lie directly behind the water in the arrays, so 40 new water particles shift each body
// particle up by 40. Its position, body number and inverse mass must move with it.
TEST(FluidContainer, AddedWaterFadesInBesideExistingWaterAndBodiesMoveUp) {
    FluidSim sim(200, 300, 100);
    sim.addBody({100, 60}, {30, 8}, std::nullopt, 0, 0.42f);
    int64_t oldCount = sim.count();
    int64_t start = Access::bodyStart(sim, 0);
    int64_t bodyParticles = Access::bodyParticleCount(sim);
    std::vector<Vec2> bodyBefore;
    for (int64_t i = start; i < start + bodyParticles; ++i) {
        bodyBefore.push_back({sim.x()[i], sim.y()[i]});
    }

    sim.addWater(40);
    ASSERT_EQ(sim.count(), oldCount + 40);
    EXPECT_EQ(sim.waterAmount(), oldCount + 40);
    EXPECT_EQ(Access::bodyStart(sim, 0), start + 40);
    for (int64_t k = 0; k < bodyParticles; ++k) {
        int64_t i = start + 40 + k;
        EXPECT_EQ((Vec2{sim.x()[i], sim.y()[i]}), bodyBefore[static_cast<size_t>(k)]);
        EXPECT_EQ(Access::bodyOf(sim, i), 0);
        EXPECT_EQ(Access::inverseMass(sim, i), 1);
    }
    for (int64_t i = oldCount; i < sim.count(); ++i) {
        // New water starts without weight and gains it over later substeps. With px equal to x it
        // also starts without a displacement.
        EXPECT_EQ(sim.weight()[i], 0);
        EXPECT_EQ(Access::growth(sim, i), 1);
        EXPECT_EQ(Access::px(sim, i), sim.x()[i]);
        // Half a spacing from its source, unless the container's edge stopped it.
        float x = sim.x()[i];
        float y = sim.y()[i];
        EXPECT_TRUE(x >= 1 && x <= 199 && y >= 1 && y <= 299);
        // A particle stopped by the edge can lie nearer to its source than 5 points, so the
        // distance check does not apply to it.
        if (x == 1 || x == 199 || y == 1 || y == 299) continue;
        bool fromSource = false;
        for (int64_t j = 0; j < oldCount; ++j) {
            float distance = std::hypot(x - sim.x()[j], y - sim.y()[j]);
            fromSource = fromSource || std::abs(distance - 5) < 1e-3f;
        }
        EXPECT_TRUE(fromSource) << "particle " << i;
    }
    int64_t walls = Access::total(sim) - sim.count() - bodyParticles;
    EXPECT_EQ(walls, 214);
    EXPECT_GE(Access::capacity(sim), Access::total(sim));
}

// Three particles are already fading, which leaves 22 steady ones. Of the 10 asked for, 2 can be
// marked before the minimum of 20 is reached, so 3 + 2 = 5 are marked and a second request adds
// none.
TEST(FluidContainer, RemovingWaterKeepsTwentySteadyParticles) {
    FluidSim sim(40, 100, 40);
    ASSERT_EQ(sim.count(), 25);
    for (int64_t i : {2, 7, 11}) Access::setWeight(sim, i, 0.5f, -1);
    // setWeight() does not touch this counter, so it has to be matched to the three marks by hand.
    // waterAmount() leaves marked particles out: 25 - 5 = 20 after the request.
    Access::setShrinking(sim, 3);
    sim.removeWater(10);
    EXPECT_EQ(Access::shrinking(sim), 5);
    EXPECT_EQ(sim.waterAmount(), 20);
    int marked = 0;
    for (int64_t i = 0; i < sim.count(); ++i) marked += Access::growth(sim, i) < 0 ? 1 : 0;
    EXPECT_EQ(marked, 5);

    sim.removeWater(10);
    EXPECT_EQ(Access::shrinking(sim), 5);
    sim.removeWater(0);
    EXPECT_EQ(Access::shrinking(sim), 5);
}

}  // namespace
