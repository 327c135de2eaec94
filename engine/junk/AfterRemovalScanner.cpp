/*
 * Turns the applications named by the leftovers search into groups of their remaining files. scan
 * collects the distinct applications, resolves each one's fingerprint to files, and drops those
 * that are shared, refused by InstalledGuard or already claimed. Gathering ends before measuring
 * starts, so one sizes call covers all applications; groupOf then joins files to sizes by path.
 * The claimed set spans the whole loop, so the order of the applications decides who gets a file
 * that two of them name.
 */
#include "engine/junk/AfterRemovalScanner.h"

#include <algorithm>
#include <unordered_set>

#include "engine/apps/OwnerResolver.h"
#include "engine/core/BundleID.h"
#include "engine/core/FileSystem.h"
#include "engine/core/PropertyListFile.h"
#include "engine/junk/ContainerIdentity.h"
#include "engine/junk/InstalledComponents.h"
#include "engine/junk/LeftoversScanner.h"
#include "engine/junk/OwnItems.h"
#include "engine/records/LaunchPlist.h"
#include "engine/uninstall/FootprintResolver.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;

struct Record {
    KnownApp app;
    std::vector<FoundFile> files;
};

// The applications the leftovers are attributed to, each identifier once (letter case ignored).
std::vector<KnownApp> removedApps(const std::vector<LeftoversScanner::Found>& found) {
    // The first finding stands for its identifier: after "com.acme.Tool", a finding for
    // "com.acme.tool" adds nothing. Findings without an application are passed over.
    std::vector<KnownApp> apps;
    std::unordered_set<std::string> seen;
    for (const LeftoversScanner::Found& f : found)
        if (f.app && seen.insert(platform::text::lower(f.app->bundleID)).second)
            apps.push_back(*f.app);
    return apps;
}

// Judged by the immediate parent folder's name alone, so a property list in a subfolder of
// LaunchAgents does not count.
bool isLaunchJobFile(const std::string& url) {
    std::string folder = path::lastComponent(path::parent(url));
    return path::extension(url) == "plist" &&
           (folder == "LaunchAgents" || folder == "LaunchDaemons");
}

// Whether a file the rules give to a removed application still belongs to an installed one.
class InstalledGuard {
  public:
    InstalledGuard(const ScanEnvironment& env, InstalledComponents components,
                   const TaskContext& context)
        : env_(env), resolver_(env), components_(std::move(components)), context_(context) {}

    // The first check that holds decides; a launch job's program is looked up only when the others
    // have all said no. The identity and the raw name are both compared with the program's own
    // items, because a container's identifier can differ from its folder name.
    bool protects(const std::string& url) const {
        std::string name = path::lastComponent(url);
        std::string parent = path::parent(url);
        std::string identity = identityOf(url, parent, name);
        if (isOwnItem(identity, env_) || isOwnItem(name, env_)) return true;
        if (env_.inventory.isInstalledBundleID(identity) || components_.covers(identity))
            return true;
        std::optional<FolderOwner> owner = resolver_.owner(url, parent, context_);
        if (owner &&
            (owner->kind() == FolderOwner::Kind::app || owner->kind() == FolderOwner::Kind::vendor))
            return true;
        return runsInstalledProgram(url);
    }

  private:
    // The identifier the item goes by, as the leftovers search reads it.
    std::string identityOf(const std::string& url, const std::string& parent,
                           const std::string& name) const {
        // Only direct children of the two container folders get a special reading; an item deeper
        // inside falls through to the stem of its own name.
        if (parent == path::appending(env_.userLibrary(), "Containers"))
            return ContainerIdentity::identifier(url, context_);
        if (parent == path::appending(env_.userLibrary(), "Group Containers"))
            return BundleID::stripGroupPrefix(name);
        return OwnerResolver::stem(name);
    }

    // A launch job whose program lies inside an installed application is that application's.
    bool runsInstalledProgram(const std::string& url) const {
        if (!isLaunchJobFile(url)) return false;
        std::optional<platform::PropertyList> job = PropertyListFile::dictionary(url, context_);
        std::optional<std::string> program = job ? LaunchPlist::program(*job) : std::nullopt;
        if (!program || !program->starts_with("/")) return false;
        // The job names its program from "/", so the path is moved under the scanned root: with
        // systemRoot "/mnt", "/Applications/A.app/x" becomes "/mnt/Applications/A.app/x". Both
        // sides of the comparison are made plain, or two spellings of one place would not match.
        std::string resolved = path::plain(path::appending(env_.systemRoot, program->substr(1)));
        const std::vector<InstalledApp>& apps = env_.inventory.apps();
        return std::any_of(apps.begin(), apps.end(), [&](const InstalledApp& app) {
            return path::isAtOrInside(resolved, path::plain(app.url));
        });
    }

    // Members are initialised in this order and resolver_ is built from env_, so env_ must stay
    // before it. env_ and context_ are references, so the guard must not outlive what it was built
    // from.
    const ScanEnvironment& env_;
    OwnerResolver resolver_;
    InstalledComponents components_;
    const TaskContext& context_;
};

bool isSharedWithInstalled(const FoundFile& file, const AppInventory& inventory) {
    return std::any_of(file.sharedWith.begin(), file.sharedWith.end(),
                       [&](const std::string& id) { return inventory.isInstalledBundleID(id); });
}

std::optional<std::string> jobLabel(const std::string& url, const TaskContext& context) {
    if (!isLaunchJobFile(url)) return std::nullopt;
    std::optional<platform::PropertyList> job = PropertyListFile::dictionary(url, context);
    const platform::PropertyList* label = job ? job->value("Label") : nullptr;
    const std::string* text = label ? label->string() : nullptr;
    if (!text) return std::nullopt;
    // The text belongs to the property list held by job, which ends with this function, so a copy
    // is returned.
    return *text;
}

JunkEntry childOf(const FoundFile& file, std::int64_t size, const ScanEnvironment& env,
                  const TaskContext& context) {
    JunkEntry entry;
    entry.url = file.url;
    entry.title = path::lastComponent(file.url);
    entry.size = size;
    entry.kind = FileSystem::isDirectory(file.url, context) ? JunkEntryKind::folder()
                                                            : JunkEntryKind::file();
    entry.isGray = file.isLikely;
    entry.needsPrivileges = env.needsPrivileges(file.url);
    if (auto label = jobLabel(file.url, context))
        entry.action = CleanAction::unloadLaunchJob(*label);
    return entry;
}

std::optional<JunkEntry> groupOf(const Record& record,
                                 const std::unordered_map<std::string, std::int64_t>& sizes,
                                 const ScanEnvironment& env, const TaskContext& context) {
    std::vector<JunkEntry> children;
    for (const FoundFile& file : record.files) {
        // A file missing from the sizes is treated like one of 0 bytes: both are dropped, and a
        // record left without files gives no group.
        auto measured = sizes.find(file.url);
        if (measured != sizes.end() && measured->second > 0)
            children.push_back(childOf(file, measured->second, env, context));
    }
    if (children.empty()) return std::nullopt;
    sortBySize(children);
    JunkEntry group;
    // This url need not exist on disk: it joins the folder of the first child after sorting with
    // the application's name. "/L/Logs/a.log" and "Acme" give "/L/Logs/Acme". front() is valid
    // because the empty case has already returned.
    group.url = path::appending(path::parent(children.front().url), record.app.name);
    group.title = record.app.name;
    group.kind = JunkEntryKind::folder();
    // The group is gray only if all its children are, whereas a single child that needs privileges
    // makes the group need them.
    group.isGray =
        std::all_of(children.begin(), children.end(), [](const JunkEntry& c) { return c.isGray; });
    group.needsPrivileges = std::any_of(children.begin(), children.end(),
                                        [](const JunkEntry& c) { return c.needsPrivileges; });
    return group.withChildren(std::move(children));
}

}  // namespace

JunkCategory AfterRemovalScanner::scan(const ScanEnvironment& env, std::stop_token stop,
                                       const TaskContext& context) const {
    std::vector<LeftoversScanner::Found> found =
        LeftoversScanner(JunkCategoryID::leftovers, *signatures_).search(env, stop, context);
    std::vector<KnownApp> apps = removedApps(found);
    if (apps.empty() || !env.database) return JunkCategory(category_, {});

    // Starts with the leftovers' own paths, so a file they already list is not counted a second
    // time here.
    std::unordered_set<std::string> claimed;
    for (const LeftoversScanner::Found& f : found) claimed.insert(path::plain(f.url));
    FootprintResolver resolver(env, context);
    InstalledGuard guard(env, InstalledComponents::of(env.inventory, *signatures_, context),
                         context);
    std::vector<Record> records;
    std::vector<std::string> urls;
    for (const KnownApp& app : apps) {
        if (app.bundleID.empty() || stop.stop_requested()) continue;
        Record record{app, {}};
        for (FoundFile& file :
             resolver.resolve(env.database->fingerprint(app.bundleID).files, nullptr)) {
            // Refusal comes before the claim: sharing is recorded per finding, so a file refused
            // here stays free for a later application whose finding is not shared.
            if (isSharedWithInstalled(file, env.inventory) || guard.protects(file.url)) continue;
            if (!claimed.insert(path::plain(file.url)).second) continue;
            // The path is copied before the file is moved into the record; in the reverse order it
            // would be read from a moved-from object.
            urls.push_back(file.url);
            record.files.push_back(std::move(file));
        }
        if (!record.files.empty()) records.push_back(std::move(record));
    }

    auto sizes = FileSystem::sizes(urls, stop, context);
    std::vector<JunkEntry> entries;
    for (const Record& record : records)
        if (auto group = groupOf(record, sizes, env, context)) entries.push_back(std::move(*group));
    sortBySize(entries);
    return JunkCategory(category_, std::move(entries));
}

}  // namespace lumora::engine
