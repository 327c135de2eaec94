/*
 * Turns elapsed time into a picture's vertical offset and sleeps between visible changes. step()
 * reads since_, publishes a changed offset and arms the single-shot timer for the moment
 * untilNextStep() finds, which calls step() again. setLive() starts and ends this loop; setRatio()
 * recomputes within it.
 */
#include "app/kit/controls/FloatLift.h"

#include "app/kit/screens/IntroScreen.h"
#include "app/kit/theme/Timing.h"

#include <cmath>

namespace lumora::app {

namespace idleFloat {

double rise(double ms) {
    const double phase = phaseMs;
    const double at = std::fmod(std::max(ms, 0.0), 2 * phase);
    const double raised = offset(true);
    if (at < phase) return raised * easeInOutCurve().valueForProgress(at / phase);
    return raised * (1 - easeInOutCurve().valueForProgress((at - phase) / phase));
}

double pixelOffset(double rise, double ratio) {
    // At ratio 2 a rise of -3.3 is -6.6 device pixels, which rounds to -7 and returns as -3.5
    // points.
    return std::round(rise * ratio) / ratio;
}

double untilNextStep(double ms, double ratio) {
    const double now = pixelOffset(rise(ms), ratio);
    // Within a phase the rise only climbs or only falls, so no step is missed at this grain; a
    // float at most one phase long passes a step in every phase.
    for (double ahead = stepMs; ahead <= 2 * phaseMs; ahead += stepMs)
        if (pixelOffset(rise(ms + ahead), ratio) != now) return ahead;
    // No probe over a whole cycle gave another offset, as when the lift is under half a pixel.
    return 2 * phaseMs;
}

}  // namespace idleFloat

FloatLift::FloatLift(QObject* parent) : QObject(parent) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FloatLift::step);
}

void FloatLift::setLive(bool live) {
    if (live == live_) return;
    live_ = live;
    timer_.stop();
    if (live_) {
        since_.start();
        step();
    } else if (offset_ != 0) {
        offset_ = 0;
        emit offsetChanged();
    }
    emit liveChanged();
}

void FloatLift::setRatio(double ratio) {
    // pixelOffset() divides by the ratio, so zero and negative values are dropped.
    if (ratio <= 0 || ratio == ratio_) return;
    ratio_ = ratio;
    if (live_) {
        timer_.stop();
        step();
    }
    emit offsetChanged();
}

void FloatLift::step() {
    // Reading the clock, not adding up timer delays, keeps late wake-ups from accumulating.
    const auto ms = static_cast<double>(since_.elapsed());
    const double offset = idleFloat::pixelOffset(idleFloat::rise(ms), ratio_);
    if (offset != offset_) {
        offset_ = offset;
        emit offsetChanged();
    }
    timer_.start(static_cast<int>(std::ceil(idleFloat::untilNextStep(ms, ratio_))));
}

}  // namespace lumora::app
