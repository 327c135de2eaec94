/*
 * Opens folders without letting a symbolic link lead the way, handing back a descriptor or an
 * invalid one with errno set. The absolute-path open asks openat2 first and turns to the walk only
 * when the call is missing; the walk holds one folder open and looks up the next name relative to
 * it.
 */
#include "platform/NoSymlinkOpen.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include "platform/PathRules.h"

namespace lumora::platform {
namespace {

constexpr int directoryFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// A link opened with O_NOFOLLOW | O_DIRECTORY reports ENOTDIR; name it for what it is.
int nofollowError(int parent, const std::string& name, int error) {
    struct stat st;
    // The caller's errno comes in as `error` because fstatat may overwrite it; a plain file keeps
    // ENOTDIR.
    if (error == ENOTDIR && ::fstatat(parent, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISLNK(st.st_mode))
        return ELOOP;
    return error;
}

}  // namespace

FileDescriptor openDirectoryComponentwise(const std::string& path) {
    if (path.empty() || path.front() != '/') {
        errno = EINVAL;
        return {};
    }
    FileDescriptor current(::open("/", directoryFlags));
    if (!current) return {};
    for (const std::string& name : path::components(path)) {
        // O_NOFOLLOW guards only the last component of a path, so each name is opened by itself.
        FileDescriptor next(::openat(current.get(), name.c_str(), directoryFlags | O_NOFOLLOW));
        if (!next) {
            errno = nofollowError(current.get(), name, errno);
            return {};
        }
        current = std::move(next);
    }
    return current;
}

FileDescriptor openDirectoryNoSymlinks(const std::string& path) {
    struct open_how how = {};
    how.flags = directoryFlags;
    how.resolve = RESOLVE_NO_SYMLINKS;
    long fd = ::syscall(SYS_openat2, AT_FDCWD, path.c_str(), &how, sizeof how);
    if (fd >= 0) return FileDescriptor(static_cast<int>(fd));
    if (errno == ENOSYS) return openDirectoryComponentwise(path);
    return {};
}

FileDescriptor openDirectoryBeneath(int top, const std::string& below) {
    struct open_how how = {};
    how.flags = directoryFlags;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_XDEV | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    long fd = ::syscall(SYS_openat2, top, below.c_str(), &how, sizeof how);
    // No fallback to the walk, which does not check for a step into another mount.
    return fd >= 0 ? FileDescriptor(static_cast<int>(fd)) : FileDescriptor();
}

}  // namespace lumora::platform
