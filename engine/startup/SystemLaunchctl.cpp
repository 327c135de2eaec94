#include "engine/startup/SystemLaunchctl.h"

#include <utility>

#include "helper-protocol/LaunchJobPlan.h"
#include "platform/Text.h"

namespace lumora::engine {

const std::set<std::string>& SystemLaunchctl::readOnlyVerbs() {
    // Never destroyed: a read left running at exit may still ask.
    static const auto& verbs = *new const std::set<std::string>{"print", "print-disabled"};
    return verbs;
}

bool SystemLaunchctl::isReadOnly(const Arguments& arguments) {
    return !arguments.empty() && readOnlyVerbs().count(arguments.front()) > 0;
}

bool SystemLaunchctl::allows(const Arguments& arguments) const {
    if (arguments.empty()) return false;
    if (isReadOnly(arguments)) return true;
    return allowsChanges && helper_protocol::LaunchJobPlan::isChangingVerb(arguments.front());
}

helper_protocol::LaunchctlResult SystemLaunchctl::run(const Arguments& arguments,
                                                      std::stop_token stop) const {
    if (!allows(arguments)) return {-1, "", "Not allowed"};
    // Only a call that reads may be cut short: a change, once begun, is left to finish.
    std::optional<ProcessRunner::Result> ran =
        ProcessRunner::run(tool, arguments, timeout, ProcessRunner::ErrorOutput::capture,
                           isReadOnly(arguments), std::move(stop), killGrace);
    if (!ran) return {-1, "", "launchctl could not be started"};
    return {ran->status, platform::text::lossyUTF8(ran->output),
            platform::text::lossyUTF8(ran->error)};
}

}  // namespace lumora::engine
