// Runs a command-line tool for the engine and answers its status and captured output.
//
// Blocking: call it from a background thread. The tool is run at its path, not looked up.
// At the time-out the child is asked to terminate (SIGTERM, then SIGKILL after `killGrace`) and
// the answer is the result of the ended child, with a non-zero status. When `stop` is requested
// and `terminateOnCancel` is set, the child is ended the same way, or never started when the
// stop came first (the answer is then none); without `terminateOnCancel` the stop is ignored.
// None also when the tool cannot be started.
#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "platform/ChildProcess.h"

namespace lumora::engine::ProcessRunner {

using Seconds = platform::ChildProcess::Seconds;
using ErrorOutput = platform::ChildProcess::ErrorOutput;
using Result = platform::ChildProcess::Result;

inline constexpr Seconds defaultKillGrace = platform::ChildProcess::defaultKillGrace;

std::optional<Result> run(const std::string& tool, const std::vector<std::string>& arguments,
                          Seconds timeout, ErrorOutput errorOutput, bool terminateOnCancel,
                          std::stop_token stop, Seconds killGrace = defaultKillGrace);

}  // namespace lumora::engine::ProcessRunner
