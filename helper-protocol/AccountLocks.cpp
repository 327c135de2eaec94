/*
 * Finds or makes an account's own lock folder and, in it, the lock file for one Trash folder.
 * `open` walks the fixed path a component at a time through `openMade`; `lockFileOf` then takes
 * the resulting descriptor. Only the making runs under `ActingAs`.
 */
#include "helper-protocol/AccountLocks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "helper-protocol/ActingAs.h"
#include "platform/PathRules.h"

namespace lumora::helper_protocol::AccountLocks {
namespace {

using platform::FileDescriptor;

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// The folder `name` of `parent`, made as the account where missing, opened without following a
// link.
FileDescriptor openMade(int parent, const std::string& name, uid_t uid, gid_t gid,
                        const std::vector<gid_t>& groups) {
    FileDescriptor fd(::openat(parent, name.c_str(), folderFlags));
    if (fd || errno != ENOENT) return fd;
    {
        // This scope ends before the reopening below, so the thread has its own identity back by
        // then.
        ActingAs as(uid, gid, groups);
        // EEXIST means someone else made the folder first, which serves as well.
        if (!as.acting() || (::mkdirat(parent, name.c_str(), 0700) != 0 && errno != EEXIST))
            return {};
    }
    return FileDescriptor(::openat(parent, name.c_str(), folderFlags));
}

}  // namespace

FileDescriptor open(int home, uid_t uid, gid_t gid, const std::vector<gid_t>& groups) {
    FileDescriptor at;
    for (const std::string& name : platform::path::components(std::string(folderPath))) {
        // `at` keeps the parent open until the child has been opened.
        at = openMade(at ? at.get() : home, name, uid, gid, groups);
        if (!at) return {};
    }
    struct stat st;
    // Only the last folder is judged, through its descriptor: mode 0700 passes, 0750 does not.
    if (::fstat(at.get(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != uid ||
        (st.st_mode & 077) != 0)
        return {};
    return at;
}

std::optional<platform::LockFile::At> lockFileOf(int locks, int trashFolder, uid_t uid, gid_t gid,
                                                 const std::vector<gid_t>& groups) {
    struct stat trash;
    if (::fstat(trashFolder, &trash) != 0) return std::nullopt;
    // Device 2049 and inode 131 give the name "2049-131".
    platform::LockFile::At at{locks,
                              std::to_string(static_cast<unsigned long long>(trash.st_dev)) + "-" +
                                  std::to_string(static_cast<unsigned long long>(trash.st_ino))};
    struct stat st;
    if (::fstatat(locks, at.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
        ActingAs as(uid, gid, groups);
        // The result is dropped, so a returned place does not prove that the file exists.
        if (as.acting()) (void)platform::LockFile::make(at);
    }
    return at;
}

}  // namespace lumora::helper_protocol::AccountLocks
