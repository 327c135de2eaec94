// The one way a request reaches the privileged helper: a connection of its own, checked before
// the request is sent, one request, one answer.
//
// The first of these outcomes is the answer and every later one is dropped: the helper's reply,
// the time-out, or a connection that cannot be opened, is refused or fails. Whatever comes
// first ends the connection, so a reply after the time-out is never read; except that a call
// may give a request that went out a grace after its time-out, during which the connection
// stays and a reply still counts. The reply, or none for every other outcome; `call` turns
// none, and a reply of another type than the caller expects, into the caller's fall-back
// value. Blocking: never on the GUI thread.
#pragma once

#include <memory>
#include <optional>

#include "app/shell/helper/CallTimer.h"
#include "helper-protocol/HelperConnection.h"
#include "helper-protocol/HelperMessage.h"

namespace lumora::app {

class HelperCaller {
  public:
    HelperCaller(helper_protocol::HelperEndpoint endpoint, std::shared_ptr<CallTimer> timer);

    // The installed helper's socket and program, timed by the steady clock.
    static HelperCaller installed();

    const helper_protocol::HelperEndpoint& endpoint() const { return endpoint_; }

    // With `sent`, whether the request went out on a checked connection: without an answer,
    // the helper may still have acted on it. With `graceSeconds`, how long after the time-out
    // a request that went out still waits for its reply on the same connection.
    std::optional<helper_protocol::HelperReplyValue> exchange(
        helper_protocol::HelperRequest request, double timeoutSeconds, bool* sent = nullptr,
        double graceSeconds = 0) const;

    template <class T>
    T call(T fallback, double timeoutSeconds, helper_protocol::HelperRequest request) const {
        std::optional<helper_protocol::HelperReplyValue> reply =
            exchange(std::move(request), timeoutSeconds);
        if (reply)
            if (T* value = std::get_if<T>(&*reply)) return std::move(*value);
        return fallback;
    }

  private:
    helper_protocol::HelperEndpoint endpoint_;
    std::shared_ptr<CallTimer> timer_;
};

}  // namespace lumora::app
