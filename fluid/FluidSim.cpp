// Construction, the initial layout, buffers, wall rings, the grid and the water count.
#include "fluid/FluidSim.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

namespace fluid {

namespace {

// Random draws are made on 2^24 + 1 equally likely values of a closed interval.
constexpr uint32_t randomSteps = 1u << 24;

// Particle indices and grid cells are 32-bit.
constexpr double indexLimit = 2147483648.0;

bool positiveFinite(float value) {
    return std::isfinite(value) && value > 0;
}

// A size whose walls and grid cells can be numbered.
bool usableSize(float width, float height, const FluidSim::Parameters& parameters) {
    if (!std::isfinite(width) || !std::isfinite(height) || width < 0 || height < 0) return false;
    double s = parameters.spacing;
    double cell = s * parameters.radiusFactor;
    double cells = (width / cell + 3) * (height / cell + 3);
    double walls = 4 * ((width + 4 * s) / s + (height + 4 * s) / s + 4);
    return cells < indexLimit && walls < indexLimit;
}

// Grid and wall sizes are derived from these by division, and the layout advances by them.
void checkParameters(const FluidSim::Parameters& parameters) {
    if (!positiveFinite(parameters.spacing) || !positiveFinite(parameters.radiusFactor) ||
        !positiveFinite(parameters.packing) || !positiveFinite(parameters.substepsPerSecond)) {
        throw std::invalid_argument(
            "fluid: spacing, packing, radius factor and substep rate must be positive and finite");
    }
}

}  // namespace

FluidSim::FluidSim(float width, float height, float fillTo)
    : FluidSim(width, height, fillTo, Parameters()) {}

FluidSim::FluidSim(float width, float height, float fillTo, const Parameters& parameters)
    : FluidSim(width, height, fillTo, parameters, std::random_device{}()) {}

FluidSim::FluidSim(float width, float height, float fillTo, const Parameters& parameters,
                   uint32_t seed)
    : parameters_(parameters), width_(width), height_(height), random_(seed) {
    checkParameters(parameters);
    if (!usableSize(width, height, parameters)) {
        throw std::invalid_argument(
            "fluid: the container size must be finite, not negative and not too large");
    }
    h_ = cellSize_ = parameters.spacing * parameters.radiusFactor;
    restDensity_ = restDensityFor(parameters);

    Layout layout = fillLayout(width, height, fillTo, parameters, &random_);
    count_ = static_cast<int64_t>(layout.x.size());
    reserve(count_ + wallReserve());
    for (int64_t i = 0; i < count_; ++i) {
        x_[i] = px_[i] = layout.x[i];
        y_[i] = py_[i] = layout.y[i];
        vx_[i] = vy_[i] = 0;
        inverseMass_[i] = 1;
        weight_[i] = 1;
        growth_[i] = 0;
    }
    rebuildWalls();
    sizeGrid();
    buildGrid();
}

// The kernel summed over a hexagonal lattice around one particle: the density of resting water.
float FluidSim::restDensityFor(const Parameters& parameters) {
    float s = parameters.spacing;
    float h = s * parameters.radiusFactor;
    float sum = 0;
    for (int i = -6; i <= 6; ++i) {
        for (int j = -6; j <= 6; ++j) {
            float oy = s * 0.866f * static_cast<float>(i);
            float ox = s * static_cast<float>(j) + (i % 2 != 0 ? s * 0.5f : 0.0f);
            float r = std::sqrt(ox * ox + oy * oy);
            if (r < h) {
                float q = (h - r) / h;
                sum += q * q * q;
            }
        }
    }
    return sum;
}

FluidSim::Layout FluidSim::fillLayout(float width, float height, float level,
                                      const Parameters& parameters, std::mt19937* jitter) {
    Layout layout;
    float d = parameters.spacing * parameters.packing;
    float y = height - d / 2;
    if (!(level < y)) return layout;
    double rowsAbove = (static_cast<double>(y) - level) / (0.866 * d) + 1;
    if (rowsAbove * (width / d + 1) >= indexLimit) {
        throw std::invalid_argument("fluid: the fill level asks for more water than can be held");
    }
    std::uniform_int_distribution<uint32_t> steps(0, randomSteps);
    for (int64_t k = 0;; ++k) {
        float x = k % 2 == 0 ? d / 2 : d;
        while (x < width - 0.25f * d) {
            float offset = 0;
            if (jitter) offset = -0.2f + 0.4f * static_cast<float>(steps(*jitter)) / randomSteps;
            layout.x.push_back(x + offset);
            layout.y.push_back(y);
            x += d;
        }
        y -= 0.866f * d;
        if (!(level < y)) break;
    }
    return layout;
}

int64_t FluidSim::particleCount(float width, float height, float level,
                                const Parameters& parameters) {
    checkParameters(parameters);
    return static_cast<int64_t>(fillLayout(width, height, level, parameters, nullptr).x.size());
}

// An upper bound on the wall particles of both rings.
int64_t FluidSim::wallReserve() const {
    float s = parameters_.spacing;
    int64_t nx = static_cast<int64_t>((width_ + 4 * s) / s) + 2;
    int64_t ny = static_cast<int64_t>((height_ + 4 * s) / s) + 2;
    return 4 * (nx + ny);
}

// Grows every per-particle buffer to hold n, with a quarter more so that adding water seldom
// reallocates. Water and body particles are kept; wall particles are laid again by the caller.
void FluidSim::reserve(int64_t n) {
    if (capacity_ >= n) return;
    int64_t grown = n + n / 4;
    auto size = static_cast<size_t>(grown);
    auto keep = static_cast<size_t>(capacity_ == 0 ? 0 : count_ + bodyParticleCount_);
    for (auto* buffer : {&x_, &y_, &vx_, &vy_, &px_, &py_, &inverseMass_, &weight_, &growth_}) {
        buffer->resize(size);
        std::fill(buffer->begin() + static_cast<std::ptrdiff_t>(keep), buffer->end(), 0.0f);
    }
    for (auto* buffer : {&density_, &lambda_, &dvx_, &dvy_}) buffer->assign(size, 0);
    gradient_.assign(2 * size, 0);
    cellOf_.assign(size, 0);
    sorted_.assign(size, 0);
    pairs_.start.assign(size + 1, 0);
    pairs_.other.assign(neighbourSlots * size, 0);
    for (auto* buffer : {&pairs_.gx, &pairs_.gy, &pairs_.kernel, &pairs_.tension}) {
        buffer->assign(neighbourSlots * size, 0);
    }
    capacity_ = grown;
}

// Two rings of fixed particles outside the container, half a spacing and one hexagonal row
// further out, laid behind the water and body particles.
void FluidSim::rebuildWalls() {
    float s = parameters_.spacing;
    wallCursor_ = count_ + bodyParticleCount_;
    for (float a : {0.5f * s, 1.366f * s}) {
        if (width_ + a >= -a) {
            for (int64_t k = 0;; ++k) {
                float x = -a + static_cast<float>(k) * s;
                if (!(x <= width_ + a)) break;
                appendWall(x, -a);
                appendWall(x, height_ + a);
            }
        }
        for (int64_t k = 1;; ++k) {
            float y = static_cast<float>(k) * s - a;
            if (!(y < height_ + a)) break;
            appendWall(-a, y);
            appendWall(width_ + a, y);
        }
    }
    total_ = wallCursor_;
}

void FluidSim::appendWall(float x, float y) {
    // wallReserve() bounds the rings; the check only keeps a rounding surprise inside the buffers.
    if (wallCursor_ >= capacity_) return;
    auto i = static_cast<size_t>(wallCursor_);
    x_[i] = px_[i] = x;
    y_[i] = py_[i] = y;
    vx_[i] = vy_[i] = 0;
    inverseMass_[i] = 0;
    weight_[i] = 1;
    growth_[i] = 0;
    ++wallCursor_;
}

// One border cell on every side holds the walls and anything further out.
void FluidSim::sizeGrid() {
    columns_ = std::max<int64_t>(static_cast<int64_t>(std::ceil(width_ / cellSize_)) + 2, 1);
    rows_ = std::max<int64_t>(static_cast<int64_t>(std::ceil(height_ / cellSize_)) + 2, 1);
    int64_t cells = columns_ * rows_ + 1;
    if (cellCapacity_ < cells) {
        cellStart_.assign(static_cast<size_t>(cells), 0);
        cellFill_.assign(static_cast<size_t>(cells), 0);
        cellCapacity_ = cells;
    }
}

int32_t FluidSim::cellOfPoint(float x, float y) const {
    auto axis = [this](float value, int64_t cells) -> int64_t {
        float c = value / cellSize_ + 1;
        if (!std::isfinite(c)) return 0;
        return static_cast<int64_t>(std::clamp(c, 0.0f, static_cast<float>(cells - 1)));
    };
    return static_cast<int32_t>(axis(y, rows_) * columns_ + axis(x, columns_));
}

// A counting sort of all particles by cell; indices ascend within a cell.
void FluidSim::buildGrid() {
    int64_t cells = columns_ * rows_;
    std::fill(cellStart_.begin(), cellStart_.begin() + cells + 1, 0);
    for (int64_t i = 0; i < total_; ++i) {
        int32_t c = cellOfPoint(x_[i], y_[i]);
        cellOf_[i] = c;
        ++cellStart_[c + 1];
    }
    for (int64_t k = 1; k <= cells; ++k) cellStart_[k] += cellStart_[k - 1];
    std::copy(cellStart_.begin(), cellStart_.begin() + cells, cellFill_.begin());
    for (int64_t i = 0; i < total_; ++i) {
        sorted_[cellFill_[cellOf_[i]]++] = static_cast<int32_t>(i);
    }
}

void FluidSim::resize(float width, float height) {
    if (width == width_ && height == height_) return;
    if (!usableSize(width, height, parameters_)) return;
    // The water stands on the floor, and the floor moves with the height: everything moves with
    // it, so that a shorter container does not crush the lowest water into one line and a taller
    // one does not drop the water and what floats on it.
    const float rise = height - height_;
    width_ = width;
    height_ = height;
    reserve(count_ + bodyParticleCount_ + wallReserve());
    for (int64_t i = 0; i < count_ + bodyParticleCount_; ++i) {
        x_[i] = std::min(std::max(x_[i], 1.0f), width_ - 1);
        y_[i] = std::min(std::max(y_[i] + rise, 1.0f), height_ - 1);
    }
    for (BodyState& body : bodyStates_) body.pose.center.y += rise;
    rebuildWalls();
    sizeGrid();
    buildGrid();
}

// Moves the body particles, which follow the water, from index `from` on to index `to` on.
void FluidSim::moveBodyParticles(int64_t from, int64_t to) {
    if (bodyParticleCount_ == 0 || from == to) return;
    for (auto* buffer : {&x_, &y_, &vx_, &vy_, &px_, &py_, &inverseMass_, &weight_, &growth_}) {
        auto first = buffer->begin() + from;
        auto last = first + bodyParticleCount_;
        if (to > from) {
            std::copy_backward(first, last, buffer->begin() + to + bodyParticleCount_);
        } else {
            std::copy(first, last, buffer->begin() + to);
        }
    }
    for (BodyState& body : bodyStates_) body.start += to - from;
}

void FluidSim::addWater(int64_t n) {
    if (n < 1 || count_ < 1) return;
    if (static_cast<double>(total_) + static_cast<double>(n) >= indexLimit) {
        throw std::invalid_argument("fluid: more water than 32-bit particle indices can hold");
    }
    reserve(count_ + bodyParticleCount_ + n + wallReserve());
    moveBodyParticles(count_, count_ + n);
    float s = parameters_.spacing;
    for (int64_t k = 0; k < n; ++k) {
        int64_t i = count_ + k;
        // Prefer a settled source: one that is neither fading in nor fading out.
        int64_t source = randomIndex(count_);
        for (int attempt = 0; attempt < 4; ++attempt) {
            if (weight_[source] < 1 || growth_[source] < 0) source = randomIndex(count_);
        }
        float theta = randomUnit() * 2 * std::numbers::pi_v<float>;
        x_[i] = std::min(std::max(x_[source] + s * std::cos(theta) * 0.5f, 1.0f), width_ - 1);
        y_[i] = std::min(std::max(y_[source] + s * std::sin(theta) * 0.5f, 1.0f), height_ - 1);
        vx_[i] = vx_[source];
        vy_[i] = vy_[source];
        px_[i] = x_[i];
        py_[i] = y_[i];
        inverseMass_[i] = 1;
        weight_[i] = 0;
        growth_[i] = 1;
    }
    count_ += n;
    rebuildWalls();
    // Queries between now and the next substep read a grid that describes the new particles.
    buildGrid();
}

void FluidSim::removeWater(int64_t n) {
    int64_t available = count_ - shrinking_ - 20;
    if (available < 1 || n < 1) return;
    int64_t wanted = std::min(n, available);
    int64_t attempts = 20 * wanted;
    int64_t marked = 0;
    while (marked < wanted && attempts > 0) {
        --attempts;
        int64_t i = randomIndex(count_);
        if (growth_[i] >= 0) {
            growth_[i] = -1;
            ++marked;
        }
    }
    shrinking_ += marked;
}

int64_t FluidSim::randomIndex(int64_t n) {
    return std::uniform_int_distribution<int64_t>(0, n - 1)(random_);
}

float FluidSim::randomUnit() {
    auto step = std::uniform_int_distribution<uint32_t>(0, randomSteps)(random_);
    return static_cast<float>(step) / randomSteps;
}

}  // namespace fluid
