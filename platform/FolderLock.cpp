/*
 * Takes flock locks without blocking in the kernel; waiting is done by trying again.
 */
#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <thread>

namespace lumora::platform::FolderLock {

FileDescriptor openForLock(int folder) {
    return FileDescriptor(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

Lock tryLock(int fd, int how) {
    while (::flock(fd, how | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        return errno == EWOULDBLOCK ? Lock::heldByAnother : Lock::notKept;
    }
    return Lock::taken;
}

// The deadline is checked after a try, so zero patience still makes one. After 16 yields the
// pauses double from 50 µs to 50 << 8 = 12800 µs, and the last may overrun the patience.
Lock lockWithin(int fd, int how, std::chrono::milliseconds patience) {
    using namespace std::chrono;
    const steady_clock::time_point until = steady_clock::now() + patience;
    for (int attempt = 0;; ++attempt) {
        const Lock lock = tryLock(fd, how);
        if (lock != Lock::heldByAnother || steady_clock::now() >= until) return lock;
        if (attempt < 16)
            std::this_thread::yield();
        else
            std::this_thread::sleep_for(microseconds(50 << std::min(attempt - 16, 8)));
    }
}

}  // namespace lumora::platform::FolderLock
