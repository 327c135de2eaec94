// The time-out of one helper call: runs its action once the time has passed, on a thread of its
// own, unless the call let go of the timer first.
#pragma once

#include <functional>
#include <memory>

namespace lumora::app {

class CallTimer {
  public:
    virtual ~CallTimer() = default;
    // The action runs at most once; releasing the handle before then means it never runs.
    virtual std::shared_ptr<void> start(double seconds, std::function<void()> expired) = 0;
};

// One waiting thread per started timer, on the steady clock.
class ThreadCallTimer : public CallTimer {
  public:
    std::shared_ptr<void> start(double seconds, std::function<void()> expired) override;
};

}  // namespace lumora::app
