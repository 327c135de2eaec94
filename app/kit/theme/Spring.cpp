/*
 * Turns damped-oscillator physics into Qt easing. durationMs gives an animation its length from
 * settlingTime, and each ease function maps Qt's 0…1 progress through that same settling time to a
 * position. Curve and duration must therefore come from the same spring, or the motion plays at
 * the wrong speed.
 */
#include "app/kit/theme/Spring.h"

#include <cmath>
#include <numbers>

namespace lumora::app {
namespace {

constexpr double settleTolerance = 0.001;

}  // namespace

double Spring::position(double seconds) const {
    if (seconds <= 0) return 0;
    const double omega = 2 * std::numbers::pi / response;
    const double zeta = dampingFraction;
    // Needs ζ below 1: at 1 this is 0 and the sine term divides by it.
    const double omegaD = omega * std::sqrt(1 - zeta * zeta);
    const double decay = std::exp(-zeta * omega * seconds);
    // The sine term makes the velocity zero at release; with the cosine alone the motion would
    // start abruptly.
    return 1 - decay * (std::cos(omegaD * seconds) +
                        zeta * omega / omegaD * std::sin(omegaD * seconds));
}

// For themeSpring ω is about 13.96, so ln(1747) / (0.82 × 13.96) gives about 0.652 s.
double Spring::settlingTime() const {
    const double omega = 2 * std::numbers::pi / response;
    const double zeta = dampingFraction;
    // The swing is bounded by the envelope e^(−ζωt) / √(1 − ζ²).
    return std::log(1 / (settleTolerance * std::sqrt(1 - zeta * zeta))) / (zeta * omega);
}

double Spring::progress(double fraction) const {
    if (fraction <= 0) return 0;
    if (fraction >= 1) return 1;
    return position(fraction * settlingTime());
}

double Spring::overshoot() const {
    const double zeta = dampingFraction;
    // The peak comes at t = π / ωd, where the sine is 0 and the cosine −1; ζ = 0.6 gives about
    // 0.095.
    return std::exp(-zeta * std::numbers::pi / std::sqrt(1 - zeta * zeta));
}

int durationMs(const Spring& spring) {
    return static_cast<int>(std::lround(spring.settlingTime() * 1000));
}

namespace {

// QEasingCurve takes a plain function pointer, hence one function per spring.
qreal springEase(qreal t) {
    return themeSpring.progress(t);
}
qreal bounceEase(qreal t) {
    return themeBounce.progress(t);
}
qreal settleEase(qreal t) {
    return themeSettle.progress(t);
}

QEasingCurve makeCurve(QEasingCurve::EasingFunction function) {
    QEasingCurve curve;
    curve.setCustomType(function);
    return curve;
}

}  // namespace

const QEasingCurve& themeSpringCurve() {
    static const QEasingCurve curve = makeCurve(springEase);
    return curve;
}

const QEasingCurve& themeBounceCurve() {
    static const QEasingCurve curve = makeCurve(bounceEase);
    return curve;
}

const QEasingCurve& themeSettleCurve() {
    static const QEasingCurve curve = makeCurve(settleEase);
    return curve;
}

}  // namespace lumora::app
