// Runs a command-line tool to its end and collects what it writes.
//
// The tool is started at the given path (no search path) with standard input from /dev/null;
// its output is read as it arrives, so a chatty child never blocks on a full pipe. At the
// time-out, or when `terminateWhen` is stopped, the child is sent SIGTERM, and SIGKILL after the
// grace period if it is still running. Only the child itself is signalled. When the child has
// exited, what its pipes hold at that moment is taken; a grandchild that keeps a pipe open does
// not hold the run. A child ended by a signal reports 128 + the signal's number, never 0.
#pragma once

#include <chrono>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace lumora::platform {

class ChildProcess {
  public:
    using Seconds = std::chrono::duration<double>;
    static constexpr Seconds defaultKillGrace{2};

    // Where the child's standard error goes: the null device, the standard-output pipe, or a
    // pipe of its own.
    enum class ErrorOutput { discard, merge, capture };

    struct Request {
        std::string tool;
        std::vector<std::string> arguments;
        ErrorOutput errorOutput = ErrorOutput::discard;
        Seconds timeout{0};
        Seconds killGrace = defaultKillGrace;  // between SIGTERM and SIGKILL
    };

    struct Result {
        int status = 0;      // exit status, or 128 + signal number
        std::string output;  // standard output (and standard error under merge)
        std::string error;   // standard error under capture
    };

    // Blocking. None when the tool cannot be started.
    static std::optional<Result> run(const Request& request, std::stop_token terminateWhen = {});
};

}  // namespace lumora::platform
