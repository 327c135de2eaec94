/*
 * Hands a tool run to ProcessRunner and folds the result into one optional; output captured before
 * a non-zero exit is dropped with the rest.
 */
#include "engine/Shell.h"

#include <utility>

namespace lumora::kit::Shell {

std::optional<std::string> run(const std::string& tool, const std::vector<std::string>& arguments,
                               ProcessRunner::Seconds timeout, bool terminateOnCancel,
                               std::stop_token stop) {
    std::optional<ProcessRunner::Result> result =
        ProcessRunner::run(tool, arguments, timeout, ProcessRunner::ErrorOutput::discard,
                           terminateOnCancel, std::move(stop));
    if (!result || result->status != 0) return std::nullopt;
    // Without the move the text would be copied, as a member of a local is not moved implicitly.
    return std::move(result->output);
}

}  // namespace lumora::kit::Shell
