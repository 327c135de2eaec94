// A switch for the launch jobs only root may change: the system's launch agents and daemons.
//
// `setLaunchJob` answers none when the job is now in the wanted state, else the text to show; it
// never throws and blocks until done. An implementation acts only on a job whose property list,
// read with the rights the switch itself acts with, declares exactly the label it was given:
// the application may have judged a list it could not read by the label the job is listed
// under, and that label must never reach launchctl unchecked. The helper client (checked again
// by the helper as root) and SimulatedLaunchJobSwitch implement it.
#pragma once

#include <optional>
#include <string>

namespace lumora::engine {

class LaunchJobSwitching {
  public:
    virtual ~LaunchJobSwitching() = default;
    virtual std::optional<std::string> setLaunchJob(const std::string& label,
                                                    const std::string& plistPath,
                                                    bool enabled) const = 0;
};

}  // namespace lumora::engine
