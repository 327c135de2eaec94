// Carries a background task's progress to the GUI thread without making the task wait: the task
// sets the latest fraction from its own thread; at most one delivery is queued at a time, and it
// applies whatever is latest when the GUI thread comes to it. However many items a task goes
// through, the GUI thread takes one report per turn of its loop, and the task never blocks on it.
#pragma once

#include <atomic>
#include <functional>
#include <memory>

#include "app/shell/runtime/Dispatcher.h"

namespace lumora::app {

class ProgressRelay : public std::enable_shared_from_this<ProgressRelay> {
  public:
    // `apply` runs on the GUI thread with the latest fraction.
    static std::shared_ptr<ProgressRelay> make(Dispatcher& dispatcher,
                                               std::function<void(double)> apply);

    // From any thread; never waits.
    void report(double fraction);

  private:
    ProgressRelay(Dispatcher& dispatcher, std::function<void(double)> apply);
    void deliver();

    Dispatcher& dispatcher_;
    std::function<void(double)> apply_;
    std::atomic<double> latest_{0};
    std::atomic<bool> queued_{false};
};

}  // namespace lumora::app
