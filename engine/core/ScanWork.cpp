/*
 * Changes both counts under one lock and computes the fraction from a single copy of the pair.
 */
#include "engine/core/ScanWork.h"

#include <algorithm>

namespace lumora::engine {

void ScanWork::plan(std::int64_t units) {
    if (units < 1) return;
    counts_.withLock([units](Counts& c) { c.planned += units; });
}

void ScanWork::finish() {
    counts_.withLock([](Counts& c) { c.done += 1; });
}

std::optional<double> ScanWork::fraction() const {
    Counts c = counts_.load();
    if (c.planned == 0) return std::nullopt;
    // finish can outrun plan: 3 done of 2 planned gives 2/2 = 1.
    return static_cast<double>(std::min(c.done, c.planned)) / static_cast<double>(c.planned);
}

}  // namespace lumora::engine
