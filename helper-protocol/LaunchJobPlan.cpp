/*
 * Builds the launchctl commands for switching or removing a job and judges their results. apply
 * takes its pair of commands from steps, runs them in order through the caller's Run and turns a
 * failure into text with failureMessage. removeJob needs only the bootout command and hands the
 * outcome to the caller's Remove.
 */
#include "helper-protocol/LaunchJobPlan.h"

#include <algorithm>

#include "platform/Text.h"

namespace lumora::helper_protocol::LaunchJobPlan {

bool isChangingVerb(std::string_view verb) {
    return std::find(changingVerbs.begin(), changingVerbs.end(), verb) != changingVerbs.end();
}

std::string target(std::string_view domain, std::string_view label) {
    std::string out(domain);
    out += '/';
    out += label;
    return out;
}

std::pair<Arguments, Arguments> steps(std::string_view domain, std::string_view label,
                                      std::string_view plistPath, bool enabled) {
    std::string service = target(domain, label);
    if (enabled)
        return {{"enable", service}, {"bootstrap", std::string(domain), std::string(plistPath)}};
    // Bootout names the service by domain and label, so switching off needs no property list path,
    // while bootstrap takes the domain and the file to load.
    return {{"disable", service}, {"bootout", service}};
}

std::optional<std::string> apply(std::string_view domain, std::string_view label,
                                 std::string_view plistPath, bool enabled, const Run& run) {
    auto [persist, live] = steps(domain, label, plistPath, enabled);
    LaunchctlResult persisted = run(persist);
    // Returning here leaves the live state as it was, since only the persistent command has been
    // tried.
    if (!persisted.succeeded()) return failureMessage(persist, persisted);

    LaunchctlResult switched = run(live);
    if (switched.succeeded()) return std::nullopt;

    // launchd may already be where we wanted it: loaded after all, or already gone. Only
    // launchctl's own "not found" answer shows a job gone; a refused, failed or timed-out
    // "print" shows nothing.
    LaunchctlResult printed = run({"print", target(domain, label)});
    // When disabling, a failed bootout followed by a print status of 113 is success, but a print
    // status of 1 is not. When enabling, only a print status of 0 will do.
    bool inWantedState = enabled ? printed.succeeded() : printed.status == notFoundStatus;
    if (inWantedState) return std::nullopt;
    // The text reports the live step's failure, not print's, which served only as a check. The
    // persistent step stays in effect.
    return failureMessage(live, switched);
}

std::optional<std::string> removeJob(std::string_view domain, std::string_view label, bool unload,
                                     const Run& run, const Remove& remove) {
    if (unload) run({"bootout", target(domain, label)});
    return remove();
}

// With the verb "bootout", status 5, an empty error and the output "Busy\n", the text is
// "launchctl bootout failed (5): Busy".
std::string failureMessage(const Arguments& arguments, const LaunchctlResult& result) {
    std::string detail =
        platform::text::trimmed(result.error.empty() ? result.output : result.error);
    std::string text = "launchctl ";
    if (!arguments.empty()) text += arguments.front();
    text += " failed (" + std::to_string(result.status) + ")";
    if (!detail.empty()) text += ": " + detail;
    return text;
}

}  // namespace lumora::helper_protocol::LaunchJobPlan
