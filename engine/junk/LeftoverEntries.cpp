// The leftovers' entries: one per owner text, a single item or a group of the owner's items.
#include <unordered_map>

#include "engine/core/FileSystem.h"
#include "engine/junk/LeftoversScanner.h"
#include "platform/PathRules.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;
using Found = LeftoversScanner::Found;

// Items of caches and logs are never gray; items the rules name are gray when they hold user
// data; items guessed from their name always are.
bool isGray(const Found& found) {
    // Named by the rules or vouched for, an item is gray just for user data. A guessed item
    // outside Caches and Logs is gray even when isUserData is false.
    if (found.confirmed) return found.isUserData;
    return found.isUserData || !found.isCache;
}

std::optional<JunkEntry> child(const Found& found, const LeftoversScanner::Sizes& sizes,
                               const TaskContext& context) {
    auto measured = sizes.find(found.url);
    // An item missing from the map or measured below 1 byte yields nothing, so entry() drops an
    // owner whose items all fail this test.
    if (measured == sizes.end() || measured->second < 1) return std::nullopt;
    JunkEntry entry;
    entry.url = found.url;
    entry.title = path::lastComponent(found.url);
    entry.size = measured->second;
    entry.kind = FileSystem::isDirectory(found.url, context) ? JunkEntryKind::folder()
                                                             : JunkEntryKind::file();
    entry.isGray = isGray(found);
    return entry;
}

}  // namespace

std::optional<JunkEntry> LeftoversScanner::entry(const std::string& owner,
                                                 const std::vector<Found>& found,
                                                 const Sizes& sizes, const TaskContext& context) {
    std::vector<JunkEntry> children;
    for (const Found& f : found)
        if (auto c = child(f, sizes, context)) children.push_back(std::move(*c));
    // The group below takes its folder from the front child, so the sort has to come before that.
    sortBySize(children);
    if (children.empty()) return std::nullopt;

    const InstalledApp* older = nullptr;
    for (const Found& f : found)
        if (f.olderVersionOf) {
            // The first item marked as an older version sets kind and note for the whole owner,
            // even if that item itself was not measured. The pointer looks into found, which
            // outlives it.
            older = &*f.olderVersionOf;
            break;
        }
    std::optional<JunkEntryKind> kind;
    std::optional<JunkOwnerNote> note;
    if (older) {
        kind = JunkEntryKind::app(older->bundleID, older->url);
        note = JunkOwnerNote::olderVersion;
    }

    // A single child keeps its own url, size and gray state; title and note come from the owner,
    // and the kind only when an older version was found.
    if (children.size() == 1) {
        JunkEntry single = std::move(children.front());
        single.title = owner;
        if (kind) single.kind = *kind;
        single.ownerNote = note;
        return single;
    }
    JunkEntry group;
    // This url is composed and need not exist on disk: owner Foo whose largest item is
    // /L/Caches/com.x.foo gets /L/Caches/Foo.
    group.url = path::appending(path::parent(children.front().url), owner);
    group.title = owner;
    group.kind = kind.value_or(JunkEntryKind::folder());
    // One child that is not gray makes the whole group not gray. At least two children are left
    // here, so all_of never answers for an empty range.
    group.isGray =
        std::all_of(children.begin(), children.end(), [](const JunkEntry& c) { return c.isGray; });
    group.ownerNote = note;
    return group.withChildren(std::move(children));
}

std::vector<JunkEntry> LeftoversScanner::entries(const std::vector<Found>& found,
                                                 const Sizes& sizes, const TaskContext& context) {
    // An unordered_map has no dependable order, so this list carries the order of the result.
    std::vector<std::string> owners;
    std::unordered_map<std::string, std::vector<Found>> byOwner;
    for (const Found& f : found) {
        auto [at, added] = byOwner.try_emplace(f.owner);
        if (added) owners.push_back(f.owner);
        at->second.push_back(f);
    }
    std::vector<JunkEntry> result;
    for (const std::string& owner : owners)
        if (auto e = entry(owner, byOwner.at(owner), sizes, context))
            result.push_back(std::move(*e));
    return result;
}

}  // namespace lumora::engine
