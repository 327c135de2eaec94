// The junk categories found among the children of a Library folder: each fixes the folder, the
// rule scopes and the three switches of its LibraryFolderScanner, and groups what it finds by
// owner, largest first.
//
//   category       folder                  scopes                      Apple  helper  removed
//   systemCaches   <root>/Library/Caches   userLibrary, systemLibrary  skip   yes     listed
//   userLogs       <home>/Library/Logs     userLibrary                 judge  no      leftovers
//   systemLogs     <root>/Library/Logs     systemLibrary               judge  yes     listed
//
// (userCaches, <home>/Library/Caches, is UserCachesScanner.) "Apple": children named with the
// operating system's maker's identifiers are skipped unless the rules call them junk; "helper":
// removal needs the privileged helper; "removed": children of removed applications are listed,
// or left to the leftovers scanner.
#pragma once

#include "engine/junk/JunkScanner.h"
#include "engine/junk/LibraryFolderScanner.h"

namespace lumora::engine {

class LibraryCategoryScanner : public JunkScanner {
  public:
    JunkCategoryID category() const override { return category_; }
    // Blocking; must not be called from the walk lane.
    JunkCategory scan(const ScanEnvironment& env, std::stop_token stop,
                      const TaskContext& context) const override;
    // The folder scanner of this category for the environment's home and root.
    virtual LibraryFolderScanner folderScanner(const ScanEnvironment& env) const = 0;

  protected:
    explicit LibraryCategoryScanner(JunkCategoryID category) : category_(category) {}

  private:
    JunkCategoryID category_;
};

class SystemCachesScanner final : public LibraryCategoryScanner {
  public:
    SystemCachesScanner() : LibraryCategoryScanner(JunkCategoryID::systemCaches) {}
    LibraryFolderScanner folderScanner(const ScanEnvironment& env) const override;
};

class UserLogsScanner final : public LibraryCategoryScanner {
  public:
    UserLogsScanner() : LibraryCategoryScanner(JunkCategoryID::userLogs) {}
    LibraryFolderScanner folderScanner(const ScanEnvironment& env) const override;
};

class SystemLogsScanner final : public LibraryCategoryScanner {
  public:
    SystemLogsScanner() : LibraryCategoryScanner(JunkCategoryID::systemLogs) {}
    LibraryFolderScanner folderScanner(const ScanEnvironment& env) const override;
};

}  // namespace lumora::engine
