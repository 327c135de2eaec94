/*
 * Opens a Unix stream socket to the helper, accepts it only after judging the process at the other
 * end, then carries one request and its reply at a time over it. Opening runs connect, peer check
 * and channel creation in that order, so no request can be sent to a peer that was refused. A call
 * takes the mutex, encodes, sends, and reads frames until one carries its id. The broken flag and
 * the id counter are shared between calls and touched only under that mutex.
 */
#include "helper-protocol/HelperConnection.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cerrno>
#include <cstring>

#include "helper-protocol/HelperChannel.h"
#include "helper-protocol/PeerCheck.h"
#include "platform/PathRules.h"

namespace lumora::helper_protocol {
namespace {

using Clock = std::chrono::steady_clock;

// Reads errno as the failed call left it, so use it before anything else that may set errno.
std::string withErrno(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Connects without blocking past the time-out (a listener with a full backlog would).
std::variant<platform::FileDescriptor, HelperCallFailure> connectTo(
    const std::string& path, std::chrono::milliseconds timeout) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The size test keeps one byte for the terminator, which the zeroed address supplies: with a
    // 108-byte sun_path the longest path is 107. A NUL inside would make the kernel see another
    // name.
    if (path.empty() || path.size() >= sizeof address.sun_path || path.find('\0') != path.npos)
        return HelperCallFailure{"the helper's socket path is not usable"};
    std::memcpy(address.sun_path, path.data(), path.size());
    platform::FileDescriptor socket(
        ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!socket) return HelperCallFailure{withErrno("socket")};
    if (::connect(socket.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return socket;
    if (errno != EAGAIN && errno != EINPROGRESS)
        return HelperCallFailure{withErrno("connect " + path)};
    pollfd p{socket.get(), POLLOUT, 0};
    int n = ::poll(&p, 1, static_cast<int>(timeout.count()));
    int error = 0;
    socklen_t size = sizeof error;
    if (n <= 0) return HelperCallFailure{"connect " + path + ": timed out"};
    if (::getsockopt(socket.get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
        errno = error;
        return HelperCallFailure{withErrno("connect " + path)};
    }
    return socket;
}

}  // namespace

// The mutex lives on the heap because a std::mutex cannot be moved, and open returns the
// connection by value.
HelperConnection::HelperConnection(std::unique_ptr<HelperChannel> channel,
                                   std::chrono::milliseconds timeout)
    : channel_(std::move(channel)), timeout_(timeout), calling_(std::make_unique<std::mutex>()) {}

// Defaulted here, where HelperChannel is complete: the header only declares it, and unique_ptr
// needs the whole type to delete it.
HelperConnection::~HelperConnection() = default;
HelperConnection::HelperConnection(HelperConnection&&) noexcept = default;
HelperConnection& HelperConnection::operator=(HelperConnection&&) noexcept = default;

std::variant<HelperConnection, HelperCallFailure> HelperConnection::open(
    const HelperEndpoint& endpoint) {
    auto connected = connectTo(endpoint.socketPath, endpoint.timeout);
    if (auto* failure = std::get_if<HelperCallFailure>(&connected)) return *failure;
    auto& socket = std::get<platform::FileDescriptor>(connected);
    std::optional<PeerCheck::Peer> peer = PeerCheck::peerOf(socket.get());
    // A missing or non-root peer starts as differs, and the fallback below asks for uid 0 again,
    // so a peer with uid 1000 is refused whatever the folder.
    PeerCheck::Match match = peer && peer->uid == 0
                                 ? PeerCheck::executableMatch(*peer, endpoint.helperExecutable)
                                 : PeerCheck::Match::differs;
    bool managerOrHidden = match == PeerCheck::Match::hidden || (peer && peer->pid == 1);
    if (peer && peer->uid == 0 && managerOrHidden &&
        PeerCheck::isRootOnlyFolder(platform::path::parent(endpoint.socketPath)))
        match = PeerCheck::Match::runs;
    if (match != PeerCheck::Match::runs)
        return HelperCallFailure{"the process at " + endpoint.socketPath +
                                 " is not the installed helper"};
    return HelperConnection(std::make_unique<HelperChannel>(std::move(socket)), endpoint.timeout);
}

std::variant<HelperReplyValue, HelperCallFailure> HelperConnection::call(HelperRequest request) {
    std::lock_guard lock(*calling_);
    if (broken_) return HelperCallFailure{"an earlier call on this connection failed"};
    return exchange(std::move(request));
}

// Does not take the mutex: a waiting call holds it until it returns, so locking here would delay
// the shutdown until that call had ended by itself.
void HelperConnection::shutdown() {
    channel_->shutdown();
}

std::variant<HelperReplyValue, HelperCallFailure> HelperConnection::exchange(
    HelperRequest request) {
    request.id = nextID_++;
    std::optional<std::string> json = encodeRequest(request);
    // Also none when a path is one the kernel would not take, or when the listed identities do not
    // fit the operation. Nothing has been sent yet, so the connection stays usable.
    if (!json) return HelperCallFailure{"the request holds a NUL or ill-formed UTF-8"};
    // Set before sending, so sending eats into the wait for the reply: of 30 s, a send that took
    // 10 leaves 20.
    auto deadline = Clock::now() + timeout_;
    switch (channel_->send(*json, timeout_)) {
        case HelperChannel::Outcome::ok:
            break;
        case HelperChannel::Outcome::oversized:
            return HelperCallFailure{"the request is longer than a frame may be"};
        case HelperChannel::Outcome::timedOut:
            broken_ = true;
            return HelperCallFailure{"the helper did not take the request in time"};
        default:
            broken_ = true;
            return HelperCallFailure{"the helper closed the connection"};
    }
    // From here on a failure may leave a reply on its way: the connection is not used again.
    broken_ = true;
    for (;;) {
        // Rounded up, so that 0.4 ms left still waits 1 ms instead of counting as expired.
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return HelperCallFailure{"the helper did not answer in time"};
        std::string payload;
        switch (channel_->receive(payload, left, left)) {
            case HelperChannel::Outcome::ok:
                break;
            case HelperChannel::Outcome::timedOut:
                return HelperCallFailure{"the helper did not answer in time"};
            case HelperChannel::Outcome::oversized:
                return HelperCallFailure{"the helper's answer is longer than a frame may be"};
            default:
                return HelperCallFailure{"the helper closed the connection"};
        }
        // A reply does not name its operation, so the request's own decides which shape is
        // accepted.
        std::optional<HelperReply> reply = decodeReply(payload, request.op);
        if (!reply) return HelperCallFailure{"the helper's answer does not decode"};
        // A reply with another id is dropped and the loop reads on against the same deadline, so
        // stray replies cannot lengthen the call.
        if (reply->id == request.id) {
            broken_ = false;
            return std::move(reply->value);
        }
    }
}

}  // namespace lumora::helper_protocol
