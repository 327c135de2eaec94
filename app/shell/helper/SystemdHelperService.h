// The helper's systemd socket unit as the helper service.
//
// State, from `systemctl is-enabled` of the socket unit: no systemd running (no
// "/run/systemd/system") or no systemctl → not found; the unit unknown → not registered; known
// but not enabled ("disabled", "linked", "indirect") → requires approval; "enabled" → enabled;
// any other answer (masked, bad, …) → not found. Registering runs the helper's install script
// with the helper program as root through pkexec, where polkit asks for the approval;
// unregistering runs its uninstall script the same way. No approval place exists beyond
// polkit's own dialog.
#pragma once

#include <string>
#include <vector>

#include "app/shell/helper/HelperService.h"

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
        std::string helperProgram;
    };

    // The scripts and program of this build (ShellBuildSettings).
    static System installedSystem();

    explicit SystemdHelperService(System system = installedSystem()) : system_(std::move(system)) {}

    State state() const override;
    std::optional<std::string> registerService() override;
    std::optional<std::string> unregisterService() override;
    bool openApprovalSettings() override { return false; }

    // The state for systemctl's answer (its first line, exit status and error output).
    static State stateFor(const std::string& answer, int status, const std::string& error);

  private:
    std::optional<std::string> runAsRoot(std::vector<std::string> command) const;

    System system_;
};

}  // namespace lumora::app
