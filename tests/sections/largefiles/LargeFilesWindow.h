// An offscreen window holding some QML with the kit's and the section's modules, given
// the large files model as `model` and an object standing for the application model (the confirm
// overlay's `host`, with that model as its property "largeFiles"). Controls are found by
// objectName and clicked in their middle; pictures go to the build folder's screens/.
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>

#include "app/sections/largefiles/LargeFilesModel.h"

namespace lumora::app::testing {

class LargeFilesWindow {
  public:
    LargeFilesWindow(LargeFilesModel& model, const QString& body);
    ~LargeFilesWindow();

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
