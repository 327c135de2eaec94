// The application's side of the transport: one connection to the helper's socket, checked
// before the first request, with a time-out on every call.
//
// The peer must run as root and be the installed helper executable (PeerCheck); anything else
// is refused before a request is sent. An unprivileged process is not shown which executable a
// root process runs: then the socket's folder must be root's alone, so that only root can have
// bound the socket, and the root peer is trusted as the helper. A socket systemd listens on
// for the helper shows the service manager (pid 1) as its peer, whichever process serves it:
// in a folder that is root's alone, that peer is accepted too. Calls on one connection run one at
// a time and each reply is matched by its id. A call that fails (a time-out, a closed or
// garbled connection) leaves the connection unusable: every later call fails at once, so a
// late reply is never taken for another call's.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <variant>

#include "helper-protocol/HelperMessage.h"

namespace lumora::helper_protocol {

class HelperChannel;

struct HelperEndpoint {
    std::string socketPath;
    std::string helperExecutable;
    std::chrono::milliseconds timeout{30'000};  // per call, and for connecting
};

// Why a call has no answer: the text says what happened, for the application's log.
struct HelperCallFailure {
    std::string reason;
};

class HelperConnection {
  public:
    ~HelperConnection();
    HelperConnection(HelperConnection&&) noexcept;
    HelperConnection& operator=(HelperConnection&&) noexcept;

    // A checked connection, or why there is none.
    static std::variant<HelperConnection, HelperCallFailure> open(const HelperEndpoint& endpoint);

    // Sends the request under a fresh id and waits for its reply.
    std::variant<HelperReplyValue, HelperCallFailure> call(HelperRequest request);

    // From any thread: ends the connection; a call waiting in another thread fails at once, and
    // so does every later call.
    void shutdown();

  private:
    HelperConnection(std::unique_ptr<HelperChannel> channel, std::chrono::milliseconds timeout);
    std::variant<HelperReplyValue, HelperCallFailure> exchange(HelperRequest request);

    std::unique_ptr<HelperChannel> channel_;
    std::chrono::milliseconds timeout_;
    std::unique_ptr<std::mutex> calling_;
    std::uint64_t nextID_ = 1;
    bool broken_ = false;
};

}  // namespace lumora::helper_protocol
