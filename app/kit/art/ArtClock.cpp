#include "app/kit/art/ArtClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace lumora::app {

double ArtClock::steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double ArtClock::restingIntervalFor(double pixelsPerSecond) {
    if (pixelsPerSecond <= unseenStep / longestInterval) return longestInterval;
    // The nearest whole number of resting intervals, so that its entries fall on frames the
    // other pictures draw anyway instead of adding frames of their own between them.
    const double steps = std::round(unseenStep / pixelsPerSecond / restingInterval);
    return std::max(1.0, steps) * restingInterval;
}

bool ArtClock::admit(double now, double interval) {
    if (started_ && now < grid_ + interval) return false;
    // The grid is shared by every clock of the same time source and interval, so pictures that
    // move together make their entries in one frame of the window rather than in several. A
    // late frame keeps the grid; the small allowance keeps a frame due now from rounding down.
    grid_ = std::floor(now / interval + 1e-6) * interval;
    started_ = true;
    return true;
}

double ArtClock::untilNext(double now, double interval) const {
    return started_ ? std::max(grid_ + interval - now, 0.0) : 0;
}

}  // namespace lumora::app
