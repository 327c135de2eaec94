/*
 * Joins removal reports and derives the partial-removal totals from `failures` at each call, so no
 * stored counter can drift.
 */
#include "engine/removal/CleanReport.h"

namespace lumora::engine {

void CleanReport::merge(const CleanReport& other) {
    // Already includes what partial failures freed, so appending `failures` below credits nothing
    // more.
    removedBytes += other.removedBytes;
    removedCount += other.removedCount;
    failures.insert(failures.end(), other.failures.begin(), other.failures.end());
    removed.insert(removed.end(), other.removed.begin(), other.removed.end());
    alreadyGone.insert(alreadyGone.end(), other.alreadyGone.begin(), other.alreadyGone.end());
    cancelled = cancelled || other.cancelled;
    changed.insert(changed.end(), other.changed.begin(), other.changed.end());
}

std::size_t CleanReport::partlyRemovedCount() const {
    std::size_t count = 0;
    for (const Failure& f : failures) count += f.partlyRemoved ? 1 : 0;
    return count;
}

std::int64_t CleanReport::partlyFreedBytes() const {
    std::int64_t bytes = 0;
    // Failures that freed nothing add 0; the sum is a share of `removedBytes`, not an extra to it.
    for (const Failure& f : failures) bytes += f.freedBytes;
    return bytes;
}

}  // namespace lumora::engine
