// One application of the uninstaller's list: the installed bundle, its measured size (none until
// the measurement came back) and whether it ran when the list was loaded, with the last-use
// values the list and the selection derive from it. Its id is the bundle's path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/apps/InstalledApp.h"
#include "platform/CalendarDays.h"

namespace lumora::app {

struct UninstallerAppEntry {
    engine::InstalledApp app;
    std::optional<std::int64_t> size;
    bool isRunning = false;

    std::string id() const { return app.id(); }
    // The date shown is an estimate: no exact last use, an approximate one.
    bool lastUseIsApproximate() const;
    // Not a system application, not running, and no last use known at all.
    bool isNeverOpened() const;
    // Calendar days from the exact (else the approximate) last use to `now`; none without
    // either date.
    std::optional<std::int64_t> daysSinceLastUse(double now) const;
    // The same, counted with a calendar kept for many counts.
    std::optional<std::int64_t> daysSinceLastUse(double now, platform::CalendarDays& days) const;
    // Unused for 180 days or more by its exact last use: not a system application, not running.
    bool isUnused(double now) const;

    bool operator==(const UninstallerAppEntry&) const = default;
};

}  // namespace lumora::app
