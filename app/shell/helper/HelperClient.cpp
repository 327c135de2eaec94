/*
 * Keeps the helper's status on the GUI thread while the blocking work (service state,
 * registration, version request) runs through the dispatcher's background side. Each job carries
 * copies of what it needs and posts its outcome back, where a QPointer tells whether the client
 * still lives; if it is gone, the outcome and the caller's `done` are dropped. A refresh reads the
 * service state first and asks for the version only if that state takes requests. A registration
 * ends with a state read, and a reinstall chains unregistering, registering and refreshing.
 */
#include "app/shell/helper/HelperClient.h"

#include <QPointer>

#include "app/shell/runtime/Dispatcher.h"
#include "app/shell/runtime/ShellClock.h"
#include "app/shell/runtime/ShellLog.h"
#include "helper-protocol/HelperConstants.h"
#include "helper-protocol/HelperRegistration.h"

namespace lumora::app {
namespace {

using Kind = HelperStatus::Kind;

// Callbacks are optional: calling an empty std::function would throw, so every `done` goes through
// here.
void finish(const std::function<void()>& done) {
    if (done) done();
}

}  // namespace

HelperClient::HelperClient(std::shared_ptr<HelperService> service, HelperCaller caller,
                           ShellClock& clock, Dispatcher& dispatcher, ShellLog& log,
                           QObject* parent)
    : QObject(parent),
      service_(std::move(service)),
      caller_(std::move(caller)),
      clock_(clock),
      dispatcher_(dispatcher),
      log_(log) {
    // The first read only starts here, so until its answer is applied the status is the default
    // notInstalled; statusPending() tells the two apart.
    syncStatus();
}

std::optional<HelperFailure> HelperClient::visibleError() const {
    return helper_protocol::HelperRegistration::errorToShow(
        registerError_, status_.kind == Kind::needsApproval, status_.kind == Kind::enabled);
}

// A reason that rules out registration altogether wins over the error of an earlier attempt.
std::optional<HelperFailure> HelperClient::shownFailure() const {
    std::optional<HelperFailure> cannot = cannotRegister();
    return cannot ? cannot : visibleError();
}

void HelperClient::setStatus(HelperStatus status) {
    if (status == status_) return;
    status_ = std::move(status);
    emit statusChanged();
}

void HelperClient::setRegisterError(std::optional<HelperFailure> error) {
    if (error == registerError_) return;
    registerError_ = std::move(error);
    emit registerErrorChanged();
}

void HelperClient::setRegistering(bool on) {
    if (on == registering_) return;
    registering_ = on;
    emit registeringChanged();
}

void HelperClient::syncStatus(std::function<void()> done) {
    // Reads are numbered from 1 as they start, because background jobs may finish in another order
    // than they began.
    const std::uint64_t read = ++readsStarted_;
    QPointer<HelperClient> self(this);
    dispatcher_.background(
        [&dispatcher = dispatcher_, self, service = service_, read, done = std::move(done)] {
            const HelperService::State state = service->state();
            dispatcher.main([self, state, read, done] {
                // Tested here and not in the background job, since the client belongs to the GUI
                // thread and could be destroyed while a worker looked at it.
                if (!self) return;
                self->applyState(state, read);
                finish(done);
            });
        });
}

void HelperClient::applyState(HelperService::State state, std::uint64_t read) {
    // Dropped reads count too, or statusPending() would stay true for good. Example: reads 1 and 2
    // start and 2 answers first, so newestApplied_ is 2; read 1 is then dropped, yet answered
    // reaches 2, equal to started.
    ++readsAnswered_;
    if (read < newestApplied_) return;  // a later read has answered already
    newestApplied_ = read;
    switch (state) {
        case HelperService::State::notRegistered:
            setStatus(HelperStatus::of(Kind::notInstalled));
            break;
        case HelperService::State::requiresApproval:
            setStatus(HelperStatus::of(Kind::needsApproval));
            break;
        case HelperService::State::enabled:
            // The service state says nothing about the version, so it must not clear an outdated
            // verdict; versionAnswered does that, or reinstall by setting notInstalled first.
            if (status_.kind != Kind::outdated) setStatus(HelperStatus::of(Kind::enabled));
            break;
        case HelperService::State::notFound:
            setStatus(HelperStatus::of(Kind::unavailable));
            break;
    }
}

void HelperClient::refresh(std::function<void()> done) {
    syncStatus([this, done = std::move(done)] {
        // Runs after applyState, so this tests the fresh status. A helper that is absent,
        // unapproved or unavailable is not asked, but `done` still runs.
        if (!status_.takesRequests()) return finish(done);
        askVersion(false, done);
    });
}

// `lastTry` is false for the first question and true for the repeat, which limits a refresh to two
// requests.
void HelperClient::askVersion(bool lastTry, std::function<void()> done) {
    QPointer<HelperClient> self(this);
    dispatcher_.background(
        [&dispatcher = dispatcher_, self, caller = caller_, lastTry, done = std::move(done)] {
            helper_protocol::HelperRequest request;
            request.op = helper_protocol::HelperOperation::version;
            // No answer, or an answer that is no text, is the absent version.
            std::optional<std::string> version;
            if (auto reply = caller.exchange(std::move(request), versionTimeout))
                if (auto* text = std::get_if<std::string>(&*reply)) version = *text;
            dispatcher.main([self, version, lastTry, done] {
                if (self) self->versionAnswered(version, lastTry, done);
            });
        });
}

void HelperClient::versionAnswered(const std::optional<std::string>& version, bool lastTry,
                                   std::function<void()> done) {
    // `done` travels on with the retry and is not run here, so the caller hears once, after the
    // second outcome.
    if (!version && !lastTry) {
        // A pause that nothing cancels, then the one more try.
        QPointer<HelperClient> self(this);
        clock_.sleep(versionRetryPause, std::make_shared<ShellTask>(),
                     [this, self, done = std::move(done)] {
                         if (self) askVersion(true, done);
                     });
        return;
    }
    // The status stays as the state read left it: silence does not make an enabled helper
    // outdated.
    if (!version) {
        log_.write(LogCategory::helper, LogLevel::error,
                   "helper version check: no answer over XPC");
        return finish(done);
    }
    std::string_view expected = helper_protocol::HelperConstants::version;
    log_.write(LogCategory::helper, LogLevel::standard,
               "helper version check: running " + *version + ", expected " + std::string(expected));
    // Compared for equality, not order: with "4" expected, a running "5" counts as outdated just
    // as "3" does.
    setStatus(*version == expected ? HelperStatus::of(Kind::enabled)
                                   : HelperStatus::outdated(*version));
    finish(done);
}

void HelperClient::registerHelper(std::function<void()> done) {
    // Set before the job is queued, so a takeNextStep() that follows at once already sees it.
    setRegistering(true);
    QPointer<HelperClient> self(this);
    dispatcher_.background(
        [&dispatcher = dispatcher_, self, service = service_, done = std::move(done)] {
            std::optional<HelperFailure> error = service->registerService();
            dispatcher.main([self, error, done] {
                if (self) self->registered(error, done);
            });
        });
}

void HelperClient::registered(const std::optional<HelperFailure>& error,
                              std::function<void()> done) {
    if (error)
        log_.write(LogCategory::helper, LogLevel::error,
                   "helper register failed: " + helperFailureLogText(*error));
    // Success passes none, which clears the failure of an earlier attempt.
    setRegisterError(error);
    // Registering lasts until the service's new state is known.
    syncStatus([this, done = std::move(done)] {
        // Cleared after the status is applied, so listeners to statusChanged still see the
        // registration as running. This also runs after a failed registration, which must release
        // the flag as well.
        setRegistering(false);
        log_.write(LogCategory::helper, LogLevel::standard,
                   "helper registered, status " + status_.text());
        if (status_.kind == Kind::needsApproval) service_->openApprovalSettings();
        finish(done);
    });
}

void HelperClient::reinstall() {
    setRegistering(true);
    QPointer<HelperClient> self(this);
    dispatcher_.background([&dispatcher = dispatcher_, self, service = service_] {
        service->unregisterService();  // a failure does not stop the new registration
        dispatcher.main([self] {
            if (!self) return;
            // Drops the old outdated verdict; otherwise an enabled state read after registering
            // would leave it standing until the version check.
            self->setStatus(HelperStatus::of(Kind::notInstalled));
            // registerHelper finishes after its own state read; the refresh that follows adds the
            // version check on the new helper.
            self->registerHelper([self] {
                if (self) self->refresh();
            });
        });
    });
}

void HelperClient::takeNextStep() {
    // An enabled status needs no step, and a running registration must not be joined by a second
    // one: this test is what keeps them apart, as registerHelper and reinstall do not look at the
    // flag.
    if (registering_ || status_.kind == Kind::enabled || cannotRegister()) return;
    if (status_.kind == Kind::outdated)
        reinstall();
    else
        registerHelper();
}

}  // namespace lumora::app
