// Mounts a test makes (a tmpfs, a bind mount, a disk image) in a private mount namespace of a
// forked child, so that they disappear with the child. Needs root; the step's answer comes back as
// with runInChild, "skip: <reason>" when the machine cannot mount.
#pragma once

#include <sched.h>
#include <string.h>
#include <sys/mount.h>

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

}  // namespace lumora::testing
