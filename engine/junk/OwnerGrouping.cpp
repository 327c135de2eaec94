/*
 * Turns a flat list of findings into parent entries by collecting them under a text key and
 * building one result for each key. group() gathers the entries in input order, then hands each
 * key's entries to one of the two entry() overloads: by owner, which takes its labels from
 * presentation(), or by folder. Where a parent is built, the children are sorted before
 * takeFlags() runs, because it picks the application to quit by position.
 */
#include "engine/junk/OwnerGrouping.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "platform/PathRules.h"

namespace lumora::engine::OwnerGrouping {
namespace {

namespace path = platform::path;

constexpr std::size_t vendorAppsShown = 3;

// The parent's flags, from its children alone.
void takeFlags(JunkEntry& parent) {
    parent.size = 0;
    // Starts true only when there are children, then one child that is not gray turns it off.
    // Privileges work the other way: one child that needs them is enough.
    parent.isGray = !parent.children.empty();
    parent.needsPrivileges = false;
    parent.requiresQuit.reset();
    for (const JunkEntry& child : parent.children) {
        parent.size += child.size;
        parent.isGray = parent.isGray && child.isGray;
        parent.needsPrivileges = parent.needsPrivileges || child.needsPrivileges;
        // The first child with a name wins; as both callers sort by size beforehand, that is the
        // largest such child.
        if (!parent.requiresQuit) parent.requiresQuit = child.requiresQuit;
    }
    parent.action = CleanAction::removeItem();
}

// Applications, makers and removed applications name a single finding; shared components,
// developer tools and macOS leave its own title.
bool namesSingleFinding(const FolderOwner& owner) {
    FolderOwner::Kind k = owner.kind();
    return k == FolderOwner::Kind::app || k == FolderOwner::Kind::vendor ||
           k == FolderOwner::Kind::removed;
}

// One group in the making. The pointer reaches into the vector given to group(), so a Key must not
// outlive that input.
struct Key {
    const Item* first;  // the item that speaks for the key
    std::vector<JunkEntry> entries;
};

}  // namespace

Presentation presentation(const FolderOwner& owner) {
    switch (owner.kind()) {
        case FolderOwner::Kind::app: {
            const InstalledApp& app = *owner.asApp();
            return {app.name, JunkEntryKind::app(app.bundleID, app.url), std::nullopt,
                    app.bundleID};
        }
        case FolderOwner::Kind::vendor: {
            const Vendor& vendor = *owner.asVendor();
            std::vector<std::string> urls;
            for (const InstalledApp& app : vendor.apps) {
                // Tested before the push, so five applications give three paths and an empty list
                // gives none.
                if (urls.size() == vendorAppsShown) break;
                urls.push_back(app.url);
            }
            return {vendor.name, JunkEntryKind::vendor(vendor.name, std::move(urls)), std::nullopt,
                    std::nullopt};
        }
        case FolderOwner::Kind::removed: {
            const FolderOwner::Removed& removed = *owner.asRemoved();
            if (const auto& installed = removed.olderVersionOf)
                return {installed->name, JunkEntryKind::app(installed->bundleID, installed->url),
                        JunkOwnerNote::olderVersion, std::nullopt};
            return {removed.name, JunkEntryKind::folder(), std::nullopt, std::nullopt};
        }
        case FolderOwner::Kind::shared:
            return {*owner.componentName(), JunkEntryKind::folder(), JunkOwnerNote::sharedComponent,
                    std::nullopt};
        case FolderOwner::Kind::developerTool:
            return {"Developer Tools", JunkEntryKind::developerTools(), std::nullopt, std::nullopt};
        case FolderOwner::Kind::macOS:
            break;
    }
    return {"macOS", JunkEntryKind::system(), std::nullopt, std::nullopt};
}

JunkEntry entry(const FolderOwner& owner, const std::vector<JunkEntry>& entries) {
    Presentation shown = presentation(owner);
    // A lone leaf keeps its path, size and flags. A lone entry with children of its own falls
    // through and is rebuilt from its leaves.
    if (entries.size() == 1 && entries.front().isLeaf()) {
        JunkEntry single = entries.front();
        single.kind = shown.kind;
        if (namesSingleFinding(owner)) single.title = shown.title;
        // An identifier already on the finding wins over the owner's.
        if (!single.ownerBundleID) single.ownerBundleID = shown.ownerBundleID;
        single.ownerNote = shown.note;
        return single;
    }
    JunkEntry parent;
    for (const JunkEntry& e : entries) {
        std::vector<JunkEntry> leaves = e.leaves();
        parent.children.insert(parent.children.end(), leaves.begin(), leaves.end());
    }
    sortBySize(parent.children);
    // A composed path: if the largest leaf is "/L/Caches/x" and the title is "Foo", the parent
    // gets "/L/Caches/Foo", whether or not that exists.
    if (!parent.children.empty())
        parent.url = path::appending(path::parent(parent.children.front().url), shown.title);
    parent.title = shown.title;
    parent.kind = shown.kind;
    parent.ownerBundleID = shown.ownerBundleID;
    parent.ownerNote = shown.note;
    takeFlags(parent);
    return parent;
}

JunkEntry entry(const std::string& folder, const std::vector<JunkEntry>& entries) {
    JunkEntry parent;
    parent.url = folder;
    parent.title = path::lastComponent(path::plain(folder));
    parent.kind = JunkEntryKind::folder();
    for (const JunkEntry& e : entries) {
        JunkEntry child = e;
        // The parent already names the folder, so a finding titled "Foo/data" becomes "data".
        child.title = path::lastComponent(path::plain(e.url));
        parent.children.push_back(std::move(child));
    }
    sortBySize(parent.children);
    takeFlags(parent);
    return parent;
}

std::vector<JunkEntry> group(const std::vector<Item>& items) {
    std::vector<JunkEntry> result;
    std::vector<Key> keys;
    std::unordered_map<std::string, std::size_t> positions;
    for (const Item& item : items) {
        std::string key;
        if (item.owner)
            key = item.owner->groupKey();
        else if (item.folder)
            key = "folder:" + path::plain(*item.folder);
        else {
            result.push_back(item.entry);
            continue;
        }
        // keys.size() is the index a new key is about to get; a known key keeps its old one, so
        // owners A, B, A give 0, 1, 0. An index stays valid when `keys` grows, where a pointer to
        // an element might not.
        auto [at, added] = positions.try_emplace(key, keys.size());
        if (added) keys.push_back({&item, {}});
        keys[at->second].entries.push_back(item.entry);
    }
    // An item reaches `keys` only with an owner or a folder, so without an owner the folder is
    // set.
    for (const Key& key : keys)
        result.push_back(key.first->owner ? entry(*key.first->owner, key.entries)
                                          : entry(*key.first->folder, key.entries));
    return result;
}

}  // namespace lumora::engine::OwnerGrouping
