// The uninstaller's search for an application's related files: the application bundle and the
// items in 22 Library places and in the rules' fingerprint that belong to it, measured, with
// their removal actions and sharers, the bundle first and then largest first.
//
// A place's children are attributed by bundle identifier (the application's and those of the
// bundles it embeds, never when a longer installed identifier or a release channel claims the
// name), by a launch job's label, program or associated identifiers, by application group, by
// the executable's name for diagnostic reports, and in by-name places by the application's name,
// also one level inside the maker's folder. Labels are the fixed texts of the place table, not
// the actual roots. Nothing is written; nothing is kept between searches. A system application
// answers its bundle alone.
#pragma once

#include <set>
#include <stop_token>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/apps/InstalledApp.h"
#include "engine/apps/ScanEnvironment.h"
#include "engine/core/TaskContext.h"
#include "engine/uninstall/RelatedItem.h"
#include "platform/CodeEntitlements.h"
#include "platform/PropertyList.h"

namespace lumora::engine {

class RelatedFilesFinder {
  public:
    // One searched folder.
    struct Place {
        std::string url;
        std::string label;  // "~/Library/..." or "/Library/..."
        bool privileged = false;
        bool byName = false;  // children may match by name; a maker's folder is looked into
        bool isLaunchJobs = false;
        bool isGroupContainers = false;
        bool isDiagnostics = false;
        bool operator==(const Place&) const = default;
    };

    // One hit before it is measured.
    struct Match {
        std::string url;
        std::string label;
        bool privileged = false;
        bool likely = false;
        RelatedItem::LikelyReason reason = RelatedItem::LikelyReason::nameOnly;
        std::vector<std::string> sharedWith;  // lower-cased bundle identifiers
        bool operator==(const Match&) const = default;
    };

    static constexpr std::string_view helperToolsFolder = "PrivilegedHelperTools";

    // Entitlements are read through `signatures`, which must outlive the finder.
    explicit RelatedFilesFinder(
        const platform::CodeEntitlements& signatures = platform::CodeEntitlements::system())
        : signatures_(signatures) {}

    // The 22 places: 14 in the user's Library, then 8 in the system's.
    static std::vector<Place> places(const std::string& home, const std::string& systemRoot);

    // Blocking: the bundle and its related items. Measures on the measure lane, so it must not
    // run there; when `stop` is requested the items not measured to the end count 0 bytes.
    std::vector<RelatedItem> find(const InstalledApp& app, const ScanEnvironment& env,
                                  std::stop_token stop = {}, const TaskContext& context = {}) const;

    // The place walk's hits, in the order found, each path once.
    std::vector<Match> matches(const ScanEnvironment& env, const InstalledApp& app,
                               const TaskContext& context = {}) const;
    // The application's fingerprint in the rules, as hits.
    std::vector<Match> footprintMatches(const InstalledApp& app, const ScanEnvironment& env,
                                        const TaskContext& context = {}) const;

    // Whether `ids` (lower-cased, the application's first) own a lower-cased name: equal to one,
    // or extending one by a dot piece that is no release channel and that no longer installed
    // identifier of `others` claims.
    static bool isOwned(const std::string& name, const std::vector<std::string>& ids,
                        const std::unordered_set<std::string>& others);
    // A job runs a program inside the application or names it among its associated bundles.
    static bool launchPlistBelongs(const platform::PropertyList& job, const std::string& appURL,
                                   const std::vector<std::string>& ids,
                                   const std::unordered_set<std::string>& others);
    // The same maker's other applications entitled to the group.
    std::vector<std::string> groupSharers(const std::string& group, const InstalledApp& app,
                                          const ScanEnvironment& env,
                                          const TaskContext& context = {}) const;
    // A fingerprint item in Applications needs the helper exactly when its folder is not
    // writable; elsewhere `fallback` decides.
    static bool isPrivileged(const std::string& url, bool fallback, const ScanEnvironment& env);

  private:
    const platform::CodeEntitlements& signatures_;
};

}  // namespace lumora::engine
