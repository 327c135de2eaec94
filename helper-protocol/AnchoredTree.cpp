#include "helper-protocol/AnchoredTree.h"

#include <dirent.h>
#include <fcntl.h>
#include <string.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <optional>
#include <utility>

#include "platform/FileDescriptor.h"
#include "platform/FolderIdentity.h"
#include "platform/Text.h"

namespace lumora::helper_protocol::AnchoredTree {
namespace {

using AnchoredFiles::Failure;
using platform::FileDescriptor;
using platform::FolderIdentity;

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

std::string shown(std::string_view name) {
    return platform::text::lossyUTF8(name);
}

// An entry's whole name. `d_name` is declared 256 bytes, yet names on exFAT, NTFS or over sshfs
// run longer: the name ends at its NUL within the entry's record, which the record's length
// bounds.
std::string nameOf(const struct dirent& entry) {
    const char* name = reinterpret_cast<const char*>(&entry) + offsetof(struct dirent, d_name);
    const std::size_t room = entry.d_reclen - offsetof(struct dirent, d_name);
    return std::string(name, ::strnlen(name, room));
}

// One folder on the way down: its name in its parent, what it is, its descriptor while it is
// kept open, and its names still to take.
struct Level {
    std::string name;
    dev_t device = 0;
    ino_t inode = 0;
    FileDescriptor fd;
    std::vector<std::string> names;
    std::size_t next = 0;
};

class Walk {
  public:
    Walk(int top, const FolderIdentity& origin, Steps& steps)
        : top_(top), origin_(origin), steps_(steps) {}

    void run(const std::string& name, const platform::ItemIdentity* listed) {
        take(top_, name, listed);
        while (!levels_.empty()) {
            Level& level = levels_.back();
            if (level.next < level.names.size()) {
                std::string child = std::move(level.names[level.next++]);
                take(level.fd.get(), child);
            } else if (!leave()) {
                return;
            }
        }
    }

  private:
    // One entry of the open folder `parent`; `listed`, what the walk's own entry must be.
    void take(int parent, const std::string& name, const platform::ItemIdentity* listed = nullptr) {
        struct stat st;
        if (!examine(parent, name, listed, st))
            return steps_.failed(Failure("stat " + shown(name), errno));
        if (!S_ISDIR(st.st_mode)) return steps_.item(parent, name, st);
        if (st.st_dev != origin_.device) return steps_.otherMount(name);

        FileDescriptor fd(::openat(parent, name.c_str(), folderFlags));
        if (!fd) return steps_.failed(Failure("open " + shown(name), errno));
        std::optional<FolderIdentity> opened = FolderIdentity::of(fd.get());
        if (!opened || !opened->isExamined(st))
            return steps_.failed(Failure("open " + shown(name), EAGAIN));
        if (!opened->onSameMount(origin_)) return steps_.otherMount(name);

        steps_.entered(fd.get());
        std::vector<std::string> names;
        try {
            names = entryNames(fd.get());
        } catch (const Failure& failure) {
            steps_.failed(failure);
        }
        levels_.push_back(Level{name, st.st_dev, st.st_ino, std::move(fd), std::move(names), 0});
        if (levels_.size() - firstOpen_ > openLimit) levels_[firstOpen_++].fd.reset();
    }

    // Examines the entry into `st`; with `listed`, once, birth time and all, and throws `Changed`
    // when it is another item. False when it cannot be examined.
    static bool examine(int parent, const std::string& name, const platform::ItemIdentity* listed,
                        struct stat& st) {
        if (!listed) return ::fstatat(parent, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        std::optional<platform::ExaminedItem> now = platform::ExaminedItem::at(parent, name);
        if (!now) return false;
        if (!listed->describes(now->identity))
            throw AnchoredFiles::Changed("changed " + shown(name), ESTALE);
        st = now->status;
        return true;
    }

    // The deepest folder is done: its parent is opened again when it was given up, then the
    // folder is left. Answers false when the parent cannot be opened again.
    bool leave() {
        std::size_t depth = levels_.size() - 1;
        if (depth > 0 && !levels_[depth - 1].fd && !reopenParent(depth)) return false;
        int parent = depth == 0 ? top_ : levels_[depth - 1].fd.get();
        Level done = std::move(levels_.back());
        levels_.pop_back();
        steps_.left(parent, done.name);
        return true;
    }

    // Opens the folder above `levels_[depth]` through its "..", checked to be the one examined
    // on the way down: a folder moved elsewhere meanwhile leads to another parent.
    bool reopenParent(std::size_t depth) {
        Level& parent = levels_[depth - 1];
        FileDescriptor fd(::openat(levels_[depth].fd.get(), "..", folderFlags));
        int error = errno;
        std::optional<FolderIdentity> opened;
        if (fd) opened = FolderIdentity::of(fd.get());
        if (!opened || !opened->isSameFolder(parent.device, parent.inode)) {
            steps_.failed(Failure("open " + shown(parent.name), fd ? EAGAIN : error));
            return false;
        }
        parent.fd = std::move(fd);
        firstOpen_ = depth - 1;
        return true;
    }

    int top_;
    FolderIdentity origin_;
    Steps& steps_;
    std::vector<Level> levels_;
    std::size_t firstOpen_ = 0;  // the levels from here down hold their descriptors
};

}  // namespace

void walk(int parent, const std::string& name, Steps& steps, const platform::ItemIdentity* listed) {
    std::optional<FolderIdentity> origin = FolderIdentity::of(parent);
    if (!origin) return steps.failed(Failure("stat", errno));
    Walk(parent, *origin, steps).run(name, listed);
}

std::vector<std::string> entryNames(int folder) {
    int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) throw Failure("list", errno);
    DIR* stream = ::fdopendir(copy);
    if (stream == nullptr) {
        int error = errno;
        ::close(copy);
        throw Failure("list", error);
    }
    ::rewinddir(stream);
    std::vector<std::string> names;
    for (;;) {
        errno = 0;
        const struct dirent* entry = ::readdir(stream);
        if (entry == nullptr) break;
        std::string name = nameOf(*entry);
        if (name != "." && name != "..") names.push_back(std::move(name));
    }
    int error = errno;
    ::closedir(stream);
    if (error != 0) throw Failure("list", error);
    return names;
}

}  // namespace lumora::helper_protocol::AnchoredTree
