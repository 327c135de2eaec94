// Finds everything that starts by itself and turns it into startup items: the launch jobs of the
// user's LaunchAgents and the system root's LaunchAgents and LaunchDaemons, the helper
// applications and launch jobs that installed applications carry in their bundles, and the
// user's login items (whose files the caller has read beforehand), then reads from launchd
// which jobs it holds disabled and which it has loaded.
//
// Only reads: no file and nothing of launchd is changed, and the launchctl runner should be
// one that only reads. Nothing fails; what cannot be read narrows the result. The result is
// ordered user agents, system agents, system daemons (each in listing order), items inside
// applications, then login items; the list's grouping sorts. A label (letter case ignored)
// gives at most one item inside applications, and none when a launch-job folder already has
// it; launch jobs of different folders are never merged. Apple's own jobs are left out.
//
// `scan` blocks. It calls `onStep` five times, in order, and waits for each call: with
// userAgent, systemAgent and systemDaemon once that folder is read, with loginItem once the
// applications and login items are read, and with none once launchd's state is read. The state
// is read with two concurrent "print-disabled" calls (the user's "gui/<uid>" domain and
// "system") and one "print" per distinct target, at most `maximumConcurrentPrints` at a time; a
// failed "print" counts as not loaded. `stop` is handed to every launchctl call; without a
// runner launchd tells nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <string_view>
#include <unordered_set>
#include <variant>
#include <vector>

#include "engine/apps/OwnerResolver.h"
#include "engine/apps/ScanEnvironment.h"
#include "engine/startup/LaunchctlRunning.h"
#include "engine/startup/StartupItem.h"
#include "platform/PropertyList.h"

namespace lumora::engine {

struct StartupScanner {
    using Step = std::function<void(std::optional<StartupKind>)>;
    static constexpr std::size_t maximumConcurrentPrints = 8;

    ScanEnvironment env;
    std::shared_ptr<const LaunchctlRunning> launchctl;
    std::uint32_t uid = 0;
    std::vector<std::string> legacyLoginItems;  // the login items' files, in list order

    // <home>/Library/LaunchAgents, <root>/Library/LaunchAgents, <root>/Library/LaunchDaemons;
    // none for loginItem.
    std::optional<std::string> folder(StartupKind kind) const;

    std::vector<StartupItem> scan(const Step& onStep, std::stop_token stop = {}) const;

    // The same items in the same order, with `override` and `isLoaded` read from launchd for
    // every item that has a label; the others unchanged.
    std::vector<StartupItem> withState(std::vector<StartupItem> items,
                                       std::stop_token stop = {}) const;

    // The helper applications, agents and daemons inside the non-system applications of the
    // inventory, in inventory order; `labels` holds the lower-cased labels found so far and
    // gains those of the items made here.
    std::vector<StartupItem> appItems(std::unordered_set<std::string>& labels) const;

    // The ".app" bundle around the path: everything before the last ".app/" and ".app".
    static std::optional<std::string> enclosingApp(std::string_view path);

    // What the owner resolver's answer about a launch job makes of its owner: an owner, no owner
    // at all (macOS), or no decision (`std::monostate`: nothing, or a removed application only
    // the shape of a name suggests), when the job's own application is asked next.
    using OwnerDecision = std::variant<std::monostate, std::optional<StartupOwner>>;
    static OwnerDecision decided(const std::optional<FolderOwner>& found);

  private:
    std::vector<StartupItem> items(StartupKind kind, const OwnerResolver& owners) const;
    std::optional<StartupItem> item(const std::string& plist, StartupKind kind,
                                    const std::string& folder, const OwnerResolver& owners) const;
    std::optional<StartupOwner> owner(const std::string& label, const platform::PropertyList& job,
                                      const std::optional<std::string>& resolvedProgram,
                                      const std::string& folder, const OwnerResolver& owners) const;
    std::string resolvedProgram(const std::string& program) const;
    std::vector<StartupItem> legacyItems() const;
    StartupItem legacyItem(const std::string& file) const;
    std::set<std::string> loadedTargets(const std::vector<std::string>& targets,
                                        std::stop_token stop) const;
};

}  // namespace lumora::engine
