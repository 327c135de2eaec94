#include "app/kit/water/SeenMotion.h"

#include <algorithm>
#include <cmath>

namespace lumora::app::water {

namespace {

// The surface line's opacity moves 0.36 for a murk of 1: one step of an 8-bit channel.
constexpr double unseenMurk = 1.0 / 255 / 0.36;

// The largest difference between two rows of mask values.
float largestDifference(const float* a, const float* b, int width) {
    float most = 0;
    for (int x = 0; x < width; ++x) most = std::max(most, std::abs(a[x] - b[x]));
    return most;
}

}  // namespace

bool SeenMotion::changed(const LiquidMask& mask, const std::vector<SeenPose>& poses, double murk,
                         double devicePixelRatio) {
    const bool differing = !known_ || differs(mask, poses, murk, devicePixelRatio);
    if (differing || against_ == Against::lastFrame) remember(mask, poses, murk);
    return differing;
}

bool SeenMotion::differs(const LiquidMask& mask, const std::vector<SeenPose>& poses, double murk,
                         double devicePixelRatio) const {
    const double ratio = std::max(devicePixelRatio, 1.0);
    const double step = step_ / ratio;
    // The mask's edge is steep and read from a half-resolution blur: an edge that moves some
    // points changes some value by about as much or more, but never by more than 1, so a limit
    // of 0.8 is the most that a move of a whole point still reaches.
    const double maskStep = std::min(step, 0.8);
    if (mask.size() != size_ || poses.size() != poses_.size()) return true;
    if (std::abs(murk - murk_) >= unseenMurk) return true;
    for (std::size_t k = 0; k < poses.size(); ++k) {
        const SeenPose& now = poses[k];
        const SeenPose& seen = poses_[k];
        const double moved = std::abs(now.offset.width() - seen.offset.width()) +
                             std::abs(now.offset.height() - seen.offset.height()) +
                             std::abs(now.angle - seen.angle) * now.reach;
        if (moved >= step) return true;
    }
    const int width = size_.width();
    for (int y = 0; y < size_.height(); ++y) {
        const float* seen = &mask_[static_cast<std::size_t>(y) * width];
        if (largestDifference(mask.row(y), seen, width) >= maskStep) return true;
    }
    return false;
}

void SeenMotion::remember(const LiquidMask& mask, const std::vector<SeenPose>& poses, double murk) {
    known_ = true;
    size_ = mask.size();
    const int width = size_.width();
    mask_.resize(static_cast<std::size_t>(width) * std::max(size_.height(), 0));
    for (int y = 0; y < size_.height(); ++y) {
        std::copy(mask.row(y), mask.row(y) + width, &mask_[static_cast<std::size_t>(y) * width]);
    }
    poses_ = poses;
    murk_ = murk;
}

}  // namespace lumora::app::water
