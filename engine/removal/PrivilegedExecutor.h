// The way the cleaner hands items that need root to the privileged helper.
//
// Calls block until the answer arrives and never throw. An answer maps every path that was not
// removed to a readable reason and its kind, keyed by the path string exactly as sent; a path
// absent from it counts as removed. The implementation checks every path itself before acting,
// and where it is given what was listed at a path (`ItemIdentity`), takes only that item there:
// another is left and answered `changed`.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/removal/FailureKind.h"
#include "helper-protocol/LumoraHelperProtocol.h"
#include "platform/ItemIdentity.h"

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
    // What was listed at each path, in their order: empty, or one per path.
    using Listed = helper_protocol::ListedItems;

    virtual ~PrivilegedExecutor() = default;

    // Items found by the scanners and the uninstaller: deleted, or moved into the Trash of the
    // user who asked when `toTrash` is set.
    virtual Failures removeItems(const std::vector<std::string>& paths, const Listed& listed,
                                 bool toTrash) = 0;

    // Items chosen in the storage browser, by the same contract. An executor that cannot
    // remove them answers every path with "Нужен помощник для системных папок".
    virtual Failures removeChosen(const std::vector<std::string>& paths, const Listed& listed,
                                  bool toTrash);

    // Unloads a launch daemon and deletes or trashes its property list (with `listed`, only
    // that one: another is neither unloaded nor removed); none on success, else a readable
    // error.
    virtual std::optional<std::string> unloadLaunchDaemon(
        const std::string& label, const std::string& plistPath,
        const std::optional<platform::ItemIdentity>& listed, bool toTrash) = 0;
};

}  // namespace lumora::engine
