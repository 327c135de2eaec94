/*
 * Turns the scan's roots into folder paths and tests given paths against them. The folder methods
 * go through one joining helper, and the yes-or-no methods compare plain text forms, so a trailing
 * slash does not change the answer. The rule methods pass on the database's shared set or a common
 * empty one.
 */
#include "engine/apps/ScanEnvironment.h"

#include <array>

#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;

std::string below(const std::string& base, std::string_view relative) {
    return path::plain(path::appending(path::plain(base), relative));
}

}  // namespace

std::string ScanEnvironment::userLibrary() const {
    return below(home, "Library");
}

std::string ScanEnvironment::systemLibrary() const {
    return below(systemRoot, "Library");
}

std::string ScanEnvironment::ownDataFolder() const {
    return below(below(home, "Library/Application Support"), ownBundleID);
}

bool ScanEnvironment::isExcluded(std::string_view url) const {
    std::string p = path::plain(url);
    // Tested before the user's list, so the program's own data stays excluded even when there are
    // no exclusions.
    if (path::isAtOrInside(p, ownDataFolder())) return true;
    for (std::string_view exclusion : exclusions)
        if (path::isAtOrInside(p, excludedFolder(exclusion))) return true;
    return false;
}

std::string_view ScanEnvironment::excludedFolder(std::string_view exclusion) {
    // The result is a view into the caller's text, so it must not outlive that text.
    if (!exclusion.empty() && exclusion.back() == '/') exclusion.remove_suffix(1);
    return exclusion;
}

std::vector<std::string> ScanEnvironment::consentPlaces() const {
    static constexpr std::array<std::string_view, 7> inHome = {"Desktop",
                                                               "Documents",
                                                               "Downloads",
                                                               "Library/Containers",
                                                               "Library/Group Containers",
                                                               "Library/Mobile Documents",
                                                               "Library/CloudStorage"};
    std::vector<std::string> places;
    for (std::string_view place : inHome) places.push_back(below(home, place));
    places.push_back(below(systemRoot, "Volumes"));
    return places;
}

bool ScanEnvironment::isSkipped(std::string_view url) const {
    if (!skipsConsentPlaces) return false;
    // Both sides are lower-cased, so "<home>/desktop/a" is matched by the Desktop place.
    std::string p = platform::text::lower(path::plain(url));
    for (const std::string& place : consentPlaces())
        if (path::isAtOrInside(p, platform::text::lower(place))) return true;
    return false;
}

std::shared_ptr<const RuleSet> ScanEnvironment::rules(std::span<const RuleScope> scopes) const {
    // Without a database callers still get a usable pointer, so they need no null check for that
    // case.
    if (database) return database->sharedRules(scopes);
    // Never destroyed: a scan left running at exit may still ask.
    static const auto& none =
        *new const std::shared_ptr<const RuleSet>(std::make_shared<const RuleSet>());
    return none;
}

std::shared_ptr<const RuleSet> ScanEnvironment::rulesForAnyScope() const {
    // An empty span adds no scope to scope any.
    return rules(std::span<const RuleScope>());
}

bool ScanEnvironment::needsPrivileges(std::string_view url) const {
    std::string p = path::plain(url);
    if (path::isAtOrInside(p, path::plain(home))) return false;
    // "/Volumes/Disk/a" gives false, while "/Volumes" has only eight characters and gives true;
    // substr accepts such shorter paths.
    return p.substr(0, 9) != "/Volumes/";
}

}  // namespace lumora::engine
