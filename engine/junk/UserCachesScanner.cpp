/*
 * Joins two sources of findings into one category: the children of the Caches folder, judged by a
 * LibraryFolderScanner, and a table of tool caches in the home. scan() runs the table's part on a
 * second thread while it starts the folder scan itself, then groups both lists together.
 * developerCacheItems() first settles which places qualify, then measures them in one call, then
 * builds the items.
 */
#include "engine/junk/UserCachesScanner.h"

#include <future>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/apps/DeveloperCaches.h"
#include "engine/core/FileSystem.h"
#include "engine/core/TildePath.h"
#include "helper-protocol/RemovalChecks.h"
#include "platform/PathRules.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;
using Item = OwnerGrouping::Item;

// The pointers reach into the developerCaches() table, so its strings must outlive the loop that
// fills these records.
struct FoundCache {
    std::string url;
    const std::string* written;  // the table's "~/" path
    const std::string* tool;
};

bool isCandidate(const std::string& url, const ScanEnvironment& env, const TaskContext& context) {
    return !env.isSkipped(url) && FileSystem::exists(url, context) && !env.isExcluded(url) &&
           // A cache lies in the home's Library: the home as written judges it, nothing looked up.
           helper_protocol::SafetyPolicy::userRemovalAllowed(
               url, platform::AccountHomes::written(path::plain(env.home)));
}

}  // namespace

LibraryFolderScanner UserCachesScanner::folderScanner(const ScanEnvironment& env) const {
    return {.root = path::appending(env.userLibrary(), "Caches"),
            .scopes = {RuleScope::userLibrary, RuleScope::systemLibrary},
            .skipAppleByDefault = true,
            .privileged = false,
            .leavesRemovedToLeftovers = true};
}

JunkCategory UserCachesScanner::scan(const ScanEnvironment& env, std::stop_token stop,
                                     const TaskContext& context) const {
    // The task holds `env` and `context` by reference. That works because get() waits for it, and
    // should the folder scan throw, the destructor of a future from std::async waits too.
    std::future<std::vector<Item>> developer =
        std::async(std::launch::async,
                   [&env, stop, &context] { return developerCacheItems(env, stop, context); });
    // The folder scan must not be called from the walk lane, and this method inherits that rule.
    std::vector<Item> items = folderScanner(env).scan(env, stop, context);
    for (Item& item : developer.get()) items.push_back(std::move(item));
    return LibraryFolderScanner::category(category(), items);
}

std::vector<Item> UserCachesScanner::developerCacheItems(const ScanEnvironment& env,
                                                         std::stop_token stop,
                                                         const TaskContext& context) {
    std::vector<FoundCache> found;
    for (const auto& [written, tool] : developerCaches()) {
        std::string url = TildePath::resolved(written, env.home, env.systemRoot);
        // The table's strings are not copied: `written` and `tool` are references to its elements,
        // so their addresses stay meaningful after this pass.
        if (isCandidate(url, env, context)) found.push_back({std::move(url), &written, &tool});
    }
    std::vector<std::string> urls;
    for (const FoundCache& cache : found) urls.push_back(cache.url);
    std::unordered_map<std::string, std::int64_t> sizes =
        FileSystem::sizes(urls, std::move(stop), context);

    std::vector<Item> items;
    for (const FoundCache& cache : found) {
        auto size = sizes.find(cache.url);
        // A cache missing from the map has no measured size and is dropped like an empty one.
        if (size == sizes.end() || size->second < 1) continue;
        JunkEntry entry;
        entry.url = cache.url;
        entry.title = *cache.written;
        entry.size = size->second;
        entry.kind = FileSystem::isDirectory(cache.url, context) ? JunkEntryKind::folder()
                                                                 : JunkEntryKind::file();
        entry.isGray = grayDeveloperCaches().contains(*cache.written);
        items.push_back(Item{std::move(entry), FolderOwner::developerTool(*cache.tool), {}});
    }
    return items;
}

}  // namespace lumora::engine
