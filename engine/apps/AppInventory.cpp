/*
 * Finds the application bundles below a fixed set of folders and answers whether an identifier or
 * a name belongs to one of them. The scan walks the folders, sorts what it meets into readable
 * applications, names of unreadable bundles and silent mounts, and passes these to the
 * constructor. The constructor derives the lower-cased sets and the lists parallel to the
 * applications and freezes them in one shared store, which the lookups read without locking. For
 * identifiers the scanned data is asked first and the outside function only after it.
 */
#include "engine/apps/AppInventory.h"

#include <algorithm>
#include <array>

#include "engine/core/BundleID.h"
#include "engine/core/FileSystem.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;
namespace text = platform::text;

// Deep enough for Applications/Unity/Hub/Editor/<version>/Unity.app.
constexpr int searchDepth = 6;

std::string lowered(std::string_view s) {
    return text::folded(s);
}

// The dot makes "com.acme.editor" an extension of "com.acme" but not of "com.ac". The size test
// has to come first, as it keeps the index in range; it also makes equal texts give false.
bool extendsByPiece(std::string_view longer, std::string_view shorter) {
    return longer.size() > shorter.size() && longer[shorter.size()] == '.' &&
           longer.substr(0, shorter.size()) == shorter;
}

bool isBundle(const std::string& child) {
    std::string extension = lowered(path::extension(child));
    return extension == "app" || extension == "prefpane";
}

// What the bundle search takes from one folder, in the order listed: a bundle, or a folder to
// search.
struct Entry {
    std::string path;
    bool isBundle = false;
};

// The folder's bundles, and its folders when `goesDeeper`; `mountPoints` (names) are taken as
// folders unasked. Run on the folder's own mount.
std::vector<Entry> entriesOf(const std::string& folder, bool goesDeeper,
                             const std::vector<std::string>& mountPoints,
                             const TaskContext& context) {
    std::vector<Entry> entries;
    for (std::string& child : FileSystem::children(folder, false, context)) {
        // Bundles are told by their extension alone and before the depth test, so they are still
        // collected at the last level, where folders are not.
        if (isBundle(child)) {
            entries.push_back({std::move(child), true});
            continue;
        }
        if (!goesDeeper) continue;
        const std::string name = path::lastComponent(child);
        const bool isMountPoint =
            std::find(mountPoints.begin(), mountPoints.end(), name) != mountPoints.end();
        if (isMountPoint || FileSystem::isDirectory(child, context))
            entries.push_back({std::move(child), false});
    }
    return entries;
}

// The slashes on both sides ask for a whole folder of that name with something below it:
// "/Users/a/.Trash/X.app" matches, "/Users/a/.Trash" does not.
bool inTrash(const std::string& bundlePath) {
    return bundlePath.find("/.Trash/") != std::string::npos;
}

// The bundle's folder name without its extension; nothing for a name that is only ".app".
std::string folderName(const std::string& bundlePath) {
    std::string name = path::lastComponent(path::plain(bundlePath));
    // Only the last dot counts, so "Foo 1.2.app" gives "Foo 1.2"; a name that ends in a dot stays
    // whole.
    std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot + 1 < name.size()) name.erase(dot);
    return name;
}

// Some name equals or begins with the text; texts under 3 characters must equal a name.
bool hasNameLike(const std::unordered_set<std::string>& names, std::string_view like) {
    std::string key = lowered(like);
    // The length is counted in graphemes, not bytes, so an accented letter counts once. An empty
    // text is short too, which keeps it from matching as the prefix of every name.
    if (text::graphemeCount(like) < 3) return names.contains(key);
    for (const std::string& name : names)
        if (name == key || text::hasPrefix(name, key)) return true;
    return false;
}

}  // namespace

AppInventory::AppInventory() : AppInventory(std::vector<InstalledApp>{}) {}

AppInventory::AppInventory(std::vector<InstalledApp> apps, ExternalLookup externalLookup,
                           ExternalApp externalApp, std::vector<std::string> unreadableBundles,
                           std::set<std::string> notAnswering) {
    auto store = std::make_shared<Store>();
    store->notAnswering = std::move(notAnswering);
    for (const std::string& name : unreadableBundles) {
        // A bundle named only ".app" yields an empty name, which would otherwise make an empty
        // question count as installed.
        if (name.empty()) continue;
        store->unreadableBundles.insert(lowered(name));
        store->names.insert(lowered(name));
    }
    // One turn adds exactly one element to each parallel list, so the same index leads to an
    // application and its derived texts; ownerMatch relies on this.
    for (const InstalledApp& app : apps) {
        store->lowerIDs.push_back(lowered(app.bundleID));
        store->lowerNames.push_back(lowered(app.name));
        std::vector<std::string> pieces = text::pieces(store->lowerIDs.back(), '.');
        // "com.acme.editor" gives the maker "acme". An identifier of one piece gets an empty entry
        // rather than none, to keep the lists aligned.
        store->makers.push_back(pieces.size() >= 2 ? pieces[1] : std::string());
        store->bundleIDs.insert(store->lowerIDs.back());
        store->names.insert(store->lowerNames.back());
        if (auto prefix = BundleID::vendorPrefix(app.bundleID)) store->vendors.insert(*prefix);
    }
    store->apps = std::move(apps);
    // The wrapper holds its own copy of the finder, since the original is moved into the store
    // below. When both functions are empty the lookup stays empty, and isInstalledBundleID tests
    // for that before calling.
    if (!externalLookup && externalApp)
        externalLookup = [find = externalApp](const std::string& bundleID) {
            return find(bundleID, [](const std::string&) { return false; }).has_value();
        };
    store->externalLookup = std::move(externalLookup);
    store->externalApp = std::move(externalApp);
    store_ = std::move(store);
}

const AppInventory& AppInventory::empty() {
    // Never destroyed: a read left running at exit may still ask.
    static const auto& inventory = *new const AppInventory();
    return inventory;
}

AppInventory AppInventory::scan(const std::string& home, const std::string& systemRoot,
                                bool useLaunchServices, const InventorySources& sources,
                                const TaskContext& context) {
    struct Place {
        const std::string& base;
        const char* folder;
        bool isSystem;
    };
    // The order settles overlaps: a path met under two places is read with the isSystem value of
    // the first.
    const std::array<Place, 5> places = {{
        {systemRoot, "Applications", false},
        {home, "Applications", false},
        {systemRoot, "System/Applications", true},
        {systemRoot, "Library/PreferencePanes", false},
        {home, "Library/PreferencePanes", false},
    }};
    std::vector<InstalledApp> apps;
    std::vector<std::string> unreadable;
    std::set<std::string> silent;
    std::unordered_set<std::string> taken;
    for (const Place& place : places) {
        for (const std::string& bundle :
             bundles(path::appending(place.base, place.folder), searchDepth, context,
                     sources.bundles.mounts, &silent)) {
            // The path is claimed before the read, so a bundle that fails to read is not tried or
            // named twice either. If home and systemRoot are the same folder, the second
            // Applications pass adds nothing.
            if (!taken.insert(path::plain(bundle)).second) continue;
            std::string silentMount;
            if (auto app = InstalledApp::read(bundle, place.isSystem, sources.bundles, context,
                                              &silentMount)) {
                apps.push_back(std::move(*app));
                continue;
            }
            // Kept by its name even when its mount did not answer: nothing of an application
            // that is there may be offered as its remains.
            unreadable.push_back(folderName(bundle));
            if (!silentMount.empty()) silent.insert(std::move(silentMount));
        }
    }
    if (!useLaunchServices)
        return AppInventory(std::move(apps), {}, {}, std::move(unreadable), std::move(silent));
    return AppInventory(std::move(apps), registryLookup(sources.registry),
                        registryApp(sources.registry, sources.bundles), std::move(unreadable),
                        std::move(silent));
}

// Each level of recursion uses up one depth: from Applications at 6, Unity is listed at 5, Hub at
// 4, Editor at 3 and the version folder at 2, where Unity.app is found. A depth of 1 lists only
// the bundles directly in the folder.
std::vector<std::string> AppInventory::bundles(const std::string& folder, int depth,
                                               const TaskContext& context,
                                               platform::MountResponsiveness& mounts,
                                               std::set<std::string>* notAnswering) {
    std::vector<std::string> found;
    const std::string plain = path::plain(folder);
    // Mount points are told from the mount table: asking one whether it is a folder is its own
    // mount's question, put when the walk goes into it.
    const bool absolute = plain.starts_with('/');  // only such a path names its mounts
    const std::vector<std::string> points =
        absolute ? mounts.mountPointsIn(plain) : std::vector<std::string>();
    // Everything is captured by value, so a listing that still runs after `ask` has given up does
    // not touch the locals of this call.
    auto list = [plain, goesDeeper = depth > 1, points, context] {
        return entriesOf(plain, goesDeeper, points, context);
    };
    std::string reached;
    std::optional<std::vector<Entry>> entries =
        absolute ? mounts.ask<std::vector<Entry>>(
                       plain, list, platform::MountResponsiveness::LastLink::followed, &reached)
                 : list();
    // No value means a mount that did not answer, while an empty folder gives an empty list; only
    // the first is recorded.
    if (!entries) {
        if (notAnswering) notAnswering->insert(reached);
        return found;
    }
    for (const Entry& entry : *entries) {
        if (entry.isBundle) {
            found.push_back(entry.path);
            continue;
        }
        // Each subfolder puts its own question to its own mount, so a silent one costs only what
        // lies below it and the walk goes on with the next entry.
        std::vector<std::string> inner =
            bundles(entry.path, depth - 1, context, mounts, notAnswering);
        found.insert(found.end(), inner.begin(), inner.end());
    }
    return found;
}

AppInventory::ExternalLookup AppInventory::registryLookup(
    const platform::ApplicationRegistry& registry) {
    return [&registry](const std::string& bundleID) {
        auto paths = registry.applicationPaths(bundleID);
        // A register that gives no paths counts as not installed, not as an error.
        if (!paths) return false;
        for (const std::string& p : *paths)
            if (!inTrash(p)) return true;
        return false;
    };
}

AppInventory::ExternalApp AppInventory::registryApp(const platform::ApplicationRegistry& registry,
                                                    const BundleSources& reading) {
    // The register is held by reference and the sources are copied, but the copy does not lengthen
    // the life of anything its members refer to.
    return [&registry, reading](const std::string& bundleID,
                                const Avoiding& avoiding) -> std::optional<InstalledApp> {
        auto paths = registry.applicationPaths(bundleID);
        if (!paths) return std::nullopt;
        for (const std::string& p : *paths) {
            if (inTrash(p) || path::parent(path::plain(p)).find(".app/") != std::string::npos)
                continue;
            // An empty std::function throws when called, hence the test before it. The path tests
            // come before the read, which is the costly step.
            if (avoiding && avoiding(p)) continue;
            // A bundle that does not read does not end the search; the next registered path gets
            // its turn.
            if (auto app = InstalledApp::read(p, false, reading)) return app;
        }
        return std::nullopt;
    };
}

bool AppInventory::isInstalledBundleID(std::string_view bundleID) const {
    std::string id = lowered(bundleID);
    if (store_->bundleIDs.contains(id)) return true;
    // The set finds only equal identifiers, so the extensions need a walk over all of them. An
    // installed "com.acme.editor" answers for both "com.acme.editor.helper" and "com.acme".
    for (const std::string& installed : store_->bundleIDs)
        if (extendsByPiece(id, installed) || extendsByPiece(installed, id)) return true;
    return store_->externalLookup && store_->externalLookup(std::string(bundleID));
}

bool AppInventory::isInstalledName(std::string_view name) const {
    return store_->names.contains(lowered(name));
}

bool AppInventory::isInstalledNameLike(std::string_view like) const {
    return hasNameLike(store_->names, like);
}

bool AppInventory::isUnreadableBundleNameLike(std::string_view like) const {
    return hasNameLike(store_->unreadableBundles, like);
}

bool AppInventory::hasVendorOf(std::string_view bundleID) const {
    // The stored prefixes come from the same function, so both sides are compared in the same
    // form; an identifier without a prefix gives false.
    auto prefix = BundleID::vendorPrefix(bundleID);
    return prefix && store_->vendors.contains(*prefix);
}

std::optional<InstalledApp> AppInventory::externalApp(const std::string& bundleID,
                                                      const Avoiding& avoiding) const {
    if (!store_->externalApp) return std::nullopt;
    return store_->externalApp(bundleID, avoiding);
}

// The steps run from the surest evidence to the weakest and the first hit returns, so reordering
// them changes owners. Within the equality steps the application listed first wins.
std::optional<AppInventory::OwnerMatch> AppInventory::ownerMatch(
    std::string_view folderName) const {
    const Store& s = *store_;
    std::string name = lowered(folderName);
    for (std::size_t i = 0; i < s.apps.size(); ++i)
        if (s.lowerIDs[i] == name) return OwnerMatch{s.apps[i], false};
    if (BundleID::looksLikeBundleID(folderName)) {
        const InstalledApp* best = nullptr;
        std::size_t bestLength = 0;
        for (std::size_t i = 0; i < s.apps.size(); ++i) {
            const std::string& id = s.lowerIDs[i];
            if (!extendsByPiece(name, id) && !extendsByPiece(id, name)) continue;
            std::size_t length = text::graphemeCount(id);
            // For "com.acme.editor.helper", an installed "com.acme" has length 8 and
            // "com.acme.editor" 15, so the second wins. The strict comparison leaves a tie with
            // the earlier application.
            if (!best || length > bestLength) best = &s.apps[i], bestLength = length;
        }
        if (best) return OwnerMatch{*best, false};
    }
    for (std::size_t i = 0; i < s.apps.size(); ++i)
        if (s.lowerNames[i] == name) return OwnerMatch{s.apps[i], false};
    // Empty makers are skipped, or an empty folder name would go to an application whose
    // identifier has a single piece.
    for (std::size_t i = 0; i < s.apps.size(); ++i)
        if (!s.makers[i].empty() && s.makers[i] == name) return OwnerMatch{s.apps[i], true};
    return std::nullopt;
}

// Drops the isVendor mark, so a caller that must tell a maker's match from the application's own
// needs ownerMatch.
std::optional<InstalledApp> AppInventory::owner(std::string_view folderName) const {
    auto match = ownerMatch(folderName);
    if (!match) return std::nullopt;
    return match->app;
}

}  // namespace lumora::engine
