/*
 * Builds the socket server in the constructor, giving each admitted connection its own
 * HelperService, and blocks in run() until a delayed stop from end() lets it return. Both the
 * admission check and the watch on the executable lead to end().
 */
#include "helper/HelperDaemon.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace lumora::helper {

HelperDaemon::HelperDaemon(platform::FileDescriptor listener, DaemonOptions options,
                           std::shared_ptr<HelperEnvironment> environment)
    : options_(std::move(options)),
      environment_(std::move(environment)),
      self_(options_.ownExecutablePath) {
    helper_protocol::HelperServer::Options server;
    server.clientExecutable = options_.clientExecutable;
    server.admit = [this] {
        if (!self_.replaced()) return true;
        end(options_.exitDelay);
        return false;
    };
    server.open = [environment = environment_](const helper_protocol::PeerCheck::Peer& peer) {
        auto service = std::make_shared<HelperService>(peer, environment);
        // The callback holds the service too, so it still exists when the connection's end is
        // reported.
        return helper_protocol::HelperServer::Session{service,
                                                      [service] { service->connectionEnded(); }};
    };
    server_.emplace(std::move(listener), std::move(server));
}

HelperDaemon::~HelperDaemon() {
    // The thread uses server_, and destroying a joinable std::thread would terminate the process.
    if (ender_.joinable()) ender_.join();
}

void HelperDaemon::end(std::chrono::milliseconds after) {
    // Only the first caller sees false, so ender_ is never assigned while it already holds a
    // running thread.
    if (ending_.exchange(true)) return;
    ender_ = std::thread([this, after] {
        std::this_thread::sleep_for(after);
        server_->stop();
    });
}

int HelperDaemon::run() {
    self_.watch(options_.watchPeriod, [this] { end(options_.exitDelay); });
    server_->run();
    if (environment_->motion) environment_->motion->switchOff();
    return 0;
}

platform::FileDescriptor inheritedListener() {
    const char* pid = std::getenv("LISTEN_PID");
    const char* fds = std::getenv("LISTEN_FDS");
    // The pid is compared as text, so "042" does not match process 42; a non-numeric count reads
    // as 0 and is refused.
    bool ours = pid && fds && std::to_string(::getpid()) == pid && std::atoi(fds) >= 1;
    ::unsetenv("LISTEN_PID");
    ::unsetenv("LISTEN_FDS");
    ::unsetenv("LISTEN_FDNAMES");
    if (!ours) return {};
    constexpr int first = 3;
    int type = 0;
    socklen_t size = sizeof type;
    // Fails when descriptor 3 is closed or no socket; a datagram socket is turned down by its
    // type.
    if (::getsockopt(first, SOL_SOCKET, SO_TYPE, &type, &size) != 0 || type != SOCK_STREAM)
        return {};
    ::fcntl(first, F_SETFD, FD_CLOEXEC);
    return platform::FileDescriptor(first);
}

}  // namespace lumora::helper
