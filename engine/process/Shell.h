// The short form of running a tool, for callers that only want the output of a successful run.
#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "engine/process/ProcessRunner.h"
#include "engine/records/Simulator.h"

namespace lumora::engine::Shell {

// ProcessRunner::run with the error output discarded: the standard output when the tool
// exited with status 0, else none (a failure, a time-out and a failed start look the same).
std::optional<std::string> run(const std::string& tool, const std::vector<std::string>& arguments,
                               ProcessRunner::Seconds timeout, bool terminateOnCancel,
                               std::stop_token stop);

inline constexpr std::string_view xcrunPath = "/usr/bin/xcrun";

// The simulator devices that the developer tools mark unavailable, from
// `xcrun simctl list devices unavailable -j` (20 s, ended when `stop` is requested). Empty when
// the tool fails, times out or prints anything but the expected JSON; devices without an
// identifier, name and data path are left out. The tool path is replaceable for tests.
std::vector<Simulator> unavailableSimulators(std::stop_token stop,
                                             const std::string& xcrun = std::string(xcrunPath));

}  // namespace lumora::engine::Shell
