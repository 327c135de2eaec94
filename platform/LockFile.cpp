#include "platform/LockFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <thread>

namespace lumora::platform::LockFile {
namespace {

constexpr mode_t fileMode = 0600;
constexpr int openFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
constexpr int readFlags = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

std::atomic<void (*)()> asItWaits{nullptr};

bool sameInode(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The lock file as made, as the file system shows it: a regular file of one link, owned as its
// folder is. Its mode is what a stick's masks show, and may let others write it.
bool shownAsMade(int folder, const struct stat& st) {
    struct stat parent;
    return S_ISREG(st.st_mode) && st.st_nlink == 1 && ::fstat(folder, &parent) == 0 &&
           st.st_uid == parent.st_uid;
}

// The lock file at `at`, opened anew with `flags`, never through a link, where it is as made;
// invalid otherwise, errno set where it could not be opened.
FileDescriptor openAsMade(const At& at, int flags) {
    FileDescriptor fd(::openat(at.folder, at.name.c_str(), flags));
    struct stat st;
    if (!fd) return fd;
    if (::fstat(fd.get(), &st) != 0 || !shownAsMade(at.folder, st)) {
        errno = ENOLCK;
        return {};
    }
    return fd;
}

bool stillAt(const At& at, int fd) {
    struct stat opened, there;
    return ::fstat(fd, &opened) == 0 &&
           ::fstatat(at.folder, at.name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
           sameInode(opened, there);
}

Lock tryLock(int fd, off_t part, bool exclusive) {
    struct flock range {};
    range.l_type = static_cast<short>(exclusive ? F_WRLCK : F_RDLCK);
    range.l_whence = SEEK_SET;
    range.l_start = part == Part::whole ? 0 : part;
    range.l_len = part == Part::whole ? 0 : 1;
    while (::fcntl(fd, F_OFD_SETLK, &range) != 0) {
        if (errno == EINTR) continue;
        return errno == EAGAIN || errno == EACCES ? Lock::heldByAnother : Lock::notKept;
    }
    return Lock::taken;
}

// Whether an open of the file other than `fd` holds any lock on the part `part`; where that cannot
// be asked, as if one did.
bool lockedByAnother(int fd, off_t part) {
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    range.l_start = part == Part::whole ? 0 : part;
    range.l_len = part == Part::whole ? 0 : 1;
    while (::fcntl(fd, F_OFD_GETLK, &range) != 0)
        if (errno != EINTR) return true;
    return range.l_type != F_UNLCK;
}

Lock lockWithin(int fd, off_t part, bool exclusive, std::chrono::milliseconds patience) {
    using namespace std::chrono;
    const steady_clock::time_point until = steady_clock::now() + patience;
    for (int attempt = 0;; ++attempt) {
        const Lock lock = tryLock(fd, part, exclusive);
        if (lock != Lock::heldByAnother || steady_clock::now() >= until) return lock;
        if (void (*step)() = asItWaits.load(); step && attempt == 0) step();
        if (attempt < 16)
            std::this_thread::yield();
        else
            std::this_thread::sleep_for(microseconds(50 << std::min(attempt - 16, 8)));
    }
}

// A take on `opened`, and whether it held the part in a file removed from its name meanwhile.
struct Attempt {
    Held held;
    bool removed = false;
};

Attempt takeOn(FileDescriptor opened, const At& at, off_t part, bool exclusive,
               std::chrono::milliseconds patience) {
    Attempt attempt{{std::move(opened)}};
    Held& held = attempt.held;
    if (!held.fd) return attempt;
    held.lock = lockWithin(held.fd.get(), part, exclusive, patience);
    if (held.lock == Lock::taken && !stillAt(at, held.fd.get())) {
        held.lock = Lock::heldByAnother;
        attempt.removed = true;
    }
    if (held.lock != Lock::taken) held.fd.reset();
    held.exclusive = exclusive && held.lock == Lock::taken;
    return attempt;
}

}  // namespace

off_t Part::of(const struct stat& folder) {
    // Past the named parts, within what a lock's range can reach.
    constexpr std::uint64_t reach = (std::uint64_t{1} << 62) - 1;
    return static_cast<off_t>(2 + (static_cast<std::uint64_t>(folder.st_ino) & reach));
}

bool make(const At& at, struct stat* made) {
    FileDescriptor fd(::openat(at.folder, at.name.c_str(), openFlags | O_CREAT | O_EXCL, fileMode));
    if (!fd) return false;
    if (made) (void)::fstat(fd.get(), made);
    return true;
}

bool asMade(const At& at) {
    return static_cast<bool>(openAsMade(at, openFlags));
}

bool closedToOthers(const At& at) {
    const FileDescriptor fd = openAsMade(at, openFlags);
    struct stat st;
    return fd && ::fstat(fd.get(), &st) == 0 && (st.st_mode & 077) == 0;
}

FileDescriptor makeOpen(const At& at) {
    return FileDescriptor(
        ::openat(at.folder, at.name.c_str(), openFlags | O_CREAT | O_EXCL, fileMode));
}

Held take(FileDescriptor opened, const At& at, off_t part, bool exclusive,
          std::chrono::milliseconds patience) {
    return takeOn(std::move(opened), at, part, exclusive, patience).held;
}

Held take(const At& at, off_t part, bool exclusive, std::chrono::milliseconds patience) {
    using namespace std::chrono;
    const steady_clock::time_point until = steady_clock::now() + patience;
    for (;;) {
        const milliseconds left =
            std::max(duration_cast<milliseconds>(until - steady_clock::now()), milliseconds(0));
        Attempt attempt = takeOn(openAsMade(at, openFlags), at, part, exclusive, left);
        // Shared, a file removed meanwhile gives way to the one now at its name.
        if (exclusive || !attempt.removed || steady_clock::now() >= until)
            return std::move(attempt.held);
    }
}

Held takeAlone(const At& at, off_t part) {
    FileDescriptor fd = openAsMade(at, openFlags);
    if (!fd && errno == EACCES) {
        Held held = take(openAsMade(at, readFlags), at, part, false);
        if (held.lock == Lock::taken && lockedByAnother(held.fd.get(), part))
            return {{}, Lock::heldByAnother};
        return held;
    }
    return take(std::move(fd), at, part, true);
}

void remove(const At& at, const struct stat& made) {
    const Held all = take(at, Part::whole, true);
    struct stat st;
    if (all.lock == Lock::taken && ::fstat(all.fd.get(), &st) == 0 && sameInode(st, made))
        (void)::unlinkat(at.folder, at.name.c_str(), 0);
}

void setAsItWaits(void (*step)()) {
    asItWaits.store(step);
}

}  // namespace lumora::platform::LockFile
