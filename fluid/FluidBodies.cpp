// Floating rigid bodies made of particles, and the point queries of the water.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "fluid/FluidSim.h"

namespace fluid {

namespace {

bool finite(Vec2 v) {
    return v.isFinite();
}

// Particles per side of a body: about 0.95 spacing apart, at least one.
int64_t particlesAcross(float halfSize, float spacing) {
    float n = std::round(2 * halfSize / (0.95f * spacing));
    if (!(n < 2147483648.0f)) throw std::invalid_argument("fluid: the body is too large");
    return std::max<int64_t>(static_cast<int64_t>(n), 1);
}

}  // namespace

int64_t FluidSim::addBody(Vec2 center, Vec2 halfSize, std::optional<Vec2> extent, float angle,
                          float density) {
    if (!finite(center) || !finite(halfSize) || (extent && !finite(*extent)) ||
        !std::isfinite(angle) || !std::isfinite(density)) {
        throw std::invalid_argument("fluid: a body needs finite values");
    }
    float s = parameters_.spacing;
    int64_t nx = particlesAcross(halfSize.x, s);
    int64_t ny = particlesAcross(halfSize.y, s);
    int64_t particles = nx * ny;
    if (static_cast<double>(total_) + static_cast<double>(particles) >= 2147483648.0) {
        throw std::invalid_argument("fluid: the body is too large");
    }

    BodyState body;
    body.offsets.reserve(static_cast<size_t>(particles));
    for (int64_t r = 0; r < ny; ++r) {
        for (int64_t c = 0; c < nx; ++c) {
            float u = 2 * (static_cast<float>(c) + 0.5f) / static_cast<float>(nx) - 1;
            float v = 2 * (static_cast<float>(r) + 0.5f) / static_cast<float>(ny) - 1;
            body.offsets.push_back({halfSize.x * u, halfSize.y * v});
        }
    }
    reserve(count_ + bodyParticleCount_ + particles + wallReserve());
    body.start = count_ + bodyParticleCount_;
    auto index = static_cast<int64_t>(bodyStates_.size());
    for (int64_t k = 0; k < particles; ++k) {
        int64_t i = body.start + k;
        Vec2 p = center + body.offsets[k].rotated(angle);
        x_[i] = px_[i] = p.x;
        y_[i] = py_[i] = p.y;
        vx_[i] = vy_[i] = 0;
        inverseMass_[i] = 1;
        weight_[i] = 1;
        growth_[i] = 0;
    }
    Vec2 given = extent.value_or(halfSize);
    body.columns = nx;
    body.lift = 1 / std::max(density, 0.05f) - 1;
    body.extent = {std::max(halfSize.x, given.x), std::max(halfSize.y, given.y)};
    body.pose = {center, angle, {0, 0}, halfSize};
    bodyStates_.push_back(std::move(body));

    bodyParticleCount_ += particles;
    bodyOf_.insert(bodyOf_.end(), static_cast<size_t>(particles), index);
    bodyWetness_.insert(bodyWetness_.end(), static_cast<size_t>(particles), 0.0f);
    wetScratch_.insert(wetScratch_.end(), static_cast<size_t>(particles), 0.0f);
    pushWaterOutOf(center, halfSize, angle);
    rebuildWalls();
    // Queries between now and the next substep read a grid that describes the new particles.
    buildGrid();
    return index;
}

// Water inside a new body moves to the nearer of its faces across its y axis, keeping its place
// along them.
void FluidSim::pushWaterOutOf(Vec2 center, Vec2 halfSize, float angle) {
    float c = std::cos(angle);
    float sn = std::sin(angle);
    float pad = parameters_.spacing / 2;
    for (int64_t i = 0; i < count_; ++i) {
        float dx = x_[i] - center.x;
        float dy = y_[i] - center.y;
        float u = c * dx + sn * dy;
        float v = c * dy - sn * dx;
        if (std::abs(u) < halfSize.x + pad && std::abs(v) < halfSize.y + pad) {
            v = v < 0 ? -(halfSize.y + pad) : halfSize.y + pad;
            Vec2 p = center + Vec2{u, v}.rotated(angle);
            x_[i] = px_[i] = p.x;
            y_[i] = py_[i] = p.y;
        }
    }
}

std::vector<FluidSim::Body> FluidSim::bodies() const {
    std::vector<Body> poses;
    poses.reserve(bodyStates_.size());
    for (const BodyState& body : bodyStates_) poses.push_back(body.pose);
    return poses;
}

// Buoyancy that grows with the water above a body, wet drag, and a limit on its mean speed.
void FluidSim::applyBodyForces(float dt) {
    float strength = parameters_.gravityStrength;
    for (const BodyState& body : bodyStates_) {
        float t = std::clamp(probeDepth(body) / 60, 0.0f, 1.0f);
        float lift = body.lift + (parameters_.deepLift - body.lift) * t * t * (3 - 2 * t);
        float ax = lift * dt * dt * strength * -gravity_.x;
        float ay = lift * dt * dt * strength * -gravity_.y;
        auto particles = static_cast<int64_t>(body.offsets.size());
        for (int64_t i = body.start; i < body.start + particles; ++i) {
            float w = bodyWetness_[i - count_];
            vx_[i] += ax * w;
            vy_[i] += ay * w;
            vx_[i] *= 1 - 0.03f * w;
            vy_[i] *= 1 - 0.03f * w;
        }
        Vec2 mean;
        for (int64_t i = body.start; i < body.start + particles; ++i) {
            mean = mean + Vec2{vx_[i], vy_[i]};
        }
        mean = mean / static_cast<float>(particles);
        float speed = mean.length();
        float limit = dt * parameters_.bodySpeedLimit;
        if (speed > limit) {
            Vec2 excess = mean * (1 - limit / speed);
            for (int64_t i = body.start; i < body.start + particles; ++i) {
                vx_[i] -= excess.x;
                vy_[i] -= excess.y;
            }
        }
    }
}

// How far water of more than 0.15 rest density continues above the body, in steps of one
// spacing from one spacing above its upper face, less 20; -20 without gravity.
float FluidSim::probeDepth(const BodyState& body) const {
    float g = gravity_.length();
    if (!(g > 0.05f)) return -20;
    Vec2 up = -gravity_ / g;
    float s = parameters_.spacing;
    float h = h_;
    float d = 0;
    while (true) {
        Vec2 probe = body.pose.center + up * (s + body.pose.halfSize.y + d);
        if (probe.x < 0 || probe.y < 0 || probe.x > width_ || probe.y > height_) break;
        float sum = 0;
        walkNear(probe.x, probe.y, [&](int32_t j) {
            if (j >= count_) return true;
            float dx = x_[j] - probe.x;
            float dy = y_[j] - probe.y;
            float r = std::sqrt(dx * dx + dy * dy);
            if (r < h) {
                float q = (h - r) / h;
                sum += q * q * q * weight_[j];
            }
            return true;
        });
        if (sum <= 0 || sum / (0.5f * restDensity_) <= 0.3f) break;
        d += s;
        if (d >= 120) break;
    }
    return d - 20;
}

// Only a column's two outer rows are measured; the rows between take their mean.
void FluidSim::measureBodyWetness() {
    float full = 0.3f * restDensity_;
    for (const BodyState& body : bodyStates_) {
        int64_t base = body.start - count_;
        int64_t columns = body.columns;
        int64_t rows = static_cast<int64_t>(body.offsets.size()) / columns;
        for (int64_t c = 0; c < columns; ++c) {
            float top = std::min(wetScratch_[base + c] / full, 1.0f);
            float bottom = std::min(wetScratch_[base + (rows - 1) * columns + c] / full, 1.0f);
            for (int64_t r = 1; r < rows - 1; ++r) {
                bodyWetness_[base + r * columns + c] = (top + bottom) / 2;
            }
            bodyWetness_[base + c] = top;
            bodyWetness_[base + (rows - 1) * columns + c] = bottom;
        }
    }
}

// Each body takes the rotation that best maps its rest offsets onto its particles, and becomes
// rigid again about their mean.
void FluidSim::matchBodyShapes() {
    for (BodyState& body : bodyStates_) {
        auto particles = static_cast<int64_t>(body.offsets.size());
        Vec2 c;
        for (int64_t k = 0; k < particles; ++k) {
            c = c + Vec2{x_[body.start + k], y_[body.start + k]};
        }
        c = c / static_cast<float>(particles);
        float a = 0;
        float b = 0;
        for (int64_t k = 0; k < particles; ++k) {
            Vec2 o = body.offsets[k];
            float dx = x_[body.start + k] - c.x;
            float dy = y_[body.start + k] - c.y;
            a += o.x * dx + o.y * dy;
            b += o.x * dy - o.y * dx;
        }
        float theta = std::atan2(b, a);
        for (int64_t k = 0; k < particles; ++k) {
            Vec2 p = c + body.offsets[k].rotated(theta);
            x_[body.start + k] = p.x;
            y_[body.start + k] = p.y;
        }
        body.pose.center = c;
        body.pose.angle = theta;
    }
}

namespace {

// Half the width and height of a body's extent turned by its angle, plus a margin.
Vec2 turnedHalfExtent(Vec2 extent, float angle, float margin) {
    float c = std::abs(std::cos(angle));
    float s = std::abs(std::sin(angle));
    return {c * extent.x + s * extent.y + margin, s * extent.x + c * extent.y + margin};
}

}  // namespace

void FluidSim::moveBody(BodyState& body, Vec2 move) {
    auto particles = static_cast<int64_t>(body.offsets.size());
    for (int64_t i = body.start; i < body.start + particles; ++i) {
        x_[i] += move.x;
        y_[i] += move.y;
    }
    body.pose.center = body.pose.center + move;
}

// A body's rotated extent plus 2 points stays inside the container and below the ceiling, or it
// is centred in a container too small for it (held at the bottom when only the ceiling leaves no
// room). Previous positions stay, so the move shows in its velocity.
void FluidSim::clampBodies() {
    for (BodyState& body : bodyStates_) {
        Vec2 half = turnedHalfExtent(body.extent, body.pose.angle, 2);
        float hw = half.x;
        float hh = half.y;
        Vec2 center = body.pose.center;
        float top = bodyCeiling_ > 0 ? std::max(bodyCeiling_ + hh, hh) : hh;
        float bottom = height_ - hh;
        float cx = width_ <= 2 * hw ? width_ / 2 : std::min(std::max(center.x, hw), width_ - hw);
        float cy = height_ <= 2 * hh ? height_ / 2
                   : top > bottom    ? bottom
                                     : std::min(std::max(center.y, top), bottom);
        Vec2 move = Vec2{cx, cy} - center;
        if (move.x == 0 && move.y == 0) continue;
        moveBody(body, move);
    }
}

// Two bodies whose rotated extents, each with `bodyGap` / 2 of margin, overlap are pushed apart,
// half each: side by side along the surface where the container is wide enough for both, else one
// above the other; the gap keeps what they carry from seeming to touch. The container and the
// ceiling then hold them again; a body they hold back leaves the rest of the overlap to the next
// pass, so a few passes part them against a wall.
void FluidSim::separateBodies() {
    constexpr int passes = 8;
    for (int pass = 0; pass < passes; ++pass) {
        bool moved = false;
        for (std::size_t i = 0; i < bodyStates_.size(); ++i) {
            for (std::size_t j = i + 1; j < bodyStates_.size(); ++j) {
                BodyState& a = bodyStates_[i];
                BodyState& b = bodyStates_[j];
                Vec2 ha = turnedHalfExtent(a.extent, a.pose.angle, bodyGap / 2);
                Vec2 hb = turnedHalfExtent(b.extent, b.pose.angle, bodyGap / 2);
                Vec2 d = b.pose.center - a.pose.center;
                float overlapX = ha.x + hb.x - std::abs(d.x);
                float overlapY = ha.y + hb.y - std::abs(d.y);
                if (overlapX <= 0 || overlapY <= 0) continue;
                bool sideBySide = 2 * (ha.x + hb.x) + 4 <= width_;
                Vec2 push = sideBySide ? Vec2{(d.x < 0 ? -overlapX : overlapX) / 2, 0}
                                       : Vec2{0, (d.y < 0 ? -overlapY : overlapY) / 2};
                moveBody(a, -push);
                moveBody(b, push);
                moved = true;
            }
        }
        if (!moved) return;
        clampBodies();
    }
}

void FluidSim::updateBodyVelocities() {
    for (BodyState& body : bodyStates_) {
        auto particles = static_cast<int64_t>(body.offsets.size());
        Vec2 mean;
        for (int64_t i = body.start; i < body.start + particles; ++i) {
            mean = mean + Vec2{vx_[i], vy_[i]};
        }
        body.pose.velocity = mean / static_cast<float>(particles) * parameters_.substepsPerSecond;
    }
}

// A push off the centre also turns the body; the next substeps share the motion with the water.
void FluidSim::nudgeBody(int64_t index, Vec2 at, Vec2 velocity) {
    if (index < 0 || index >= static_cast<int64_t>(bodyStates_.size())) return;
    const BodyState& body = bodyStates_[index];
    Vec2 half = body.pose.halfSize;
    float inertia = std::max(half.x * half.x, 1.0f);
    Vec2 u = velocity / parameters_.substepsPerSecond;
    Vec2 r = at - body.pose.center;
    float omega = (u.y * r.x - u.x * r.y) / inertia;
    Vec2 c = body.pose.center;
    auto particles = static_cast<int64_t>(body.offsets.size());
    for (int64_t i = body.start; i < body.start + particles; ++i) {
        vx_[i] += u.x - omega * (y_[i] - c.y);
        vy_[i] += u.y + omega * (x_[i] - c.x);
    }
}

FluidSim::Wetness FluidSim::wetness(Vec2 at) const {
    float h = h_;
    float sum = 0;
    Vec2 flow;
    walkNear(at.x, at.y, [&](int32_t j) {
        if (j >= count_) return true;
        float dx = x_[j] - at.x;
        float dy = y_[j] - at.y;
        float r = std::sqrt(dx * dx + dy * dy);
        if (r < h) {
            float q = (h - r) / h;
            float w = q * q * q * weight_[j];
            sum += w;
            flow = flow + Vec2{vx_[j], vy_[j]} * (parameters_.substepsPerSecond * w);
        }
        return true;
    });
    if (sum <= 0) return {};
    return {std::min(sum / (0.5f * restDensity_), 1.0f), flow / sum};
}

void FluidSim::kick(Vec2 at, float radius, Vec2 velocity) {
    // A negative radius would reach as far as a positive one and kick harder with distance.
    if (!(radius > 0)) return;
    Vec2 dv = velocity / parameters_.substepsPerSecond;
    float r2 = radius * radius;
    for (int64_t i = 0; i < count_; ++i) {
        float dx = x_[i] - at.x;
        float dy = y_[i] - at.y;
        float d2 = dx * dx + dy * dy;
        if (d2 < r2) {
            float f = 1 - std::sqrt(d2) / radius;
            vx_[i] += dv.x * f;
            vy_[i] += dv.y * f;
        }
    }
}

}  // namespace fluid
