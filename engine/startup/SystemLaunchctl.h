// The real launchctl, run as a child process behind a guard on the verbs it may use.
//
// "print" and "print-disabled" may always run; the verbs that change launchd's state ("enable",
// "disable", "bootstrap", "bootout") only when `allowsChanges` is set; every other verb, and an
// empty list, is refused without starting anything (status -1, error "Not allowed"). A call
// runs with standard error captured apart and ends at its time-out (SIGTERM, then SIGKILL after
// `killGrace`), answering the ended child's status. A stop ends a running read-only call the
// same way; a changing call, once started, runs to its end or its time-out. A tool that cannot
// be started answers status -1 and "launchctl could not be started". Both texts are decoded as
// UTF-8 (ill-formed bytes as U+FFFD) and never trimmed. An immutable value.
#pragma once

#include <set>
#include <string>

#include "engine/process/ProcessRunner.h"
#include "engine/startup/LaunchctlRunning.h"

namespace lumora::engine {

struct SystemLaunchctl final : LaunchctlRunning {
    static constexpr const char* defaultTool = "/bin/launchctl";
    static constexpr ProcessRunner::Seconds defaultTimeout{15};

    bool allowsChanges = false;
    // The program and its time-outs; tests put a stand-in elsewhere.
    std::string tool = defaultTool;
    ProcessRunner::Seconds timeout = defaultTimeout;
    ProcessRunner::Seconds killGrace = ProcessRunner::defaultKillGrace;

    explicit SystemLaunchctl(bool allowsChanges) : allowsChanges(allowsChanges) {}

    // "print" and "print-disabled": the verbs that only read launchd's state.
    static const std::set<std::string>& readOnlyVerbs();
    static bool isReadOnly(const Arguments& arguments);

    // Whether this runner would run the call; the verb is compared exactly.
    bool allows(const Arguments& arguments) const;

    helper_protocol::LaunchctlResult run(const Arguments& arguments,
                                         std::stop_token stop = {}) const override;
};

}  // namespace lumora::engine
