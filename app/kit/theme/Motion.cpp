#include "app/kit/theme/Motion.h"

#include "app/kit/theme/Spring.h"

#include <algorithm>

namespace lumora::app::motion {

double rowHighlight(bool selected, bool hovering) {
    if (selected) return 0.075;
    return hovering ? 0.04 : 0.0;
}

Appear appearAnimation(std::optional<double> sinceEpoch, double delay, bool reduceMotion) {
    if (sinceEpoch && *sinceEpoch > staggerWindow) return {Appear::Kind::easeOut, 0, 0.2};
    return {Appear::Kind::spring, reduceMotion ? 0 : delay, themeSpring.settlingTime()};
}

double appearStartOffset(double offset, bool reduceMotion) {
    return reduceMotion ? 0 : offset;
}

BlurLift blurLift(bool active) {
    return active ? BlurLift{0, 12, 6} : BlurLift{1, 0, 0};
}

BlurLift blurLiftAt(double level) {
    const BlurLift rest = blurLift(false), lifted = blurLift(true);
    const double t = std::clamp(level, 0.0, 1.0);
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    return {mix(rest.opacity, lifted.opacity), mix(rest.offset, lifted.offset),
            mix(rest.blur, lifted.blur)};
}

double blurScale(double blur) {
    // Stretching a picture back by a factor f smears each point over about f / 2 points on
    // either side.
    return 1 / (1 + std::max(0.0, blur) * 2 / 3);
}

}  // namespace lumora::app::motion

namespace lumora::app {

double MotionStyle::rowHighlight(bool selected, bool hovering) {
    return motion::rowHighlight(selected, hovering);
}
double MotionStyle::blurLiftOpacity(double level) {
    return motion::blurLiftAt(level).opacity;
}
double MotionStyle::blurLiftOffset(double level) {
    return motion::blurLiftAt(level).offset;
}
double MotionStyle::blurLiftBlur(double level) {
    return motion::blurLiftAt(level).blur;
}
double MotionStyle::blurScale(double blur) {
    return motion::blurScale(blur);
}

}  // namespace lumora::app
