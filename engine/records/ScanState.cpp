/*
 * Adds findings and their sizes to the shared values in one locked step.
 */
#include "engine/records/ScanState.h"

#include <utility>

namespace lumora::engine {

void ScanState::append(LargeFile file) {
    values.withLock([&file](Values& v) {
        v.bytes += file.size;
        v.files.push_back(std::move(file));
    });
}

bool ScanState::append(LargeFile file, Entry entry) {
    return values.withLock([&file, &entry](Values& v) {
        // The insert tests and records at once, so of two threads reporting one entry only the
        // first appends.
        if (!v.entries.insert(std::move(entry)).second) return false;
        v.bytes += file.size;
        v.files.push_back(std::move(file));
        return true;
    });
}

}  // namespace lumora::engine
