/*
 * Turns the state of a row or screen into opacities, offsets and timings; the MotionStyle methods
 * at the end only forward to the free functions, so QML and C++ get the same numbers.
 */
#include "app/kit/theme/Motion.h"

#include "app/kit/theme/Spring.h"

namespace lumora::app::motion {

double rowHighlight(bool selected, bool hovering) {
    if (selected) return 0.075;
    return hovering ? 0.04 : 0.0;
}

Appear appearAnimation(std::optional<double> sinceEpoch, double delay, bool reduceMotion) {
    // The comparison is strict and no time counts as fresh: exactly 0.45 s still gets the spring,
    // 0.46 s the short fade, which ignores `delay`.
    if (sinceEpoch && *sinceEpoch > staggerWindow) return {Appear::Kind::easeOut, 0, 0.2};
    return {Appear::Kind::spring, reduceMotion ? 0 : delay, themeSpring.settlingTime()};
}

double appearStartOffset(double offset, bool reduceMotion) {
    return reduceMotion ? 0 : offset;
}

BlurLift blurLift(bool active) {
    return active ? BlurLift{0, 12, 6} : BlurLift{1, 0, 0};
}

}  // namespace lumora::app::motion

namespace lumora::app {

double MotionStyle::rowHighlight(bool selected, bool hovering) {
    return motion::rowHighlight(selected, hovering);
}
double MotionStyle::blurLiftOpacity(bool active) {
    return motion::blurLift(active).opacity;
}
double MotionStyle::blurLiftOffset(bool active) {
    return motion::blurLift(active).offset;
}
double MotionStyle::blurLiftBlur(bool active) {
    return motion::blurLift(active).blur;
}

}  // namespace lumora::app
