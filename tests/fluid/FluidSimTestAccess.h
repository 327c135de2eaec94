// Reads and sets a FluidSim's inner state for tests, and runs its phases one at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "fluid/FluidSim.h"

namespace fluid {

// Indices are passed on without a range check and, unless noted, count over water, bodies and
// walls together. Setters change just the named arrays, so the caller must keep grid, lists and
// counters in line.
class FluidSimTestAccess {
  public:
    static int64_t total(const FluidSim& sim) { return sim.total_; }
    static int64_t capacity(const FluidSim& sim) { return sim.capacity_; }
    static int64_t wallReserve(const FluidSim& sim) { return sim.wallReserve(); }
    static int64_t bodyParticleCount(const FluidSim& sim) { return sim.bodyParticleCount_; }
    static int64_t shrinking(const FluidSim& sim) { return sim.shrinking_; }
    static float leftover(const FluidSim& sim) { return sim.leftover_; }
    static float h(const FluidSim& sim) { return sim.h_; }
    static int64_t columns(const FluidSim& sim) { return sim.columns_; }
    static int64_t rows(const FluidSim& sim) { return sim.rows_; }
    static int64_t bodyStart(const FluidSim& sim, size_t body) {
        return sim.bodyStates_[body].start;
    }
    // This array begins at the first body particle: with 492 water particles, index 500 reads
    // entry 8. A water index would give a negative offset, so callers check for that first.
    static int64_t bodyOf(const FluidSim& sim, int64_t i) { return sim.bodyOf_[i - sim.count_]; }
    static float bodyWetness(const FluidSim& sim, int64_t i) {
        return sim.bodyWetness_[i - sim.count_];
    }
    static float inverseMass(const FluidSim& sim, int64_t i) { return sim.inverseMass_[i]; }
    static float growth(const FluidSim& sim, int64_t i) { return sim.growth_[i]; }
    static float px(const FluidSim& sim, int64_t i) { return sim.px_[i]; }
    static float py(const FluidSim& sim, int64_t i) { return sim.py_[i]; }

    // Setting both pairs leaves no displacement behind, so the jump is not taken for speed. The
    // grid still holds the old cell until buildGrid() runs.
    static void place(FluidSim& sim, int64_t i, float x, float y) {
        sim.x_[i] = sim.px_[i] = x;
        sim.y_[i] = sim.py_[i] = y;
    }
    static void setVelocity(FluidSim& sim, int64_t i, float vx, float vy) {
        sim.vx_[i] = vx;
        sim.vy_[i] = vy;
    }
    // A negative growth marks water for removal; setShrinking() must then be given the matching
    // number.
    static void setWeight(FluidSim& sim, int64_t i, float weight, float growth) {
        sim.weight_[i] = weight;
        sim.growth_[i] = growth;
    }
    static void setShrinking(FluidSim& sim, int64_t shrinking) { sim.shrinking_ = shrinking; }

    // The cell index of a point and the particles of that cell in `sorted` order.
    static int32_t cellOf(const FluidSim& sim, float x, float y) { return sim.cellOfPoint(x, y); }
    // Entry c + 1 ends cell c, so starts of 5 and 8 give entries 5, 6 and 7, and equal starts an
    // empty cell.
    static std::vector<int32_t> cell(const FluidSim& sim, int32_t c) {
        return {sim.sorted_.begin() + sim.cellStart_[c],
                sim.sorted_.begin() + sim.cellStart_[c + 1]};
    }
    static std::vector<int32_t> walk(const FluidSim& sim, float x, float y) {
        std::vector<int32_t> met;
        sim.walkNear(x, y, [&](int32_t j) {
            met.push_back(j);
            return true;
        });
        return met;
    }
    // Pairs are stored once, in the list of the lower index.
    static std::vector<int32_t> neighbours(const FluidSim& sim, int64_t i) {
        return {sim.pairs_.other.begin() + sim.pairs_.start[i],
                sim.pairs_.other.begin() + sim.pairs_.start[i + 1]};
    }

    static void buildGrid(FluidSim& sim) { sim.buildGrid(); }
    // Reads the grid, so buildGrid() must run first.
    static void buildNeighbourLists(FluidSim& sim) { sim.buildNeighbourLists(); }
    static void fadeAndDelete(FluidSim& sim, float dt) { sim.fadeAndDelete(dt); }
};

}  // namespace fluid
