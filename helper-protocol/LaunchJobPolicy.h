// The launch-job rules of the path-safety policy: which jobs may be switched, enabled or
// booted out, by the helper for the system folders and by the application for the user's own
// agents.
//
// Pure decisions over `LaunchJobFacts`; missing facts answer false. The rules keep out jobs
// of the operating system and of this program, property lists that anyone but root could have
// written or that are reached through a symbolic link, and programs that another user could
// replace.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "helper-protocol/LaunchJobFacts.h"
#include "helper-protocol/PrivilegedLaunchFolder.h"
#include "helper-protocol/ProgramIntegrity.h"

namespace lumora::helper_protocol::SafetyPolicy {

// 1 to 255 bytes of ASCII letters, digits, ".", "_", "-" and "@", beginning with a letter or
// digit; not Apple's ("com.apple" and below) and not this program's (its bundle identifier and
// below, the helper's label included), in any letter case.
bool launchLabelAllowed(std::string_view label);

// Neither path, where present, is "/System" or inside it, in any letter case, or holds a NUL.
bool launchProgramAllowed(const std::optional<std::string>& program,
                          const std::optional<std::string>& resolved);

// The folder a property list lies directly in, when it is one of the two privileged folders
// and the path is normalized and names a visible ".plist".
std::optional<PrivilegedLaunchFolder> privilegedLaunchFolder(std::string_view plistPath);

// Switching a system job: a root-owned regular file that no one else may write, reached
// without a link, whose label is allowed and is the one asked for, whose program is allowed.
bool privilegedLaunchJobToggleAllowed(std::string_view label, const LaunchJobFacts& facts);

// Turning a system job on also demands a program that only root (daemons) or root and the
// client (agents) could replace.
bool privilegedLaunchJobEnableAllowed(std::string_view label, const LaunchJobFacts& facts,
                                      std::uint32_t clientUID);

// Booting a system job out and removing its property list: the file, the owner and the label,
// without the writability and program tests.
bool privilegedLaunchJobUnloadAllowed(std::string_view label, const LaunchJobFacts& facts);

// The user's own agents in <home>/Library/LaunchAgents, switched with the user's own rights.
bool userLaunchJobToggleAllowed(std::string_view label, const LaunchJobFacts& facts,
                                std::string_view home);

// Booting a user's own job out before its property list is removed: the label passes the label
// rule and is the one the list declares. Otherwise the list is removed without an unload, so a
// list that names another job (Apple's, this program's) unloads nothing yet can still go.
bool userLaunchJobUnloadAllowed(std::string_view label, const LaunchJobFacts& facts);

// The program is a regular file owned by one of owners in a folder owned by one of owners, and
// neither it, its folder nor any folder above is writable by others.
bool launchProgramTrusted(const std::optional<ProgramIntegrity>& integrity,
                          const std::set<std::uint32_t>& owners);

}  // namespace lumora::helper_protocol::SafetyPolicy
