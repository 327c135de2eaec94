/*
 * Runs the water's bubbles step by step: birth while boiling, rise and sway, contact with floating
 * bodies, fading and bursting. advanceBubbles drives a step: boil adds bubbles, moveBubbles
 * carries them and turns bursting ones into pops, and the pops then age and are dropped. poke and
 * hold add bubbles from the pointer. The functions in namespace water keep no state; the
 * WaterState methods apply them to the shared bubbles, pops, random generator and simulation. The
 * simulation gives wetness and flow and receives nudges and kicks, so water and bubbles act on
 * each other.
 */
#include "app/kit/water/WaterBubbles.h"

#include "app/kit/water/WaterState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace lumora::app {

using fluid::Vec2;

namespace water {

// A smoothstep, flat at both ends, so the rate eases in and settles without a jolt. Ten seconds
// in, ramp is 0.5 and the rate 25 + 175 * 0.5 = 112.5, or 337.5 while rising.
float boilRate(double sinceStart, bool rising) {
    const double ramp = std::min(sinceStart / 20, 1.0);
    const auto rate = static_cast<float>(25 + 175 * ramp * ramp * (3 - 2 * ramp));
    return rising ? 3 * rate : rate;
}

// Strength s grows evenly and stays at 1 from 3 s on. Held for 1.5 s, s is 0.5: 5 bubbles, spread
// 10, radii 1.6 to 4.6, kick radius 17 at speed 20. Up to s = 0.4 (1.2 s) kickRadius stays empty
// and hold skips the kick.
HoldBurst holdBurst(double heldFor) {
    const auto s = static_cast<float>(std::min(heldFor / 3, 1.0));
    HoldBurst burst;
    burst.count = static_cast<int>(std::lround(6 * s)) + 2;
    burst.spread = 8 * s + 6;
    burst.minRadius = s + 1.1f;
    burst.maxRadius = 2.8f * s + 3.2f;
    if (s > 0.4f) burst.kickRadius = 14 * s + 10;
    burst.kickSpeed = 40 * s;
    return burst;
}

// Larger bubbles rise faster and sway less: radius 2 gives speed 64, sway 7.5 and phase rate 8.
// The radius divides, so it must not be zero.
Rise rise(float radius) {
    return {15 * radius + 34, 9 / radius + 3, 6 / radius + 5};
}

Vec2 bodyLocal(const fluid::FluidSim::Body& body, Vec2 point) {
    const Vec2 d = point - body.center;
    const float c = std::cos(body.angle);
    const float s = std::sin(body.angle);
    return {c * d.x + s * d.y, c * d.y - s * d.x};
}

bool bodyContains(const fluid::FluidSim::Body& body, Vec2 point, float margin) {
    const Vec2 local = bodyLocal(body, point);
    return std::abs(local.x) < margin + body.halfSize.x &&
           std::abs(local.y) < margin + body.halfSize.y;
}

Vec2 slideUnder(const fluid::FluidSim::Body& body, Vec2 position, float radius, Vec2 up, float dt) {
    const float c = std::cos(body.angle);
    const float s = std::sin(body.angle);
    const float u = bodyLocal(body, position).x;
    // Up along the body's axis: the bubble slides towards the higher end.
    const float slope = c * up.x + s * up.y;
    // On a nearly level body (slope within 0.02) the bubble makes for the nearer end; a clearer
    // slope overrides that.
    float direction = u >= 0 ? 1.0f : -1.0f;
    if (slope > 0.02f) direction = 1;
    if (slope < -0.02f) direction = -1;
    // The 22 keeps a bubble moving under a level body; at slope 0.5 it slides at 102 points a
    // second.
    const float along = u + dt * (160 * std::abs(slope) + 22) * direction;
    // Picks the face by the sign of up along the body's v axis. For a level body and up (0, -1)
    // the test is -1 < 0, so across is positive: the lower face on screen.
    const float across =
        c * up.y < s * up.x ? radius + body.halfSize.y : -(radius + body.halfSize.y);
    return body.center + Vec2{along * c - across * s, across * c + along * s};
}

Vec2 meetBody(const fluid::FluidSim::Body& body, Vec2 from, Vec2 position, float radius, Vec2 up,
              float dt) {
    // The choice rests on where the bubble was before the step. With half length 20 and radius 3,
    // reach is 23: coming from u = 24 it is put back at 23, while from u = 10 it slides under.
    const float reach = body.halfSize.x + radius;
    const float was = bodyLocal(body, from).x;
    if (std::abs(was) < reach) return slideUnder(body, position, radius, up, dt);
    // Sent under the body from its end, the bubble would jump across its height and, swaying
    // back and forth, be caught there again and again; it is pushed back out along the axis.
    const float across = bodyLocal(body, position).y;
    const float along = was > 0 ? reach : -reach;
    const float c = std::cos(body.angle);
    const float s = std::sin(body.angle);
    return body.center + Vec2{along * c - across * s, across * c + along * s};
}

// slideUnder leaves a bubble exactly its radius off the face; the 3 extra points keep it counted
// as pressed when the body shifts a little.
bool pressedBy(const fluid::FluidSim::Body& body, Vec2 position, float radius) {
    const Vec2 local = bodyLocal(body, position);
    return std::abs(local.x) < body.halfSize.x + radius &&
           std::abs(local.y) < body.halfSize.y + radius + 3;
}

}  // namespace water

double WaterState::uniform(double low, double high) {
    // Both ends can be drawn.
    const double top = std::nextafter(high, std::numeric_limits<double>::infinity());
    return std::uniform_real_distribution<double>(low, top)(random_);
}

// At the cap the bubble is silently dropped. The random starting phase keeps bubbles released
// together from swaying in step.
void WaterState::addBubble(Vec2 at, float radius, float delay) {
    if (bubbles_.size() >= water::maxBubbles) return;
    water::Bubble bubble;
    bubble.position = at;
    bubble.radius = radius;
    bubble.wobble = static_cast<float>(uniform(0, 2 * std::numbers::pi));
    bubble.delay = delay;
    bubbles_.push_back(bubble);
}

std::optional<int64_t> WaterState::bodyIndex(Vec2 at, float margin) const {
    const std::vector<fluid::FluidSim::Body> bodies = sim_->bodies();
    for (std::size_t k = 0; k < bodies.size(); ++k) {
        if (water::bodyContains(bodies[k], at, margin)) return static_cast<int64_t>(k);
    }
    return std::nullopt;
}

// Needs a simulation in place. Boiling comes first, so newborn bubbles already move in this step.
void WaterState::advanceBubbles(float dt) {
    boil(dt);
    moveBubbles(dt);
    for (water::Pop& pop : pops_) pop.age += dt;
    std::erase_if(pops_, [](const water::Pop& pop) { return pop.age > water::popSeconds; });
}

void WaterState::boil(float dt) {
    const double now = clock_();
    if (!boiling_) {
        // Cleared so that the next boil does not start with births owed from the last one.
        boilDebt_ = 0;
        return;
    }
    const bool rising = boiling_ && sim_->waterAmount() < busyCount_ - 10;
    // Births are owed in fractions and made in whole bubbles, which keeps the rate independent of
    // the step length.
    boilDebt_ += dt * water::boilRate(now - boilStarted_, rising);
    const float width = sim_->width();
    const float height = sim_->height();
    // Spots in dry places use up attempts without paying the debt, so the limit is what ends the
    // loop when the bottom is dry.
    for (int attempt = 0; boilDebt_ >= 1 && attempt < water::maxBirthAttempts; ++attempt) {
        double x = 0;
        if (uniform(0, 1) < 0.55) {
            const auto site = std::uniform_int_distribution<std::size_t>(0, 6)(random_);
            x = boilSites_[site] + uniform(-0.03, 0.03);
        } else {
            x = uniform(0.03, 0.97);
        }
        const Vec2 birth{static_cast<float>(x) * width, height - 6};
        if (!(sim_->wetness(birth).fill > 0.5f)) continue;  // a dry spot owes nothing
        boilDebt_ -= 1;
        const bool large = uniform(0, 1) < 0.15;
        addBubble(birth, static_cast<float>(large ? uniform(3.5, 5.5) : uniform(1.0, 3.2)), 0);
    }
    // What could not be born is mostly forgiven; otherwise a long dry spell would end in one huge
    // burst.
    boilDebt_ = std::min(boilDebt_, 5.0f);
    for (float& site : boilSites_) {
        site = std::clamp(site + dt * static_cast<float>(uniform(-0.12, 0.12)), 0.05f, 0.95f);
    }
}

void WaterState::moveBubbles(float dt) {
    const Vec2 up = -water::down(gravity_);
    const Vec2 across{-up.y, up.x};
    const std::vector<fluid::FluidSim::Body> bodies = sim_->bodies();
    const float width = sim_->width();
    const float height = sim_->height();
    // The index advances only when the bubble stays: erasing moves the next one into slot i.
    for (std::size_t i = 0; i < bubbles_.size();) {
        water::Bubble& b = bubbles_[i];
        if (b.dissolving) {
            b.fade -= dt / water::dissolveSeconds;
            if (b.fade <= 0) {
                bubbles_.erase(bubbles_.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
        }
        if (b.delay > 0) {
            b.delay -= dt;
            ++i;
            continue;
        }
        // Sampled before the move; the same reading supplies the flow below and decides further
        // down whether the bubble has left the water.
        const fluid::FluidSim::Wetness wet = sim_->wetness(b.position);
        const water::Rise r = water::rise(b.radius);
        b.wobble += dt * r.wobbleRate;
        const Vec2 velocity =
            up * r.speed + across * (std::sin(b.wobble) * r.sway) + wet.flow * 0.6f;
        const Vec2 from = b.position;
        b.position = b.position + velocity * dt;
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // forbids, when the container is narrower than the bubble.
        b.position.x = std::clamp(b.position.x, b.radius, std::max(b.radius, width - b.radius));
        b.position.y = std::clamp(b.position.y, b.radius, std::max(b.radius, height - b.radius));

        for (std::size_t k = 0; k < bodies.size(); ++k) {
            if (!water::bodyContains(bodies[k], b.position, b.radius)) continue;
            const auto index = static_cast<int64_t>(k);
            // A body is pushed on first contact, not on every step of the slide. The push grows
            // with the square of the radius: 9.5 for radius 4.
            if (b.touched != index) {
                b.touched = index;
                // A fading bubble has no push left: the badges come to rest with the water.
                if (!b.dissolving)
                    sim_->nudgeBody(index, b.position, up * (b.radius * b.radius * 0.5f + 1.5f));
            }
            b.position = water::meetBody(bodies[k], from, b.position, b.radius, up, dt);
            break;
        }

        // A bubble pressed under a badge above the water line survives, unless the badge holds
        // it against the container's side, where it could slide no further and would stay for
        // ever. Past the badge's end it is free and bursts in the air.
        const bool pressed =
            b.touched && *b.touched < static_cast<int64_t>(bodies.size()) &&
            water::pressedBy(bodies[static_cast<std::size_t>(*b.touched)], b.position, b.radius);
        const bool cornered =
            pressed && (b.position.x <= b.radius + 0.5f || b.position.x >= width - b.radius - 0.5f);
        if ((wet.fill < 0.25f && !pressed) || cornered) {
            if (!b.dissolving) {  // a fading one goes quietly
                pops_.push_back({b.position, b.radius, 0});
                sim_->kick(b.position, 14, up * (b.radius * 12));
            }
            bubbles_.erase(bubbles_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        ++i;
    }
}

// A body under the pointer is pushed down even where the spot is too dry for bubbles, and the
// water wakes in either case.
void WaterState::poke(QPointF at) {
    if (!sim_) return;
    const Vec2 p{static_cast<float>(at.x()), static_cast<float>(at.y())};
    if (const auto k = bodyIndex(p, 4)) sim_->nudgeBody(*k, p, water::down(gravity_) * 70);
    if (sim_->wetness(p).fill > 0.3f) {
        const int count = 6 + std::uniform_int_distribution<int>(0, 4)(random_);
        for (int i = 0; i < count; ++i) {
            const Vec2 spot{static_cast<float>(uniform(-9, 9)), static_cast<float>(uniform(-9, 9))};
            const auto radius = static_cast<float>(uniform(1.3, 3.8));
            // Delays grow with i, so the burst trickles out: the first bubble starts at once, a
            // tenth after 0.18 to 0.54 s.
            addBubble(p + spot, radius, static_cast<float>(i * uniform(0.02, 0.06)));
        }
    }
    wake();
}

void WaterState::hold(QPointF at, double heldFor) {
    if (!sim_) return;
    const Vec2 p{static_cast<float>(at.x()), static_cast<float>(at.y())};
    if (!(sim_->wetness(p).fill > 0.3f)) return;  // in the air a hold does nothing at all
    const water::HoldBurst burst = water::holdBurst(heldFor);
    for (int i = 0; i < burst.count; ++i) {
        const Vec2 spot{static_cast<float>(uniform(-burst.spread, burst.spread)),
                        static_cast<float>(uniform(-burst.spread, burst.spread))};
        const auto radius = static_cast<float>(uniform(burst.minRadius, burst.maxRadius));
        addBubble(p + spot, radius, static_cast<float>(i * uniform(0.01, 0.04)));
    }
    if (burst.kickRadius)
        sim_->kick(p, *burst.kickRadius, -water::down(gravity_) * burst.kickSpeed);
    wake();
}

}  // namespace lumora::app
