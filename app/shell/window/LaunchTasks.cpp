/*
 * Runs the launch work in rounds, each with its own cancellation token. A new round first cancels
 * the token of the one before. The helper's callback keeps its own round's token, so a late answer
 * from an old round changes nothing.
 */
#include "app/shell/window/LaunchTasks.h"

#include <QPointer>

#include "app/shell/model/AppModel.h"
#include "app/shell/updates/AppUpdates.h"
#include "app/shell/updates/RulesUpdates.h"

namespace lumora::app {

LaunchTasks::LaunchTasks(AppModel& app, QObject* parent) : QObject(parent), app_(app) {}

LaunchTasks::~LaunchTasks() {
    cancel();
}

void LaunchTasks::start() {
    cancel();
    task_ = std::make_shared<ShellTask>();
    updatesAndHelper(task_);
    rulesUpdates();
}

void LaunchTasks::cancel() {
    if (task_) task_->cancel();
    task_.reset();
}

void LaunchTasks::updatesAndHelper(const std::shared_ptr<ShellTask>& task) {
    bool firstLaunchOfBuild = app_.updates().isFirstLaunchOfBuild();
    // The callback may run after this object is gone, so the guarded pointer is tested before app_
    // is used.
    QPointer<LaunchTasks> self(this);
    app_.helper().refresh([this, self, task, firstLaunchOfBuild] {
        if (!self || task->isCancelled()) return;
        HelperClient& helper = app_.helper();
        if (firstLaunchOfBuild && helper.status().kind == HelperStatus::Kind::outdated)
            helper.reinstall();
    });
}

void LaunchTasks::rulesUpdates() {
    app_.rulesUpdates().start();
}

}  // namespace lumora::app
