#include "platform/Deletability.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/FolderEmptying.h"
#include "platform/PathRules.h"

namespace lumora::platform {
namespace {

// The immutable or append-only flag; none set when the flags cannot be read.
bool locked(const std::string& item, bool folder) {
    const int flags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (folder ? O_DIRECTORY : 0);
    const int fd = ::open(item.c_str(), flags);
    if (fd < 0) return false;
    int attributes = 0;
    const bool read = ::ioctl(fd, FS_IOC_GETFLAGS, &attributes) == 0;
    ::close(fd);
    return read && (attributes & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
}

class SystemDeletability : public Deletability {
  public:
    bool notDeletableByUser(const std::string& target, RemovalWay way) const override {
        struct stat item {};
        if (target.empty() || ::lstat(target.c_str(), &item) != 0) return false;
        const std::string folder = path::parent(target);
        struct stat parent {};
        if (::stat(folder.c_str(), &parent) != 0) return false;
        struct statvfs volume {};
        DeletionFacts facts;
        facts.user = ::geteuid();
        facts.itemOwner = item.st_uid;
        facts.folderOwner = parent.st_uid;
        facts.folderWritable = ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
        facts.folderSticky = (parent.st_mode & S_ISVTX) != 0;
        facts.itemLocked = !S_ISLNK(item.st_mode) && locked(target, S_ISDIR(item.st_mode));
        facts.folderLocked = locked(folder, true);
        facts.readOnlyMount =
            ::statvfs(folder.c_str(), &volume) == 0 && (volume.f_flag & ST_RDONLY) != 0;
        if (!userMayDelete(facts)) return true;
        if (!S_ISDIR(item.st_mode)) return false;
        // Into the Trash a folder is renamed whole: only its own ".." is rewritten.
        if (way == RemovalWay::toTrash)
            return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT;
        // For good it goes with everything in it: one the user cannot empty needs root.
        return !FolderEmptying::userMayEmpty(target);
    }
};

}  // namespace

bool userMayDelete(const DeletionFacts& facts) {
    if (facts.readOnlyMount || facts.itemLocked || facts.folderLocked) return false;
    if (!facts.folderWritable) return false;
    if (facts.folderSticky && facts.user != 0 && facts.user != facts.itemOwner &&
        facts.user != facts.folderOwner)
        return false;
    return true;
}

const Deletability& Deletability::system() {
    // Never destroyed: a judgement left running at exit may still ask.
    static const auto* const instance = new SystemDeletability();
    return *instance;
}

}  // namespace lumora::platform
