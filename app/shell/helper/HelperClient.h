// The application's side of the privileged helper: its status, its registration, and the
// check that the running helper speaks the application's protocol version.
//
// The status comes from the helper service (the systemd unit's state), read off the GUI thread
// (systemctl may take seconds) and applied on it; a read older than one already applied is
// dropped. Not registered →
// notInstalled, requires approval → needsApproval, enabled → enabled (an outdated helper stays
// outdated), anything else → unavailable. Only the version check makes a helper outdated, and
// makes it enabled again. `refresh` asks an enabled or outdated helper for its version (10 s),
// pauses 2 s and asks once more when there is no answer, then gives up with one error line.
// Registering and unregistering run off the GUI thread and apply their outcome on it;
// `registerError` keeps the last failure until a registration succeeds; `registering`
// holds from the start of a registration (or a reinstall) until its outcome is applied, so the
// screens can refuse a second install meanwhile. Where no registration can be tried at all (test
// mode), `cannotRegister` says why and the next step does nothing. Every request
// goes through `caller()`, a connection per request. GUI thread only; signals fire only on a
// real change.
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/shell/helper/HelperCaller.h"
#include "app/shell/helper/HelperService.h"
#include "app/shell/helper/HelperStatus.h"

namespace lumora::app {

class Dispatcher;
class ShellClock;
class ShellLog;

class HelperClient : public QObject {
    Q_OBJECT

  public:
    static constexpr double versionTimeout = 10;
    static constexpr double versionRetryPause = 2;

    HelperClient(std::shared_ptr<HelperService> service, HelperCaller caller, ShellClock& clock,
                 Dispatcher& dispatcher, ShellLog& log, QObject* parent = nullptr);

    const HelperStatus& status() const { return status_; }
    const std::optional<HelperFailure>& registerError() const { return registerError_; }
    // The registration error, except while the helper awaits approval or runs.
    std::optional<HelperFailure> visibleError() const;
    std::optional<HelperFailure> cannotRegister() const { return service_->cannotRegister(); }
    // What the permission screens say about the helper, the same on each: why no registration
    // can be tried here, else the visible registration error.
    std::optional<HelperFailure> shownFailure() const;
    const HelperCaller& caller() const { return caller_; }
    bool registering() const { return registering_; }

    // Reads the service's state off the GUI thread; `done` runs on the GUI thread once the
    // status has taken it.
    void syncStatus(std::function<void()> done = {});
    // A read of the service's state is under way.
    bool statusPending() const { return readsStarted_ != readsAnswered_; }
    // `done` runs on the GUI thread when the check is over.
    void refresh(std::function<void()> done = {});
    void registerHelper(std::function<void()> done = {});
    // Unregisters, registers again and then refreshes.
    void reinstall();
    // The next step towards a current helper, as the permission screens offer it: an outdated
    // helper is reinstalled, one that is not enabled is registered; nothing while a
    // registration runs, once the helper is enabled, or where none can be tried.
    void takeNextStep();

  signals:
    void statusChanged();
    void registerErrorChanged();
    void registeringChanged();

  private:
    void setStatus(HelperStatus status);
    void applyState(HelperService::State state, std::uint64_t read);
    void setRegisterError(std::optional<HelperFailure> error);
    void setRegistering(bool on);
    void askVersion(bool lastTry, std::function<void()> done);
    void versionAnswered(const std::optional<std::string>& version, bool lastTry,
                         std::function<void()> done);
    void registered(const std::optional<HelperFailure>& error, std::function<void()> done);

    std::shared_ptr<HelperService> service_;
    HelperCaller caller_;
    ShellClock& clock_;
    Dispatcher& dispatcher_;
    ShellLog& log_;
    HelperStatus status_;
    std::optional<HelperFailure> registerError_;
    bool registering_ = false;
    std::uint64_t readsStarted_ = 0;
    std::uint64_t readsAnswered_ = 0;
    std::uint64_t newestApplied_ = 0;
};

}  // namespace lumora::app
