/*
 * Ties an update controller to the application's settings, bundle data and busy state. The
 * constructor settles the feed URL before it asks the framework for a controller, so the delegate
 * it hands over, this object, can already answer feedURLString. Without a started controller the
 * two switches change only the members here. postponeRelaunch parks the install function, and poll
 * re-arms itself on the clock until idle lets it run; one ShellTask ties each such wait together
 * and is its cancel handle.
 */
#include "app/shell/updates/AppUpdates.h"

#include <sys/utsname.h>

#include <QPointer>
#include <QUrl>

#include "app/shell/model/AppModel.h"
#include "app/shell/settings/SettingsStore.h"
#include "app/shell/runtime/ShellClock.h"
#include "app/shell/runtime/ShellLog.h"

namespace lumora::app {
namespace {

// The running kernel's version as major.minor.patch.
std::string systemVersion() {
    utsname names{};
    if (::uname(&names) != 0) return "0.0.0";
    // Parts that sscanf cannot read stay 0: "6.8.0-45-generic" gives 6.8.0, and "6.8-rc1" also
    // gives 6.8.0.
    int numbers[3] = {0, 0, 0};
    std::sscanf(names.release, "%d.%d.%d", &numbers[0], &numbers[1], &numbers[2]);
    return std::to_string(numbers[0]) + "." + std::to_string(numbers[1]) + "." +
           std::to_string(numbers[2]);
}

}  // namespace

AppUpdates::AppUpdates(AppModel& app) : app_(app) {
    const MainBundle& bundle = app_.environment().bundle;
    SettingsStore& settings = app_.settings();
    std::string build = bundle.infoString("CFBundleVersion").value_or("0");
    std::optional<std::string> launched = settings.string("launchedBuild");
    // Compared before the new build is stored: "41" stored and "42" running gives true, nothing
    // stored gives false.
    firstLaunchOfBuild_ = launched && *launched != build;
    settings.set("launchedBuild", build);

    std::string base = bundle.infoString("LRAPIURL").value_or("");
    QUrl parsed(QString::fromStdString(base), QUrl::StrictMode);
    // A host name without a scheme parses as relative and gives no feed.
    bool hasBase = !base.empty() && parsed.isValid() && !parsed.isRelative();
    bool hasKey = !bundle.infoString("LRUpdatePublicKey").value_or("").empty();
    if (hasBase && hasKey) feedURL_ = feedURLFor(base);
    if (!feedURL_) return;

    const UpdateFramework& framework = app_.environment().updateFramework;
    std::unique_ptr<UpdateController> controller = framework ? framework(*this) : nullptr;
    // An empty framework and a factory that returns null both end as a failure text; feedURL_
    // stays set but controller_ stays null.
    std::optional<std::string> failure =
        controller ? controller->startUpdater() : "there is no update framework on this system";
    if (failure) {
        app_.environment().log.write(LogCategory::updates, LogLevel::error,
                                     "update framework did not start: " + *failure);
        return;
    }
    controller_ = std::move(controller);
    setAutomaticallyChecks(controller_->automaticallyChecks());
    setAutomaticallyInstalls(controller_->automaticallyDownloads());
}

AppUpdates::~AppUpdates() {
    if (waitForRemovals_) waitForRemovals_->cancel();
}

std::string AppUpdates::feedURLFor(const std::string& base) {
    std::string url = base;
    while (url.ends_with('/')) url.pop_back();
    return url + "/v2/appcast.xml";
}

void AppUpdates::setAutomaticallyChecks(bool on) {
    if (automaticallyChecks_ != on) {
        automaticallyChecks_ = on;
        emit automaticallyChecksChanged();
    }
    // Forwarded even when the mirrored value did not change.
    if (controller_) controller_->setAutomaticallyChecks(on);
}

void AppUpdates::setAutomaticallyInstalls(bool on) {
    if (automaticallyInstalls_ != on) {
        automaticallyInstalls_ = on;
        emit automaticallyInstallsChanged();
    }
    if (controller_) controller_->setAutomaticallyDownloads(on);
}

std::vector<FeedParameter> AppUpdates::feedParameters() const {
    std::string os = systemVersion();
    std::string version =
        app_.environment().bundle.infoString("CFBundleShortVersionString").value_or("");
    return {{"os", os, "Linux", os}, {"app", version, "Lumora", version}};
}

bool AppUpdates::idle() {
    return app_.removalsInFlight() < 1 && !app_.isBusy();
}

bool AppUpdates::postponeRelaunch(std::function<void()> install) {
    // False lets the relaunch go ahead; `install` is then neither kept nor called here.
    if (idle()) return false;
    app_.environment().log.write(LogCategory::updates, LogLevel::info,
                                 "update relaunch postponed: removal or scan in progress");
    // Stored before the old wait is cancelled, because the callback of a cancelled sleep may still
    // take whatever is parked here.
    postponedInstall_ = std::move(install);
    if (waitForRemovals_) waitForRemovals_->cancel();
    waitForRemovals_ = std::make_shared<ShellTask>();
    poll(waitForRemovals_);
    return true;
}

void AppUpdates::poll(const std::shared_ptr<ShellTask>& task) {
    // A cancelled wait is not re-armed, which leaves only the newest task polling.
    if (task->isCancelled()) return;
    QPointer<AppUpdates> self(this);
    app_.environment().clock.sleep(pollInterval, task, [self, task] {
        if (!self) return;
        // Also after a cancelled sleep: one last look, which may run the newer continuation.
        if (self->idle()) {
            // The exchange empties the member before the call, so another callback that finds the
            // application idle gets null and the install runs once.
            if (auto install = std::exchange(self->postponedInstall_, nullptr)) install();
            return;
        }
        self->poll(task);
    });
}

}  // namespace lumora::app
