// A tmpfs mounted inside a test tree, in a private mount namespace of a forked child so that
// the mount disappears with the child. Needs root; the step's answer comes back as with
// runInChild, "skip: <reason>" when the machine cannot mount.
#pragma once

#include <sched.h>
#include <string.h>
#include <sys/mount.h>

#include <cerrno>
#include <functional>
#include <string>

#include "support/ChildProcess.h"

namespace lumora::testing {

inline std::string withMountAt(const std::string& mountPoint,
                               const std::function<std::string()>& step) {
    return runInChild([&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0)
            return "skip: no private mount namespace: " + std::string(strerror(errno));
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return "skip: mounts cannot be made private: " + std::string(strerror(errno));
        if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=1m") != 0)
            return "skip: tmpfs cannot be mounted: " + std::string(strerror(errno));
        std::string answer = step();
        ::umount2(mountPoint.c_str(), MNT_DETACH);
        return answer;
    });
}

}  // namespace lumora::testing
