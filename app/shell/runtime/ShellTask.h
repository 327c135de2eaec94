// The handle of one long-running flow of the shell (a loop, a polling wait): whoever started it
// may cancel it, and a sleep of the flow ends early when it is.
//
// Cancelling only marks the task and wakes its current sleep; the flow itself looks at
// `isCancelled` where it decides whether to go on. GUI thread only.
#pragma once

#include <functional>
#include <utility>

namespace lumora::app {

class ShellTask {
  public:
    void cancel() {
        if (cancelled_) return;
        cancelled_ = true;
        if (auto wake = std::exchange(wake_, nullptr)) wake();
    }
    bool isCancelled() const { return cancelled_; }

    // For clocks: what ends the sleep in progress; replaced by the next sleep, cleared by none.
    void setWake(std::function<void()> wake) { wake_ = std::move(wake); }

  private:
    bool cancelled_ = false;
    std::function<void()> wake_;
};

}  // namespace lumora::app
