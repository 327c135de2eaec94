// The user's caches: the children of <home>/Library/Caches, judged as LibraryCategoryScanner
// describes (scopes userLibrary and systemLibrary, the maker's identifiers skipped unless the
// rules call them junk, removed applications' caches left to the leftovers scanner), together
// with the developer tools' caches in the home folder (developerCaches(): "~/.gradle/caches",
// "~/.npm/_cacache", ...), each owned by its tool. The two sources are searched at once.
#pragma once

#include <stop_token>
#include <vector>

#include "engine/junk/LibraryCategoryScanners.h"

namespace lumora::engine {

class UserCachesScanner final : public LibraryCategoryScanner {
  public:
    UserCachesScanner() : LibraryCategoryScanner(JunkCategoryID::userCaches) {}

    JunkCategory scan(const ScanEnvironment& env, std::stop_token stop,
                      const TaskContext& context) const override;
    LibraryFolderScanner folderScanner(const ScanEnvironment& env) const override;

    // Blocking. The developer caches that exist, are neither skipped nor excluded and that the
    // user may remove, measured together; those of 0 bytes are dropped. Each is titled with its
    // "~/" path, owned by its tool, gray when it is one of grayDeveloperCaches().
    static std::vector<OwnerGrouping::Item> developerCacheItems(const ScanEnvironment& env,
                                                                std::stop_token stop,
                                                                const TaskContext& context);
};

}  // namespace lumora::engine
