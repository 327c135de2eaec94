// The helper process: its listener, one service per accepted connection, and its end.
//
// A connection is refused unread when the helper's own executable has been replaced since it
// started, and the helper then ends `exitDelay` later; so it does when the watch notices the
// replacement first, or at once on SIGTERM or SIGINT. On its way out it stops serving, gives
// the running requests a moment to finish (a thread held in a file system that stopped answering
// is not waited for: the program exits without it), switches the motion sensor off and answers
// exit status 0.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "helper-protocol/HelperServer.h"
#include "helper/HelperService.h"
#include "helper/SelfReplacement.h"
#include "platform/FileDescriptor.h"

namespace lumora::helper {

struct DaemonOptions {
    std::string ownExecutablePath;
    std::string clientExecutable;
    std::chrono::milliseconds watchPeriod{100};
    std::chrono::milliseconds exitDelay{200};
};

class HelperDaemon {
  public:
    // The self-replacement identity is taken here, before anything is served.
    HelperDaemon(platform::FileDescriptor listener, DaemonOptions options,
                 std::shared_ptr<HelperEnvironment> environment);
    ~HelperDaemon();

    // Serves until the helper ends; the exit status.
    int run();
    // Ends the helper `after` from now; the first request wins.
    void end(std::chrono::milliseconds after);

  private:
    DaemonOptions options_;
    std::shared_ptr<HelperEnvironment> environment_;
    SelfReplacement self_;
    std::optional<helper_protocol::HelperServer> server_;
    std::atomic<bool> ending_{false};
    std::thread ender_;
};

// The listening socket systemd handed over (LISTEN_PID and LISTEN_FDS, the first descriptor
// from 3); invalid when there is none. The variables are cleared so children do not see them.
platform::FileDescriptor inheritedListener();

}  // namespace lumora::helper
