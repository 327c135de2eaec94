// An offscreen window holding some QML with the kit's and the section's modules, given the
// startup model as `startup` and an object standing for the application model (the confirm
// overlay's `host`, with the startup model as its property "startup"). Controls are found by
// objectName and clicked in their middle; pictures go to the build folder's screens/.
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

#include "app/sections/startup/StartupModel.h"

namespace lumora::app::testing {

class StartupWindow {
  public:
    StartupWindow(StartupModel& startup, const QString& body, int width = 1100);
    ~StartupWindow();

    QQuickWindow* window() const { return window_; }
    // The first visible item of that name, or null.
    QQuickItem* find(const QString& objectName) const;
    // Waits for a visible item of that name and clicks its middle; false when none came.
    bool click(const QString& objectName);
    // Runs the event loop until `done` holds; false when it did not within a minute.
    static bool waitUntil(const std::function<bool()>& done);
    void save(const QString& name, int settleMs = 900);

  private:
    QObject host_;
    QQmlEngine engine_;
    QQuickWindow* window_ = nullptr;
};

}  // namespace lumora::app::testing
