/*
 * Identifies the process behind a connected local socket and checks which program it runs. peerOf
 * takes the uid, pid and, if the kernel has it, a pidfd from the socket; executableMatch then
 * compares the running file with the installed one and fills in the start time. Facts under /proc
 * are looked up by pid number, so they count only while a pidfd holds the process and a later
 * liveness test succeeds. The two text parsers take no pid, and answer none for malformed input.
 * processGone later reuses the pin kept in the peer.
 */
#include "helper-protocol/PeerCheck.h"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

#include "platform/RegularFile.h"

#include "helper-protocol/ProgramIntegrity.h"
#include "platform/FileDescriptor.h"

// Linux 6.5 and later; older headers do not name it.
#ifndef SO_PEERPIDFD
#define SO_PEERPIDFD 77
#endif

namespace lumora::helper_protocol::PeerCheck {
namespace {

int pidfdOpen(pid_t pid) {
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

// Signal 0 delivers nothing and only tests whether the process could be signalled; any error
// counts as not alive.
bool stillAlive(int pidfd) {
    return ::syscall(SYS_pidfd_send_signal, pidfd, 0, nullptr, 0) == 0;
}

// Read by pid number, so the answer belongs to the pinned process only if that process is found
// alive afterwards.
std::optional<uid_t> effectiveUID(pid_t pid) {
    std::optional<std::string> status =
        platform::readRegularFile("/proc/" + std::to_string(pid) + "/status", {.sizeLimit = 65536});
    return status ? effectiveUIDIn(*status) : std::nullopt;
}

}  // namespace

std::optional<Peer> peerOf(int socket) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    // A socket without a connected peer can still answer the call, but with pid 0, which is
    // refused here.
    if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof credentials || credentials.pid <= 0)
        return std::nullopt;
    Peer peer{credentials.uid, credentials.pid};
    int pidfd = -1;
    size = sizeof pidfd;
    // The kernel hands over a new descriptor, which the shared owner closes when the last copy of
    // the peer goes. ENOPROTOOPT means the kernel lacks the option: the peer is then returned
    // without a pin, and executableMatch opens one.
    if (::getsockopt(socket, SOL_SOCKET, SO_PEERPIDFD, &pidfd, &size) == 0 && pidfd >= 0)
        peer.pidfd = std::make_shared<const platform::FileDescriptor>(pidfd);
    else if (errno != ENOPROTOOPT)
        return std::nullopt;  // the kernel pins peers (EINVAL: this one is gone)
    return peer;
}

std::optional<uid_t> effectiveUIDIn(std::string_view status) {
    // "Uid:" then the real, effective, saved and file-system uids.
    for (std::size_t at = 0; at < status.size();) {
        // The last line may lack a newline: the search then yields npos, the minimum takes the
        // text's end, and the loop stops after it.
        std::size_t end = std::min(status.find('\n', at), status.size());
        std::string_view line = status.substr(at, end - at);
        at = end + 1;
        if (line.substr(0, 4) != "Uid:") continue;
        line.remove_prefix(4);
        // Field 0, the real uid, is skipped and field 1 is parsed: "Uid: 1000 0 0 0" gives 0.
        for (int field = 0; field < 2; ++field) {
            std::size_t begin = line.find_first_not_of(" \t");
            if (begin == std::string_view::npos) return std::nullopt;
            line.remove_prefix(begin);
            std::size_t stop = std::min(line.find_first_of(" \t"), line.size());
            if (field == 1) {
                uid_t uid = 0;
                auto [ptr, error] = std::from_chars(line.data(), line.data() + stop, uid);
                // The whole field must be a number in range; "10x" or an overflowing value gives
                // none, not a partial result.
                if (error != std::errc() || ptr != line.data() + stop) return std::nullopt;
                return uid;
            }
            line.remove_prefix(stop);
        }
    }
    return std::nullopt;
}

bool isTrustedExecutable(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_uid == 0 && !writableByGroupOrOthers(st.st_mode);
}

std::optional<std::uint64_t> startTimeIn(std::string_view stat) {
    // The command name in parentheses may hold blanks and ')': the fields follow the last ')'.
    std::size_t close = stat.rfind(')');
    if (close == std::string_view::npos) return std::nullopt;
    // For "42 (a) b) S 1 ..." the rest is " S 1 ...", so S counts as field 3 and the twentieth
    // word is the start time. Searching for the first ')' would shift every field.
    std::string_view rest = stat.substr(close + 1);
    // After the name come the state (field 3) and onwards; the start time is field 22.
    for (int field = 3; field <= 22; ++field) {
        std::size_t begin = rest.find_first_not_of(' ');
        if (begin == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(begin);
        std::size_t end = std::min(rest.find(' '), rest.size());
        if (field == 22) {
            std::uint64_t value = 0;
            auto [at, error] = std::from_chars(rest.data(), rest.data() + end, value);
            if (error != std::errc() || at != rest.data() + end) return std::nullopt;
            return value;
        }
        rest.remove_prefix(end);
    }
    return std::nullopt;
}

std::optional<std::uint64_t> processStartTime(pid_t pid) {
    std::optional<std::string> stat =
        platform::readRegularFile("/proc/" + std::to_string(pid) + "/stat", {.sizeLimit = 4096});
    return stat ? startTimeIn(*stat) : std::nullopt;
}

// The order matters: pin first, look at the executable and uid, read the start time, and test for
// life last. A process that is alive at the end held its pid throughout, so the facts read in
// between are its own. The peer is changed only on a full match; otherwise a pidfd opened here is
// closed on return.
Match executableMatch(Peer& peer, const std::string& executable) {
    platform::FileDescriptor opened;
    if (!peer.pidfd) opened = platform::FileDescriptor(pidfdOpen(peer.pid));
    int pidfd = peer.pidfd ? peer.pidfd->get() : opened.get();
    if (pidfd < 0) return Match::differs;
    struct stat running {};
    struct stat installed {};
    std::string exe = "/proc/" + std::to_string(peer.pid) + "/exe";
    // stat follows the /proc link to the file being executed, so the comparison below is by device
    // and inode, not by name.
    if (::stat(exe.c_str(), &running) != 0)
        return errno == EACCES || errno == EPERM ? Match::hidden : Match::differs;
    if (::stat(executable.c_str(), &installed) != 0 || running.st_dev != installed.st_dev ||
        running.st_ino != installed.st_ino || !isTrustedExecutable(installed))
        return Match::differs;
    // A process of another user than the one that connected: the pid was given to another.
    if (effectiveUID(peer.pid) != std::optional<uid_t>(peer.uid)) return Match::differs;
    std::optional<std::uint64_t> started = processStartTime(peer.pid);
    if (!started || !stillAlive(pidfd)) return Match::differs;
    peer.startTime = *started;
    if (!peer.pidfd)
        peer.pidfd = std::make_shared<const platform::FileDescriptor>(std::move(opened));
    return Match::runs;
}

bool processGone(const Peer& peer) {
    if (!peer.pidfd) return false;
    // A pidfd turns readable once its process has exited, reaped or not (a zombie still takes
    // signals).
    pollfd p{peer.pidfd->get(), POLLIN, 0};
    // The zero timeout makes this a check without waiting. A poll error also counts as gone.
    return ::poll(&p, 1, 0) != 0 || !stillAlive(peer.pidfd->get());
}

// lstat does not follow a final symbolic link, so a link to a suitable folder is refused.
bool isRootOnlyFolder(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == 0 &&
           !writableByGroupOrOthers(st.st_mode);
}

}  // namespace lumora::helper_protocol::PeerCheck
