#pragma once
// The interface's three springs as easing curves. A spring is a damped oscillator released from 0
// towards 1, described by its response (the undamped period, in seconds) and its damping
// fraction. Qt animations run for a fixed duration, so each spring runs for its settling time
// (until the swing stays within 0.1 % of the target) and the curve snaps to exactly 1 at its end.
#include <QEasingCurve>

namespace lumora::app {

struct Spring {
    double response;         // seconds
    double dampingFraction;  // 0 < ζ < 1

    // Position at t seconds after release.
    double position(double seconds) const;
    // Settling time in seconds: the length of an animation on this spring.
    double settlingTime() const;
    // Position at a fraction 0…1 of the settling time; exactly 0 at 0 and 1 at 1.
    double progress(double fraction) const;
    // Largest excursion beyond 1, as a fraction: exp(−ζπ / √(1 − ζ²)).
    double overshoot() const;
};

inline constexpr Spring themeSpring{0.45, 0.82};
inline constexpr Spring themeBounce{0.35, 0.6};
inline constexpr Spring themeSettle{0.55, 0.9};

// Easing curves for Qt animations; each is made once and shared.
const QEasingCurve& themeSpringCurve();
const QEasingCurve& themeBounceCurve();
const QEasingCurve& themeSettleCurve();

// Animation durations in milliseconds for the curves above.
int durationMs(const Spring& spring);

}  // namespace lumora::app
