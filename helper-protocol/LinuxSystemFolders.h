// The Linux system's own folders, which the Mac's tables do not know.
//
// Beside the Mac's forbidden roots, the top-level folders of a Linux system are off limits to
// every removal route, as is every other entry directly under "/"; another account's home is
// never touched, nor the home trash's own folders. The account's own home is its own wherever it
// lies and however it is reached, "/var/home" included (`platform::AccountHomes`).
// "/usr" (outside "/usr/local"), "/bin", "/sbin" and "/dev" are already forbidden by the Mac's
// table and are not repeated here.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AccountHomes.h"

namespace lumora::helper_protocol::SafetyPolicy {

extern const std::array<std::string_view, 10> linuxForbiddenRoots;

// The path is at or inside one of `linuxForbiddenRoots`, or inside a top-level library folder
// ("/lib", "/lib32", "/lib64", "/libx32", …: a first component beginning with "lib", other than
// the Mac's "Library"). Compared folded, so letter case opens no way around it.
bool isLinuxSystemFolder(std::string_view path);

// A single component below "/" ("/opt", "/media", "/swapfile", "/vmlinuz"): on Linux any of
// them may be a mount point or a file the system boots or swaps with, so none is ever removed.
// What lies below one that is no system folder ("/opt/homebrew/x") keeps its own answer.
bool isTopLevelEntry(std::string_view path);

// The folded components below a home folder name the home trash (".local/share/Trash") or its
// "files" or "info" folder. What they hold stays removable.
bool isHomeTrashFolder(const std::vector<std::string>& foldedBelowHome);

// The path lies inside the account's home, reached any way `homes` knows (its links resolved,
// a bind mount's place), compared exactly, as the Linux file system names it, wherever the home
// lies: there it is a home's item, not a system folder's, though the home itself and the folders
// above it stay the system's. A home of fewer than two components ("/", "/root", "/var") holds
// nothing so, for it would make a system folder the account's.
bool isInOwnHome(std::string_view path, const platform::AccountHomes& homes);

// The path is at or inside another account's home, as the account database lists it, reached
// any way `homes` knows. No path is another's home by its shape: a folder under "/home" or beside
// the account's home that no account has is none. The Mac's "/Users" keeps its own table.
bool isInOtherUsersHome(std::string_view path, const platform::AccountHomes& homes);

}  // namespace lumora::helper_protocol::SafetyPolicy
