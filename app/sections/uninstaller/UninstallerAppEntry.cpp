/*
 * Derives the last-use answers of an application entry from its exact date, its approximate date
 * and its system and running flags.
 */
#include "app/sections/uninstaller/UninstallerAppEntry.h"

namespace lumora::app {

namespace {
constexpr std::int64_t unusedDays = 180;
}  // namespace

bool UninstallerAppEntry::lastUseIsApproximate() const {
    return !app.lastUsed && app.approximateLastUsed;
}

bool UninstallerAppEntry::isNeverOpened() const {
    return !app.isSystem && !isRunning && !app.lastUsed && !app.approximateLastUsed;
}

std::optional<std::int64_t> UninstallerAppEntry::daysSinceLastUse(double now) const {
    platform::CalendarDays days;
    return daysSinceLastUse(now, days);
}

// The estimate is used only when no exact date exists.
std::optional<std::int64_t> UninstallerAppEntry::daysSinceLastUse(
    double now, platform::CalendarDays& days) const {
    std::optional<double> date = app.lastUsed ? app.lastUsed : app.approximateLastUsed;
    if (!date) return std::nullopt;
    return days.between(*date, now);
}

// An estimate never makes an application unused, however old it is. Exactly 180 days counts, 179
// does not.
bool UninstallerAppEntry::isUnused(double now) const {
    if (app.isSystem || isRunning || !app.lastUsed) return false;
    return platform::calendarDays(*app.lastUsed, now) >= unusedDays;
}

}  // namespace lumora::app
