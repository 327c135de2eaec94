// The helper as a service of the system: whether it is installed and switched on, and its
// registration. On Linux the helper is a systemd socket unit (SystemdHelperService).
//
// Registering and unregistering may wait for the administrator's approval: they block, and the
// helper client runs them off the GUI thread. Their error texts are the system layer's own.
#pragma once

#include <optional>
#include <string>

namespace lumora::app {

class HelperService {
  public:
    enum class State { notRegistered, requiresApproval, enabled, notFound };

    virtual ~HelperService() = default;

    // May block for seconds (systemctl): never on the GUI thread. Any thread.
    virtual State state() const = 0;
    // None when done, else why not.
    virtual std::optional<std::string> registerService() = 0;
    virtual std::optional<std::string> unregisterService() = 0;
    // Shows where the user allows the helper to run; false when the system has no such place.
    virtual bool openApprovalSettings() = 0;
};

// Test mode touches no helper: the service is never found and cannot be registered.
class NoHelperService : public HelperService {
  public:
    State state() const override { return State::notFound; }
    std::optional<std::string> registerService() override { return unavailable(); }
    std::optional<std::string> unregisterService() override { return unavailable(); }
    bool openApprovalSettings() override { return false; }

  private:
    static std::string unavailable() { return "test mode uses no helper"; }
};

}  // namespace lumora::app
