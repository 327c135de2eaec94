// Who is at the other end of a connected local socket, as the kernel says, never the message.
//
// The caller's uid and pid come from SO_PEERCRED, taken when it connected. A pid can be reused
// once its process is gone: the process is pinned with a pidfd before its executable is looked
// at, and must still be alive afterwards, so the executable examined is that of the process the
// pidfd holds. The executable must be the installed one (same device and inode), a regular file
// owned by root that neither group nor others may write.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
#include <string>

namespace lumora::xpc::PeerCheck {

struct Peer {
    uid_t uid = 0;
    pid_t pid = 0;
};

// None when the descriptor is no connected local socket.
std::optional<Peer> peerOf(int socket);

// A regular file owned by root that neither group nor others may write.
bool isTrustedExecutable(const struct stat& st);

// Whether the peer's process runs `executable` and `executable` is trusted; `hidden` when the
// system does not show this process which executable the peer runs (another user's process to
// an unprivileged one).
enum class Match { runs, differs, hidden };
Match executableMatch(const Peer& peer, const std::string& executable);

inline bool runsExecutable(const Peer& peer, const std::string& executable) {
    return executableMatch(peer, executable) == Match::runs;
}

// A folder owned by root that neither group nor others may write: only root can have put a
// socket there.
bool isRootOnlyFolder(const std::string& path);

}  // namespace lumora::xpc::PeerCheck
