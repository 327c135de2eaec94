// The Linux system's own folders, which the Mac's tables do not know.
//
// Beside the Mac's forbidden roots, the top-level folders of a Linux system are off limits to
// every removal route, and a home under "/home" other than the user's own is never touched.
// "/usr" (outside "/usr/local"), "/bin", "/sbin" and "/dev" are already forbidden by the Mac's
// table and are not repeated here.
#pragma once

#include <array>
#include <string_view>

namespace lumora::xpc::SafetyPolicy {

extern const std::array<std::string_view, 10> linuxForbiddenRoots;

// The path is at or inside one of `linuxForbiddenRoots`, or inside a top-level library folder
// ("/lib", "/lib32", "/lib64", "/libx32", …: a first component beginning with "lib", other than
// the Mac's "Library"). Compared folded, so letter case opens no way around it.
bool isLinuxSystemFolder(std::string_view path);

// The path is at or inside "/home/<name>" and that folder is not the one holding `home`.
// Names compare exactly, as the Linux file system does: "/home/Bob" is not "/home/bob".
bool isInOtherUsersHome(std::string_view path, std::string_view home);

}  // namespace lumora::xpc::SafetyPolicy
