/*
 * Carries whole frames over a socket with non-blocking calls, polling between them so that
 * deadlines hold. Sending keeps its lock until the frame is out or has failed, and notes in an
 * atomic since when the peer has taken nothing. Receiving asks the frame reader first and reads
 * the socket only when no frame is complete, so bytes left over from an earlier read are used
 * before new ones. Ending the reception sets a flag that the receive loop checks on each turn.
 */
#include "helper-protocol/HelperChannel.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

namespace lumora::helper_protocol {
namespace {

using Clock = std::chrono::steady_clock;

// Waits for `events` until `deadline` (none: for ever); false at the deadline.
bool waitFor(int fd, short events, std::optional<Clock::time_point> deadline) {
    // A long wait is cut into slices of at most 60,000 ms: with 150 s left, poll is given 60, 60
    // and then 30 s. The cap also keeps the cast to int in range.
    for (;;) {
        int timeout = -1;
        if (deadline) {
            // Rounded up, so that 0.4 ms left gives a timeout of 1; rounded down it would be 0 and
            // count as expired.
            auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
            if (left.count() <= 0) return false;
            timeout = static_cast<int>(std::min<long long>(left.count(), 60'000));
        }
        pollfd p{fd, events, 0};
        int n = ::poll(&p, 1, timeout);
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return true;  // the read or write reports the error
    }
}

}  // namespace

HelperChannel::Outcome HelperChannel::send(std::string_view payload, Duration timeout) {
    std::optional<std::string> frame = HelperFrame::encode(payload);
    if (!frame) return Outcome::oversized;
    std::lock_guard lock(sending_);
    // The time starts once the lock is held, so waiting behind another thread's frame does not use
    // it up.
    auto deadline = Clock::now() + timeout;
    std::string_view rest = *frame;
    // Marks the stall from the first time the peer's queue has no room since the peer last took
    // something: a large answer to a peer that reads fills the queue again and again, yet moves.
    struct Stall {
        std::atomic<Clock::rep>& since;
        void begin() {
            // Only the first full queue sets the time; later ones without progress leave it. The
            // floor of 1 keeps 0 free to mean no stall.
            if (since.load() == 0)
                since = std::max<Clock::rep>(Clock::now().time_since_epoch().count(), 1);
        }
        void moved() { since = 0; }
        ~Stall() { since = 0; }
    } stall{stalledSince_};
    while (!rest.empty()) {
        ssize_t n = ::send(socket_.get(), rest.data(), rest.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n >= 0) {
            if (n > 0) stall.moved();
            rest.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (errno == EINTR) continue;
        if (errno != EAGAIN)
            return errno == EPIPE || errno == ECONNRESET ? Outcome::closed : Outcome::failed;
        stall.begin();
        if (!waitFor(socket_.get(), POLLOUT, deadline)) return Outcome::timedOut;
    }
    return Outcome::ok;
}

std::optional<Clock::time_point> HelperChannel::stalledSince() const {
    Clock::rep since = stalledSince_.load();
    if (since == 0) return std::nullopt;
    return Clock::time_point(Clock::duration(since));
}

HelperChannel::Outcome HelperChannel::receive(std::string& payload, std::optional<Duration> idle,
                                              Duration complete) {
    std::optional<Clock::time_point> deadline;
    if (idle) deadline = Clock::now() + *idle;
    // A frame left partial by an earlier call is under the completion limit from the start, in
    // place of the idle one.
    bool begun = reader_.holdsPartialFrame();
    if (begun) deadline = Clock::now() + complete;
    for (;;) {
        if (receivingEnded_) return Outcome::closed;
        HelperFrame::Reader::Status status = reader_.next(payload);
        partial_ = reader_.holdsPartialFrame();
        switch (status) {
            case HelperFrame::Reader::Status::frame:
                return Outcome::ok;
            case HelperFrame::Reader::Status::oversized:
                return Outcome::oversized;
            case HelperFrame::Reader::Status::incomplete:
                break;
        }
        if (!waitFor(socket_.get(), POLLIN, deadline)) return Outcome::timedOut;
        char buffer[16384];
        ssize_t n = ::recv(socket_.get(), buffer, sizeof buffer, MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return errno == ECONNRESET ? Outcome::closed : Outcome::failed;
        }
        if (n == 0) return Outcome::closed;
        reader_.append(std::string_view(buffer, static_cast<std::size_t>(n)));
        partial_ = true;
        // Only the first bytes switch the deadline; later ones do not extend it, so a peer sending
        // byte by byte still runs out of time.
        if (!begun) {
            begun = true;
            deadline = Clock::now() + complete;
        }
    }
}

bool HelperChannel::peerHungUp() const {
    pollfd p{socket_.get(), POLLRDHUP, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

void HelperChannel::shutdown() {
    // Set before the socket call, so that a receive woken by it sees the flag before it looks at
    // buffered frames again.
    receivingEnded_ = true;
    ::shutdown(socket_.get(), SHUT_RDWR);
}

void HelperChannel::stopReceiving() {
    receivingEnded_ = true;
    ::shutdown(socket_.get(), SHUT_RD);
}

}  // namespace lumora::helper_protocol
