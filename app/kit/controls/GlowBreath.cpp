/*
 * Eases a glow's opacity and scale between looks and publishes only the changes that show. Most
 * inputs and the timer lead to tick(), which settles due flips, shows the look for the current
 * time and schedules the next wake-up. While QML builds the object, the setters just store their
 * values; componentComplete() then sets the first look and starts the breath.
 */
#include "app/kit/controls/GlowBreath.h"

#include "app/kit/theme/Timing.h"

#include <cmath>

namespace lumora::app {

double GlowBreath::Ease::at(double now) const {
    const double elapsed = (now - start) / glowSeconds();
    if (elapsed >= 1) return to;
    return from + (to - from) * easeInOutCurve().valueForProgress(std::max(elapsed, 0.0));
}

void GlowBreath::Ease::retarget(double now, double target) {
    if (target == to) return;
    // from must be read before to and start change, because at() uses all three. An interrupted
    // ease thus goes on from its present value without a jump.
    from = at(now);
    to = target;
    start = now;
}

bool GlowBreath::Ease::over(double now) const {
    return now >= start + glowSeconds();
}

// The section art's time source, so that both keep one grid.
GlowBreath::GlowBreath(QObject* parent) : GlowBreath(ArtClock::steadySeconds, parent) {}

GlowBreath::GlowBreath(Now now, QObject* parent) : QObject(parent), now_(std::move(now)) {
    const buttons::Glow look = target();
    opacity_.from = opacity_.to = look.opacity;
    scale_.from = scale_.to = look.scale;
    shown_ = buttons::shownGlow(look, width_, ratio_);
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &GlowBreath::tick);
}

buttons::Glow GlowBreath::target() const {
    return buttons::primaryGlow(phase_, enabled_, live_);
}

buttons::Glow GlowBreath::lookAt(double now) const {
    return {opacity_.at(now), scale_.at(now)};
}

void GlowBreath::retarget(double at) {
    const buttons::Glow look = target();
    opacity_.retarget(at, look.opacity);
    scale_.retarget(at, look.scale);
}

void GlowBreath::componentComplete() {
    building_ = false;
    phase_ = false;
    const buttons::Glow look = target();
    // start keeps its default of -1e9, so both eases count as long over and the first look appears
    // without a fade.
    opacity_ = {look.opacity, look.opacity};
    scale_ = {look.scale, look.scale};
    const double now = now_();
    show(now);
    if (!live_) return schedule(now);
    // Breathing starts with a flip.
    phase_ = true;
    nextFlip_ = now + glowSeconds();
    retarget(now);
    tick();
}

void GlowBreath::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    emit inputsChanged();
    if (building_) return;
    retarget(now_());
    tick();
}

void GlowBreath::setAnimationsLive(bool live) {
    if (live == live_) return;
    live_ = live;
    emit inputsChanged();
    if (building_) return;
    const double now = now_();
    // Breathing starts with a flip, and ends on the still look.
    phase_ = live;
    nextFlip_ = now + glowSeconds();
    retarget(now);
    tick();
}

void GlowBreath::setRunning(bool running) {
    if (running == running_) return;
    running_ = running;
    emit inputsChanged();
    if (building_) return;
    // The eases and nextFlip_ are left as they stand; tick() catches up from them when running
    // resumes.
    if (!running) return timer_.stop();
    clock_.reset();
    tick();
}

void GlowBreath::setWidth(double width) {
    if (width == width_) return;
    width_ = width;
    emit inputsChanged();
    // Width enters only through shownGlow(), not the timing, so the pending wake-up stays valid.
    if (!building_) show(now_());
}

void GlowBreath::setRatio(double ratio) {
    if (ratio == ratio_) return;
    ratio_ = ratio;
    emit inputsChanged();
    if (!building_) show(now_());
}

void GlowBreath::tick() {
    const double now = now_();
    if (live_ && now >= nextFlip_) {
        // Flips missed while standing still are counted, not replayed.
        const auto missed = static_cast<long long>(std::floor((now - nextFlip_) / glowSeconds()));
        // If glowSeconds() were 2, nextFlip_ 10 and now 15, flips fell due at 10, 12 and 14.
        // missed is 2, so this line leaves phase_ alone, the flip below turns it once, and
        // nextFlip_ becomes 14, then 16. An odd count needs the extra turn here.
        if (missed % 2 != 0) phase_ = !phase_;
        nextFlip_ += static_cast<double>(missed) * glowSeconds();
        phase_ = !phase_;
        if (missed > 0) {
            // Had it breathed on, the last flip would have found the other phase's full look.
            const buttons::Glow before = buttons::primaryGlow(!phase_, enabled_, live_);
            opacity_ = {before.opacity, before.opacity, nextFlip_};
            scale_ = {before.scale, before.scale, nextFlip_};
        }
        // Starting at the flip's due time instead of now keeps a late wake-up from shifting the
        // breath: in the example above the ease is already halfway through its time.
        retarget(nextFlip_);
        nextFlip_ += glowSeconds();
    }
    show(now);
    schedule(now);
}

void GlowBreath::show(double now) {
    const buttons::Glow shown = buttons::shownGlow(lookAt(now), width_, ratio_);
    if (shown == shown_) return;
    shown_ = shown;
    emit shownChanged();
}

void GlowBreath::schedule(double now) {
    timer_.stop();
    const bool easing = !opacity_.over(now) || !scale_.over(now);
    // With animations off and both eases over, no timer is armed until an input changes.
    if (!running_ || (!live_ && !easing)) return;
    clock_.admit(now, ArtClock::restingInterval);
    timer_.start(
        static_cast<int>(std::ceil(clock_.untilNext(now, ArtClock::restingInterval) * 1000)));
}

}  // namespace lumora::app
