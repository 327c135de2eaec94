// A Mac-like root for the helper's service: a temporary tree that a forked child makes its
// root directory, so that "/Library/…" and "/Users/…" are the tree's. With `withTools`, the
// system's /usr is bound read-only into it (and /bin, /lib, /lib64 linked to it), so fake tools
// written as shell scripts run there, and /dev/null is bound too. Needs root; the step answers as
// with runInChild.
#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include "support/ChildProcess.h"
#include "support/TempTree.h"

namespace lumora::testing {

inline std::string inHelperRoot(const TempTree& tree, bool withTools,
                                const std::function<std::string()>& step) {
    return runInChild(
        [&]() -> std::string {
            if (withTools) {
                if (::unshare(CLONE_NEWNS) != 0 ||
                    ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                    return "skip: no private mount namespace: " + std::string(strerror(errno));
                std::string usr = tree.folder("usr");
                if (::mount("/usr", usr.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0 ||
                    ::mount(nullptr, usr.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY,
                            nullptr) != 0)
                    return "skip: /usr cannot be bound: " + std::string(strerror(errno));
                std::string null = tree.file("dev/null", "");
                if (::mount("/dev/null", null.c_str(), nullptr, MS_BIND, nullptr) != 0)
                    return "skip: /dev/null cannot be bound: " + std::string(strerror(errno));
                for (const char* link : {"bin", "lib", "lib64"})
                    if (!tree.exists(link)) tree.link(link, std::string("usr/") + link);
            }
            if (::chroot(tree.root().c_str()) != 0 || ::chdir("/") != 0)
                return "skip: cannot change the root: " + std::string(strerror(errno));
            return step();
        },
        60);
}

}  // namespace lumora::testing
