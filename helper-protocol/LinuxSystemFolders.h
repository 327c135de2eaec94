// The Linux system's own folders, which the Mac's tables do not know.
//
// Beside the Mac's forbidden roots, the top-level folders of a Linux system are off limits to
// every removal route, as is every other entry directly under "/"; a home under "/home" other
// than the user's own is never touched, nor the home trash's own folders.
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

// The path is at or inside "/home/<name>" and that folder is not the one holding `home`.
// Names compare exactly, as the Linux file system does: "/home/Bob" is not "/home/bob".
bool isInOtherUsersHome(std::string_view path, std::string_view home);

}  // namespace lumora::helper_protocol::SafetyPolicy
