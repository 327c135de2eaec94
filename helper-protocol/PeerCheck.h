// Who is at the other end of a connected local socket, as the kernel says, never the message.
//
// The caller's uid and pid come from SO_PEERCRED, taken when it connected. A pid can be reused
// once its process is gone: the process is pinned with a pidfd before its executable and its
// start time are looked at, and must still be alive afterwards, so both belong to the process the
// pidfd holds. Where the kernel offers it (SO_PEERPIDFD), the pidfd is the socket's own, pinned
// when the peer connected; elsewhere it is opened from the pid, later, and so might pin another
// process given the same pid: a pinned process that runs as another user than the socket's
// credentials say is refused. The pid with its start time names that one process for good: an
// authorisation asked for it cannot be borrowed by a later process given the same pid.
//
// The executable check (the installed one, same device and inode, a regular file owned by root
// that neither group nor others may write) is a first filter only: any user can run that program
// with an injected library, or connect and then execute it, so it proves nothing about who is
// asking. What a request may do is decided by the authorisation of the calling process.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FileDescriptor.h"

namespace lumora::helper_protocol::PeerCheck {

struct Peer {
    uid_t uid = 0;
    pid_t pid = 0;
    // When the process started, in clock ticks after boot (field 22 of /proc/<pid>/stat); 0 when
    // unknown.
    std::uint64_t startTime = 0;
    // The process as the socket pinned it when it connected, or as `executableMatch` pinned it
    // where the kernel has no such pin; none for a peer known by its uid alone.
    std::shared_ptr<const platform::FileDescriptor> pidfd = nullptr;
};

// None when the descriptor is no connected local socket, or when its peer's process is gone.
// The start time is not read here.
std::optional<Peer> peerOf(int socket);

// The start time of process `pid`, from the text of its /proc/<pid>/stat; none when unreadable.
std::optional<std::uint64_t> startTimeIn(std::string_view stat);
std::optional<std::uint64_t> processStartTime(pid_t pid);

// The effective uid in the text of a /proc/<pid>/status; none when there is none.
std::optional<uid_t> effectiveUIDIn(std::string_view status);

// A regular file owned by root that neither group nor others may write.
bool isTrustedExecutable(const struct stat& st);

// Whether the peer's process runs `executable` and `executable` is trusted; `hidden` when the
// system does not show this process which executable the peer runs (another user's process to
// an unprivileged one).
// With `runs`, the peer's start time is filled in while its process is pinned, and the peer
// keeps the pin.
enum class Match { runs, differs, hidden };
Match executableMatch(Peer& peer, const std::string& executable);

inline bool runsExecutable(Peer& peer, const std::string& executable) {
    return executableMatch(peer, executable) == Match::runs;
}

// Whether the pinned process of the peer has exited: a request that comes after the process that
// connected has gone (its socket handed to a child) is not that process's. False for a peer
// without a pin.
bool processGone(const Peer& peer);

// A folder owned by root that neither group nor others may write: only root can have put a
// socket there.
bool isRootOnlyFolder(const std::string& path);

}  // namespace lumora::helper_protocol::PeerCheck
