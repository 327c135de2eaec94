/*
 * Transfers and closes an owned descriptor; move assignment goes through release and reset.
 */
#include "platform/FileDescriptor.h"

#include <unistd.h>

#include <cerrno>

namespace lumora::platform {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
}

int FileDescriptor::release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
}

void FileDescriptor::reset(int fd) {
    // Resetting to the descriptor already held must not close it.
    if (fd_ >= 0 && fd_ != fd) {
        int saved = errno;
        ::close(fd_);
        errno = saved;
    }
    fd_ = fd;
}

}  // namespace lumora::platform
