// The outcome of one removal: what was removed, what was gone already, what had changed since it
// was listed, what failed and why, and whether it stopped because it was cancelled. Failures are
// collected here, never thrown. A folder whose removal for good failed part-way is a failure that
// says so, and the bytes it freed are credited to `removedBytes` though the folder is not counted
// as removed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/removal/FailureKind.h"

namespace lumora::engine {

struct CleanReport {
    struct Failure {
        std::string path;
        std::string reason;  // readable text: the system's, the helper's or the cleaner's
        FailureKind kind = FailureKind::other;
        bool partlyRemoved = false;   // some of what it held was removed before it failed
        std::int64_t freedBytes = 0;  // by that part

        bool operator==(const Failure&) const = default;
    };

    // What the removed items held as they went (allocated bytes, measured at the removal; a
    // folder the helper took as listed, a dry run's items as listed), and what failures freed.
    std::int64_t removedBytes = 0;
    std::int64_t removedCount = 0;
    std::vector<Failure> failures;
    std::vector<std::string> removed;  // paths, in the order removed
    bool cancelled = false;
    // Paths with nothing there by the time the removal came to them: neither removed here (no
    // bytes credited) nor failed.
    std::vector<std::string> alreadyGone;
    // Paths whose item is no longer the one listed (another file, or a folder where a file was):
    // left where they are, neither removed nor failed.
    std::vector<std::string> changed;

    // Adds the other report after this one's: counts summed, lists appended, cancelled if
    // either was.
    void merge(const CleanReport& other);

    // The failures that were partly removed, and the bytes they freed.
    std::size_t partlyRemovedCount() const;
    std::int64_t partlyFreedBytes() const;

    bool operator==(const CleanReport&) const = default;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::CleanReport::Failure> {
    std::size_t operator()(const lumora::engine::CleanReport::Failure& f) const noexcept {
        return std::hash<std::string>()(f.path) * 31 + std::hash<std::string>()(f.reason);
    }
};
