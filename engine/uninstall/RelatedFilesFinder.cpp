// The related-files search: the place walk merged with the rules' fingerprint, nested items
// folded into their folders, measured, given their actions and sharers, and ordered.
#include "engine/uninstall/RelatedFilesFinder.h"

#include <unistd.h>

#include <algorithm>
#include <set>

#include "engine/core/FileSystem.h"
#include "engine/core/PropertyListFile.h"
#include "engine/uninstall/FootprintResolver.h"
#include "helper-protocol/LaunchJobFacts.h"
#include "helper-protocol/LaunchJobPolicy.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;
namespace text = platform::text;
using Match = RelatedFilesFinder::Match;
using Reason = RelatedItem::LikelyReason;

// Compared with the name of a list's immediate parent only, so a list one folder deeper is not
// treated as a launch job.
constexpr std::array<std::string_view, 2> launchJobFolders = {"LaunchAgents", "LaunchDaemons"};

// Asks the system about the folder itself, because deleting an entry needs write permission on the
// folder holding it. A folder that does not exist answers false as well.
bool writable(const std::string& folder) {
    return ::access(folder.c_str(), W_OK) == 0;
}

bool insideAny(const std::string& p, const std::vector<std::string>& folders) {
    return std::any_of(folders.begin(), folders.end(),
                       [&](const std::string& folder) { return path::isInside(p, folder); });
}

// The item's parent folder, with the home folder written "~".
std::string abbreviatedParent(const std::string& url, const ScanEnvironment& env) {
    std::string parent = path::plain(path::parent(path::plain(url)));
    std::string home = path::plain(env.home);
    // An empty home would match at position 0 without moving `from` forward, and the loop below
    // would never end.
    if (home.empty()) return parent;
    std::string label;
    std::size_t from = 0;
    // Copies the text between matches and puts "~" for each match: with home "/Users/a", the
    // parent "/Users/a/Library/Logs" becomes "~/Library/Logs". A parent without the home in it
    // comes out unchanged through the final append.
    for (std::size_t at = parent.find(home); at != std::string::npos;
         at = parent.find(home, from)) {
        label.append(parent, from, at - from);
        label += '~';
        from = at + home.size();
    }
    label.append(parent, from, std::string::npos);
    return label;
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Place hits first; a fingerprint hit for a path already there only sharpens that hit.
std::vector<Match> merged(std::vector<Match> hits, const std::vector<Match>& fingerprint) {
    for (const Match& hit : fingerprint) {
        // The search also covers hits appended by earlier rounds, so a path repeated in the
        // fingerprint is merged too. The existing hit keeps its label and its privilege flag.
        auto same = std::find_if(hits.begin(), hits.end(),
                                 [&](const Match& m) { return m.url == hit.url; });
        if (same == hits.end()) {
            hits.push_back(hit);
            continue;
        }
        // Data outranks certainty: it makes even a certain place hit likely. Otherwise a certain
        // fingerprint hit clears the doubt, and a merely likely one leaves the place hit as it
        // was.
        if (hit.reason == Reason::appData) {
            same->likely = true;
            same->reason = Reason::appData;
        } else if (!hit.likely) {
            same->likely = false;
        }
        // The set removes duplicates and sorts, so {b, a} joined with {a, c} gives a, b, c.
        std::set<std::string> union_(same->sharedWith.begin(), same->sharedWith.end());
        union_.insert(hit.sharedWith.begin(), hit.sharedWith.end());
        same->sharedWith.assign(union_.begin(), union_.end());
    }
    return hits;
}

// Returns copies of the paths, so the lists stay valid while `erase_if` moves or destroys the hits
// they came from.
std::vector<std::string> pathsOf(const std::vector<Match>& hits, auto&& keep) {
    std::vector<std::string> paths;
    for (const Match& hit : hits)
        if (keep(hit)) paths.push_back(hit.url);
    return paths;
}

// Nested hits folded into the folders that hold them.
std::vector<Match> folded(std::vector<Match> hits) {
    // A folder holding application data is application data.
    std::vector<std::string> data =
        pathsOf(hits, [](const Match& m) { return m.reason == Reason::appData; });
    // `data` need not grow during the loop: a folder above a newly marked folder also holds the
    // original data item, so it is marked from the same list.
    for (Match& hit : hits)
        if (std::any_of(data.begin(), data.end(),
                        [&](const std::string& d) { return path::isInside(d, hit.url); })) {
            hit.likely = true;
            hit.reason = Reason::appData;
        }
    // Collected again so that folders just marked count too. With "A" certain and "A/Docs" data,
    // "A" turns into likely data and "A/Docs" is dropped in its favour.
    std::vector<std::string> dataFolders =
        pathsOf(hits, [](const Match& m) { return m.reason == Reason::appData; });
    std::erase_if(hits, [&](const Match& m) {
        return m.reason == Reason::appData && insideAny(m.url, dataFolders);
    });
    // A certain folder takes everything below it.
    std::vector<std::string> certain = pathsOf(hits, [](const Match& m) { return !m.likely; });
    std::erase_if(hits, [&](const Match& m) { return insideAny(m.url, certain); });
    // Whatever still lies inside another hit is removed and measured with that folder, so it is
    // not listed a second time.
    std::vector<std::string> all = pathsOf(hits, [](const Match&) { return true; });
    // The list includes each hit's own path, so this relies on `isInside` being false for equal
    // paths. Only outermost hits remain, and no two of them are nested.
    std::erase_if(hits, [&](const Match& m) { return insideAny(m.url, all); });
    return hits;
}

// A job's list is unloaded before it goes; a list the user could have written is unloaded only
// under its own label when that label passes the label rule.
CleanAction actionFor(const Match& hit) {
    // The name and folder tests come first, so property lists are read only for files lying
    // directly in a launch job folder. Each test that fails from here on falls back to plain
    // removal; the item itself is never dropped.
    std::string parentName = path::lastComponent(path::parent(hit.url));
    if (path::extension(hit.url) != "plist" ||
        !contains({launchJobFolders.begin(), launchJobFolders.end()}, parentName))
        return CleanAction::removeItem();
    std::optional<platform::PropertyList> job = PropertyListFile::dictionary(hit.url);
    if (!job || job->keys()->empty()) return CleanAction::removeItem();
    const platform::PropertyList* label = job->value("Label");
    if (!label || !label->string()) return CleanAction::removeItem();
    // `name` refers into `job`, which therefore has to stay alive until the action is built.
    const std::string& name = *label->string();
    // A privileged list skips the label rule, and its facts are not read at all.
    if (!hit.privileged && !helper_protocol::SafetyPolicy::userLaunchJobUnloadAllowed(
                               name, helper_protocol::LaunchJobFacts::read(hit.url)))
        return CleanAction::removeItem();
    return CleanAction::unloadLaunchJob(name);
}

// Turns sharer identifiers into paths of installed applications, in inventory order; an identifier
// with no installed application yields nothing. `ids` must be lower-cased. The application is left
// out by path, not by identifier, so another copy of it elsewhere can still be listed.
std::vector<std::string> sharerPaths(const std::vector<std::string>& ids, const InstalledApp& app,
                                     const ScanEnvironment& env) {
    std::vector<std::string> paths;
    std::string self = path::plain(app.url);
    for (const InstalledApp& other : env.inventory.apps()) {
        std::string otherPath = path::plain(other.url);
        if (otherPath != self && contains(ids, text::lower(other.bundleID)))
            paths.push_back(otherPath);
    }
    return paths;
}

}  // namespace

// The trailing slash in the prefix leaves the Applications folder itself to `fallback`. For
// "/Applications/Suite/Tool" the folder tested is "/Applications/Suite".
bool RelatedFilesFinder::isPrivileged(const std::string& url, bool fallback,
                                      const ScanEnvironment& env) {
    std::optional<std::string> system = FootprintResolver::systemPath(url, env);
    if (system && system->starts_with("/Applications/"))
        return !writable(path::plain(path::parent(path::plain(url))));
    return fallback;
}

std::vector<RelatedFilesFinder::Match> RelatedFilesFinder::footprintMatches(
    const InstalledApp& app, const ScanEnvironment& env, const TaskContext& context) const {
    FootprintResolver resolver(env, context);
    // Without a rules database the fingerprint is empty, so neither loop below adds a hit.
    AppFingerprint fingerprint =
        env.database ? env.database->fingerprint(app.bundleID) : AppFingerprint::empty();
    std::vector<Match> hits;
    for (const FoundFile& found : resolver.resolve(fingerprint.files, &app)) {
        // A resolved file does not carry its privilege need, so the placement is worked out again
        // here; an item it refuses is skipped.
        auto placed = FootprintResolver::placement(found.url, env);
        if (!placed) continue;
        hits.push_back(Match{
            found.url, abbreviatedParent(found.url, env),
            isPrivileged(found.url, placed->needsPrivileges, env), found.isLikely,
            found.role == AppFingerprint::File::Role::data ? Reason::appData : Reason::userData,
            found.sharedWith});
    }

    // The folder holding the application, when the rules call it the application's suite; a
    // folder the user excluded is never offered, as no other excluded item is.
    std::string folder = path::plain(path::parent(path::plain(app.url)));
    for (const AppFingerprint::Suite& suite : fingerprint.suites) {
        if (!suite.parentFolderIsSuite || env.isExcluded(folder)) continue;
        // Also keeps a second suite naming the same folder from adding it twice.
        if (std::any_of(hits.begin(), hits.end(), [&](const Match& m) { return m.url == folder; }))
            continue;
        auto placed = FootprintResolver::placement(folder, env);
        // An application lying directly in a folder named "Applications" must not bring that whole
        // folder into the list.
        if (!placed || path::lastComponent(folder) == "Applications") continue;
        // One installed application inside the folder that is not a member is enough to withhold
        // it; applications elsewhere do not matter. Identifiers are lower-cased before the
        // comparison, so the suite's lists have to be lower-case.
        bool onlyMembers = std::all_of(env.inventory.apps().begin(), env.inventory.apps().end(),
                                       [&](const InstalledApp& a) {
                                           return !path::isInside(path::plain(a.url), folder) ||
                                                  contains(suite.members, text::lower(a.bundleID));
                                       });
        if (!onlyMembers) continue;
        std::vector<std::string> mainApps;
        // The suite's other installed main applications become sharers wherever they are
        // installed, not just those in this folder.
        for (const InstalledApp& other : env.inventory.apps()) {
            std::string lowered = text::lower(other.bundleID);
            if (path::plain(other.url) != path::plain(app.url) && contains(suite.mainApps, lowered))
                mainApps.push_back(lowered);
        }
        // Entered as certain, so `folded` absorbs hits below it, unless one of them is data, which
        // makes the folder likely data.
        hits.push_back(Match{folder, abbreviatedParent(folder, env),
                             isPrivileged(folder, placed->needsPrivileges, env), false,
                             Reason::nameOnly, std::move(mainApps)});
    }
    return hits;
}

std::vector<RelatedItem> RelatedFilesFinder::find(const InstalledApp& app,
                                                  const ScanEnvironment& env, std::stop_token stop,
                                                  const TaskContext& context) const {
    std::vector<Match> hits;
    // Place hits go first because `merged` keeps their labels and privileges. Folding precedes
    // measuring, so nested items are not measured separately.
    if (!app.isSystem)
        hits = folded(merged(matches(env, app, context), footprintMatches(app, env, context)));

    std::string bundle = path::plain(app.url);
    std::vector<std::string> measured = {bundle};
    for (const Match& hit : hits) measured.push_back(hit.url);
    std::unordered_map<std::string, std::int64_t> sizes =
        FileSystem::sizes(measured, stop, context);
    // A path without a measurement counts as 0 bytes instead of failing the search.
    auto sizeOf = [&sizes](const std::string& p) {
        auto found = sizes.find(p);
        return found == sizes.end() ? std::int64_t{0} : found->second;
    };

    std::vector<RelatedItem> items;
    std::string parent = path::plain(path::parent(bundle));
    // The bundle must be the first element, since the sort below leaves that position alone.
    items.push_back(RelatedItem{bundle,
                                parent,
                                sizeOf(bundle),
                                true,
                                !writable(parent),
                                CleanAction::removeItem(),
                                true,
                                false,
                                Reason::nameOnly,
                                {},
                                std::nullopt});
    for (const Match& hit : hits)
        items.push_back(RelatedItem{hit.url, hit.label, sizeOf(hit.url),
                                    FileSystem::isDirectory(hit.url, context), hit.privileged,
                                    actionFor(hit), false, hit.likely, hit.reason,
                                    sharerPaths(hit.sharedWith, app, env), std::nullopt});
    for (RelatedItem& item : items)
        if (item.action.kind() != CleanAction::Kind::deleteSimulator)
            item.listed = platform::ItemIdentity::at(path::plain(item.url));
    // Starting at the second element is valid because the bundle is always present. Sizes 5
    // (bundle), 10, 30, 10 become 5, 30, 10, 10, and equal sizes keep the order in which they were
    // found.
    std::stable_sort(items.begin() + 1, items.end(),
                     [](const RelatedItem& a, const RelatedItem& b) { return a.size > b.size; });
    return items;
}

}  // namespace lumora::engine
