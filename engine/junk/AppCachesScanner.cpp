/*
 * Collects cache locations by two routes into one list of unmeasured findings, then measures and
 * groups them. The first route resolves the cache files in installed applications' fingerprints;
 * the second lists the children of Containers and Group Containers and works out whose they are.
 * Each finding carries its owner from the start, because both the entry and the grouping need it
 * after measuring. fingerprintCaches keeps its own set of claimed paths, so it can also be called
 * without a scan.
 */
#include "engine/junk/AppCachesScanner.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_set>

#include "engine/apps/OwnerResolver.h"
#include "engine/core/BundleID.h"
#include "engine/core/FileSystem.h"
#include "engine/junk/ContainerIdentity.h"
#include "engine/junk/OwnItems.h"
#include "engine/junk/OwnerGrouping.h"
#include "engine/uninstall/FootprintResolver.h"
#include "platform/PathRules.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;
using Role = AppFingerprint::File::Role;

constexpr std::array<std::string_view, 3> containerFolders = {"Data/Library/Caches", "Data/tmp",
                                                              "Data/Library/Logs"};
// Unlike the sandbox containers' folders, these have no Data level above Library.
constexpr std::array<std::string_view, 1> groupFolders = {"Library/Caches"};
// Service workers' caches are web applications' offline data: costly to lose.
constexpr std::string_view serviceWorker = "Service Worker";

// A candidate before it is measured.
struct Found {
    std::string url;
    std::string title;
    FolderOwner owner;
    bool isGray = false;
};

// "<parent folder's name>/<own name>", or the own name alone below a nameless parent.
std::string cacheTitle(const std::string& url) {
    std::string parent = path::lastComponent(path::parent(url));
    std::string own = path::lastComponent(url);
    return parent.empty() ? own : parent + "/" + own;
}

// Without a database there are no fingerprints and the result is empty; files of any role other
// than cache are left out.
std::vector<AppFingerprint::File> cacheFiles(const ScanEnvironment& env, const InstalledApp& app) {
    std::vector<AppFingerprint::File> caches;
    if (!env.database) return caches;
    for (AppFingerprint::File& file : env.database->fingerprint(app.bundleID).files)
        if (file.role == Role::cache) caches.push_back(std::move(file));
    return caches;
}

void addFingerprintFindings(const ScanEnvironment& env, const TaskContext& context,
                            std::vector<Found>& out) {
    // The parent's name is tested, not the item's: ".../Service Worker/CacheStorage" is gray,
    // while an item itself named "Service Worker" is not.
    for (const AppCachesScanner::AppCaches& caches :
         AppCachesScanner::fingerprintCaches(env, context))
        for (const std::string& file : caches.files)
            out.push_back({file, cacheTitle(file), FolderOwner::app(caches.app),
                           path::lastComponent(path::parent(file)) == serviceWorker});
}

// Containers count for installed applications and makers, and for macOS by identifier.
std::optional<FolderOwner> containerOwner(const std::string& name, const std::string& root,
                                          const OwnerResolver& resolver,
                                          const TaskContext& context) {
    // Apple identifiers are settled first, so they count as macOS whatever the resolver would say.
    if (BundleID::isApple(name)) return FolderOwner::macOS();
    // The path asked about is built from the identifier, not from the folder on disk, whose name
    // may differ when the metadata supplied the identifier.
    std::optional<FolderOwner> owner = resolver.owner(path::appending(root, name), root, context);
    if (!owner) return std::nullopt;
    FolderOwner::Kind kind = owner->kind();
    // An owner of another kind is refused, macOS included when it comes from the resolver: only
    // the identifier test above admits macOS.
    if (kind != FolderOwner::Kind::app && kind != FolderOwner::Kind::vendor) return std::nullopt;
    return owner;
}

// folders is a view that does not own its names; here they live in the constant arrays above.
struct Container {
    std::string url;
    std::string name;  // the identifier it is judged under
    std::string root;
    std::span<const std::string_view> folders;
};

void addContainerFindings(const Container& c, const ScanEnvironment& env,
                          const OwnerResolver& resolver, const TaskContext& context,
                          std::vector<Found>& out) {
    // Exclusion is tested for the container here and again for each folder in the loop, since a
    // folder can be excluded while its container is not.
    if (env.isExcluded(c.url) || c.name.empty()) return;
    // Both the identifier and the folder's own name are compared, because the two can differ and a
    // match on either one is enough.
    if (isOwnItem(c.name, env) || isOwnItem(path::lastComponent(c.url), env)) return;
    std::optional<FolderOwner> owner = containerOwner(c.name, c.root, resolver, context);
    if (!owner) return;
    bool isMacOS = owner->kind() == FolderOwner::Kind::macOS;
    for (std::string_view folder : c.folders) {
        std::string p = path::appending(c.url, folder);
        if (!FileSystem::isDirectory(p, context)) continue;
        if (FileSystem::children(p, true, context).empty() || env.isExcluded(p)) continue;
        // Data/tmp in the container "com.acme.app" is titled "com.acme.app/tmp".
        out.push_back({p, c.name + "/" + path::lastComponent(p), *owner, isMacOS});
    }
}

void addContainersFindings(const ScanEnvironment& env, const TaskContext& context,
                           std::vector<Found>& out) {
    OwnerResolver resolver(env);
    std::string sandboxes = path::appending(env.userLibrary(), "Containers");
    // Asked before the listing, so the children of a skipped place are not read. Group Containers
    // is tested on its own below, so skipping one folder leaves the other in the scan.
    if (!env.isSkipped(sandboxes))
        for (const std::string& child : FileSystem::children(sandboxes, false, context))
            addContainerFindings(
                {child, ContainerIdentity::identifier(child, context), sandboxes, containerFolders},
                env, resolver, context, out);
    std::string groups = path::appending(env.userLibrary(), "Group Containers");
    if (!env.isSkipped(groups))
        for (const std::string& child : FileSystem::children(groups, false, context))
            addContainerFindings({child, BundleID::stripGroupPrefix(path::lastComponent(child)),
                                  groups, groupFolders},
                                 env, resolver, context, out);
}

JunkEntry entryOf(const Found& found, std::int64_t size, const ScanEnvironment& env,
                  const TaskContext& context) {
    // Null unless the owner is an application: findings of makers and macOS get neither a quit
    // request nor an owner identifier.
    const InstalledApp* app = found.owner.asApp();
    JunkEntry entry;
    entry.url = found.url;
    entry.title = found.title;
    entry.size = size;
    entry.kind = FileSystem::isDirectory(found.url, context) ? JunkEntryKind::folder()
                                                             : JunkEntryKind::file();
    entry.isGray = found.isGray;
    if (app && env.runningBundleIDs.contains(app->bundleID)) entry.requiresQuit = app->name;
    entry.needsPrivileges = env.needsPrivileges(found.url);
    if (app) entry.ownerBundleID = app->bundleID;
    return entry;
}

}  // namespace

std::vector<AppCachesScanner::AppCaches> AppCachesScanner::fingerprintCaches(
    const ScanEnvironment& env, const TaskContext& context) {
    FootprintResolver resolver(env, context);
    // The caches folders themselves are the caches scanners' ground; only what lies inside
    // them is left out here.
    const std::array<std::string, 2> left = {
        path::plain(path::appending(env.userLibrary(), "Caches")) + "/",
        path::plain(path::appending(env.systemLibrary(), "Caches")) + "/"};
    std::unordered_set<std::string> claimed;
    std::vector<AppCaches> result;
    for (const InstalledApp& app : env.inventory.apps()) {
        if (app.isSystem || isOwnItem(app.bundleID, env)) continue;
        std::vector<AppFingerprint::File> caches = cacheFiles(env, app);
        if (caches.empty()) continue;
        std::vector<std::string> kept;
        for (const FoundFile& file : resolver.resolve(caches, &app)) {
            std::string p = path::plain(file.url);
            // The prefixes end in "/", so "Library/CachesOld/a" is not mistaken for something
            // inside "Library/Caches".
            if (p.starts_with(left[0]) || p.starts_with(left[1])) continue;
            // Claims compare plain paths, so two spellings of one place count once, but the url is
            // kept as it was resolved. An application whose files were all claimed earlier gets no
            // result.
            if (claimed.insert(p).second) kept.push_back(file.url);
        }
        if (!kept.empty()) result.push_back({app, std::move(kept)});
    }
    return result;
}

JunkCategory AppCachesScanner::scan(const ScanEnvironment& env, std::stop_token stop,
                                    const TaskContext& context) const {
    std::vector<Found> found;
    addFingerprintFindings(env, context, found);
    addContainersFindings(env, context, found);

    std::vector<std::string> urls;
    for (const Found& f : found) urls.push_back(f.url);
    auto sizes = FileSystem::sizes(urls, stop, context);

    std::vector<OwnerGrouping::Item> items;
    for (const Found& f : found) {
        auto measured = sizes.find(f.url);
        // Sizes are looked up by the same url text that was sent for measuring. A path that came
        // back without a size is dropped like an empty one.
        if (measured == sizes.end() || measured->second <= 0) continue;
        items.push_back({entryOf(f, measured->second, env, context), f.owner, std::nullopt});
    }
    // Grouping follows the size filter, so an owner whose findings are all empty contributes no
    // items to it.
    std::vector<JunkEntry> entries = OwnerGrouping::group(items);
    sortBySize(entries);
    return JunkCategory(category_, std::move(entries));
}

}  // namespace lumora::engine
