// The application's side of software updates.
//
// The feed is "v2/appcast.xml" below the API server's base URL ("LRAPIURL"), and exists only
// when the bundle also carries the updates' public key ("LRUpdatePublicKey"); without a feed,
// or without an update framework (Linux: the package manager updates the program), updates
// are off for the whole run and the automatic switches show on and off and write nowhere. With
// a feed, the framework's controller is made and started, and its automatic settings are
// mirrored. The relaunch after an installed update waits while a removal is in flight or a
// section is busy, looking again every second, and then runs once. It also records the build
// launched ("launchedBuild") to tell the first launch of a new build. GUI thread only.
#pragma once

#include <QObject>

#include <memory>
#include <optional>
#include <string>

#include "app/shell/runtime/ShellTask.h"
#include "app/shell/updates/UpdateFramework.h"

namespace lumora::app {

class AppModel;

class AppUpdates : public QObject, public UpdaterDelegate {
    Q_OBJECT

  public:
    static constexpr double pollInterval = 1;

    explicit AppUpdates(AppModel& app);
    ~AppUpdates() override;

    UpdateController* controller() const { return controller_.get(); }
    const std::optional<std::string>& feedURL() const { return feedURL_; }
    bool isFirstLaunchOfBuild() const { return firstLaunchOfBuild_; }

    bool automaticallyChecks() const { return automaticallyChecks_; }
    void setAutomaticallyChecks(bool on);
    bool automaticallyInstalls() const { return automaticallyInstalls_; }
    void setAutomaticallyInstalls(bool on);

    // The base URL with "v2/appcast.xml" appended, one "/" between them.
    static std::string feedURLFor(const std::string& base);

    std::optional<std::string> feedURLString() const override { return feedURL_; }
    std::vector<FeedParameter> feedParameters() const override;
    bool postponeRelaunch(std::function<void()> install) override;

  signals:
    void automaticallyChecksChanged();
    void automaticallyInstallsChanged();

  private:
    void poll(const std::shared_ptr<ShellTask>& task);
    bool idle();

    AppModel& app_;
    std::unique_ptr<UpdateController> controller_;
    std::optional<std::string> feedURL_;
    std::function<void()> postponedInstall_;
    std::shared_ptr<ShellTask> waitForRemovals_;
    bool firstLaunchOfBuild_ = false;
    bool automaticallyChecks_ = true;
    bool automaticallyInstalls_ = false;
};

}  // namespace lumora::app
