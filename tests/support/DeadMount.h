// A FUSE file system whose server has gone: mounted at `point` and its connection closed at once,
// so that every question asked of it fails with ENOTCONN, as a network file system's does once
// its server went away. `mountDeadFileSystem` is meant for a child's private mount namespace
// (PrivateMount.h), where the mount goes with the child; a `DeadMount` is unmounted when it goes.
// Needs root and /dev/fuse; `mountDeadFileSystem` answers 0, or -1 with errno.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

namespace lumora::testing {

inline int mountDeadFileSystem(const std::string& point) {
    int fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
    if (fuse < 0) return -1;
    const std::string options =
        "fd=" + std::to_string(fuse) + ",rootmode=40000,user_id=0,group_id=0";
    int mounted =
        ::mount("lumora-test", point.c_str(), "fuse", MS_NOSUID | MS_NODEV, options.c_str());
    int error = errno;
    ::close(fuse);  // the server goes
    errno = error;
    return mounted;
}

class DeadMount {
  public:
    explicit DeadMount(std::string point) : point_(std::move(point)) {
        if (mountDeadFileSystem(point_) != 0)
            error_ = "FUSE cannot be mounted: " + std::string(::strerror(errno));
    }
    ~DeadMount() {
        if (error_.empty()) ::umount2(point_.c_str(), MNT_DETACH);
    }
    DeadMount(const DeadMount&) = delete;
    DeadMount& operator=(const DeadMount&) = delete;

    // Why it is not mounted; empty when it is.
    const std::string& error() const { return error_; }

  private:
    std::string point_;
    std::string error_;
};

}  // namespace lumora::testing
