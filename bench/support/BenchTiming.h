// Timing of benchmark rounds: milliseconds on the steady clock and the median of the rounds.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace lumora::bench {

using Clock = std::chrono::steady_clock;

inline double milliseconds(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace lumora::bench
