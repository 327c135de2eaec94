// The helper's systemd socket unit as the helper service.
//
// State, from `systemctl is-enabled` of the socket unit: no systemd running (no
// "/run/systemd/system") or no systemctl → not found; the unit unknown → not registered; known
// but not enabled ("disabled", "linked", "indirect") → requires approval; "enabled" → enabled;
// any other answer (masked, bad, …) → not found. Registering runs, as root through pkexec where
// polkit asks for the approval, the register script that the installation put in place beside
// the helper (root's, like everything it checks and enables); unregistering runs its unregister
// script the same way. Only a development build registers from its build tree: its install
// script with its own helper program. No approval place exists beyond polkit's own dialog.
#pragma once

#include <string>
#include <vector>

#include "app/shell/helper/HelperService.h"
#include "shell/ShellBuildSettings.h"

namespace lumora::app {

class SystemdHelperService : public HelperService {
  public:
    struct System {
        std::string systemctl = "/usr/bin/systemctl";
        std::string pkexec = "/usr/bin/pkexec";
        std::string runtimeFolder = "/run/systemd/system";  // present while systemd runs
        std::string unit = "com.zelto.Lumora.Helper.socket";
        std::string installScript;
        std::string uninstallScript;
        std::string helperProgram;  // handed to the install script; none for an installed one
    };

    // The installed register and unregister scripts; for a development build, the build
    // tree's scripts and helper program (ShellBuildSettings).
    static System installedSystem(bool development = BuildSettings::development);

    explicit SystemdHelperService(System system = installedSystem()) : system_(std::move(system)) {}

    State state() const override;
    std::optional<HelperFailure> registerService() override;
    std::optional<HelperFailure> unregisterService() override;
    bool openApprovalSettings() override { return false; }

    // The state for systemctl's answer (its first line, exit status and error output).
    static State stateFor(const std::string& answer, int status, const std::string& error);

  private:
    std::optional<HelperFailure> runAsRoot(std::vector<std::string> command) const;

    System system_;
};

}  // namespace lumora::app
