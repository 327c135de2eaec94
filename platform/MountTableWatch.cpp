#include "platform/MountTableWatch.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

namespace lumora::platform {

std::vector<MountRecord> MountTableWatch::current() {
    std::lock_guard<std::mutex> hold(lock_);
    if (!file_) file_.reset(::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC));
    // Without the file there is nothing to watch: every answer reads the table afresh.
    if (!file_) return MountTable::read();
    if (!read_ || changedSinceRead()) table_ = readAgain();
    return table_;
}

// poll() itself takes the event, so a change is reported once; one during the read that
// follows is reported again and read once more.
bool MountTableWatch::changedSinceRead() {
    pollfd watched{file_.get(), POLLPRI, 0};
    int ready;
    do ready = ::poll(&watched, 1, 0);
    while (ready < 0 && errno == EINTR);
    return ready != 0;  // a failing poll cannot vouch for the table
}

std::vector<MountRecord> MountTableWatch::readAgain() {
    std::string text;
    std::array<char, 16384> chunk;
    bool whole = ::lseek(file_.get(), 0, SEEK_SET) == 0;
    while (whole) {
        ssize_t n = ::read(file_.get(), chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            whole = n == 0;
            break;
        }
        text.append(chunk.data(), static_cast<std::size_t>(n));
    }
    // A table read only in part is not kept: the next answer reads again.
    read_ = whole;
    return whole ? MountTable::parse(text) : MountTable::read();
}

}  // namespace lumora::platform
