#include "engine/removal/CleanReport.h"

namespace lumora::engine {

void CleanReport::merge(const CleanReport& other) {
    removedBytes += other.removedBytes;
    removedCount += other.removedCount;
    failures.insert(failures.end(), other.failures.begin(), other.failures.end());
    removed.insert(removed.end(), other.removed.begin(), other.removed.end());
    alreadyGone.insert(alreadyGone.end(), other.alreadyGone.begin(), other.alreadyGone.end());
    cancelled = cancelled || other.cancelled;
    changed.insert(changed.end(), other.changed.begin(), other.changed.end());
}

}  // namespace lumora::engine
