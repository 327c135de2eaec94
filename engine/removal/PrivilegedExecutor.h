// The way the cleaner hands items that need root to the privileged helper.
//
// Calls block until the answer arrives and never throw. An answer maps every path that was not
// removed to a readable reason and its kind, keyed by the path string exactly as sent; a path
// absent from it counts as removed. The implementation checks every path itself before acting.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/removal/FailureKind.h"

namespace lumora::engine {

class PrivilegedExecutor {
  public:
    struct Failure {
        std::string reason;
        FailureKind kind = FailureKind::other;

        Failure() = default;
        // A bare reason is a failure of no known kind.
        Failure(std::string reason, FailureKind kind = FailureKind::other)
            : reason(std::move(reason)), kind(kind) {}
        Failure(const char* reason) : reason(reason) {}

        bool operator==(const Failure&) const = default;
    };
    using Failures = std::unordered_map<std::string, Failure>;

    virtual ~PrivilegedExecutor() = default;

    // Items found by the scanners and the uninstaller: deleted, or moved into the Trash of the
    // user who asked when `toTrash` is set.
    virtual Failures removeItems(const std::vector<std::string>& paths, bool toTrash) = 0;

    // Items chosen in the storage browser, by the same contract. An executor that cannot
    // remove them answers every path with "Нужен помощник для системных папок".
    virtual Failures removeChosen(const std::vector<std::string>& paths, bool toTrash);

    // Unloads a launch daemon and deletes or trashes its property list; none on success, else a
    // readable error.
    virtual std::optional<std::string> unloadLaunchDaemon(const std::string& label,
                                                          const std::string& plistPath,
                                                          bool toTrash) = 0;
};

}  // namespace lumora::engine
