/*
 * Sets up three Library folder scans and runs them through one shared scan(). Each subclass only
 * returns a configured LibraryFolderScanner; the base class runs it and groups the result under
 * its own category.
 */
#include "engine/junk/LibraryCategoryScanners.h"

#include "platform/PathRules.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;

}  // namespace

JunkCategory LibraryCategoryScanner::scan(const ScanEnvironment& env, std::stop_token stop,
                                          const TaskContext& context) const {
    return LibraryFolderScanner::category(category(),
                                          folderScanner(env).scan(env, std::move(stop), context));
}

LibraryFolderScanner SystemCachesScanner::folderScanner(const ScanEnvironment& env) const {
    // Removed owners have to be listed here, since LeftoversScanner searches only the home's
    // Library and would not report them.
    return {.root = path::appending(env.systemLibrary(), "Caches"),
            .scopes = {RuleScope::userLibrary, RuleScope::systemLibrary},
            .skipAppleByDefault = true,
            .privileged = true,
            .leavesRemovedToLeftovers = false};
}

LibraryFolderScanner UserLogsScanner::folderScanner(const ScanEnvironment& env) const {
    // The leftovers search covers this same folder, so leaving removed owners to it keeps an item
    // from appearing in both categories.
    return {.root = path::appending(env.userLibrary(), "Logs"),
            .scopes = {RuleScope::userLibrary},
            .skipAppleByDefault = false,
            .privileged = false,
            .leavesRemovedToLeftovers = true};
}

LibraryFolderScanner SystemLogsScanner::folderScanner(const ScanEnvironment& env) const {
    return {.root = path::appending(env.systemLibrary(), "Logs"),
            .scopes = {RuleScope::systemLibrary},
            .skipAppleByDefault = false,
            .privileged = true,
            .leavesRemovedToLeftovers = false};
}

}  // namespace lumora::engine
