/*
 * Keeps a category's entries in size order and merges application caches into user caches. The
 * merge works on a copy of the user-cache entries: each application entry is joined to its owner
 * there, and only then is the list of categories changed. The constructor does the sorting, so the
 * merged entries are put in order by building a new category from them.
 */
#include "engine/junk/JunkCategory.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/Text.h"

namespace lumora::engine {
namespace {

// Folders, files, system and developer-tool entries have no owner to compare, so they never match,
// not even each other, and are appended singly.
bool sameOwner(const JunkEntry& a, const JunkEntry& b) {
    if (const auto* appA = a.kind.asApp()) {
        const auto* appB = b.kind.asApp();
        return appB &&
               platform::text::lower(appA->bundleID) == platform::text::lower(appB->bundleID);
    }
    if (const auto* vendorA = a.kind.asVendor()) {
        const auto* vendorB = b.kind.asVendor();
        return vendorB && vendorA->name == vendorB->name;
    }
    return false;
}

// A lone user-cache finding made a group of one, so an application cache can join it.
JunkEntry groupOf(const JunkEntry& u, const JunkEntry& a) {
    // The copy still has the size of `u` alone; the caller corrects it through `withChildren`.
    JunkEntry g = u;
    // The group is marked only if both sides are, so one ordinary cache is enough to clear the
    // mark.
    g.isGray = u.isGray && a.isGray;
    g.requiresQuit = u.requiresQuit ? u.requiresQuit : a.requiresQuit;
    // One child that needs the helper makes the whole group need it.
    g.needsPrivileges = u.needsPrivileges || a.needsPrivileges;
    g.action = CleanAction::removeItem();
    // The original finding becomes the first child and keeps its own action and flags.
    g.children = {u};
    g.ownerBundleID = u.ownerBundleID ? u.ownerBundleID : a.ownerBundleID;
    g.ownerNote = u.ownerNote ? u.ownerNote : a.ownerNote;
    return g;
}

// A user-cache leaf of 300 bytes and an application leaf of 200 with the same owner become a group
// of 500 with two children. A later entry of that owner is added to the same group.
void join(std::vector<JunkEntry>& working, const JunkEntry& a) {
    auto u = std::find_if(working.begin(), working.end(),
                          [&a](const JunkEntry& e) { return sameOwner(e, a); });
    if (u == working.end()) {
        working.push_back(a);
        return;
    }
    JunkEntry g = u->isLeaf() ? groupOf(*u, a) : *u;
    std::vector<JunkEntry> children = g.children;
    // The children of a group are added one by one, not the group itself, so joining adds no
    // further level.
    if (a.isLeaf())
        children.push_back(a);
    else
        children.insert(children.end(), a.children.begin(), a.children.end());
    *u = g.withChildren(std::move(children));
}

// The pointer refers into the given list and is valid only until that list changes.
const JunkCategory* first(const std::vector<JunkCategory>& categories, JunkCategoryID id) {
    for (const JunkCategory& c : categories)
        if (c.id == id) return &c;
    return nullptr;
}

}  // namespace

JunkCategory::JunkCategory(JunkCategoryID id, std::vector<JunkEntry> entries)
    : id(id), entries(std::move(entries)) {
    // `this->` is needed because the parameter of the same name hides the member and has already
    // been moved from.
    sortBySize(this->entries);
}

std::int64_t JunkCategory::totalSize() const {
    std::int64_t total = 0;
    for (const JunkEntry& e : entries) total += e.size;
    return total;
}

std::vector<JunkEntry> JunkCategory::leaves() const {
    std::vector<JunkEntry> out;
    for (const JunkEntry& e : entries) {
        std::vector<JunkEntry> some = e.leaves();
        out.insert(out.end(), some.begin(), some.end());
    }
    return out;
}

std::vector<JunkCategory> JunkCategory::mergingCaches(std::vector<JunkCategory> categories) {
    const JunkCategory* appCaches = first(categories, JunkCategoryID::appCaches);
    if (!appCaches) return categories;
    const JunkCategory* userCaches = first(categories, JunkCategoryID::userCaches);
    std::vector<JunkEntry> working = userCaches ? userCaches->entries : std::vector<JunkEntry>{};
    // This must finish before the erase below, which invalidates both category pointers.
    for (const JunkEntry& a : appCaches->entries) join(working, a);

    std::erase_if(categories,
                  [](const JunkCategory& c) { return c.id == JunkCategoryID::appCaches; });
    // Erasing shifts the elements, so the user caches are searched for again.
    auto user = std::find_if(categories.begin(), categories.end(), [](const JunkCategory& c) {
        return c.id == JunkCategoryID::userCaches;
    });
    if (user != categories.end())
        *user = JunkCategory(JunkCategoryID::userCaches, std::move(working));
    else
        categories.insert(categories.begin(),
                          JunkCategory(JunkCategoryID::userCaches, std::move(working)));
    return categories;
}

}  // namespace lumora::engine
