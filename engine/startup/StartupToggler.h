// Switches one listed launch job on or off.
//
// Only a launch job of a launch-job folder with a label and no toggle block is switched, and
// only when the rules of StartupToggleRules accept it at this moment; everything else answers
// `notAllowed` without running anything. A user agent is switched here, through `launchctl`,
// in the user's "gui/<uid>" domain, with the launch-job plan: "enable" then "bootstrap", or
// "disable" then "bootout", a failed second step forgiven when "print" shows launchd already
// where it was wanted (for switching off, only launchctl's own "not found" status shows that).
// A system agent or daemon goes to the privileged switch, or answers `needsHelper` without one.
// The label acted on is always the label the job's property list declares: a user agent's list
// is read and compared here; a system list only root may read is compared by the privileged
// switch. An immutable value; `setEnabled` blocks until launchctl or the switch is done.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/startup/LaunchJobSwitching.h"
#include "engine/startup/LaunchctlRunning.h"
#include "engine/startup/StartupItem.h"
#include "engine/startup/StartupToggleOutcome.h"

namespace lumora::engine {

struct StartupToggler {
    std::string home;
    std::string systemRoot;  // "/", or the test root
    std::uint32_t uid = 0;
    std::shared_ptr<const LaunchctlRunning> launchctl;
    std::shared_ptr<const LaunchJobSwitching> privileged;  // none: no helper to ask

    StartupToggleOutcome setEnabled(bool enabled, const StartupItem& item) const;
};

}  // namespace lumora::engine
