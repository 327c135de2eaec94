#include "engine/startup/SimulatedLaunchJobSwitch.h"

#include "engine/startup/StartupToggleRules.h"
#include "helper-protocol/LaunchJobPlan.h"
#include "helper-protocol/LaunchJobPolicy.h"
#include "platform/PathRules.h"

namespace lumora::kit {

std::optional<std::string> SimulatedLaunchJobSwitch::setLaunchJob(const std::string& label,
                                                                  const std::string& plistPath,
                                                                  bool enabled) const {
    static const std::string notAllowed = "Launch job is not allowed";
    std::string root = platform::path::plain(systemRoot);
    if (root == "/" || !launchctl) return notAllowed;
    xpc::LaunchJobFacts facts = xpc::LaunchJobFacts::read(plistPath);
    if (!StartupToggleRules::privilegedToggleAllowed(label, facts, root)) return notAllowed;
    std::optional<xpc::PrivilegedLaunchFolder> folder =
        xpc::SafetyPolicy::privilegedLaunchFolder(plistPath.substr(root.size()));
    if (!folder) return notAllowed;
    auto run = [this](const xpc::LaunchJobPlan::Arguments& arguments) {
        return launchctl->run(arguments);
    };
    return xpc::LaunchJobPlan::apply(folder->domain(uid), label, plistPath, enabled, run);
}

}  // namespace lumora::kit
