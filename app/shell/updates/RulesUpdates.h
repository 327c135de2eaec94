// The daily check for newer rules.
//
// While switched on ("rulesUpdates", on unless stored false) and while the rules configuration
// exists, a loop checks once a day: due one day after the last successful check
// ("rulesChecked"), it runs the rules updater against the shipped database, then sleeps a day
// after a success and an hour after a failure; when not yet due it sleeps until then, at least
// 60 s. A success stores its time, then the newer rules level the server announces
// ("rulesNewerLevel", removed when none; values below 3 are ignored), then the version it
// installed for the next launch (`pending`, this run only). A failure is logged and changes
// nothing. Switching off cancels the loop at once. GUI thread only; the check itself runs in
// the background.
#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/shell/runtime/ShellTask.h"

namespace lumora::app {

class AppModel;

class RulesUpdates : public QObject {
    Q_OBJECT

  public:
    static constexpr double day = 86'400;
    static constexpr double retryAfterFailure = 3'600;
    static constexpr double shortestWait = 60;
    static constexpr std::int64_t lowestNewerLevel = 3;
    static constexpr double distantPast = -62'135'596'800;

    explicit RulesUpdates(AppModel& app);
    ~RulesUpdates() override;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on);
    const std::optional<std::string>& pending() const { return pending_; }
    const std::optional<std::int64_t>& newerLevel() const { return newerLevel_; }
    bool isRunning() const { return loop_ != nullptr; }

    void start();
    // One run of the updater; `done` gets whether it succeeded.
    void check(std::function<void(bool)> done);
    // What a successful check stores: its time, the newer level (or its removal) and the
    // version installed for the next launch.
    void applyOutcome(const std::optional<std::string>& installed,
                      std::optional<std::int64_t> newerLevel);

  signals:
    void isEnabledChanged();
    void pendingChanged();
    void newerLevelChanged();

  private:
    void pass(const std::shared_ptr<ShellTask>& loop);

    AppModel& app_;
    std::shared_ptr<ShellTask> loop_;
    bool enabled_ = true;
    std::optional<std::string> pending_;
    std::optional<std::int64_t> newerLevel_;
};

}  // namespace lumora::app
