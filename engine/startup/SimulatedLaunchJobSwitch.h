// The privileged switch of test mode: switches the system launch jobs of the test root through
// the shared simulated launchctl, as the helper would switch them at their real place.
//
// It reads the property list as it is (no filling), so the label it acts on is the one the file
// declares; it refuses ("Launch job is not allowed") on the real root "/", outside the test
// root, outside its two launch folders, and whatever the privileged rule refuses. Otherwise it
// runs the launch-job plan in "gui/<uid>" for agents or "system" for daemons, with the list's
// full path in the test root. An immutable value.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/startup/LaunchJobSwitching.h"
#include "engine/startup/SimulatedLaunchctl.h"

namespace lumora::engine {

struct SimulatedLaunchJobSwitch final : LaunchJobSwitching {
    std::string systemRoot;
    std::uint32_t uid = 0;
    std::shared_ptr<const SimulatedLaunchctl> launchctl;

    SimulatedLaunchJobSwitch(std::string systemRoot, std::uint32_t uid,
                             std::shared_ptr<const SimulatedLaunchctl> launchctl)
        : systemRoot(std::move(systemRoot)), uid(uid), launchctl(std::move(launchctl)) {}

    std::optional<std::string> setLaunchJob(const std::string& label, const std::string& plistPath,
                                            bool enabled) const override;
};

}  // namespace lumora::engine
