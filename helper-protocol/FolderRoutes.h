// Which items of one folder the storage removal policy judges alike, so that a large folder is
// judged once and its items by name.
//
// The policy's `route` of an item reads the item's folder, its resolved twin, the home, the
// protected paths and the mount table; the item's own name matters only where it is one the
// policy names (a standard folder of the home, a library folder, a Trash's folders, a name of the
// program's own data), where a path the policy knows (a protected path, an allowed or forbidden
// root, the home however reached, another account's home, a mount point) lies at or below it, or
// where the folder is one whose items are judged by their names themselves (fewer than two
// components, "/private"). Every other name of the folder is ordinary: its route is the route of
// any other ordinary name there. A folder on a file system mounted more than once (or an overlay),
// whose items the policy may also judge where they live, has no ordinary names. Names compare
// folded, as the policy compares.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "helper-protocol/UserVolumes.h"
#include "platform/AccountHomes.h"

namespace lumora::helper_protocol::StorageRemovalPolicy {

class FolderRoutes {
  public:
    // `folder` and `resolvedFolder` as `route` reads an item's folder and its resolved twin's.
    FolderRoutes(std::string_view folder, std::string_view resolvedFolder,
                 const platform::AccountHomes& homes,
                 const std::vector<std::string>& protectedPaths, const UserVolumes::Table& mounts);
    // The same for the home `home`, judged among the system's accounts.
    FolderRoutes(std::string_view folder, std::string_view resolvedFolder, std::string_view home,
                 const std::vector<std::string>& protectedPaths, const UserVolumes::Table& mounts);

    // Whether the item `name` of the folder takes the route every ordinary name there takes.
    bool ordinary(std::string_view name) const;

  private:
    // Whether the folder's items may be ordinary at all, and the names they may not have.
    bool adds(std::string_view folder, const platform::AccountHomes& homes,
              const std::vector<std::string>& protectedPaths, const UserVolumes::Table& mounts);

    bool alike_ = true;
    std::unordered_set<std::string> named_;  // folded
};

}  // namespace lumora::helper_protocol::StorageRemovalPolicy
