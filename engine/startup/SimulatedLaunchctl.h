// launchctl as test mode simulates it: a small model of launchd's state in memory, answered in
// launchctl's manner, with every call recorded and every change written to a call log.
//
// The state is the overrides per domain (label -> disabled) and the set of loaded service
// targets ("<domain>/<label>"). "print-disabled" and "print" read it; "enable" and "disable"
// set an override; "bootstrap" loads a job named by its property list, unless its override
// disables it or it is loaded already; "bootout" unloads one. Failures answer launchctl's
// statuses: 64 "Usage", 64 "Bad target", 64 "Unsupported", 113 "Could not find service in domain
// for port", 3 "Boot-out failed: 3: No such process", 5 "Bootstrap failed: 5: Input/output error".
//
// Every call is kept in `calls()`; every call but the read-only ones ("print",
// "print-disabled") and the empty one is appended to the log file, when there is one (see
// CallLog), and a log that cannot be written changes no answer. One object is shared by
// everything that runs launchctl in test mode, so a switch is seen by the next scan; its calls
// run one at a time, each seeing and changing the state in one piece. `stop` is not looked at.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/startup/LaunchctlRunning.h"

namespace lumora::engine {

class SimulatedLaunchctl final : public LaunchctlRunning {
  public:
    // Domain ("gui/501", "system") -> label -> disabled.
    using Overrides = std::map<std::string, std::map<std::string, bool>>;

    explicit SimulatedLaunchctl(Overrides overrides = {}, std::set<std::string> loaded = {},
                                std::optional<std::string> log = std::nullopt);

    helper_protocol::LaunchctlResult run(const Arguments& arguments,
                                         std::stop_token stop = {}) const override;

    std::vector<Arguments> calls() const;
    Overrides overrides() const;
    std::set<std::string> loaded() const;
    const std::optional<std::string>& log() const { return log_; }

  private:
    struct State {
        std::vector<Arguments> calls;
        Overrides overrides;
        std::set<std::string> loaded;
    };

    helper_protocol::LaunchctlResult answer(State& state, const Arguments& arguments) const;
    void record(const Arguments& arguments) const;

    mutable std::mutex mutex_;
    mutable State state_;
    const std::optional<std::string> log_;
};

}  // namespace lumora::engine
