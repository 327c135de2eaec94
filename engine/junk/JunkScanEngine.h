// Runs the category scanners of a junk scan one after another and reports progress: at the
// start of every scanner, every 150 ms while it works, and once at the end.
//
// Cancellation (`stop`) is checked before each scanner; the running scanner sees it itself and
// its partial category is kept; the final report and the finishing pass still run. The finishing
// pass removes findings that an earlier scanner already reported, drops empty categories and
// orders the categories by total size, largest first (equal totals in scanner order).
//
// The periodic reports of a step come from a ticker thread that is stopped and joined as soon as
// the step's scanner returns, so reports never overlap, never arrive out of order and nothing of
// a scan runs after `scan` returns. `onProgress` is called from the calling thread and from the
// ticker, one call at a time; an empty handler is never called.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

#include "engine/apps/ScanEnvironment.h"
#include "engine/core/TaskContext.h"
#include "engine/junk/InstallersScanner.h"
#include "engine/junk/JunkCategory.h"
#include "engine/junk/JunkScanner.h"
#include "engine/junk/ProgressClock.h"
#include "engine/junk/XcodeJunkScanner.h"
#include "platform/CodeEntitlements.h"

namespace lumora::engine {

class JunkScanEngine {
  public:
    struct Progress {
        std::vector<JunkCategory> finished;  // the categories of the scanners done so far
        std::optional<JunkCategoryID> running;
        double fraction = 0;  // of the whole scan at the start of the running step
        std::int64_t foundBytes = 0;
        double stepFraction = 0;         // the share of the whole scan one step has
        std::optional<double> stepDone;  // of the running step, when its scanner planned work

        bool operator==(const Progress&) const = default;
    };
    using ProgressHandler = std::function<void(const Progress&)>;

    static constexpr std::chrono::milliseconds tickInterval{150};

    // What the default scanners ask outside the file system; each left empty is the system's
    // own: the simulator tool, the disk-image tool, the bundles' code signatures.
    struct Sources {
        XcodeJunkScanner::SimulatorSource unavailableSimulators;
        InstallersScanner::MountedImages mountedImages;
        const platform::CodeEntitlements* signatures = nullptr;
    };

    // The ten category scanners, one per category in category order (allJunkCategoryIDs), so
    // that a path two scanners find stays in the earlier category. Built once, over the
    // system's sources.
    static const std::vector<std::shared_ptr<const JunkScanner>>& defaultScanners();
    // The same ten over the given sources (tests, test mode).
    static std::vector<std::shared_ptr<const JunkScanner>> defaultScanners(const Sources& sources);

    explicit JunkScanEngine(std::vector<std::shared_ptr<const JunkScanner>> scanners,
                            std::shared_ptr<const ProgressClock> clock = ProgressClock::system());

    const std::vector<std::shared_ptr<const JunkScanner>>& scanners() const { return scanners_; }

    // Blocking. The environment goes unchanged to every scanner; the context's probe is passed
    // on, its counters are replaced by fresh ones for each scanner.
    std::vector<JunkCategory> scan(const ScanEnvironment& env, const ProgressHandler& onProgress,
                                   std::stop_token stop = {},
                                   const TaskContext& context = {}) const;

    // The finishing pass. Categories in the given order share one set of paths: a leaf whose
    // plain path, or a folder above it, was reported earlier is dropped; a group keeps the
    // children that survive (its size their sum) and is dropped when none does. The entries are
    // sorted by size, empty categories dropped, and the categories sorted by total size.
    static std::vector<JunkCategory> removingDuplicates(std::vector<JunkCategory> categories);

  private:
    std::vector<std::shared_ptr<const JunkScanner>> scanners_;
    std::shared_ptr<const ProgressClock> clock_;
};

}  // namespace lumora::engine
