#include "helper-protocol/PeerCheck.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include "helper-protocol/ProgramIntegrity.h"
#include "platform/FileDescriptor.h"

namespace lumora::xpc::PeerCheck {
namespace {

int pidfdOpen(pid_t pid) {
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

bool stillAlive(int pidfd) {
    return ::syscall(SYS_pidfd_send_signal, pidfd, 0, nullptr, 0) == 0;
}

}  // namespace

std::optional<Peer> peerOf(int socket) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof credentials || credentials.pid <= 0)
        return std::nullopt;
    return Peer{credentials.uid, credentials.pid};
}

bool isTrustedExecutable(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_uid == 0 && !writableByGroupOrOthers(st.st_mode);
}

Match executableMatch(const Peer& peer, const std::string& executable) {
    platform::FileDescriptor pidfd(pidfdOpen(peer.pid));
    if (!pidfd) return Match::differs;
    struct stat running {};
    struct stat installed {};
    std::string exe = "/proc/" + std::to_string(peer.pid) + "/exe";
    if (::stat(exe.c_str(), &running) != 0)
        return errno == EACCES || errno == EPERM ? Match::hidden : Match::differs;
    if (::stat(executable.c_str(), &installed) != 0 || running.st_dev != installed.st_dev ||
        running.st_ino != installed.st_ino || !isTrustedExecutable(installed) ||
        !stillAlive(pidfd.get()))
        return Match::differs;
    return Match::runs;
}

bool isRootOnlyFolder(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == 0 &&
           !writableByGroupOrOthers(st.st_mode);
}

}  // namespace lumora::xpc::PeerCheck
