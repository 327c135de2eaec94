// The two system tools the helper runs as root, launchctl and tccutil, at fixed paths (tests
// put fake tools elsewhere) with no shell.
//
// Every run has a time-out: a tool that hangs ends with SIGTERM, then SIGKILL, and counts as
// failed (status 128 + the signal). Both output pipes are read as they fill, so a tool writing
// much to one of them cannot stall. Output is decoded as UTF-8 with ill-formed bytes replaced.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "helper-protocol/LaunchctlResult.h"
#include "helper-protocol/TCCResetPolicy.h"

namespace lumora::helper {

struct HelperTools {
    std::string launchctl = "/bin/launchctl";
    std::string tccutil = std::string(helper_protocol::TCCResetPolicy::toolPath);
    std::chrono::milliseconds timeout{60'000};

    // Runs launchctl when the first argument is a changing verb or "print"; else, and for an
    // empty list, status -1 with the error "Not allowed". A tool that cannot be started: status
    // -1 with the reason as error.
    helper_protocol::LaunchctlResult runLaunchctl(const std::vector<std::string>& arguments) const;

    // Runs tccutil with the arguments; none on exit status 0, else its trimmed output (standard
    // output and error together) or "tccutil failed" when it printed nothing.
    std::optional<std::string> runTccutil(const std::vector<std::string>& arguments) const;
};

}  // namespace lumora::helper
