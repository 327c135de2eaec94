// The time step: fixed substeps of a position-based fluid solve.
#include <algorithm>
#include <cmath>
#include <functional>

#include "fluid/FluidSim.h"

namespace fluid {

FluidSim::Motion FluidSim::step(float seconds) {
    // A frame time that is not a number would stop the water for good.
    if (!std::isfinite(seconds)) return {};
    float dt = 1 / parameters_.substepsPerSecond;
    // After a long pause the water slows down instead of racing to catch up.
    leftover_ += 4 * dt < seconds ? 4 * dt : seconds;
    Motion motion;
    while (dt <= leftover_) {
        leftover_ -= dt;
        motion = substep(dt);
    }
    return motion;
}

FluidSim::Motion FluidSim::substep(float dt) {
    buildGrid();
    applyBodyForces(dt);
    predict(dt);
    buildGrid();
    buildNeighbourLists();
    for (int64_t k = 0; k < parameters_.iterations; ++k) solveConstraints();
    float sum = 0;
    float fastest = 0;
    updateVelocities(dt, sum, fastest);
    if (parameters_.viscosity > 0) applyViscosity();
    updateBodyVelocities();
    fadeAndDelete(dt);
    float rate = parameters_.substepsPerSecond;
    return {rate * sum / static_cast<float>(std::max<int64_t>(count_, 1)), rate * fastest};
}

// External forces and the predicted position of every dynamic particle.
void FluidSim::predict(float dt) {
    float g = parameters_.gravityStrength;
    float ax = dt * dt * (g * gravity_.x + push_.x);
    float ay = dt * dt * (g * gravity_.y + push_.y);
    int64_t n = count_ + bodyParticleCount_;
    for (int64_t i = 0; i < n; ++i) {
        vx_[i] += ax;
        vy_[i] += ay;
        px_[i] = x_[i];
        py_[i] = y_[i];
        x_[i] += vx_[i];
        y_[i] += vy_[i];
        if (!std::isfinite(x_[i]) || !std::isfinite(y_[i])) {
            x_[i] = px_[i];
            y_[i] = py_[i];
            vx_[i] = vy_[i] = 0;
        }
    }
}

// Every interacting pair once, in the list of its lower index; a body's own particles never
// interact. At most neighbourSlots per particle, the first met in walk order. The lists are laid
// end to end as they are found.
void FluidSim::buildNeighbourLists() {
    const int64_t n = count_ + bodyParticleCount_;
    const float h2 = h_ * h_;
    const float* x = x_.data();
    const float* y = y_.data();
    int32_t* start = pairs_.start.data();
    int32_t* other = pairs_.other.data();
    int32_t laid = 0;
    for (int64_t i = 0; i < n; ++i) {
        const int64_t body = i >= count_ ? bodyOf_[i - count_] : -1;
        start[i] = laid;
        int32_t* list = other + laid;
        int32_t stored = 0;
        const float xi = x[i];
        const float yi = y[i];
        // Every candidate is written to the next free slot and kept only when it counts, which
        // spares the processor a guess per candidate.
        walkNear(xi, yi, [&](int32_t j) {
            float dx = x[j] - xi;
            float dy = y[j] - yi;
            // Water below and walls above the bodies' particles belong to no body.
            bool sameBody = body >= 0 && j >= count_ && j < n && bodyOf_[j - count_] == body;
            bool take = (j > i) & (dx * dx + dy * dy < h2) & !sameBody;
            list[stored] = j;
            stored += take ? 1 : 0;
            return stored < neighbourSlots;
        });
        laid += stored;
    }
    start[n] = laid;
}

void FluidSim::solveConstraints() {
    accumulateDensities();
    measureBodyWetness();
    computeMultipliers();
    applyCorrections();
    clampToContainer();
    matchBodyShapes();
    clampBodies();
    separateBodies();
}

// Densities, the gradient sums of the multipliers and the water around each body particle.
void FluidSim::accumulateDensities() {
    measurePairs();
    const int64_t n = count_ + bodyParticleCount_;
    const int64_t water = count_;
    const float* weight = weight_.data();
    const float* inverseMass = inverseMass_.data();
    float* density = density_.data();
    float* lambda = lambda_.data();
    float* gradient = gradient_.data();
    float* wet = wetScratch_.data();
    const int32_t* start = pairs_.start.data();
    const int32_t* other = pairs_.other.data();
    const float* kernel = pairs_.kernel.data();
    const float* pgx = pairs_.gx.data();
    const float* pgy = pairs_.gy.data();
    // Walls take sums too, which nothing reads; that spares a test per pair.
    for (int64_t i = 0; i < total_; ++i) {
        density[i] = weight[i];
        lambda[i] = 0;
        gradient[2 * i] = gradient[2 * i + 1] = 0;
    }
    std::fill(wetScratch_.begin(), wetScratch_.end(), 0.0f);
    for (int64_t i = 0; i < n; ++i) {
        const float wi = weight[i];
        const float mi = inverseMass[i];
        // A particle's own sums gather in locals: its pairs hold only higher indices.
        float di = 0, li = 0, gxi = 0, gyi = 0;
        for (int32_t p = start[i]; p < start[i + 1]; ++p) {
            const int32_t j = other[p];
            const float w = kernel[p];
            const float gx = pgx[p];
            const float gy = pgy[p];
            const float wj = weight[j];
            const float g2 = gx * gx + gy * gy;
            di += w * wj;
            density[j] += w * wi;
            gxi += gx * wj;
            gyi += gy * wj;
            li += inverseMass[j] * g2 * wj * wj;
            lambda[j] += mi * g2 * wi * wi;
            gradient[2 * j] -= gx * wi;
            gradient[2 * j + 1] -= gy * wi;
            if (i < water && j >= water && j < n) wet[j - water] += w * wi;
        }
        density[i] += di;
        lambda[i] += li;
        gradient[2 * i] += gxi;
        gradient[2 * i + 1] += gyi;
    }
}

// Per pair at the current positions: the kernel (a / h)³, 0 at or beyond h; its gradient
// 3 a² / h³ / ρ₀ / r × (dx, dy), 0 also for particles on top of each other; and the
// anti-clustering term. Nothing moves between here and the corrections of the same iteration.
// The arithmetic runs without branches over few buffers at a time, in place, so that the
// compiler can take several pairs at once.
void FluidSim::measurePairs() {
    const int64_t n = count_ + bodyParticleCount_;
    const float* x = x_.data();
    const float* y = y_.data();
    const int32_t* start = pairs_.start.data();
    const int32_t* other = pairs_.other.data();
    float* gx = pairs_.gx.data();
    float* gy = pairs_.gy.data();
    float* kernel = pairs_.kernel.data();
    float* tension = pairs_.tension.data();
    // The offsets (dx, dy) first, in place of the gradient.
    for (int64_t i = 0; i < n; ++i) {
        const float xi = x[i];
        const float yi = y[i];
        for (int32_t p = start[i]; p < start[i + 1]; ++p) {
            gx[p] = xi - x[other[p]];
            gy[p] = yi - y[other[p]];
        }
    }
    const float h = h_;
    const float h2 = h * h;
    const float inverseH = 1 / h;
    const float inverseH2 = 1 / h2;
    const float gradientScale = 3 / (h * h * h) / restDensity_;
    const float sq = (h2 - 0.09f * h2) / h2;
    const float inverseReference = 1 / (sq * sq * sq);  // the shape's value at 0.3 h
    const float tensile = parameters_.tensileStrength;
    const int32_t pairs = start[n];
    // The kernel, and the gradient's factor in place of the anti-clustering term.
    for (int32_t p = 0; p < pairs; ++p) {
        const float r2 = gx[p] * gx[p] + gy[p] * gy[p];
        const float r = std::sqrt(r2 < h2 ? r2 : h2);
        const float a = h - r;  // 0 at and beyond h
        const float q = a * inverseH;
        kernel[p] = q * q * q;
        tension[p] = a * a * gradientScale / (r2 > 1e-8f ? r : INFINITY);
    }
    for (int32_t p = 0; p < pairs; ++p) {
        const float dx = gx[p];
        const float dy = gy[p];
        const float factor = tension[p];
        const float shape = (h2 - (dx * dx + dy * dy)) * inverseH2;
        const float t = shape * shape * shape * inverseReference;
        gx[p] = dx * factor;
        gy[p] = dy * factor;
        tension[p] = -tensile * (t * t) * (t * t);
    }
}

// Only compression is corrected: an under-dense particle gets 0.
void FluidSim::computeMultipliers() {
    const int64_t n = count_ + bodyParticleCount_;
    const float h = h_;
    const float k = 3 / (h * h * h);
    const float epsilon = parameters_.relaxation * k * k * h * h / (restDensity_ * restDensity_);
    for (int64_t i = 0; i < n; ++i) {
        float c = density_[i] / restDensity_ - 1;
        float gx = gradient_[2 * i];
        float gy = gradient_[2 * i + 1];
        lambda_[i] =
            -std::max(c, 0.0f) / (epsilon + lambda_[i] + inverseMass_[i] * (gx * gx + gy * gy));
    }
}

// Position corrections from the multipliers with an anti-clustering term; summed first, then
// applied, so that every pair sees the same positions. Nothing moves between the density pass
// and this one, so each pair's kernel gradient and anti-clustering term come from that pass:
// the correction a² × 3 / h³ / ρ₀ / r × (dx, dy) is that gradient.
void FluidSim::applyCorrections() {
    const int64_t n = count_ + bodyParticleCount_;
    float* x = x_.data();
    float* y = y_.data();
    const float* weight = weight_.data();
    const float* lambda = lambda_.data();
    const float* inverseMass = inverseMass_.data();
    const int32_t* start = pairs_.start.data();
    const int32_t* other = pairs_.other.data();
    const float* pgx = pairs_.gx.data();
    const float* pgy = pairs_.gy.data();
    const float* tension = pairs_.tension.data();
    float* dvx = dvx_.data();
    float* dvy = dvy_.data();
    // Walls take corrections too, which nothing applies; that spares a test per pair.
    std::fill(dvx, dvx + total_, 0.0f);
    std::fill(dvy, dvy + total_, 0.0f);
    for (int64_t i = 0; i < n; ++i) {
        const float wi = weight[i];
        const float li = lambda[i];
        float cx = 0, cy = 0;
        for (int32_t p = start[i]; p < start[i + 1]; ++p) {
            const float gx = pgx[p];
            const float gy = pgy[p];
            // Pairs at or beyond h, or on top of each other, have no gradient and no correction.
            if (gx == 0 && gy == 0) continue;
            const int32_t j = other[p];
            const float lj = j < n ? lambda[j] : 0.0f;
            const float f = std::min(wi, weight[j]) * -(li + lj + tension[p]);
            cx += gx * f;
            cy += gy * f;
            dvx[j] -= gx * f;
            dvy[j] -= gy * f;
        }
        dvx[i] += cx;
        dvy[i] += cy;
    }
    for (int64_t i = 0; i < n; ++i) {
        x[i] += inverseMass[i] * dvx[i];
        y[i] += inverseMass[i] * dvy[i];
    }
}

// Water slides along the container's sides with a little friction; bodies without.
void FluidSim::clampToContainer() {
    float margin = 0.3f * parameters_.spacing;
    int64_t n = count_ + bodyParticleCount_;
    for (int64_t i = 0; i < n; ++i) {
        float mu = i < count_ ? 0.05f : 0.0f;
        if (x_[i] < margin) {
            x_[i] = margin;
            y_[i] -= mu * (y_[i] - py_[i]);
        }
        if (x_[i] > width_ - margin) {
            x_[i] = width_ - margin;
            y_[i] -= mu * (y_[i] - py_[i]);
        }
        if (y_[i] < margin) {
            y_[i] = margin;
            x_[i] -= mu * (x_[i] - px_[i]);
        }
        if (y_[i] > height_ - margin) {
            y_[i] = height_ - margin;
            x_[i] -= mu * (x_[i] - px_[i]);
        }
    }
}

// Velocities from the corrected positions, damped, with a speed clamp per substep. Water's
// displacement, before the clamp, is summed and its largest value kept.
void FluidSim::updateVelocities(float dt, float& sum, float& fastest) {
    float calm = calming_ > 0 ? 1 - 0.95f * std::min(calming_, 1.0f) : 1;
    float keep = std::pow(parameters_.damping * calm, dt);
    float limit = 1.2f * parameters_.spacing;
    int64_t n = count_ + bodyParticleCount_;
    for (int64_t i = 0; i < n; ++i) {
        if (!std::isfinite(x_[i]) || !std::isfinite(y_[i])) {
            x_[i] = px_[i];
            y_[i] = py_[i];
        }
        float dx = x_[i] - px_[i];
        float dy = y_[i] - py_[i];
        float length = std::abs(dx) + std::abs(dy);
        if (length > limit) {
            dx *= limit / length;
            dy *= limit / length;
            x_[i] = px_[i] + dx;
            y_[i] = py_[i] + dy;
        }
        vx_[i] = keep * dx;
        vy_[i] = keep * dy;
        if (i < count_) {
            sum += length;
            fastest = std::max(fastest, length);
        }
    }
}

// Neighbouring water particles blend their velocities.
void FluidSim::applyViscosity() {
    std::fill(dvx_.begin(), dvx_.begin() + count_, 0.0f);
    std::fill(dvy_.begin(), dvy_.begin() + count_, 0.0f);
    float h2 = h_ * h_;
    float viscosity = parameters_.viscosity;
    const int32_t* start = pairs_.start.data();
    const int32_t* other = pairs_.other.data();
    for (int64_t i = 0; i < count_; ++i) {
        for (int32_t p = start[i]; p < start[i + 1]; ++p) {
            int32_t j = other[p];
            if (j >= count_) continue;
            float dx = x_[i] - x_[j];
            float dy = y_[i] - y_[j];
            float r2 = dx * dx + dy * dy;
            if (!(r2 < h2)) continue;
            float shape = (h2 - r2) / h2;
            float q = viscosity * shape * shape * shape;
            float ax = q * (vx_[j] - vx_[i]);
            float ay = q * (vy_[j] - vy_[i]);
            dvx_[i] += ax;
            dvy_[i] += ay;
            dvx_[j] -= ax;
            dvy_[j] -= ay;
        }
    }
    for (int64_t i = 0; i < count_; ++i) {
        vx_[i] += 0.5f * dvx_[i];
        vy_[i] += 0.5f * dvy_[i];
    }
}

// Water fades in and out through its weight over about 0.6 s; faded-out water is deleted by
// moving the last water particle into its slot, highest slots first.
void FluidSim::fadeAndDelete(float dt) {
    std::vector<int64_t> deleted;
    for (int64_t i = 0; i < count_; ++i) {
        if (growth_[i] == 0) continue;
        weight_[i] = std::clamp(weight_[i] + growth_[i] * dt / 0.6f, 0.0f, 1.0f);
        if (growth_[i] > 0 && weight_[i] >= 1) {
            growth_[i] = 0;
        } else if (growth_[i] < 0 && weight_[i] <= 0) {
            deleted.push_back(i);
        }
    }
    if (deleted.empty()) return;
    std::sort(deleted.begin(), deleted.end(), std::greater<>());
    int64_t oldCount = count_;
    for (int64_t slot : deleted) {
        int64_t last = count_ - 1;
        for (auto* buffer : {&x_, &y_, &vx_, &vy_, &px_, &py_, &weight_, &growth_}) {
            (*buffer)[slot] = (*buffer)[last];
        }
        --count_;
    }
    auto removed = static_cast<int64_t>(deleted.size());
    shrinking_ -= removed;
    moveBodyParticles(oldCount, count_);
    rebuildWalls();
}

}  // namespace fluid
