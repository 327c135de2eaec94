// The short form of running a tool, for callers that only want the output of a successful run.
#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/ProcessRunner.h"

namespace lumora::kit::Shell {

// ProcessRunner::run with the error output discarded: the standard output when the tool
// exited with status 0, else none (a failure, a time-out and a failed start look the same).
std::optional<std::string> run(const std::string& tool, const std::vector<std::string>& arguments,
                               ProcessRunner::Seconds timeout, bool terminateOnCancel,
                               std::stop_token stop);

}  // namespace lumora::kit::Shell
