// The applications that run now, as the system's process table shows them.
//
// A process whose executable lies inside "<name>.app/Contents/MacOS/" is a running instance of
// that bundle; its identifier and name come from the bundle's Info.plist ("CFBundleIdentifier",
// "CFBundleName", else the bundle's file name without ".app"). Only the given user's processes
// are listed and signalled. Quitting sends SIGTERM, forcing SIGKILL; the signal goes through a
// pidfd to the process that was checked, so a reused process number is never hit.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace lumora::platform {

struct RunningApplication {
    pid_t pid = 0;
    std::string bundlePath;
    std::optional<std::string> bundleID;
    std::string name;
    bool operator==(const RunningApplication&) const = default;
};

namespace RunningApplications {

// The bundle a program path lies in ("…/X.app" of "…/X.app/Contents/MacOS/x"), if any.
std::optional<std::string> bundleOfExecutable(const std::string& executable);

// Below `proc` (the process table's folder; "/proc" outside tests).
std::vector<RunningApplication> list(uid_t user, const std::string& proc = "/proc");

// False when the process is gone, runs another bundle now, or belongs to someone else.
bool quit(const RunningApplication& app, uid_t user);
bool forceQuit(const RunningApplication& app, uid_t user);

}  // namespace RunningApplications

}  // namespace lumora::platform
