#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "fluid/FluidSim.h"
#include "fluid/FluidSimTestAccess.h"

namespace {

using fluid::FluidSim;
using fluid::Vec2;
using Access = fluid::FluidSimTestAccess;

// Every dynamic particle is a number and lies inside the container; so does every body pose.
::testing::AssertionResult sound(const FluidSim& sim) {
    int64_t dynamic = sim.count() + Access::bodyParticleCount(sim);
    for (int64_t i = 0; i < dynamic; ++i) {
        float x = sim.x()[i];
        float y = sim.y()[i];
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(sim.vx()[i]) ||
            !std::isfinite(sim.vy()[i])) {
            return ::testing::AssertionFailure() << "particle " << i << " is not a number";
        }
        if (x < 0 || x > sim.width() || y < 0 || y > sim.height()) {
            return ::testing::AssertionFailure()
                   << "particle " << i << " at " << x << ", " << y << " outside";
        }
    }
    for (const FluidSim::Body& body : sim.bodies()) {
        if (!body.center.isFinite() || !std::isfinite(body.angle) || !body.velocity.isFinite()) {
            return ::testing::AssertionFailure() << "a body pose is not a number";
        }
    }
    return ::testing::AssertionSuccess();
}

// The sidebar's water for 3 000 frames: a floating logo and badge, filling and draining as
// when busy, tilts, window jolts, clicks, nudges and a resize now and then. Every cycle comes
// round several times (the level fills or drains fully within one busy period), in few enough
// frames for a loaded machine.
TEST(FluidSoak, ThreeThousandFramesOfDisturbanceStaySound) {
    const float width = 236;
    const float height = 700;
    const float restLevel = 408;
    FluidSim sim(width, height, restLevel, FluidSim::Parameters(), 2026);
    int64_t restCount = sim.count();
    int64_t busyCount = FluidSim::particleCount(width, height, 50, sim.parameters());
    sim.addBody({width / 2, restLevel - 2}, {60, 17}, Vec2{65, 20}, 0, 0.42f);
    sim.addBody({180, 640}, {30, 8}, Vec2{35, 11}, 0, 0.42f);

    std::mt19937 random(2026);
    std::uniform_real_distribution<float> unit(0, 1);
    bool busy = false;
    float currentHeight = height;
    for (int frame = 0; frame < 3000; ++frame) {
        if (frame % 500 == 0) busy = !busy;
        int64_t target = busy ? busyCount : restCount;
        if (sim.waterAmount() < target)
            sim.addWater(std::min<int64_t>(target - sim.waterAmount(), 8));
        if (sim.waterAmount() > target)
            sim.removeWater(std::min<int64_t>(sim.waterAmount() - target, 8));

        // Half of every 700 frames tilted through the whole range, back and forth.
        float tilt = std::sin(static_cast<float>(frame) * 0.012f);
        sim.setGravity(frame % 700 < 350 ? Vec2{tilt, std::cos(tilt)} : Vec2{0, 1});
        sim.setPush(frame % 200 < 4 ? Vec2{7200 * (unit(random) - 0.5f), -7200 * unit(random)}
                                    : Vec2{0, 0});
        sim.setCalming(frame % 300 > 200 ? (static_cast<float>(frame % 300) - 200) / 50 : 0);
        if (frame % 37 == 0) {
            sim.kick({unit(random) * width, unit(random) * currentHeight}, 60,
                     {unit(random) * 800 - 400, -unit(random) * 800});
        }
        if (frame % 211 == 0) {
            auto bodies = sim.bodies();
            sim.nudgeBody(frame % 2, bodies[frame % 2].center + Vec2{20, 0}, {0, -500});
        }
        if (frame == 1000) currentHeight = 560;
        if (frame == 2000) currentHeight = height;
        sim.resize(width, currentHeight);

        sim.step(1.0f / 60);
        ASSERT_TRUE(sound(sim)) << "frame " << frame;
    }
    EXPECT_EQ(sim.bodies().size(), 2u);
}

}  // namespace
