// The real privileged switch of system launch jobs: one request to the helper, which checks the
// job's property list again as root before it acts.
#pragma once

#include "app/shell/helper/HelperCaller.h"
#include "app/shell/helper/XPCExecutor.h"
#include "engine/startup/LaunchJobSwitching.h"

namespace lumora::app {

class HelperLaunchJobSwitch final : public engine::LaunchJobSwitching {
  public:
    explicit HelperLaunchJobSwitch(HelperCaller caller) : executor_(std::move(caller)) {}
    std::optional<std::string> setLaunchJob(const std::string& label, const std::string& plistPath,
                                            bool enabled) const override {
        return executor_.setLaunchJob(label, plistPath, enabled);
    }

  private:
    mutable XPCExecutor executor_;
};

}  // namespace lumora::app
