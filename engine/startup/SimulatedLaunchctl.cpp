/*
 * Answers launchctl calls from a state held in memory. Each run takes the lock, keeps the call,
 * logs it if it may change something, and then picks a handler by verb. The handlers are free
 * functions that work on the parts of the state passed to them and take no lock themselves.
 * Overrides and loaded targets are separate: an override is consulted only when a job is
 * bootstrapped, and setting one neither loads nor unloads anything.
 */
#include "engine/startup/SimulatedLaunchctl.h"

#include <utility>

#include "engine/core/CallLog.h"
#include "engine/core/PropertyListFile.h"
#include "engine/startup/SystemLaunchctl.h"
#include "helper-protocol/LaunchJobPlan.h"

namespace lumora::engine {
namespace {

using Result = helper_protocol::LaunchctlResult;
using Arguments = LaunchctlRunning::Arguments;
using Overrides = SimulatedLaunchctl::Overrides;

// Never destroyed: a read left running at exit may still answer with them.
const Result& usage = *new const Result{64, "", "Usage"};
const Result& badTarget = *new const Result{64, "", "Bad target"};
const Result& unsupported = *new const Result{64, "", "Unsupported"};
// The status comes from the launch-job plan's own constant, so the two cannot drift apart.
const Result& notFound = *new const Result{helper_protocol::LaunchJobPlan::notFoundStatus, "",
                                           "Could not find service in domain for port"};
const Result& bootOutFailed = *new const Result{3, "", "Boot-out failed: 3: No such process"};
const Result& bootstrapFailed = *new const Result{5, "", "Bootstrap failed: 5: Input/output error"};

// The lines are sorted by label; with none, one empty line stands between the braces.
Result printDisabled(const Overrides& overrides, const std::string& domain) {
    // LaunchdOverrides::parse needs this opening, and the quote-space-arrow-space form of the
    // lines below, to find the entries again.
    std::string output = "\tdisabled services = {\n";
    std::size_t header = output.size();
    if (auto found = overrides.find(domain); found != overrides.end())
        for (const auto& [label, disabled] : found->second) {
            output.append("\t\t\"").append(label).append("\" => ");
            output.append(disabled ? "disabled" : "enabled").append("\n");
        }
    // An unchanged length means no entry was written, whether the domain is unknown or its map is
    // empty.
    if (output.size() == header) output += '\n';
    output += "\t}\n";
    return {0, std::move(output), ""};
}

Result print(const std::set<std::string>& loaded, const std::string& target) {
    if (!loaded.count(target)) return notFound;
    return {0, target + " = {\n}\n", ""};
}

// "<domain>/<label>" split at its last "/"; none when either part would be empty.
std::optional<std::pair<std::string, std::string>> splitTarget(const std::string& target) {
    // The last slash is the right one because a domain may contain one itself:
    // "gui/501/com.example.a" gives "gui/501" and "com.example.a".
    std::size_t slash = target.rfind('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == target.size()) return std::nullopt;
    return std::pair{target.substr(0, slash), target.substr(slash + 1)};
}

// Enabling stores false instead of removing the entry, so the label is then listed as "enabled". A
// domain not seen before is created here.
Result setOverride(Overrides& overrides, const std::string& target, bool disabled) {
    auto parts = splitTarget(target);
    if (!parts) return badTarget;
    overrides[parts->first][parts->second] = disabled;
    return {0, "", ""};
}

// Expects the verb, the domain and the property list's path. All checks come before the insert, so
// a failed bootstrap leaves the state as it was.
Result bootstrap(Overrides& overrides, std::set<std::string>& loaded, const Arguments& arguments) {
    if (arguments.size() != 3) return bootstrapFailed;
    const std::string& domain = arguments[1];
    std::optional<platform::PropertyList> job = PropertyListFile::dictionary(arguments[2]);
    const platform::PropertyList* labelValue = job ? job->value("Label") : nullptr;
    const std::string* label = labelValue ? labelValue->string() : nullptr;
    if (label == nullptr) return bootstrapFailed;
    // Looked up with find, since operator[] would add an empty domain or label. An entry holding
    // false does not block loading.
    if (auto found = overrides.find(domain); found != overrides.end())
        if (auto entry = found->second.find(*label); entry != found->second.end() && entry->second)
            return bootstrapFailed;
    // The insert is also the test for a job already loaded. The key must have the same form as the
    // targets given to "print" and "bootout", which are matched as whole strings.
    if (!loaded.insert(helper_protocol::LaunchJobPlan::target(domain, *label)).second)
        return bootstrapFailed;
    return {0, "", ""};
}

}  // namespace

SimulatedLaunchctl::SimulatedLaunchctl(Overrides overrides, std::set<std::string> loaded,
                                       std::optional<std::string> log)
    : state_{{}, std::move(overrides), std::move(loaded)}, log_(std::move(log)) {}

// The lock spans recording, logging and answering, so the log keeps the order of calls(). The
// mutex is not recursive: nothing called from here may use the locking accessors below.
Result SimulatedLaunchctl::run(const Arguments& arguments, std::stop_token) const {
    std::lock_guard<std::mutex> guard(mutex_);
    state_.calls.push_back(arguments);
    record(arguments);
    return answer(state_, arguments);
}

Result SimulatedLaunchctl::answer(State& state, const Arguments& arguments) const {
    // Guarantees that arguments[1] exists for every verb below. An unknown verb alone therefore
    // answers "Usage", and "Unsupported" only when an operand follows.
    if (arguments.size() < 2) return usage;
    const std::string& verb = arguments[0];
    if (verb == "print-disabled") return printDisabled(state.overrides, arguments[1]);
    if (verb == "print") return print(state.loaded, arguments[1]);
    if (verb == "enable" || verb == "disable")
        return setOverride(state.overrides, arguments[1], verb == "disable");
    // erase returns how many targets it removed, 1 or 0, so a second "bootout" of the same job
    // fails.
    if (verb == "bootout")
        return state.loaded.erase(arguments[1]) ? Result{0, "", ""} : bootOutFailed;
    if (verb == "bootstrap") return bootstrap(state.overrides, state.loaded, arguments);
    return unsupported;
}

// Runs before the answer is known, so a changing call that then fails is logged too.
void SimulatedLaunchctl::record(const Arguments& arguments) const {
    if (!log_ || arguments.empty() || SystemLaunchctl::isReadOnly(arguments)) return;
    CallLog::append(*log_, CallLog::line("launchctl", arguments));
}

// Returns a copy, as the two accessors below do, so the caller can read it after the lock is
// released while other threads go on.
std::vector<Arguments> SimulatedLaunchctl::calls() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return state_.calls;
}

Overrides SimulatedLaunchctl::overrides() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return state_.overrides;
}

std::set<std::string> SimulatedLaunchctl::loaded() const {
    std::lock_guard<std::mutex> guard(mutex_);
    return state_.loaded;
}

}  // namespace lumora::engine
