#include "app/shell/helper/HelperCaller.h"

#include <chrono>
#include <cmath>
#include <mutex>

#include "helper-protocol/HelperConstants.h"

namespace lumora::app {
namespace {

using helper_protocol::HelperConnection;
using helper_protocol::HelperReplyValue;

// The gate of one call: the first outcome is kept and ends the connection.
class CallOutcome : public std::enable_shared_from_this<CallOutcome> {
  public:
    // Whether this was the first outcome.
    bool finish(std::optional<HelperReplyValue> value) {
        std::shared_ptr<HelperConnection> connection;
        std::shared_ptr<void> grace;
        {
            std::lock_guard guard(lock_);
            if (finished_) return false;
            finished_ = true;
            value_ = std::move(value);
            connection = connection_;
            grace = std::move(grace_);
        }
        if (connection) connection->shutdown();
        return true;
    }
    // The time-out has passed: a request that went out still waits `seconds` for its reply,
    // any other call ends now.
    void timedOut(CallTimer& timer, double seconds) {
        {
            std::lock_guard guard(lock_);
            if (finished_ || !connection_ || seconds <= 0) seconds = 0;
        }
        if (seconds <= 0) {
            finish(std::nullopt);
            return;
        }
        std::shared_ptr<void> grace =
            timer.start(seconds, [self = shared_from_this()] { self->finish(std::nullopt); });
        std::lock_guard guard(lock_);
        // Held until the call ends, which lets it go (and so breaks the cycle through `self`).
        if (!finished_) grace_ = std::move(grace);
    }
    // False when an outcome came first: the connection is not to be used.
    bool attach(std::shared_ptr<HelperConnection> connection) {
        std::lock_guard guard(lock_);
        if (finished_) return false;
        connection_ = std::move(connection);
        return true;
    }
    std::optional<HelperReplyValue> value() {
        std::lock_guard guard(lock_);
        return value_;
    }

  private:
    std::mutex lock_;
    bool finished_ = false;
    std::shared_ptr<void> grace_;
    std::optional<HelperReplyValue> value_;
    std::shared_ptr<HelperConnection> connection_;
};

}  // namespace

HelperCaller::HelperCaller(helper_protocol::HelperEndpoint endpoint,
                           std::shared_ptr<CallTimer> timer)
    : endpoint_(std::move(endpoint)), timer_(std::move(timer)) {}

HelperCaller HelperCaller::installed() {
    return HelperCaller({std::string(helper_protocol::HelperConstants::socketPath),
                         std::string(helper_protocol::HelperConstants::installedHelperPath)},
                        std::make_shared<ThreadCallTimer>());
}

std::optional<HelperReplyValue> HelperCaller::exchange(helper_protocol::HelperRequest request,
                                                       double timeoutSeconds, bool* sent,
                                                       double graceSeconds) const {
    if (sent) *sent = false;
    graceSeconds = std::max(graceSeconds, 0.0);
    auto outcome = std::make_shared<CallOutcome>();
    std::shared_ptr<void> timer = timer_->start(
        timeoutSeconds,
        [outcome, timer = timer_, graceSeconds] { outcome->timedOut(*timer, graceSeconds); });
    // The connection's own bound is the call's time-out and grace; the timers decide which
    // comes first.
    helper_protocol::HelperEndpoint endpoint = endpoint_;
    endpoint.timeout = std::chrono::milliseconds(
        static_cast<long long>(std::ceil(std::max(timeoutSeconds + graceSeconds, 0.001) * 1000)));
    auto opened = HelperConnection::open(endpoint);
    if (auto* connection = std::get_if<HelperConnection>(&opened)) {
        auto shared = std::make_shared<HelperConnection>(std::move(*connection));
        if (outcome->attach(shared)) {
            if (sent) *sent = true;
            auto reply = shared->call(std::move(request));
            if (auto* value = std::get_if<HelperReplyValue>(&reply))
                outcome->finish(std::move(*value));
        }
    }
    outcome->finish(std::nullopt);
    return outcome->value();
}

}  // namespace lumora::app
