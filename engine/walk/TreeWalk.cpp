#include "engine/walk/TreeWalk.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace lumora::kit {
namespace {

using Folder = TreeWalk::Folder;

// What the threads of one walk share. Helpers hold it by shared pointer: one may start after
// the walk has ended, find it finished and leave without touching the visitor or the flag.
struct Shared {
    Shared(Folder& root, TreeWalk::Visitor& visitor, const CancellationFlag& cancel,
           WalkSpread spread)
        : root(root), visitor(visitor), cancel(cancel), spread(spread) {}

    Folder& root;
    TreeWalk::Visitor& visitor;
    const CancellationFlag& cancel;
    const WalkSpread spread;
    std::atomic<bool> stopped{false};

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Folder*> pile;  // folders waiting to be listed, the newest taken first
    int listing = 0;            // folders being listed now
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

class Lister {
  public:
    explicit Lister(Shared& s) : s_(s) {}

    // Lists one folder; answers the subfolders to walk.
    std::vector<Folder*> list(Folder& folder) {
        std::vector<Folder*> children;
        if (s_.stopped.load(std::memory_order_relaxed) || pollCancelled()) return children;
        int fd = ::open(folder.path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            folder.complete.store(false, std::memory_order_relaxed);
            return children;
        }
        std::int64_t bytes = 0;
        alignas(8) char buffer[32768];
        ssize_t got;
        while ((got = ::getdents64(fd, buffer, sizeof buffer)) > 0) {
            for (ssize_t at = 0; at < got;) {
                auto* entry = reinterpret_cast<struct dirent64*>(buffer + at);
                at += entry->d_reclen;
                std::string_view name(entry->d_name);
                if (name == "." || name == "..") continue;
                if (!take(folder, fd, name, bytes, children)) {
                    got = 0;
                    break;
                }
            }
            if (got == 0) break;
        }
        if (got < 0) folder.complete.store(false, std::memory_order_relaxed);
        ::close(fd);
        folder.bytes.fetch_add(bytes, std::memory_order_relaxed);
        return children;
    }

  private:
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
        child->path = TreeWalk::join(folder.path, name);
        child->level = static_cast<short>(folder.level + 1);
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

void work(const std::shared_ptr<Shared>& shared, bool isCaller) {
    Shared& s = *shared;
    Lister lister(s);
    std::unique_lock<std::mutex> guard(s.mutex);
    for (;;) {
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
        guard.unlock();

        std::vector<Folder*> children = lister.list(*folder);
        settle(s, folder);

        guard.lock();
        s.pile.insert(s.pile.end(), children.rbegin(), children.rend());
        --s.listing;
        int wanted = helpersWanted(s);
        if (!children.empty() || s.listing == 0) s.changed.notify_all();
        if (wanted > 0) {
            guard.unlock();
            submitHelpers(shared, wanted);
            guard.lock();
        }
    }
}

}  // namespace

bool TreeWalk::run(Folder& root, Visitor& visitor, const CancellationFlag& cancel,
                   WalkSpread spread) {
    auto shared = std::make_shared<Shared>(root, visitor, cancel, spread);
    shared->pile.push_back(&root);
    work(shared, true);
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

}  // namespace lumora::kit
