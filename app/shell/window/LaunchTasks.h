// The two tasks the root view starts each time it comes on screen, cancelled when it leaves:
//
// A. Software updates and the helper: makes the software updates (which fixes whether this is
//    the first launch of a new build), brings the helper's status up to date, and, on the first
//    launch of a new build, registers a helper that speaks another protocol version again.
// B. Rules updates: starts the daily rules check (which itself refuses a second loop, and runs
//    none when switched off or not configured).
//
// Neither waits for the other. A cancelled task does nothing more once its refresh returns.
// GUI thread only.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <memory>

#include "app/shell/runtime/ShellTask.h"

namespace lumora::app {

class AppModel;

class LaunchTasks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the window")

  public:
    explicit LaunchTasks(AppModel& app, QObject* parent = nullptr);
    ~LaunchTasks() override;

    // The root view came on screen.
    Q_INVOKABLE void start();
    // The root view left the screen.
    Q_INVOKABLE void cancel();

  private:
    void updatesAndHelper(const std::shared_ptr<ShellTask>& task);
    void rulesUpdates();

    AppModel& app_;
    std::shared_ptr<ShellTask> task_;
};

}  // namespace lumora::app
