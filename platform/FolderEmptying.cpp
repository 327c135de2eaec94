/*
 * Finds out whether a folder tree could be emptied by looking only, without removing anything.
 * `userMayEmpty` takes folders off a stack, and `readFolder` examines one and pushes its
 * subfolders. The entry count is shared by the whole walk, so the budget bounds the tree and not a
 * single folder. The first folder that fails ends the walk.
 */
#include "platform/FolderEmptying.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/PathRules.h"

namespace lumora::platform::FolderEmptying {
namespace {

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};
using Dir = std::unique_ptr<DIR, DirCloser>;

bool isDot(const char* name) {
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

// Reads one folder, adding its subfolders on the same file system to `pending`. False when the
// user could not empty it; `seen` past `budget` ends the walk early (`exhausted`).
bool readFolder(const std::string& folder, dev_t device, uid_t user, std::size_t budget,
                std::size_t& seen, bool& exhausted, std::vector<std::string>& pending) {
    // AT_EACCESS judges by the effective user, the same one whose id `userMayEmpty` compares with
    // the owners.
    if (::faccessat(AT_FDCWD, folder.c_str(), R_OK | W_OK | X_OK, AT_EACCESS) != 0)
        return errno == ENOENT;  // gone meanwhile: nothing left to empty
    const int fd =
        ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno == ENOENT;
    Dir dir(::fdopendir(fd));
    if (!dir) {
        ::close(fd);
        return false;
    }
    struct stat here {};
    if (::fstat(fd, &here) != 0) return false;
    // There only the user's own entries are the user's to remove.
    const bool guarded = (here.st_mode & S_ISVTX) != 0 && here.st_uid != user;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (isDot(entry->d_name)) continue;
        if (++seen > budget) {
            exhausted = true;
            return true;
        }
        const bool mayBeFolder = entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN;
        // Removing a file takes rights on its folder, not on the file, so outside a guarded folder
        // a plain file needs no stat.
        if (!mayBeFolder && !guarded) continue;
        struct stat st {};
        if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (guarded && st.st_uid != user) return false;
        if (S_ISDIR(st.st_mode) && st.st_dev == device)
            pending.push_back(path::appending(folder, entry->d_name));
    }
    return true;
}

}  // namespace

bool userMayEmpty(const std::string& folder, std::size_t budget) {
    const uid_t user = ::geteuid();
    if (user == 0) return true;
    struct stat top {};
    // A missing item, a link or a file has no entries to empty.
    if (::lstat(folder.c_str(), &top) != 0 || !S_ISDIR(top.st_mode)) return true;
    std::vector<std::string> pending{folder};
    std::size_t seen = 0;
    bool exhausted = false;
    while (!pending.empty() && !exhausted) {
        // Moved out first: `readFolder` pushes to `pending`, which may move its elements.
        const std::string next = std::move(pending.back());
        pending.pop_back();
        if (!readFolder(next, top.st_dev, user, budget, seen, exhausted, pending)) return false;
    }
    return true;
}

}  // namespace lumora::platform::FolderEmptying
