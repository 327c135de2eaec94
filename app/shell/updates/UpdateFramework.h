// The software-update framework the application drives: a controller made without starting
// its updater, a start that reports failure, a check-now action, the two automatic settings,
// and a delegate that gives the feed URL and its extra parameters and may hold back the
// relaunch after an installed update. On Linux the package manager updates the program: no
// framework is there (an empty UpdateFramework), and tests bring their own.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lumora::app {

struct FeedParameter {
    std::string key, value, displayKey, displayValue;
    bool operator==(const FeedParameter&) const = default;
};

class UpdaterDelegate {
  public:
    virtual ~UpdaterDelegate() = default;
    virtual std::optional<std::string> feedURLString() const = 0;
    virtual std::vector<FeedParameter> feedParameters() const = 0;
    // True when the relaunch waits; `install` then runs once the application is idle.
    virtual bool postponeRelaunch(std::function<void()> install) = 0;
};

class UpdateController {
  public:
    virtual ~UpdateController() = default;
    // None when the updater started, else why not.
    virtual std::optional<std::string> startUpdater() = 0;
    virtual void checkForUpdates() = 0;
    virtual bool automaticallyChecks() const = 0;
    virtual void setAutomaticallyChecks(bool on) = 0;
    virtual bool automaticallyDownloads() const = 0;
    virtual void setAutomaticallyDownloads(bool on) = 0;
    // When the updater last checked (seconds since 1970); none before its first check.
    virtual std::optional<double> lastUpdateCheckDate() const = 0;
};

using UpdateFramework = std::function<std::unique_ptr<UpdateController>(UpdaterDelegate&)>;

}  // namespace lumora::app
