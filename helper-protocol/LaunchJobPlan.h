// The two launchctl commands that switch a launch job, in order, and when a failure of the
// second still counts as success.
//
// The persistent step (enable or disable) runs first; the live step (bootstrap or boot out)
// only after it succeeded. A failed live step is forgiven when "print" shows launchd already
// in the wanted state: loaded, or not found (`notFoundStatus`) when switching off. Removing a job
// unloads it, when its label may be unloaded, and then removes its property list in any case.
// launchctl itself is run by the caller's `Run`, one call at a time; the plan keeps no state.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "helper-protocol/LaunchctlResult.h"

namespace lumora::helper_protocol::LaunchJobPlan {

using Arguments = std::vector<std::string>;
// Runs launchctl with the arguments (without the tool's path) and answers what it did.
using Run = std::function<LaunchctlResult(const Arguments&)>;

// The verbs that change launchd's state, as opposed to read-only ones such as "print".
inline constexpr std::array<std::string_view, 4> changingVerbs = {"enable", "disable", "bootstrap",
                                                                  "bootout"};
bool isChangingVerb(std::string_view verb);

// launchctl's exit status when the service asked for is not loaded.
inline constexpr std::int32_t notFoundStatus = 113;

// "<domain>/<label>", e.g. "system/com.example.job".
std::string target(std::string_view domain, std::string_view label);

// (persist, live): enabling is ("enable" target, "bootstrap" domain plistPath); disabling is
// ("disable" target, "bootout" target).
std::pair<Arguments, Arguments> steps(std::string_view domain, std::string_view label,
                                      std::string_view plistPath, bool enabled);

// Switches the job; none on success, else the failure text of the step that failed.
std::optional<std::string> apply(std::string_view domain, std::string_view label,
                                 std::string_view plistPath, bool enabled, const Run& run);

// Removing a job's property list with `remove`, whose answer (none, or the failure text) is the
// answer. When `unload` holds, "bootout" with the target runs first and its outcome is not looked
// at: a job that was not loaded is no failure. When it does not, launchd is left alone and the
// list is still removed.
using Remove = std::function<std::optional<std::string>()>;
std::optional<std::string> removeJob(std::string_view domain, std::string_view label, bool unload,
                                     const Run& run, const Remove& remove);

// "launchctl <verb> failed (<status>)", followed by ": " and the trimmed standard error (or,
// when that is empty, standard output) when there is any.
std::string failureMessage(const Arguments& arguments, const LaunchctlResult& result);

}  // namespace lumora::helper_protocol::LaunchJobPlan
