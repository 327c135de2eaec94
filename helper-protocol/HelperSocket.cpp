/*
 * Turns a file path into a listening Unix stream socket that the caller owns, clearing an old
 * socket out of the way first.
 */
#include "helper-protocol/HelperSocket.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace lumora::helper_protocol {

platform::FileDescriptor listenOn(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Staying below the size of sun_path keeps a terminating NUL after the copy: of 108 bytes, a
    // path fills at most 107.
    if (path.empty() || path.size() >= sizeof address.sun_path || path.find('\0') != path.npos) {
        errno = ENAMETOOLONG;
        return {};
    }
    std::memcpy(address.sun_path, path.data(), path.size());
    struct stat st {};
    // lstat does not follow a symbolic link, so a link here is refused with EEXIST like a regular
    // file.
    if (::lstat(path.c_str(), &st) == 0) {
        if (!S_ISSOCK(st.st_mode)) {
            errno = EEXIST;
            return {};
        }
        ::unlink(path.c_str());
    }
    platform::FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!socket) return {};
    // The umask is the process's: set only around the bind, which takes the socket's mode from it.
    mode_t previous = ::umask(0111);
    // With 0111 masked, the new socket gets 0777 & ~0111 = 0666.
    int bound = ::bind(socket.get(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    int error = errno;
    ::umask(previous);
    errno = error;
    if (bound != 0 || ::listen(socket.get(), SOMAXCONN) != 0) return {};
    return socket;
}

}  // namespace lumora::helper_protocol
