#include "engine/walk/TreeWalk.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/FolderIdentity.h"
#include "platform/MountResponsiveness.h"
#include "platform/PathRules.h"

namespace lumora::engine {
namespace {

using Folder = TreeWalk::Folder;
using platform::FolderIdentity;

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Opens `folder` through its parent's descriptor: the folder its parent's listing examined, on
// the walk's mount. -1 otherwise, with `otherMount` set when it is another mount.
int openChecked(int parent, const Folder& folder, const FolderIdentity& root, bool& otherMount) {
    int fd = ::openat(parent, folder.name.c_str(), folderFlags);
    if (fd < 0) return -1;
    std::optional<FolderIdentity> opened = FolderIdentity::of(fd);
    bool same = opened && opened->isSameFolder(folder.device, folder.inode);
    otherMount = same && !opened->onSameMount(root);
    if (same && !otherMount) return fd;
    ::close(fd);
    return -1;
}

// The descriptors kept for folders whose subfolders are still to be opened, at most
// `TreeWalk::openFolders` besides the root's, the least recently used given up first. Used
// under the walk's lock; descriptors to close are handed out, to be closed outside it.
class Descriptors {
  public:
    Descriptors(Folder& root, const FolderIdentity& rootIdentity)
        : root_(root), rootIdentity_(rootIdentity) {}

    // A descriptor of `folder` to open a subfolder through, pinned until `release`; -1 when it
    // cannot be opened again.
    int acquire(Folder& folder, std::vector<int>& closing) {
        std::vector<Folder*> reopened;
        bool ok = folder.fd >= 0 || reopen(folder, reopened);
        if (ok) {
            ++folder.pins;
            folder.used = ++clock_;
        }
        for (Folder* f : reopened) dropWhenDone(*f, closing);
        trim(closing);
        return ok ? folder.fd : -1;
    }

    // One subfolder of `folder` has been opened or passed over; `pinned`: after `acquire`.
    void release(Folder& folder, bool pinned, std::vector<int>& closing) {
        if (pinned) --folder.pins;
        --folder.unopened;
        dropWhenDone(folder, closing);
    }

    // The listed folder's descriptor, kept for its `subfolders`.
    void adopt(Folder& folder, int fd, int subfolders, std::vector<int>& closing) {
        folder.unopened = subfolders;
        if (&folder == &root_) return;
        folder.fd = fd;
        folder.used = ++clock_;
        open_.push_back(&folder);
        trim(closing);
    }

  private:
    // Opens `folder` again from its nearest open ancestor down, each step checked as the first
    // opening was; every folder opened on the way is listed in `reopened`.
    bool reopen(Folder& folder, std::vector<Folder*>& reopened) {
        std::vector<Folder*> chain;
        for (Folder* f = &folder; f->fd < 0; f = f->parent) {
            if (f == &root_) return false;
            chain.push_back(f);
        }
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            Folder& f = **it;
            bool otherMount = false;
            int fd = openChecked(f.parent->fd, f, rootIdentity_, otherMount);
            if (fd < 0) return false;
            f.fd = fd;
            f.used = ++clock_;
            open_.push_back(&f);
            reopened.push_back(&f);
        }
        return true;
    }

    void dropWhenDone(Folder& folder, std::vector<int>& closing) {
        if (folder.fd >= 0 && folder.unopened <= 0 && folder.pins == 0 && &folder != &root_)
            drop(folder, closing);
    }

    void trim(std::vector<int>& closing) {
        while (open_.size() > TreeWalk::openFolders) {
            Folder* oldest = nullptr;
            for (Folder* f : open_)
                if (f->pins == 0 && (!oldest || f->used < oldest->used)) oldest = f;
            if (!oldest) return;
            drop(*oldest, closing);
        }
    }

    void drop(Folder& folder, std::vector<int>& closing) {
        closing.push_back(folder.fd);
        folder.fd = -1;
        auto at = std::find(open_.begin(), open_.end(), &folder);
        if (at == open_.end()) return;
        *at = open_.back();
        open_.pop_back();
    }

    Folder& root_;
    FolderIdentity rootIdentity_;
    std::vector<Folder*> open_;
    std::uint64_t clock_ = 0;
};

// The mount points below the walk's root, by the folder that holds them (its path from the
// root, "" for the root) and their names there.
using MountPoints = std::unordered_map<std::string, std::vector<std::string>>;

// The mount table's mount points below the open root, where the kernel's path for it leads
// (the table's spelling, whatever the path walked); asks no file system.
MountPoints mountPointsBelow(int root) {
    MountPoints below;
    char text[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(root);
    const ssize_t size = ::readlink(link.c_str(), text, sizeof text);
    if (size <= 0 || static_cast<std::size_t>(size) >= sizeof text || text[0] != '/') return below;
    const std::string seenAt(text, static_cast<std::size_t>(size));
    for (const std::string& point : platform::MountResponsiveness::tableMountPoints()) {
        if (!platform::path::isInside(point, seenAt)) continue;
        const std::string relative = point.substr(seenAt == "/" ? 1 : seenAt.size() + 1);
        const std::size_t slash = relative.rfind('/');
        const std::string folder = slash == std::string::npos ? "" : relative.substr(0, slash);
        below[folder].push_back(relative.substr(slash == std::string::npos ? 0 : slash + 1));
    }
    return below;
}

// What the threads of one walk share. Helpers hold it by shared pointer: one may start after
// the walk has ended, find it finished and leave without touching the visitor or the flag.
struct Shared {
    Shared(Folder& root, const FolderIdentity& rootIdentity, MountPoints mountPoints,
           TreeWalk::Visitor& visitor, const CancellationFlag& cancel, WalkSpread spread)
        : root(root),
          rootIdentity(rootIdentity),
          mountPoints(std::move(mountPoints)),
          visitor(visitor),
          cancel(cancel),
          spread(spread),
          descriptors(root, rootIdentity) {}

    Folder& root;
    const FolderIdentity rootIdentity;
    MountPoints mountPoints;
    TreeWalk::Visitor& visitor;
    const CancellationFlag& cancel;
    const WalkSpread spread;
    std::atomic<bool> stopped{false};

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Folder*> pile;  // folders waiting to be listed, the newest taken first
    Descriptors descriptors;
    int listing = 0;  // folders taken and not yet finished with
    int helpersQueued = 0;
    int helpersActive = 0;
    bool ended = false;
};

void work(const std::shared_ptr<Shared>& shared, bool isCaller);

// Asks the lane for as many helpers as the pile can keep busy. Called with the lock held;
// answers how many to submit once it is released.
int helpersWanted(Shared& s) {
    if (!s.spread.lane || s.stopped.load(std::memory_order_relaxed)) return 0;
    int room = s.spread.helpers - s.helpersQueued - s.helpersActive;
    int wanted = std::min<int>(room, static_cast<int>(s.pile.size()));
    if (wanted > 0) s.helpersQueued += wanted;
    return std::max(wanted, 0);
}

void submitHelpers(const std::shared_ptr<Shared>& shared, int count) {
    for (int i = 0; i < count; ++i)
        BlockingWork::submit(*shared->spread.lane, [shared] {
            {
                std::lock_guard<std::mutex> guard(shared->mutex);
                --shared->helpersQueued;
                if (shared->ended) return;
                ++shared->helpersActive;
            }
            work(shared, false);
        });
}

bool isOwnAncestor(const Folder& parent, const struct stat& st) {
    for (const Folder* f = &parent; f; f = f->parent)
        if (f->inode == st.st_ino && f->device == st.st_dev) return true;
    return false;
}

// Counts this folder's own listing, or one finished subfolder, as done; the last one to be
// done finishes the folder and hands its totals to the parent, and so on upwards.
void settle(Shared& s, Folder* folder) {
    bool cancelled = s.stopped.load(std::memory_order_relaxed);
    while (folder && folder->pending.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        s.visitor.finished(*folder, cancelled);
        Folder* parent = folder->parent;
        if (parent) {
            parent->bytes.fetch_add(folder->bytes.load(std::memory_order_relaxed),
                                    std::memory_order_relaxed);
            if (!folder->complete.load(std::memory_order_relaxed))
                parent->complete.store(false, std::memory_order_relaxed);
        }
        if (folder != &s.root) delete folder;
        folder = parent;
    }
}

// One folder's listing: the subfolders to walk and, when there are any, the folder's open
// descriptor to open them through.
struct Listing {
    std::vector<Folder*> children;
    int fd = -1;
};

class Lister {
  public:
    explicit Lister(Shared& s) : s_(s) {}

    // Lists one folder, opened through `parent` (the root: through nothing).
    Listing list(Folder& folder, int parent) {
        Listing out;
        if (s_.stopped.load(std::memory_order_relaxed) || pollCancelled()) return out;
        bool isRoot = &folder == &s_.root;
        int fd = isRoot ? folder.fd : -1;
        bool otherMount = false;
        if (!isRoot && parent >= 0) fd = openChecked(parent, folder, s_.rootIdentity, otherMount);
        if (fd < 0) {
            // A mount the table did not name yet (a bind): seen, not entered.
            if (otherMount)
                s_.visitor.otherDevice(*folder.parent, folder.name);
            else
                folder.complete.store(false, std::memory_order_relaxed);
            return out;
        }
        std::int64_t bytes = 0;
        const std::vector<std::string>* mountPoints = mountPointsIn(folder);
        alignas(8) char buffer[32768];
        ssize_t got;
        while ((got = ::getdents64(fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < got;) {
                auto* entry = reinterpret_cast<struct dirent64*>(buffer + at);
                at += entry->d_reclen;
                std::string_view name(entry->d_name);
                if (name == "." || name == "..") continue;
                if (mountPoints && entry->d_type != DT_REG &&
                    std::find(mountPoints->begin(), mountPoints->end(), name) !=
                        mountPoints->end()) {
                    // Another mount is never entered: not even its root is asked about, for
                    // its file system may have stopped answering. (A file mounted over a file
                    // is one of the system's own, examined as any file.)
                    s_.visitor.otherDevice(folder, name);
                    continue;
                }
                if (!take(folder, fd, name, bytes, out.children)) {
                    got = 0;
                    break;
                }
            }
            if (got == 0) break;
        }
        if (got < 0) folder.complete.store(false, std::memory_order_relaxed);
        folder.bytes.fetch_add(bytes, std::memory_order_relaxed);
        if (isRoot) return out;
        if (out.children.empty())
            ::close(fd);
        else
            out.fd = fd;
        return out;
    }

  private:
    // The names of mount points in the folder; none when it holds none.
    const std::vector<std::string>* mountPointsIn(const Folder& folder) const {
        if (s_.mountPoints.empty()) return nullptr;
        std::string relative;
        if (&folder != &s_.root) {
            const std::string whole = folder.path();
            const bool slash = s_.root.name.empty() || s_.root.name.back() != '/';
            relative = whole.substr(s_.root.pathLength + (slash ? 1 : 0));
        }
        auto found = s_.mountPoints.find(relative);
        return found == s_.mountPoints.end() ? nullptr : &found->second;
    }

    bool pollCancelled() {
        if (!s_.cancel.isCancelled()) return false;
        s_.stopped.store(true, std::memory_order_relaxed);
        return true;
    }

    // One entry; answers false when the walk has been cancelled.
    bool take(Folder& folder, int fd, std::string_view name, std::int64_t& bytes,
              std::vector<Folder*>& children) {
        if (++count_ % TreeWalk::stride == 0) {
            if (pollCancelled()) return false;
            s_.visitor.passing(folder, name);
        }
        struct stat st;
        if (::fstatat(fd, name.data(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            folder.complete.store(false, std::memory_order_relaxed);
            return true;
        }
        if (!S_ISDIR(st.st_mode)) {
            bytes += s_.visitor.item(folder, name, st);
            return true;
        }
        if (st.st_dev != s_.root.device) {
            s_.visitor.otherDevice(folder, name);
            return true;
        }
        if (isOwnAncestor(folder, st)) return true;
        auto child = std::make_unique<Folder>();
        child->parent = &folder;
        child->name = name;
        bool slash = folder.parent || folder.name.empty() || folder.name.back() != '/';
        child->pathLength = folder.pathLength + (slash ? 1 : 0) + name.size();
        child->level = folder.level + 1;
        child->device = st.st_dev;
        child->inode = st.st_ino;
        child->accessDate = TreeWalk::accessDate(st);
        if (!s_.visitor.enter(folder, *child, name, st)) return true;
        folder.pending.fetch_add(1, std::memory_order_relaxed);
        children.push_back(child.release());
        return true;
    }

    Shared& s_;
    std::uint64_t count_ = 0;
};

void closeAll(std::vector<int>& fds) {
    for (int fd : fds) ::close(fd);
    fds.clear();
}

void work(const std::shared_ptr<Shared>& shared, bool isCaller) {
    Shared& s = *shared;
    Lister lister(s);
    std::vector<int> closing;
    bool holding = false;  // a folder of this thread still counts in `listing`
    std::unique_lock<std::mutex> guard(s.mutex);
    for (;;) {
        if (holding) {
            holding = false;
            if (--s.listing == 0) s.changed.notify_all();
        }
        if (s.pile.empty()) {
            if (!isCaller) {
                --s.helpersActive;
                return;
            }
            if (s.listing == 0) {
                s.ended = true;
                return;
            }
            s.changed.wait(guard);
            continue;
        }
        Folder* folder = s.pile.back();
        s.pile.pop_back();
        ++s.listing;
        holding = true;
        Folder* parent = folder->parent;
        int parentFd = -1;
        if (parent && !s.stopped.load(std::memory_order_relaxed))
            parentFd = s.descriptors.acquire(*parent, closing);
        guard.unlock();
        closeAll(closing);

        Listing listed = lister.list(*folder, parentFd);

        guard.lock();
        if (parent) s.descriptors.release(*parent, parentFd >= 0, closing);
        if (!listed.children.empty())
            s.descriptors.adopt(*folder, listed.fd, static_cast<int>(listed.children.size()),
                                closing);
        s.pile.insert(s.pile.end(), listed.children.rbegin(), listed.children.rend());
        int wanted = helpersWanted(s);
        if (!listed.children.empty()) s.changed.notify_all();
        guard.unlock();
        closeAll(closing);
        // After its parent's descriptor is released: finishing may end the parent too.
        settle(s, folder);
        if (wanted > 0) submitHelpers(shared, wanted);
        guard.lock();
    }
}

}  // namespace

std::string TreeWalk::Folder::path() const {
    std::string out(pathLength, '/');
    std::size_t end = pathLength;
    for (const Folder* f = this; f; f = f->parent) {
        end -= f->name.size();
        std::memcpy(out.data() + end, f->name.data(), f->name.size());
        if (f->parent) end = f->parent->pathLength;  // a "/" between, unless the root's own
    }
    return out;
}

bool TreeWalk::run(Folder& root, Visitor& visitor, const CancellationFlag& cancel,
                   WalkSpread spread) {
    FolderIdentity rootIdentity{root.device, root.inode, 0};
    root.fd = ::open(root.name.c_str(), folderFlags);
    if (root.fd >= 0) {
        std::optional<FolderIdentity> opened = FolderIdentity::of(root.fd);
        if (opened && opened->isSameFolder(root.device, root.inode)) {
            rootIdentity = *opened;
        } else {
            ::close(root.fd);
            root.fd = -1;
        }
    }
    root.pins = 1;  // kept open for the whole walk
    MountPoints mountPoints = root.fd >= 0 ? mountPointsBelow(root.fd) : MountPoints{};
    auto shared = std::make_shared<Shared>(root, rootIdentity, std::move(mountPoints), visitor,
                                           cancel, spread);
    shared->pile.push_back(&root);
    work(shared, true);
    if (root.fd >= 0) ::close(root.fd);
    root.fd = -1;
    root.pins = 0;
    return !shared->stopped.load(std::memory_order_relaxed);
}

std::string TreeWalk::join(std::string_view parent, std::string_view name) {
    std::string path;
    path.reserve(parent.size() + name.size() + 1);
    path.append(parent);
    if (path.empty() || path.back() != '/') path.push_back('/');
    path.append(name);
    return path;
}

double TreeWalk::accessDate(const struct stat& st) {
    return static_cast<double>(st.st_atim.tv_sec) + static_cast<double>(st.st_atim.tv_nsec) / 1e9;
}

}  // namespace lumora::engine
