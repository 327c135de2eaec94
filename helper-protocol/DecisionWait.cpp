/*
 * Keeps a request's stage under one mutex, so that when a decision and a withdrawal arrive
 * together exactly one of them wins, and backs it with an eventfd that makes a withdrawal visible
 * to a poll.
 */
#include "helper-protocol/DecisionWait.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

#include "helper-protocol/HelperChannel.h"

namespace lumora::helper_protocol {

DecisionWait::DecisionWait(std::shared_ptr<HelperChannel> caller)
    : caller_(std::move(caller)), withdrawal_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

void DecisionWait::begin() {
    std::lock_guard guard(lock_);
    if (stage_ == Stage::before) stage_ = Stage::waiting;
}

bool DecisionWait::end() {
    std::lock_guard guard(lock_);
    if (stage_ == Stage::withdrawn) return false;
    stage_ = Stage::decided;
    return true;
}

std::vector<pollfd> DecisionWait::watched() const {
    std::vector<pollfd> fds;
    if (caller_) fds.push_back({caller_->descriptor(), POLLRDHUP, 0});
    if (withdrawal_) fds.push_back({withdrawal_.get(), POLLIN, 0});
    return fds;
}

bool DecisionWait::abandoned() const {
    {
        // Held for the stage alone: the socket is polled after it is let go, so the other methods
        // do not wait on that call.
        std::lock_guard guard(lock_);
        if (stage_ == Stage::withdrawn) return true;
    }
    return caller_ && caller_->peerHungUp();
}

bool DecisionWait::waiting() const {
    std::lock_guard guard(lock_);
    return stage_ == Stage::waiting;
}

bool DecisionWait::withdraw() {
    std::lock_guard guard(lock_);
    if (stage_ != Stage::waiting) return false;
    stage_ = Stage::withdrawn;
    // Nothing here reads the counter back, so the event stays readable and a poll begun after the
    // withdrawal still returns at once.
    std::uint64_t one = 1;
    ssize_t ignored = ::write(withdrawal_.get(), &one, sizeof one);
    (void)ignored;
    return true;
}

}  // namespace lumora::helper_protocol
