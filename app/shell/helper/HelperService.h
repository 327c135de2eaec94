// The helper as a service of the system: whether it is installed and switched on, and its
// registration. On Linux the helper is a systemd socket unit (SystemdHelperService).
//
// Registering and unregistering may wait for the administrator's approval: they block, and the
// helper client runs them off the GUI thread. A failure comes by kind, with the system's words.
#pragma once

#include <optional>

#include "app/shell/helper/HelperFailure.h"

namespace lumora::app {

class HelperService {
  public:
    enum class State { notRegistered, requiresApproval, enabled, notFound };

    virtual ~HelperService() = default;

    // May block for seconds (systemctl): never on the GUI thread. Any thread.
    virtual State state() const = 0;
    // None when done, else why not.
    virtual std::optional<HelperFailure> registerService() = 0;
    virtual std::optional<HelperFailure> unregisterService() = 0;
    // Why no registration can even be tried here; none where it can.
    virtual std::optional<HelperFailure> cannotRegister() const { return std::nullopt; }
    // Shows where the user allows the helper to run; false when the system has no such place.
    virtual bool openApprovalSettings() = 0;
};

// Test mode touches no helper: the service is never found and cannot be registered.
class NoHelperService : public HelperService {
  public:
    State state() const override { return State::notFound; }
    std::optional<HelperFailure> registerService() override { return cannotRegister(); }
    std::optional<HelperFailure> unregisterService() override { return cannotRegister(); }
    std::optional<HelperFailure> cannotRegister() const override {
        return HelperFailure{HelperFailure::Kind::testMode, {}};
    }
    bool openApprovalSettings() override { return false; }
};

}  // namespace lumora::app
