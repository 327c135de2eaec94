/*
 * Runs the two tools through `ChildProcess` and turns each result into something a reply can
 * carry. Both methods build a request with the shared `timeout`, treat an empty result as a tool
 * that never started, and pass what the tool printed through `shown`.
 */
#include "helper/HelperTools.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "helper-protocol/LaunchJobPlan.h"
#include "platform/ChildProcess.h"
#include "platform/Text.h"

namespace lumora::helper {
namespace {

using platform::ChildProcess;

// The reason is looked up afterwards with `access`, so it is added only when the path fails that
// test; other failures to start give the bare sentence.
std::string cannotStart(const std::string& tool) {
    std::string text = "The tool " + tool + " could not be started";
    if (::access(tool.c_str(), X_OK) != 0) text += std::string(": ") + std::strerror(errno);
    return text;
}

// What a tool printed, as text a reply can carry: ill-formed UTF-8 and NULs become U+FFFD.
std::string shown(const std::string& bytes) {
    std::string text = platform::text::lossyUTF8(bytes);
    std::string out;
    out.reserve(text.size());
    // A NUL is well-formed UTF-8, so it needs this pass of its own.
    for (char c : text) out += c == '\0' ? std::string("\xEF\xBF\xBD") : std::string(1, c);
    return out;
}

}  // namespace

helper_protocol::LaunchctlResult HelperTools::runLaunchctl(
    const std::vector<std::string>& arguments) const {
    // Emptiness is tested first because `front()` on an empty vector is undefined. Only the first
    // argument is checked; the rest pass through as given.
    if (arguments.empty() || (!helper_protocol::LaunchJobPlan::isChangingVerb(arguments.front()) &&
                              arguments.front() != "print"))
        return {-1, "", "Not allowed"};
    ChildProcess::Request request{launchctl, arguments, ChildProcess::ErrorOutput::capture,
                                  timeout};
    std::optional<ChildProcess::Result> run = ChildProcess::run(request);
    if (!run) return {-1, "", cannotStart(launchctl)};
    return {run->status, shown(run->output), shown(run->error)};
}

std::optional<std::string> HelperTools::runTccutil(
    const std::vector<std::string>& arguments) const {
    ChildProcess::Request request{tccutil, arguments, ChildProcess::ErrorOutput::merge, timeout};
    std::optional<ChildProcess::Result> run = ChildProcess::run(request);
    if (!run) return cannotStart(tccutil);
    if (run->status == 0) return std::nullopt;
    std::string text = platform::text::trimmed(shown(run->output));
    return text.empty() ? "tccutil failed" : text;
}

}  // namespace lumora::helper
