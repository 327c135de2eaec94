/*
 * Supplies the fixed parts of the leftovers scan: the folder of a place, the owner text of an item
 * and the identifiers that launch jobs protect, plus the scan that ties search and entries
 * together. scan() collects the findings, measures all their paths in one call, then builds the
 * entries from both and sorts them. The search judges items by the text from ownerKey() and checks
 * it against the set from launchJobIdentifiers(), so a change to either form changes what is
 * reported.
 */
#include "engine/junk/LeftoversScanner.h"

#include "engine/apps/OwnerResolver.h"
#include "engine/core/BundleID.h"
#include "engine/core/FileSystem.h"
#include "engine/core/PropertyListFile.h"
#include "engine/junk/ContainerIdentity.h"
#include "engine/records/LaunchPlist.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;

// The name without the suffix; none when it does not end so (letter case counts).
std::optional<std::string> without(const std::string& name, std::string_view suffix) {
    if (!name.ends_with(suffix)) return std::nullopt;
    return name.substr(0, name.size() - suffix.size());
}

// The label's lower-cased form and, for labels of more than three pieces, its first three.
void addLabel(const std::string& label, std::unordered_set<std::string>& identifiers) {
    // com.Foo.App.Helper adds com.foo.app.helper and com.foo.app, while com.foo.app adds only
    // itself. The lower case is needed because the search lower-cases its side before comparing
    // with these.
    std::string lower = platform::text::lower(label);
    identifiers.insert(lower);
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= lower.size()) {
        // When no dot is left, find gives npos and min turns it into the length, so start becomes
        // length + 1 and the loop ends. Empty pieces are left out: a..b gives a and b.
        std::size_t dot = std::min(lower.find('.', start), lower.size());
        if (dot > start) pieces.push_back(lower.substr(start, dot - start));
        start = dot + 1;
    }
    if (pieces.size() > 3) identifiers.insert(pieces[0] + "." + pieces[1] + "." + pieces[2]);
}

}  // namespace

std::string_view LeftoversScanner::folder(Place place) {
    switch (place) {
        case Place::applicationSupport:
            return "Application Support";
        case Place::containers:
            return "Containers";
        case Place::groupContainers:
            return "Group Containers";
        case Place::preferences:
            return "Preferences";
        case Place::savedApplicationState:
            return "Saved Application State";
        case Place::httpStorages:
            return "HTTPStorages";
        case Place::webKit:
            return "WebKit";
        case Place::cookies:
            return "Cookies";
        case Place::caches:
            return "Caches";
        // Logs leaves the switch for the return below, so the function ends in a return on every
        // path.
        case Place::logs:
            break;
    }
    return "Logs";
}

bool LeftoversScanner::holdsUserData(Place place) {
    return place == Place::applicationSupport || place == Place::containers ||
           place == Place::groupContainers;
}

std::optional<std::string> LeftoversScanner::ownerKey(const std::string& item, Place place,
                                                      const TaskContext& context) {
    std::string name = path::lastComponent(path::plain(item));
    switch (place) {
        case Place::containers:
            return ContainerIdentity::identifier(item, context);
        case Place::groupContainers:
            return BundleID::stripGroupPrefix(name);
        case Place::preferences:
            return without(name, ".plist");
        case Place::savedApplicationState:
            return without(name, ".savedState");
        case Place::httpStorages:
            // A folder X and a file X.binarycookies both give X and are judged under the same
            // text. In Cookies the suffix is required instead, and other names have no owner.
            return without(name, ".binarycookies").value_or(name);
        case Place::cookies:
            return without(name, ".binarycookies");
        case Place::applicationSupport:
        case Place::webKit:
        case Place::caches:
        case Place::logs:
            break;
    }
    return OwnerResolver::stem(name);
}

std::unordered_set<std::string> LeftoversScanner::launchJobIdentifiers(const ScanEnvironment& env,
                                                                       const TaskContext& context) {
    std::unordered_set<std::string> identifiers;
    auto isSkipped = [&env](std::string_view p) { return env.isSkipped(p); };
    for (const std::string& folder : {path::appending(env.userLibrary(), "LaunchAgents"),
                                      path::appending(env.systemLibrary(), "LaunchAgents"),
                                      path::appending(env.systemLibrary(), "LaunchDaemons")}) {
        for (const std::string& file : FileSystem::children(folder, false, context)) {
            if (path::extension(file) != "plist") continue;
            std::optional<platform::PropertyList> job = PropertyListFile::dictionary(file, context);
            // A job whose program is gone protects nothing. The program is looked for below the
            // scan's system root, where the job's own system would find it.
            if (job && LaunchPlist::isProgramMissing(*job, env.systemRoot, isSkipped, context))
                continue;
            // A plist that could not be read gets here with an empty job. Like one whose Label is
            // absent or not a string, it protects its owner under the file name:
            // com.foo.agent.plist gives com.foo.agent.
            const platform::PropertyList* label = job ? job->value("Label") : nullptr;
            const std::string* text = label ? label->string() : nullptr;
            addLabel(text ? *text : path::deletingExtension(path::lastComponent(file)),
                     identifiers);
        }
    }
    // Helper names go in whole, without the three-piece form that addLabel() adds for jobs.
    for (const std::string& tool : FileSystem::children(
             path::appending(env.systemLibrary(), "PrivilegedHelperTools"), false, context))
        identifiers.insert(platform::text::lower(path::lastComponent(tool)));
    return identifiers;
}

JunkCategory LeftoversScanner::scan(const ScanEnvironment& env, std::stop_token stop,
                                    const TaskContext& context) const {
    // After a stop request the findings made so far still go on. Measuring gets the same token,
    // and findings left without a size drop out in entries().
    std::vector<Found> found = search(env, stop, context);
    std::vector<std::string> urls;
    for (const Found& f : found) urls.push_back(f.url);
    std::vector<JunkEntry> list = entries(found, FileSystem::sizes(urls, stop, context), context);
    // entries() keeps the order of first appearance, so the order by size has to be made here.
    sortBySize(list);
    return JunkCategory(category_, std::move(list));
}

}  // namespace lumora::engine
