/*
 * Checks a request against the test root and the privileged rule, then hands it to the shared
 * launch-job plan, whose launchctl calls go to the simulated one.
 */
#include "engine/startup/SimulatedLaunchJobSwitch.h"

#include "engine/startup/StartupToggleRules.h"
#include "helper-protocol/LaunchJobPlan.h"
#include "helper-protocol/LaunchJobPolicy.h"
#include "platform/PathRules.h"

namespace lumora::engine {

std::optional<std::string> SimulatedLaunchJobSwitch::setLaunchJob(const std::string& label,
                                                                  const std::string& plistPath,
                                                                  bool enabled) const {
    // Never destroyed: a read left running at exit may still ask.
    static const auto& notAllowed = *new const std::string("Launch job is not allowed");
    std::string root = platform::path::plain(systemRoot);
    // A null launchctl is refused here because the lambda below dereferences it.
    if (root == "/" || !launchctl) return notAllowed;
    helper_protocol::LaunchJobFacts facts = helper_protocol::LaunchJobFacts::read(plistPath);
    if (!StartupToggleRules::privilegedToggleAllowed(label, facts, root)) return notAllowed;
    // The root is cut off so that the policy sees the path as on a real system: with root
    // "/tmp/t", "/tmp/t/Library/LaunchDaemons/a.plist" becomes "/Library/LaunchDaemons/a.plist".
    // The rule above must run first, since substr throws when plistPath is shorter than root.
    std::optional<helper_protocol::PrivilegedLaunchFolder> folder =
        helper_protocol::SafetyPolicy::privilegedLaunchFolder(plistPath.substr(root.size()));
    if (!folder) return notAllowed;
    auto run = [this](const helper_protocol::LaunchJobPlan::Arguments& arguments) {
        return launchctl->run(arguments);
    };
    return helper_protocol::LaunchJobPlan::apply(folder->domain(uid), label, plistPath, enabled,
                                                 run);
}

}  // namespace lumora::engine
