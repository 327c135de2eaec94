// The Linux system's own folders, which the Mac's tables do not know.
//
// Beside the Mac's forbidden roots, the top-level folders of a Linux system are off limits to
// every removal route, as is every other entry directly under "/"; a home where the system keeps
// homes other than the user's own is never touched, nor the home trash's own folders. The
// account's own home is its own wherever it lies, "/var/home" included.
// "/usr" (outside "/usr/local"), "/bin", "/sbin" and "/dev" are already forbidden by the Mac's
// table and are not repeated here.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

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

// The folders a system keeps its accounts' homes in ("/var/home" on the systems that mount "/"
// read-only and keep homes there, "/home" a link to it).
extern const std::array<std::string_view, 2> homesFolders;

// The path lies inside the account's home `home` (one trailing "/" aside), compared exactly, as
// the Linux file system names it, wherever the home lies: there it is a home's item, not a
// system folder's, though the home itself and the folders above it stay the system's. A home of
// fewer than two components ("/", "/root", "/var") holds nothing so, for it would make a system
// folder the account's.
bool isInOwnHome(std::string_view path, std::string_view home);

// The path is at or inside "<homes>/<name>" and that folder is not the one holding `home`, where
// <homes> is one of `homesFolders` or the folder holding `home` (but the Mac's "/Users", which
// keeps its own table). Folders of homes compare folded; a home's name exactly, as the Linux
// file system names it: "/home/Bob" is not "/home/bob".
bool isInOtherUsersHome(std::string_view path, std::string_view home);

}  // namespace lumora::helper_protocol::SafetyPolicy
