// A two-dimensional position-based particle fluid in a rectangular container.
//
// Water particles are kept apart by a density constraint, found through a uniform grid and held
// in by two rings of fixed wall particles; floating rigid bodies are grids of particles that take
// part in the constraint like water. Coordinates are points with y growing downwards. The owner
// sets `gravity`, `push` and `calming`, calls step(seconds) once per frame and reads the live
// buffers x(), y(), vx(), vy(), weight() for the first count() particles; a buffer may move
// whenever it grows (construction, addBody, addWater, resize), so take its address afresh after
// those calls. One thread only; no locks.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "fluid/Vec2.h"

namespace fluid {

class FluidSim {
  public:
    struct Parameters {
        float spacing = 10;      // nominal particle distance, points; must be positive and finite
        float packing = 0.96f;   // factor on spacing for the initial layout
        float radiusFactor = 2;  // kernel radius h = spacing × radiusFactor; positive and finite
        int64_t iterations = 4;  // constraint iterations per substep
        float relaxation = 0.01f;
        float tensileStrength = 0.01f;
        float viscosity = 0.05f;       // 0 switches it off
        float damping = 0.7f;          // fraction of velocity kept per second
        float gravityStrength = 1400;  // points/s² for a gravity vector of length 1
        float deepLift = 9;
        float bodySpeedLimit = 260;    // points/s
        float substepsPerSecond = 90;  // positive and finite
    };

    // The pose of a floating body.
    struct Body {
        Vec2 center;  // mean of its particles
        float angle = 0;
        Vec2 velocity;  // mean of its particles, points per second
        Vec2 halfSize;
    };

    // How much the water moved during the last substep, points per second (|dx| + |dy|).
    struct Motion {
        float typical = 0;
        float fastest = 0;
    };

    // Water at a point: fill from 0 to 1 and the kernel-weighted flow in points per second.
    struct Wetness {
        float fill = 0;
        Vec2 flow;
    };

    static constexpr int neighbourSlots = 40;
    // The least room between two bodies' extents, points.
    static constexpr float bodyGap = 12;

    // A container of the given size filled with water below `fillTo`. Throws
    // std::invalid_argument for a size that is negative, not finite or too large for 32-bit grid
    // cells, for a level asking for more particles than 32-bit indices hold, or for parameters
    // whose spacing, packing, radius factor or substep rate are not positive and finite.
    FluidSim(float width, float height, float fillTo, const Parameters& parameters);
    // The same with the layout's jitter and the later random draws taken from `seed`, so a run
    // can be repeated exactly (tests); the others draw a fresh seed from the device.
    FluidSim(float width, float height, float fillTo, const Parameters& parameters, uint32_t seed);
    // The same with the default parameters.
    FluidSim(float width, float height, float fillTo);
    FluidSim(const FluidSim&) = delete;
    FluidSim& operator=(const FluidSim&) = delete;
    FluidSim(FluidSim&&) = default;
    FluidSim& operator=(FluidSim&&) = default;

    // The number of water particles construction lays for that level; throws as construction.
    static int64_t particleCount(float width, float height, float level,
                                 const Parameters& parameters);

    const Parameters& parameters() const { return parameters_; }
    float width() const { return width_; }
    float height() const { return height_; }
    int64_t count() const { return count_; }
    float restDensity() const { return restDensity_; }
    // Water that is not fading out.
    int64_t waterAmount() const { return count_ - shrinking_; }

    const float* x() const { return x_.data(); }
    const float* y() const { return y_.data(); }
    const float* vx() const { return vx_.data(); }
    const float* vy() const { return vy_.data(); }
    const float* weight() const { return weight_.data(); }

    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 gravity) { gravity_ = gravity; }
    Vec2 push() const { return push_; }
    void setPush(Vec2 push) { push_ = push; }
    float calming() const { return calming_; }
    void setCalming(float calming) { calming_ = calming; }
    // The line the floating bodies stay below (their rotated extents included); negative or not
    // finite: none, only the container holds them. Bodies also keep `bodyGap` apart.
    float bodyCeiling() const { return bodyCeiling_; }
    void setBodyCeiling(float y) { bodyCeiling_ = std::isfinite(y) ? y : -1; }

    // Spawns n water particles beside existing water; they fade in. Throws
    // std::invalid_argument when n would take the particles past 32-bit indices.
    void addWater(int64_t n);
    // Marks up to n water particles to fade out; at least 20 steady ones always remain.
    void removeWater(int64_t n);
    // Changes the container size; sizes that are negative or not finite are ignored. Water and
    // bodies keep their distance from the floor (as far as the container holds them).
    void resize(float width, float height);

    // Advances by `seconds` in fixed substeps (at most four per call); (0, 0) when none ran.
    Motion step(float seconds);

    // Adds a floating rectangle and returns its index. Throws std::invalid_argument for values
    // that are not finite or a body too large for the particle indices.
    int64_t addBody(Vec2 center, Vec2 halfSize, std::optional<Vec2> extent, float angle,
                    float density);
    // The pose of every body, in index order.
    std::vector<Body> bodies() const;
    // Pushes body `index` at a point with a velocity (points per second); it may also turn.
    void nudgeBody(int64_t index, Vec2 at, Vec2 velocity);
    Wetness wetness(Vec2 at) const;
    // Adds velocity to the water within `radius` of a point, fading to nothing at the radius.
    void kick(Vec2 at, float radius, Vec2 velocity);

  private:
    friend class FluidSimTestAccess;

    struct BodyState {
        std::vector<Vec2> offsets;  // rest positions in the body's frame, row by row
        int64_t start = 0;          // index of the first particle
        int64_t columns = 1;        // particles per row
        float lift = 0;
        Vec2 extent;  // half extents held inside the container
        Body pose;
    };

    struct Layout {
        std::vector<float> x;
        std::vector<float> y;
    };

    // Construction (FluidSim.cpp).
    static float restDensityFor(const Parameters& parameters);
    static Layout fillLayout(float width, float height, float level, const Parameters& parameters,
                             std::mt19937* jitter);
    int64_t wallReserve() const;
    void reserve(int64_t n);
    void rebuildWalls();
    void appendWall(float x, float y);
    void sizeGrid();
    void buildGrid();
    int32_t cellOfPoint(float x, float y) const;
    void moveBodyParticles(int64_t from, int64_t to);
    int64_t randomIndex(int64_t n);
    float randomUnit();

    // The time step (FluidStep.cpp).
    Motion substep(float dt);
    void predict(float dt);
    void buildNeighbourLists();
    void solveConstraints();
    void accumulateDensities();
    void measurePairs();
    void computeMultipliers();
    void applyCorrections();
    void clampToContainer();
    void updateVelocities(float dt, float& sum, float& fastest);
    void applyViscosity();
    void fadeAndDelete(float dt);

    // Bodies (FluidBodies.cpp).
    void applyBodyForces(float dt);
    float probeDepth(const BodyState& body) const;
    void measureBodyWetness();
    void matchBodyShapes();
    void clampBodies();
    void separateBodies();
    void moveBody(BodyState& body, Vec2 move);
    void updateBodyVelocities();
    void pushWaterOutOf(Vec2 center, Vec2 halfSize, float angle);

    // Visits the particles of the grid cells around a point in walk order (grid rows ascending,
    // cells left to right, indices ascending within a cell); stops when `visit` returns false.
    template <class Visit>
    void walkNear(float px, float py, Visit&& visit) const;

    Parameters parameters_;
    float width_ = 0;
    float height_ = 0;
    int64_t count_ = 0;
    std::vector<float> x_, y_, vx_, vy_, px_, py_, inverseMass_, weight_, growth_;
    Vec2 gravity_{0, 1};
    Vec2 push_{0, 0};
    float calming_ = 0;
    float bodyCeiling_ = -1;
    std::vector<BodyState> bodyStates_;
    int64_t bodyParticleCount_ = 0;
    std::vector<int64_t> bodyOf_;
    std::vector<float> bodyWetness_;
    std::vector<float> wetScratch_;
    int64_t total_ = 0;
    int64_t capacity_ = 0;
    float h_ = 0;
    float restDensity_ = 0;
    float cellSize_ = 0;
    int64_t columns_ = 1;
    int64_t rows_ = 1;
    std::vector<int32_t> cellStart_, cellFill_;
    int64_t cellCapacity_ = 0;
    std::vector<int32_t> cellOf_, sorted_;
    std::vector<float> density_, lambda_, dvx_, dvy_;
    std::vector<float> gradient_;
    // The neighbour lists of a substep laid end to end (particle i's pairs from start[i] to
    // start[i + 1] − 1, the partner in `other`; at most neighbourSlots each), with what an
    // iteration measures of each pair at its density pass for its corrections: the kernel, its
    // gradient and the anti-clustering term. Flat, so that the arithmetic runs over all pairs in
    // one loop.
    struct PairScratch {
        std::vector<int32_t> start, other;
        std::vector<float> gx, gy, kernel, tension;
    };
    PairScratch pairs_;
    int64_t shrinking_ = 0;
    float leftover_ = 0;
    int64_t wallCursor_ = 0;  // where appendWall writes next
    std::mt19937 random_;
};

template <class Visit>
void FluidSim::walkNear(float px, float py, Visit&& visit) const {
    int32_t cell = cellOfPoint(px, py);
    int64_t col = cell % columns_;
    int64_t row = cell / columns_;
    int64_t c0 = col > 0 ? col - 1 : 0;
    int64_t c1 = col + 1 < columns_ ? col + 1 : columns_ - 1;
    int64_t r0 = row > 0 ? row - 1 : 0;
    int64_t r1 = row + 1 < rows_ ? row + 1 : rows_ - 1;
    for (int64_t r = r0; r <= r1; ++r) {
        int32_t end = cellStart_[r * columns_ + c1 + 1];
        for (int32_t slot = cellStart_[r * columns_ + c0]; slot < end; ++slot) {
            if (!visit(sorted_[slot])) return;
        }
    }
}

}  // namespace fluid
