/*
 * Asks systemctl about one unit and turns its answer into a state, and runs the install and
 * uninstall scripts as root through pkexec, turning exit statuses into failures. The paths, the
 * unit and the scripts come from the System given at construction, so the methods themselves don't
 * tell a development build from an installed one. Each call starts a child process and waits for
 * its result, up to the time-out in its request.
 */
#include "app/shell/helper/SystemdHelperService.h"

#include <sys/stat.h>

#include "helper-protocol/HelperConstants.h"
#include "platform/ChildProcess.h"
#include "shell/ShellBuildSettings.h"

namespace lumora::app {
namespace {

using platform::ChildProcess;

std::string firstLine(const std::string& text) {
    // Without a newline find gives npos, and substr then takes the whole text.
    std::string line = text.substr(0, text.find('\n'));
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

// Any stat error counts as no folder; a symbolic link to a folder counts as one.
bool isFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// pkexec's own exit statuses: the dialog dismissed, or no authorisation; any other is the
// script's.
HelperFailure pkexecFailure(int status, const std::string& error) {
    using Kind = HelperFailure::Kind;
    if (status == 126) return {Kind::notApproved, {}};
    if (status == 127) return {Kind::notAuthorised, firstLine(error)};
    // Status 1 with "no unit\n" on the error output becomes installFailed, "no unit", 1.
    return {Kind::installFailed, firstLine(error), status};
}

}  // namespace

SystemdHelperService::System SystemdHelperService::installedSystem(bool development) {
    System system;
    if (development) {
        system.installScript = BuildSettings::helperInstallScript;
        system.uninstallScript = BuildSettings::helperUninstallScript;
        system.helperProgram = BuildSettings::helperProgram;
        return system;
    }
    system.installScript = helper_protocol::HelperConstants::installedRegisterScript;
    system.uninstallScript = helper_protocol::HelperConstants::installedUnregisterScript;
    // helperProgram stays empty here, which makes registerService call the script without an
    // argument.
    return system;
}

// The word decides before the status does: "disabled\n" with status 1 is still requiresApproval.
// Status and error output count only when the answer is empty.
HelperService::State SystemdHelperService::stateFor(const std::string& answer, int status,
                                                    const std::string& error) {
    std::string state = firstLine(answer);
    if (state == "enabled" || state == "enabled-runtime") return State::enabled;
    if (state == "disabled" || state == "linked" || state == "linked-runtime" ||
        state == "indirect")
        return State::requiresApproval;
    // Older systemctl says so on its error output instead of answering "not-found".
    if (state == "not-found" ||
        (state.empty() && status != 0 && error.find("No such file") != std::string::npos))
        return State::notRegistered;
    return State::notFound;
}

HelperService::State SystemdHelperService::state() const {
    if (!isFolder(system_.runtimeFolder)) return State::notFound;
    // The "--" ends the options, so a unit name is never read as one.
    ChildProcess::Request request{system_.systemctl,
                                  {"is-enabled", "--", system_.unit},
                                  ChildProcess::ErrorOutput::capture,
                                  ChildProcess::Seconds(5)};
    std::optional<ChildProcess::Result> result = ChildProcess::run(request);
    if (!result) return State::notFound;
    return stateFor(result->output, result->status, result->error);
}

std::optional<HelperFailure> SystemdHelperService::runAsRoot(
    std::vector<std::string> command) const {
    // No time-out worth the name: polkit waits for the user as long as the user needs.
    ChildProcess::Request request{system_.pkexec, std::move(command),
                                  ChildProcess::ErrorOutput::capture, ChildProcess::Seconds(3600)};
    std::optional<ChildProcess::Result> result = ChildProcess::run(request);
    if (!result) return HelperFailure{HelperFailure::Kind::noPolkit, {}};
    // A result of nullopt means success, so status 0 alone gets past this line.
    if (result->status != 0) return pkexecFailure(result->status, result->error);
    return std::nullopt;
}

std::optional<HelperFailure> SystemdHelperService::registerService() {
    if (system_.helperProgram.empty()) return runAsRoot({system_.installScript});
    return runAsRoot({system_.installScript, system_.helperProgram});
}

std::optional<HelperFailure> SystemdHelperService::unregisterService() {
    return runAsRoot({system_.uninstallScript});
}

}  // namespace lumora::app
