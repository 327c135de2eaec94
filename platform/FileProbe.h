// Read-only look-ups of the file system that the policies depend on.
//
// The policies call realpath and lstat and read the mount table and the account database through
// this interface so that tests can stand a fake in for the machine (a "/Volumes/<name>" that
// resolves, a root-owned file, a group-writable mode, a stick mounted under "/media", another
// account's home).
// `system()` is the real file system; it answers none for a path holding a NUL, which the
// system would read only up to the NUL, naming another item.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/MountTable.h"

namespace lumora::platform {

struct FileStatus {
    mode_t mode = 0;  // type and permission bits, as st_mode
    uid_t owner = 0;
    gid_t group = 0;
    nlink_t links = 0;
    dev_t device = 0;
    ino_t inode = 0;
    std::int64_t size = 0;       // logical length
    std::int64_t allocated = 0;  // st_blocks x 512
    double modified = 0;         // seconds since 1970
    double accessed = 0;

    bool isRegular() const;
    bool isDirectory() const;
    bool isSymlink() const;
};

class FileProbe {
  public:
    virtual ~FileProbe() = default;
    // The canonical absolute path with every symbolic link resolved, or none.
    virtual std::optional<std::string> realPath(const std::string& path) const = 0;
    // The item itself, a final symbolic link not followed, or none.
    virtual std::optional<FileStatus> lstat(const std::string& path) const = 0;
    // The item a final symbolic link leads to, or none.
    virtual std::optional<FileStatus> stat(const std::string& path) const = 0;
    // The mounts of this process's mount namespace, in table order.
    virtual std::vector<MountRecord> mounts() const = 0;
    // The home of every account of the account database, as it writes them, read through once;
    // empty when it cannot be read. By default the system's.
    virtual std::vector<std::string> accountHomes() const;

    static const FileProbe& system();
};

// The status record of a stat buffer.
FileStatus fileStatus(const struct stat& st);

}  // namespace lumora::platform
