#include "app/kit/art/ArtClock.h"

#include <algorithm>

namespace lumora::app {

double ArtClock::restingIntervalFor(double pixelsPerSecond) {
    if (pixelsPerSecond <= unseenStep / longestInterval) return longestInterval;
    return std::max(restingInterval, unseenStep / pixelsPerSecond);
}

bool ArtClock::admit(double now, double interval) {
    if (started_ && now < grid_ + interval) return false;
    // On the grid while on time; a frame later than a whole interval starts a new grid.
    grid_ = started_ && now < grid_ + 2 * interval ? grid_ + interval : now;
    started_ = true;
    return true;
}

double ArtClock::untilNext(double now, double interval) const {
    return started_ ? std::max(grid_ + interval - now, 0.0) : 0;
}

}  // namespace lumora::app
