// Mounts a test makes (a tmpfs, a bind mount, a disk image) in a private mount namespace of a
// forked child, so that they disappear with the child. Needs root; the step's answer comes back as
// with runInChild, "skip: <reason>" when the machine cannot mount.
#pragma once

#include <sched.h>
#include <string.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <cerrno>
#include <functional>
#include <string>

#include "support/ChildProcess.h"

namespace lumora::testing {

// Runs `step` in a forked child with a private mount namespace, once `prepare` (the mounts made
// there) answered ""; any other answer is why the machine cannot, and the step is skipped with it.
// `mountPoint` is unmounted after the step.
inline std::string withPrivateMounts(const std::function<std::string()>& prepare,
                                     const std::string& mountPoint,
                                     const std::function<std::string()>& step) {
    return runInChild([&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0)
            return "skip: no private mount namespace: " + std::string(strerror(errno));
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return "skip: mounts cannot be made private: " + std::string(strerror(errno));
        if (std::string why = prepare(); !why.empty()) return "skip: " + why;
        std::string answer = step();
        ::umount2(mountPoint.c_str(), MNT_DETACH);
        return answer;
    });
}

// The same after `mount` succeeded.
inline std::string withPrivateMount(const std::function<int()>& mount, const std::string& what,
                                    const std::string& mountPoint,
                                    const std::function<std::string()>& step) {
    return withPrivateMounts(
        [&]() -> std::string {
            return mount() == 0 ? "" : what + ": " + std::string(strerror(errno));
        },
        mountPoint, step);
}

inline std::string withMountAt(const std::string& mountPoint,
                               const std::function<std::string()>& step) {
    return withPrivateMount(
        [&] { return ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=1m"); },
        "tmpfs cannot be mounted", mountPoint, step);
}

// The folder `source` bound at `mountPoint`: the same file system, seen a second time under
// another mount id.
inline std::string withBindMountAt(const std::string& source, const std::string& mountPoint,
                                   const std::function<std::string()>& step) {
    return withPrivateMount(
        [&] { return ::mount(source.c_str(), mountPoint.c_str(), nullptr, MS_BIND, nullptr); },
        "no bind mount", mountPoint, step);
}

// `mountPoint` a bind mount of `homes`, a folder of a disk, as "/home" bound from "/var/home" or
// "/srv/homes": with `disk`, a disk of its own mounted there first (a tmpfs, its top root's 0755)
// and `homes` made on it; without, `homes` where it stands, on the disk it is on.
inline std::string withHomesBoundAt(const std::string& disk, const std::string& homes,
                                    const std::string& mountPoint,
                                    const std::function<std::string()>& step) {
    return withPrivateMounts(
        [&]() -> std::string {
            if (!disk.empty() &&
                (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m,mode=0755") != 0 ||
                 ::mkdir(homes.c_str(), 0755) != 0))
                return "no tmpfs for the disk: " + std::string(strerror(errno));
            if (::mount(homes.c_str(), mountPoint.c_str(), nullptr, MS_BIND, nullptr) != 0)
                return "no bind mount: " + std::string(strerror(errno));
            return "";
        },
        mountPoint, step);
}

}  // namespace lumora::testing
