// The place walk of the related-files search: which children of the searched places belong to
// the application.
#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/BundleID.h"
#include "engine/core/FileSystem.h"
#include "engine/core/PropertyListFile.h"
#include "engine/records/LaunchPlist.h"
#include "engine/uninstall/FootprintResolver.h"
#include "engine/uninstall/RelatedFilesFinder.h"
#include "helper-protocol/SafetyPolicy.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;
namespace text = platform::text;
using platform::PropertyList;
using Match = RelatedFilesFinder::Match;
using Place = RelatedFilesFinder::Place;

// Release channels that may be installed beside the application. They are compared with a whole
// lower-cased dot piece, so "com.acme.app.beta" is held back from "com.acme.app" while
// "com.acme.app.betatools" is not.
constexpr std::array<std::string_view, 8> channelWords = {"canary",  "beta",     "dev",   "nightly",
                                                          "preview", "insiders", "alpha", "edge"};
// Removed in this order, each at most once, so "x.savedstate.plist" becomes "x" but
// "x.plist.savedstate" becomes "x.plist". They are lower case, so names must be lowered first.
constexpr std::array<std::string_view, 3> stemSuffixes = {".plist", ".savedstate",
                                                          ".binarycookies"};
// One of these must follow the executable's name in a report's file name, which keeps "editor"
// from taking the reports of "editorial".
constexpr std::array<std::string_view, 3> reportSeparators = {"-", "_", "."};

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view s, std::string_view suffix) {
    // The size test comes first because the subtraction is unsigned and would wrap for a name
    // shorter than the suffix.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Empty pieces are dropped: "com..acme." gives "com" and "acme", and an empty text gives none, so
// callers must check before taking the first or second piece.
std::vector<std::string> dotPieces(std::string_view s) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= s.size()) {
        std::size_t dot = s.find('.', start);
        if (dot == std::string_view::npos) dot = s.size();
        if (dot > start) pieces.emplace_back(s.substr(start, dot - start));
        start = dot + 1;
    }
    return pieces;
}

std::string withoutStemSuffixes(std::string stem) {
    for (std::string_view suffix : stemSuffixes)
        if (endsWith(stem, suffix)) stem.resize(stem.size() - suffix.size());
    return stem;
}

// "Extends" by a dot piece: the name begins with the identifier and a dot.
bool extends(std::string_view name, std::string_view id) {
    return name.size() > id.size() && startsWith(name, id) && name[id.size()] == '.';
}

// What the walk knows of the application before it looks at any child.
struct Subject {
    std::string url;
    std::string idLower;
    FootprintResolver::AppFiles files;
    // The application's own identifier first, then those of its embedded bundles that no other
    // installed application carries.
    std::vector<std::string> ids;
    // Lower-cased identifiers of the inventory without those in ids. An embedded identifier that
    // is also installed elsewhere stays here, so it can still claim its items in isOwned.
    std::unordered_set<std::string> others;
    std::string nameLower;
    bool uniqueName = false;
    // The second piece of the identifier, "acme" for "com.acme.editor", used to look one level
    // into a folder of that name.
    std::optional<std::string> vendorWord;
};

Subject subjectOf(const InstalledApp& app, const ScanEnvironment& env,
                  const platform::CodeEntitlements& signatures, const TaskContext& context) {
    Subject s;
    s.url = path::plain(app.url);
    s.idLower = text::lower(app.bundleID);
    s.files = FootprintResolver::appFiles(app.url, signatures, context);
    // An embedded bundle that is also installed on its own elsewhere names that application,
    // which stays: its items are not the application's to take.
    std::unordered_set<std::string> installedElsewhere;
    // Applications are told apart by path, not identifier, so a second copy of this application
    // counts as another one. Its identifier is still kept, because idLower is added below without
    // asking this set.
    for (const InstalledApp& other : env.inventory.apps())
        if (path::plain(other.url) != s.url) installedElsewhere.insert(text::lower(other.bundleID));
    s.ids.push_back(s.idLower);
    for (const std::string& id : s.files.embeddedIDs)
        if (id != s.idLower && !installedElsewhere.contains(id)) s.ids.push_back(id);
    for (const InstalledApp& other : env.inventory.apps())
        s.others.insert(text::lower(other.bundleID));
    // The inventory can list the application itself, and its own identifiers must not compete with
    // it for its items.
    for (const std::string& id : s.ids) s.others.erase(id);
    s.nameLower = text::lower(app.name);
    std::size_t sameName = 0;
    for (const InstalledApp& other : env.inventory.apps())
        if (text::lower(other.name) == s.nameLower) ++sameName;
    // The application may count itself once, hence fewer than two. Names under four characters are
    // too common to attribute a folder by.
    s.uniqueName = text::graphemeCount(s.nameLower) >= 4 && sameName < 2;
    std::vector<std::string> pieces = dotPieces(s.idLower);
    // A short second piece is not used: "com.ab.tool" gives no vendor word.
    if (pieces.size() >= 2 && text::graphemeCount(pieces[1]) >= 3) s.vendorWord = pieces[1];
    return s;
}

// The hits in the order found, each path once: the first one found stays.
class Hits {
  public:
    // A repeated path is dropped whole, including its likely flag and sharers, so the order of the
    // places and of the checks decides which label and certainty an item keeps.
    void add(const std::string& url, const Place& place, bool likely,
             std::vector<std::string> sharedWith = {}) {
        std::string p = path::plain(url);
        if (!seen_.insert(p).second) return;
        list_.push_back(Match{p, place.label, place.privileged, likely,
                              RelatedItem::LikelyReason::nameOnly, std::move(sharedWith)});
    }
    std::vector<Match> take() { return std::move(list_); }

  private:
    std::vector<Match> list_;
    std::unordered_set<std::string> seen_;
};

// A job's program that is a helper tool of the system's helper-tool folder. A path that climbs
// out of the folder ("..") names something else, and one the user excluded stays out of the
// list as every other excluded item does.
bool isHelperTool(const std::string& program, const std::string& helperFolder,
                  const ScanEnvironment& env) {
    return path::isInside(program, helperFolder) &&
           helper_protocol::SafetyPolicy::isNormalized(program) && !env.isExcluded(program);
}

}  // namespace

// Decides by identifier whether a name is the application's. Names, ids and others must already be
// lower case, as the comparisons are exact. An identifier that fails to win the name only passes
// the question on to the next, so an embedded bundle's longer identifier can still own what the
// main one could not.
bool RelatedFilesFinder::isOwned(const std::string& name, const std::vector<std::string>& ids,
                                 const std::unordered_set<std::string>& others) {
    for (const std::string& id : ids) {
        if (name == id) return true;
        if (!extends(name, id)) continue;
        // For "com.acme.app.beta.cache" and the identifier "com.acme.app" this gives "beta" and
        // "cache", and the first piece rules the identifier out. A name ending in the dot gives no
        // pieces, hence the empty test before front().
        std::vector<std::string> rest = dotPieces(std::string_view(name).substr(id.size() + 1));
        if (!rest.empty() &&
            std::find(channelWords.begin(), channelWords.end(), rest.front()) != channelWords.end())
            continue;
        std::size_t idLength = text::graphemeCount(id);
        // The more specific identifier wins: with "com.acme.app.pro" installed,
        // "com.acme.app.pro.helper" is not given to "com.acme.app". Shorter identifiers cannot
        // claim, since the one being tried already fits the name more closely.
        bool claimed = std::any_of(others.begin(), others.end(), [&](const std::string& other) {
            return text::graphemeCount(other) > idLength && (name == other || extends(name, other));
        });
        if (!claimed) return true;
    }
    return false;
}

// A job belongs when its program lies inside the bundle, or else when an identifier it declares as
// associated passes isOwned. The program test needs no identifier, so it also catches jobs with
// unrelated labels.
bool RelatedFilesFinder::launchPlistBelongs(const PropertyList& job, const std::string& appURL,
                                            const std::vector<std::string>& ids,
                                            const std::unordered_set<std::string>& others) {
    if (std::optional<std::string> program = LaunchPlist::program(job))
        if (path::isInside(*program, path::plain(appURL))) return true;
    std::vector<std::string> associated;
    if (const PropertyList* value = job.value("AssociatedBundleIdentifiers")) {
        if (const std::string* one = value->string()) {
            associated.push_back(*one);
        } else if (const std::vector<PropertyList>* items = value->array()) {
            // A list holding anything but strings is ignored as a whole, which also keeps the
            // dereference below from meeting a null.
            bool allStrings = std::all_of(items->begin(), items->end(),
                                          [](const PropertyList& i) { return i.string(); });
            if (allStrings)
                for (const PropertyList& item : *items) associated.push_back(*item.string());
        }
    }
    return std::any_of(associated.begin(), associated.end(), [&](const std::string& id) {
        return isOwned(text::lower(id), ids, others);
    });
}

// Finds who else declares the group, answering with lower-cased bundle identifiers. Only
// applications with the same vendor prefix have their signatures read; without a prefix the answer
// is empty. The group is compared exactly, and matches() passes it lower-cased.
std::vector<std::string> RelatedFilesFinder::groupSharers(const std::string& group,
                                                          const InstalledApp& app,
                                                          const ScanEnvironment& env,
                                                          const TaskContext& context) const {
    std::optional<std::string> vendor = BundleID::vendorPrefix(app.bundleID);
    std::vector<std::string> sharers;
    if (!vendor) return sharers;
    std::string self = path::plain(app.url);
    for (const InstalledApp& other : env.inventory.apps()) {
        if (path::plain(other.url) == self || other.isSystem) continue;
        if (BundleID::vendorPrefix(other.bundleID) != vendor) continue;
        std::vector<std::string> groups =
            FootprintResolver::appFiles(other.url, signatures_, context).groups;
        if (std::find(groups.begin(), groups.end(), group) != groups.end())
            sharers.push_back(text::lower(other.bundleID));
    }
    return sharers;
}

// Walks each place in table order and tries the surest evidence first: report name or declared
// group, then identifier, then the contents of a launch job, and the bare name last. Each success
// moves on to the next child, so weaker rules see only what stronger ones left.
std::vector<RelatedFilesFinder::Match> RelatedFilesFinder::matches(
    const ScanEnvironment& env, const InstalledApp& app, const TaskContext& context) const {
    Subject s = subjectOf(app, env, signatures_, context);
    std::optional<std::string> executable;
    if (s.files.executable) executable = text::lower(*s.files.executable);
    // The system's helper-tool folder, where launch jobs run their privileged helpers from.
    std::string helperFolder =
        path::appending(path::plain(env.systemRoot), "Library/PrivilegedHelperTools");
    std::vector<std::string> helperPrograms;
    Hits hits;

    for (const Place& place : places(env.home, env.systemRoot)) {
        for (const std::string& child : FileSystem::children(place.url, false, context)) {
            if (env.isExcluded(child)) continue;
            std::string onDisk = path::lastComponent(child);
            std::string name = text::lower(onDisk);

            // Reports are judged by the executable's name alone and never reach the identifier
            // rules. With "editor", "editor_1.crash" is taken; an executable name under three
            // characters takes nothing.
            if (place.isDiagnostics) {
                if (!executable || text::graphemeCount(*executable) < 3) continue;
                for (std::string_view separator : reportSeparators)
                    if (startsWith(name, *executable + std::string(separator))) {
                        hits.add(child, place, false);
                        break;
                    }
                continue;
            }

            std::string stem = withoutStemSuffixes(name);
            // A declared group is an exact match and carries its sharers. Any other folder here
            // has its group prefix stripped and goes on to the identifier rules as an ordinary
            // name.
            if (place.isGroupContainers) {
                const std::vector<std::string>& groups = s.files.groups;
                if (std::find(groups.begin(), groups.end(), name) != groups.end()) {
                    hits.add(child, place, false, groupSharers(name, app, env, context));
                    continue;
                }
                stem = withoutStemSuffixes(text::lower(BundleID::stripGroupPrefix(onDisk)));
            }

            // This stands before the identifier and launch-job checks, so an Apple-named item is
            // passed over for other applications even if its job would point to them.
            if (BundleID::isApple(stem) && !BundleID::isApple(s.idLower)) continue;
            if (isOwned(stem, s.ids, s.others)) {
                hits.add(child, place, false);
                continue;
            }

            if (place.isLaunchJobs) {
                // Reached only when the file name did not decide. An unreadable job leaves the
                // file unlisted unless the place also allows matching by name.
                if (std::optional<PropertyList> job =
                        PropertyListFile::dictionary(child, context)) {
                    const PropertyList* label = job->value("Label");
                    bool owned = (label && label->string() &&
                                  isOwned(text::lower(*label->string()), s.ids, s.others)) ||
                                 launchPlistBelongs(*job, s.url, s.ids, s.others);
                    if (owned) {
                        std::optional<std::string> program = LaunchPlist::program(*job);
                        if (program && isHelperTool(*program, helperFolder, env))
                            helperPrograms.push_back(*program);
                        hits.add(child, place, false);
                        continue;
                    }
                }
            }

            if (!place.byName) continue;
            // The full name is compared, without stripping suffixes. Nothing but the name speaks
            // for the item, so it is marked likely.
            if (s.uniqueName && name == s.nameLower) {
                hits.add(child, place, true);
            } else if (s.vendorWord && name == *s.vendorWord &&
                       FileSystem::isDirectory(child, context)) {
                // The vendor's folder may hold other products, so it is never added itself; only
                // its direct children are judged, by identifier first and then by name as likely.
                for (const std::string& grandchild : FileSystem::children(child, false, context)) {
                    if (env.isExcluded(grandchild)) continue;
                    std::string inner = text::lower(path::lastComponent(grandchild));
                    if (isOwned(inner, s.ids, s.others))
                        hits.add(grandchild, place, false);
                    else if (s.uniqueName && inner == s.nameLower)
                        hits.add(grandchild, place, true);
                }
            }
        }
    }

    // Helpers are added after the walk so that they get the label and privilege of the
    // helper-tools place, not of the job's folder. One the walk already found by name is not
    // listed twice.
    if (!helperPrograms.empty()) {
        for (const Place& place : places(env.home, env.systemRoot)) {
            if (path::lastComponent(place.url) != helperToolsFolder) continue;
            for (const std::string& program : helperPrograms)
                if (FileSystem::exists(program, context)) hits.add(program, place, false);
            break;
        }
    }
    return hits.take();
}

}  // namespace lumora::engine
