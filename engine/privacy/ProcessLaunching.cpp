/*
 * Adapts ProcessRunner to the launcher interface: passes on the tool, its arguments and the
 * time-out, then hands back the status and the trimmed output, or none when the runner gives no
 * result.
 */
#include "engine/privacy/ProcessLaunching.h"

#include "engine/process/ProcessRunner.h"
#include "platform/Text.h"

namespace lumora::engine {

std::optional<ProcessLaunching::Result> SystemProcessLauncher::run(
    const std::string& tool, const std::vector<std::string>& arguments) const {
    std::optional<ProcessRunner::Result> result =
        ProcessRunner::run(tool, arguments, ProcessRunner::Seconds(timeout),
                           ProcessRunner::ErrorOutput::merge, false, {});
    if (!result) return std::nullopt;
    return Result{result->status, platform::text::trimmed(result->output)};
}

}  // namespace lumora::engine
