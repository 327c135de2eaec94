/*
 * Keeps a particle solver in step with the sidebar: creates it once the size and rest level are
 * usable, advances it on each tick and decides when it may sleep. A tick first corrects the amount
 * of water, then sets calming, gravity and push, steps the solver, advances the bubbles and copies
 * the bodies' poses to the floaters. Only then does it compare the picture with earlier ones,
 * since the comparison must see this step's positions. Disturbances go through wake, which
 * restarts the quiet time that sleep needs.
 */
#include "app/kit/water/WaterState.h"

#include "app/kit/water/WaterPicture.h"

#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace lumora::app {

using fluid::Vec2;

namespace {

// A bubble that still rises and pushes; one a finished boil left only fades.
bool rising(const water::Bubble& bubble) {
    return !bubble.dissolving;
}

}  // namespace

// The epoch is arbitrary, so only differences between two readings mean anything. A change of the
// wall clock does not disturb them.
WaterClock steadyWaterClock() {
    return [] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
}

namespace water {

fluid::FluidSim::Parameters parameters() {
    fluid::FluidSim::Parameters p;
    p.spacing = 10;
    p.packing = 0.96f;
    p.radiusFactor = 2;
    p.iterations = 4;
    p.relaxation = 0.01f;
    p.tensileStrength = 0.01f;
    p.viscosity = 0.05f;
    p.damping = 0.7f;
    p.gravityStrength = 1400;
    p.deepLift = 9;
    p.bodySpeedLimit = 260;
    p.substepsPerSecond = 90;
    return p;
}

float fillRate(int64_t difference, int64_t span) {
    // With a span of 1000, a difference of 1000 is capped at 380 a second, 100 gives 90, and 20
    // gives the floor of 50 rather than 18. Taking the span as at least 1 keeps the rate above
    // zero, so the level cannot stall short of its target.
    const float fast = 0.9f * static_cast<float>(difference);
    const float slowest = 0.05f * static_cast<float>(std::max<int64_t>(span, 1));
    return std::min(std::max(fast, slowest), 380.0f);
}

float drainRate(int64_t difference, int64_t span) {
    // There is no cap here: a difference of 1000 drains at 3000 a second. With a span of 1000 the
    // floor of 400 takes over once fewer than about 133 particles remain.
    const float fast = 3.0f * static_cast<float>(difference);
    return std::max(fast, 0.4f * static_cast<float>(std::max<int64_t>(span, 1)));
}

float calming(double quiet) {
    // Nothing for the first 2.5 s, half at 3.5 s and full from 4.5 s on.
    return static_cast<float>(std::clamp((quiet - 2.5) * 0.5, 0.0, 1.0));
}

float calmingAfterBoil(double sinceStop) {
    return static_cast<float>(std::clamp(sinceStop - 0.8, 0.0, 1.0));
}

Vec2 down(Vec2 gravity) {
    const float length = gravity.length();
    return length > 0.05f ? gravity / length : Vec2{0, 1};
}

}  // namespace water

WaterState::WaterState(QObject* parent)
    : WaterState(steadyWaterClock(), std::random_device{}(), parent) {}

WaterState::WaterState(WaterClock clock, std::uint32_t seed, QObject* parent)
    : QObject(parent), clock_(std::move(clock)), random_(seed) {
    boilStarted_ = lastDisturbance_ = clock_();
}

WaterState::~WaterState() = default;

qreal WaterState::restLevelOrNaN() const {
    return restLevel_.value_or(std::nan(""));
}

void WaterState::setRestLevel(qreal level) {
    // A NaN is ignored, so a level once set cannot be unset. The setter makes no solver itself;
    // that waits for ensureSim, called directly or by measure.
    if (std::isnan(level) || restLevel_ == level) return;
    restLevel_ = level;
    emit restLevelChanged();
}

const WaterState::Floater* WaterState::floater(const QString& id) const {
    auto found = floaters_.constFind(id);
    return found == floaters_.constEnd() ? nullptr : &found.value();
}

void WaterState::ensureSim() {
    // Does nothing once there is a solver, so it may be called again whenever the size or level
    // might have become usable.
    if (sim_ || !restLevel_) return;
    const double level = *restLevel_;
    // With y growing downwards, a rest level beyond 70 lies at least 20 points below the busy
    // level of 50, so a boil has room to rise. In a sidebar 600 high, levels between 70 and 580
    // pass. A NaN fails the test.
    if (!(size_.width() > 20 && level > 70 && level < size_.height() - 20)) return;
    const auto params = water::parameters();
    const auto width = static_cast<float>(size_.width());
    const auto height = static_cast<float>(size_.height());
    try {
        // The solver's draws follow this state's seed, so a seeded state repeats exactly.
        sim_ = std::make_unique<fluid::FluidSim>(width, height, static_cast<float>(level), params,
                                                 static_cast<std::uint32_t>(random_()));
        busyCount_ = fluid::FluidSim::particleCount(width, height, water::busyLevel, params);
    } catch (const std::invalid_argument& error) {
        // A size the solver cannot hold leaves the sidebar dry rather than ending the program.
        qWarning("Lumora: no water for a sidebar of %gx%g: %s", size_.width(), size_.height(),
                 error.what());
        // The solver may already exist when particleCount throws; dropping it keeps sim_ and
        // busyCount_ from disagreeing.
        sim_.reset();
        return;
    }
    restCount_ = sim_->count();
    sim_->setBodyCeiling(static_cast<float>(floatTop_));
    // Badges registered before there was a solver get their bodies now, ahead of the settling
    // steps, so that they settle together with the water.
    for (const QString& id : std::as_const(floaterOrder_)) placeFloater(id);
    // Ninety steps of 1/60 s let the water settle for 1.5 s before anyone is told of it. The
    // bodies move meanwhile, hence the second syncFloaters below.
    for (int k = 0; k < 90; ++k) sim_->step(0.016666668f);
    emit simChanged();
    syncFloaters();
    wake();
}

void WaterState::measure(QSizeF canvas) {
    // An unusable size leaves the last usable one in place, and an unchanged one does not wake the
    // water.
    if (!(canvas.width() > 20 && canvas.height() > 80) || canvas == size_) return;
    size_ = canvas;
    maskStale_ = true;
    if (sim_) {
        sim_->resize(static_cast<float>(canvas.width()), static_cast<float>(canvas.height()));
    } else {
        ensureSim();
    }
    wake();
}

void WaterState::placeFloater(const QString& id) {
    auto found = floaters_.find(id);
    // A floater gets at most one body. Without a solver the call does nothing, and ensureSim makes
    // up for it later.
    if (!sim_ || found == floaters_.end() || found->body) return;
    Floater& f = found.value();
    const QRectF& rest = f.rest;
    // A frame of 40 by 30 gives a half size of 15 by 12 and an extent of 20 by 15. The width above
    // 10 that registerFloater demands keeps half.x positive; the height needs its own floor of 5.
    const Vec2 half{static_cast<float>(rest.width() * 0.5 - 5),
                    static_cast<float>(std::max(rest.height() * 0.5 - 3, 5.0))};
    const Vec2 extent{static_cast<float>(rest.width() * 0.5),
                      static_cast<float>(rest.height() * 0.5)};
    const double y =
        f.startsOnSurface ? restLevel_.value_or(rest.center().y()) - 2 : rest.center().y();
    const Vec2 centre{static_cast<float>(rest.center().x()), static_cast<float>(y)};
    try {
        f.body = sim_->addBody(centre, half, extent, 0, 0.42f);
    } catch (const std::invalid_argument&) {
        return;  // a frame that is not finite floats nowhere
    }
    syncFloaters();
}

void WaterState::syncFloaters() {
    if (!sim_) return;
    // Every path that steps the solver must end here: this is where the badges catch up with their
    // bodies and the mask is marked stale.
    const std::vector<fluid::FluidSim::Body> bodies = sim_->bodies();
    const Vec2 n = water::down(gravity_);
    bool flips = false;
    for (const QString& id : std::as_const(floaterOrder_)) {
        Floater& f = floaters_[id];
        if (!f.body || *f.body < 0 || *f.body >= static_cast<int64_t>(bodies.size())) continue;
        const auto& body = bodies[static_cast<std::size_t>(*f.body)];
        // The offset is measured from the rest frame's centre, so a changed rest frame shows only
        // after the next sync.
        f.offset = QSizeF(body.center.x - f.rest.center().x(), body.center.y - f.rest.center().y());
        f.angle = body.angle;
        // −1 for a body upright under gravity, +1 for one upside down; lying on its side keeps
        // whichever way it was.
        const double u = std::sin(f.angle) * n.x - std::cos(f.angle) * n.y;
        // The gap between the two thresholds stops a badge on its side from flickering. Under
        // gravity (0, 1) it flips at about 105 degrees, where u is 0.26, and flips back only below
        // about 75.
        if (!flipped_.contains(id) && u > 0.25) {
            flipped_.insert(id);
            flips = true;
        } else if (flipped_.contains(id) && u < -0.25) {
            flipped_.remove(id);
            flips = true;
        }
    }
    if (flips) emit flippedChanged();
    // Marked before the signal, so a listener that asks for the mask gets the new silhouette.
    maskStale_ = true;
    emit stepped();
}

// Rebuilt only when stale, however often it is asked for. The reference is to one shared mask,
// whose contents the next rebuild replaces.
const LiquidMask& WaterState::mask() const {
    if (!maskStale_) return mask_;
    maskStale_ = false;
    mask_.begin(QSize(static_cast<int>(std::ceil(size_.width())),
                      static_cast<int>(std::ceil(size_.height()))),
                sim_ ? water::mergeBlur(sim_->parameters().spacing) : 0);
    if (sim_) {
        const double spacing = sim_->parameters().spacing;
        const float* x = sim_->x();
        const float* y = sim_->y();
        const float* weight = sim_->weight();
        for (int64_t i = 0; i < sim_->count(); ++i) {
            if (const auto radius = water::particleRadius(spacing, weight[i])) {
                mask_.addDisc(x[i], y[i], *radius);
            }
        }
    }
    mask_.finish();
    return mask_;
}

std::vector<water::SeenPose> WaterState::seenPoses() const {
    std::vector<water::SeenPose> poses;
    for (const QString& id : floaterOrder_) {
        const Floater& f = floaters_[id];
        if (!f.body) continue;
        // Half the diagonal, the distance from the centre to a corner: 25 for a 30 by 40 frame.
        // The half turn added below makes a flip count as a change of pose.
        const double reach = 0.5 * std::hypot(f.rest.width(), f.rest.height());
        poses.push_back(
            {f.offset, f.angle + (flipped_.contains(id) ? std::numbers::pi : 0.0), reach});
    }
    return poses;
}

QSizeF WaterState::offset(const QString& id) const {
    const Floater* f = floater(id);
    return f ? f->offset : QSizeF(0, 0);
}

double WaterState::angle(const QString& id) const {
    const Floater* f = floater(id);
    return f ? f->angle : 0;
}

void WaterState::registerFloater(const QString& id, const QRectF& rect, bool startsOnSurface) {
    if (!(rect.width() > 10 && rect.height() > 5)) return;
    auto found = floaters_.find(id);
    if (found != floaters_.end()) {
        found->rest = rect;
        return;
    }
    Floater f;
    f.rest = rect;
    f.startsOnSurface = startsOnSurface;
    floaters_.insert(id, f);
    // Both containers must hold the badge before placeFloater runs, because it looks the id up and
    // then syncs in floaterOrder_.
    floaterOrder_.append(id);
    placeFloater(id);
}

void WaterState::applyTilt(double x, double y, double z) {
    const Vec2 target{static_cast<float>(x), static_cast<float>(-(0.342 * y + 0.94 * z))};
    const Vec2 change = (target - gravity_) * 0.35f;
    gravity_ = gravity_ + change;
    // Repeated samples of one tilt shrink the remaining difference to 65 % each time. Once it is
    // under about 0.057 in all, gravity still follows but the water may sleep.
    if (std::abs(change.x) + std::abs(change.y) > 0.02f) wake();
}

void WaterState::setFloatTop(qreal top) {
    if (std::isnan(top) || top == floatTop_) return;
    floatTop_ = top;
    // Without a solver the value is only kept; ensureSim passes it on.
    if (sim_) sim_->setBodyCeiling(static_cast<float>(top));
    emit floatTopChanged();
    wake();
}

void WaterState::setBoiling(bool boiling) {
    if (boiling == boiling_) return;
    boiling_ = boiling;
    (boiling ? boilStarted_ : boilStopped_) = clock_();
    if (!boiling) {
        // A dissolving bubble no longer counts as rising, so it stops renewing lastDisturbance_ in
        // tick.
        for (water::Bubble& bubble : bubbles_) bubble.dissolving = true;
    }
    emit boilingChanged();
    wake();  // which forgets any earlier boil's calming
    calmAfterBoil_ = !boiling;
}

bool WaterState::stirred() const {
    return boiling_ || !pops_.empty() || std::any_of(bubbles_.begin(), bubbles_.end(), rising);
}

// Also matters while awake: it restarts the quiet time and clears the remembered pictures, so
// stillness has to be proved afresh.
void WaterState::wake() {
    calmAfterBoil_ = false;
    quietFor_ = 0;
    seen_.forget();
    framed_.forget();
    held_.forget();
    lastDisturbance_ = clock_();
    // Without the reset the first tick would count the whole sleep as one stalled frame and jump
    // by a full maxStep.
    if (sleeping_) {
        lastStep_.reset();  // the next tick only records its time
        setSleeping(false);
    }
}

void WaterState::setSleeping(bool sleeping) {
    if (sleeping == sleeping_) return;
    sleeping_ = sleeping;
    emit sleepingChanged();
}

void WaterState::tick(double now) {
    if (sleeping_ || !sim_) return;
    if (!lastStep_) {
        lastStep_ = now;
        return;
    }
    const double interval = now - *lastStep_;
    // A stalled frame gives one bounded step, not a burst.
    const float dt = interval > water::maxStep ? water::maxStep : static_cast<float>(interval);
    // A zero, negative or NaN interval leaves lastStep_ alone. After a stall of 0.5 s the water
    // moves by 1/15 s and the rest is dropped, since lastStep_ still becomes now.
    if (!(dt > 0)) return;
    lastStep_ = now;

    fillOrDrain(dt);
    // Bubbles fading after a boil push nothing; after the boil, the water calms as it settles.
    const bool stirring = boiling_ || std::any_of(bubbles_.begin(), bubbles_.end(), rising);
    if (stirring) lastDisturbance_ = clock_();
    float calming = water::calming(clock_() - lastDisturbance_);
    // The falling level keeps renewing lastDisturbance_ in fillOrDrain, which holds the ordinary
    // calming at zero. Counting from boilStopped_ lets the water calm while it still drains.
    if (calmAfterBoil_)
        calming = std::max(calming, water::calmingAfterBoil(clock_() - boilStopped_));
    sim_->setCalming(calming);
    sim_->setGravity(gravity_);
    sim_->setPush(-windowPush(dt));
    const fluid::FluidSim::Motion motion = sim_->step(dt);
    // The murk clouds over in about two seconds and clears in about one.
    murk_ += std::min((boiling_ ? 2 : 4) * dt, 1.0f) * ((boiling_ ? 1.0f : 0.0f) - murk_);
    advanceBubbles(dt);
    syncFloaters();

    // The mask is stale after syncFloaters, so the first call below rebuilds it and the later ones
    // reuse it.
    const std::vector<water::SeenPose> poses = seenPoses();
    pictureChanged_ = seen_.changed(mask(), poses, murk_, devicePixelRatio_) || !bubbles_.empty() ||
                      !pops_.empty();
    // Still: under a pixel a frame, and not drifting a pixel away over the quiet time either, as a
    // badge slowly turning back to level does (looked at only on a still frame: a moving one
    // restarts the quiet time anyway).
    const bool settling = !framed_.changed(mask(), poses, murk_, devicePixelRatio_) &&
                          !held_.changed(mask(), poses, murk_, devicePixelRatio_);
    // Calmed water may still jitter somewhere under its surface, and a picture that moves less
    // than a pixel a frame is still water too, however its particles jitter.
    const bool calmed = sim_->calming() >= 1 && motion.typical < 6 && motion.fastest < 90;
    const int64_t target = boiling_ ? busyCount_ : restCount_;
    // Every condition must hold in the same frame. The murk alone needs a little over a second to
    // clear from 1 to under 0.01.
    const bool still = (calmed || settling) && pops_.empty() && bubbles_.empty() && !boiling_ &&
                       sim_->waterAmount() == target && murk_ < 0.01f;
    // One frame that is not still discards all the quiet time gathered so far.
    if (!still) {
        quietFor_ = 0;
        return;
    }
    quietFor_ += dt;
    if (quietFor_ > water::settleSeconds) setSleeping(true);
}

void WaterState::fillOrDrain(float dt) {
    const int64_t target = boiling_ ? busyCount_ : restCount_;
    const int64_t amount = sim_->waterAmount();
    if (amount == target) {
        // Dropping the leftover fraction keeps it out of the next rise or fall.
        fillDebt_ = 0;
        return;
    }
    const int64_t difference = std::abs(target - amount);
    const int64_t span = busyCount_ - restCount_;
    fillDebt_ += dt * (amount > target ? water::drainRate(difference, span)
                                       : water::fillRate(difference, span));
    // Whole particles move and the fraction waits in the debt. A rate of 90 over 1/60 s gives 1.5:
    // one is added now and 0.5 is carried over. The bound by the difference prevents overshooting
    // the target.
    const int64_t k = std::min(difference, static_cast<int64_t>(fillDebt_));
    fillDebt_ -= static_cast<float>(k);
    if (amount >= target) {
        sim_->removeWater(k);
    } else {
        sim_->addWater(k);
    }
    // Water still on its way counts as a disturbance, even in a step where k is 0.
    lastDisturbance_ = clock_();
}

// The window's acceleration, as a push: the water lags behind the window's motion. A jump
// (600 points or more between two steps) pushes nothing and forgets the velocity.
Vec2 WaterState::windowPush(float seconds) {
    // The first sample only records the origin, as a velocity needs two.
    if (!windowOrigin_) return {0, 0};
    Vec2 push{0, 0};
    if (sampledOrigin_) {
        const auto dx = static_cast<float>(windowOrigin_->x() - sampledOrigin_->x());
        const auto dy = static_cast<float>(windowOrigin_->y() - sampledOrigin_->y());
        if (std::abs(dx) + std::abs(dy) < 600) {
            const Vec2 velocity = Vec2{dx, -dy} / seconds;  // screen y up → sidebar y down
            // Steady motion gives no push, only a change of velocity does. A window that goes from
            // rest to 10 points in 1/60 s has velocity 600 and acceleration 36000, which is
            // clamped to 12000 and gives a push of 7200; tick reverses its sign.
            const Vec2 a = (velocity - windowVelocity_) / seconds;
            windowVelocity_ = velocity;
            push = Vec2{std::clamp(a.x, -12000.0f, 12000.0f) * 0.6f,
                        std::clamp(a.y, -12000.0f, 12000.0f) * 0.6f};
        } else {
            windowVelocity_ = {0, 0};
        }
    }
    sampledOrigin_ = windowOrigin_;
    return push;
}

}  // namespace lumora::app
