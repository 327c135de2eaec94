/*
 * Finds the removable children of one Library folder and turns them into sized entries with their
 * owners. scan() first lets candidates() filter the listing by rules and owner, then measures the
 * remaining ones in parallel through items(), which hands folders to be opened to contents(). Both
 * build their entries with finding(), and category() groups the result by owner. The rule set and
 * the resolver are made once in scan() and shared by all the parallel work, which only reads them.
 */
#include "engine/junk/LibraryFolderScanner.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>

#include "engine/apps/DeveloperCaches.h"
#include "engine/core/BlockingWork.h"
#include "engine/core/BundleID.h"
#include "engine/core/FileSystem.h"
#include "engine/junk/GrayHeuristics.h"
#include "engine/junk/OwnItems.h"
#include "platform/PathRules.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;
using Kind = RuleVerdict::Kind;
using Item = OwnerGrouping::Item;

bool isKeptOrSystem(Kind verdict) {
    return verdict == Kind::keep || verdict == Kind::system;
}

// Both kinds mean that the children of the folder are listed in place of the folder itself.
bool opensContents(Kind verdict) {
    return verdict == Kind::contentsOnly || verdict == Kind::expand;
}

// Caches that take long to fill again are shown but left unselected.
bool isGray(const std::string& name) {
    return GrayHeuristics::isExpensiveCache(name) || alwaysGrayLibraryNames().contains(name);
}

// The owning application's identifier, else the name's stem when it looks like one.
std::optional<std::string> ownerBundleID(const std::optional<FolderOwner>& owner,
                                         const std::string& name) {
    if (owner && owner->asApp()) return owner->asApp()->bundleID;
    // Reached for makers, shared and removed owners and for none: only an application's identifier
    // is taken from the owner. A stem that fails the strict test gives no identifier.
    std::string stem = OwnerResolver::stem(name);
    if (OwnerResolver::looksLikeStrictBundleID(stem)) return stem;
    return std::nullopt;
}

// The program itself, installed or an older copy, owns the item.
bool isOwnedByItself(const std::optional<FolderOwner>& owner, const ScanEnvironment& env) {
    // Complements the tests by name: an item can have a name that says nothing while the resolver
    // still gives it to the program. A maker or a shared owner answers false.
    if (!owner) return false;
    if (const InstalledApp* app = owner->asApp()) return isOwnItem(app->bundleID, env);
    const FolderOwner::Removed* removed = owner->asRemoved();
    return removed && removed->bundleID && isOwnItem(*removed->bundleID, env);
}

}  // namespace

std::vector<Item> LibraryFolderScanner::scan(const ScanEnvironment& env, std::stop_token stop,
                                             const TaskContext& context) const {
    // This pointer must stay in scope until the parallel work is done, because rules refers into
    // it.
    const std::shared_ptr<const RuleSet> shared = env.rules(scopes);
    const RuleSet& rules = *shared;
    const OwnerResolver resolver(env);
    const std::vector<Candidate> chosen = candidates(env, rules, resolver, stop, context);
    // Each task writes only its own slot, so no lock is needed and the result keeps the listing
    // order whichever task ends first. A slot whose task did not run stays empty.
    std::vector<std::vector<Item>> judged(chosen.size());
    BlockingWork::runEach(BlockingWork::Lane::walk, stop, chosen.size(),
                          [&](std::size_t i, const CancellationFlag&) {
                              judged[i] = items(chosen[i], env, rules, resolver, stop, context);
                          });
    std::vector<Item> found;
    for (std::vector<Item>& some : judged)
        for (Item& item : some) found.push_back(std::move(item));
    return found;
}

std::vector<LibraryFolderScanner::Candidate> LibraryFolderScanner::candidates(
    const ScanEnvironment& env, const RuleSet& rules, const OwnerResolver& resolver,
    std::stop_token stop, const TaskContext& context) const {
    std::vector<Candidate> chosen;
    for (const std::string& child : FileSystem::children(root, false, context)) {
        if (env.isExcluded(child)) continue;
        // Stopping keeps the candidates chosen so far; scan() then passes the same token to the
        // measuring.
        if (stop.stop_requested()) break;
        RuleVerdict verdict =
            rules.verdict(RuleSet::Subject::of(child, root, env.home), env.database.get());
        if (isKeptOrSystem(verdict.kind)) continue;
        const std::string name = path::lastComponent(child);
        if (isOwnItem(name, env)) continue;
        // Only a junk verdict lets such a name through. A folder that the rules would open is
        // skipped as well.
        if (skipAppleByDefault && BundleID::isApple(name) && verdict.kind != Kind::junk) continue;
        std::optional<FolderOwner> owner = resolver.owner(child, root, context);
        if (isOwnedByItself(owner, env)) continue;
        // Folders to be opened stay here even when their owner is removed, because
        // LeftoversScanner refuses them. The two conditions must change together, or an item is
        // listed twice or not at all.
        if (leavesRemovedToLeftovers && owner && owner->kind() == FolderOwner::Kind::removed &&
            !opensContents(verdict.kind))
            continue;
        chosen.push_back({child, std::move(verdict), std::move(owner)});
    }
    return chosen;
}

std::vector<Item> LibraryFolderScanner::items(const Candidate& candidate,
                                              const ScanEnvironment& env, const RuleSet& rules,
                                              const OwnerResolver& resolver, std::stop_token stop,
                                              const TaskContext& context) const {
    // A plain file with such a verdict has nothing to open and is measured as a whole below.
    if (opensContents(candidate.verdict.kind) && FileSystem::isDirectory(candidate.url, context))
        return contents(candidate, env, rules, resolver, std::move(stop), context);
    std::int64_t size = FileSystem::size(candidate.url, std::move(stop), context);
    // An empty item, or one for which no size was obtained, gives no entry.
    if (size < 1) return {};
    const std::string name = path::lastComponent(candidate.url);
    // The last field stays empty for a whole child; contents() puts the opened folder there.
    return {Item{finding(candidate.url, name, size, isGray(name), candidate.owner, env, context),
                 candidate.owner,
                 {}}};
}

std::vector<Item> LibraryFolderScanner::contents(const Candidate& candidate,
                                                 const ScanEnvironment& env, const RuleSet& rules,
                                                 const OwnerResolver& resolver,
                                                 std::stop_token stop,
                                                 const TaskContext& context) const {
    std::vector<std::string> listed;
    for (const std::string& item : FileSystem::children(candidate.url, false, context)) {
        if (env.isExcluded(item) || isOwnItem(path::lastComponent(item), env)) continue;
        // The subject is built against root, as in candidates(), not against the opened folder.
        // Here only keep and system count: a nested folder that the rules would open is listed
        // whole, so opening goes one level deep.
        Kind verdict = rules.verdict(RuleSet::Subject::of(item, root, env.home), nullptr).kind;
        if (!isKeptOrSystem(verdict)) listed.push_back(item);
    }
    // Measures all listed items in one call; those without a size in the answer are passed over in
    // the loop.
    std::unordered_map<std::string, std::int64_t> sizes =
        FileSystem::sizes(listed, std::move(stop), context);

    const std::string name = path::lastComponent(candidate.url);
    std::vector<Item> found;
    for (const std::string& item : listed) {
        auto size = sizes.find(item);
        if (size == sizes.end() || size->second < 1) continue;
        std::optional<FolderOwner> owner = resolver.owner(item, candidate.url, context);
        // An item that the resolver cannot place inherits the owner of the opened folder and is
        // then grouped with it.
        if (!owner) owner = candidate.owner;
        // The folder's own owner already passed this test in candidates(), so only an owner found
        // for the item itself can fail it.
        if (isOwnedByItself(owner, env)) continue;
        // Item tmp in folder Foo is titled Foo/tmp. Gray follows the folder's name, not the
        // item's. The entry has to be built before owner is moved away on the next line.
        JunkEntry entry = finding(item, name + "/" + path::lastComponent(item), size->second,
                                  isGray(name), owner, env, context);
        found.push_back(Item{std::move(entry), std::move(owner), candidate.url});
    }
    return found;
}

JunkEntry LibraryFolderScanner::finding(const std::string& url, std::string title,
                                        std::int64_t size, bool isGray,
                                        const std::optional<FolderOwner>& owner,
                                        const ScanEnvironment& env,
                                        const TaskContext& context) const {
    JunkEntry entry;
    entry.url = url;
    entry.title = std::move(title);
    entry.size = size;
    entry.kind =
        FileSystem::isDirectory(url, context) ? JunkEntryKind::folder() : JunkEntryKind::file();
    entry.isGray = isGray;
    // The quit name and the identifier are worked out from the item's own url, so for an opened
    // folder they follow the inner item's name when the owner is no application.
    entry.requiresQuit = quitName(owner, url, env);
    entry.needsPrivileges = privileged;
    entry.ownerBundleID = ownerBundleID(owner, path::lastComponent(url));
    return entry;
}

std::optional<std::string> LibraryFolderScanner::quitName(const std::optional<FolderOwner>& owner,
                                                          const std::string& url,
                                                          const ScanEnvironment& env) {
    // A running application is given by its display name. Failing that, a running identifier equal
    // to the item's stem is returned as it stands, so the caller may get com.foo.app instead of a
    // name.
    if (owner && owner->asApp() && env.runningBundleIDs.contains(owner->asApp()->bundleID))
        return owner->asApp()->name;
    std::string stem = OwnerResolver::stem(path::lastComponent(url));
    if (env.runningBundleIDs.contains(stem)) return stem;
    return std::nullopt;
}

// Needs nothing from a scanner object, so any list of items can be grouped into a category this
// way.
JunkCategory LibraryFolderScanner::category(JunkCategoryID id, const std::vector<Item>& items) {
    return JunkCategory(id, OwnerGrouping::group(items));
}

}  // namespace lumora::engine
