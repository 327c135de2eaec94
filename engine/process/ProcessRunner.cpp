/*
 * Packs the engine's call into a child-process request and decides whether the caller's stop token
 * reaches the child.
 */
#include "engine/process/ProcessRunner.h"

#include <utility>

namespace lumora::engine::ProcessRunner {

std::optional<Result> run(const std::string& tool, const std::vector<std::string>& arguments,
                          Seconds timeout, ErrorOutput errorOutput, bool terminateOnCancel,
                          std::stop_token stop, Seconds killGrace) {
    if (terminateOnCancel && stop.stop_requested()) return std::nullopt;
    platform::ChildProcess::Request request{tool, arguments, errorOutput, timeout, killGrace};
    // A default-constructed token can never be asked to stop, so without `terminateOnCancel` a
    // stop request does not reach the child.
    return platform::ChildProcess::run(request,
                                       terminateOnCancel ? std::move(stop) : std::stop_token());
}

}  // namespace lumora::engine::ProcessRunner
