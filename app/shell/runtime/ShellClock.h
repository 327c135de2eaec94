// The time the shell reads and the sleeps its flows take, so that tests can move time on.
//
// `now` is the wall clock (the dates the settings keep). A sleep counts on the continuous
// clock: it resumes its flow on the GUI thread once the time has passed, or soon after the
// flow's task is cancelled (also when it was cancelled before the sleep began), whichever
// comes first, and never twice.
#pragma once

#include <functional>
#include <memory>

#include "app/shell/runtime/ShellTask.h"

namespace lumora::app {

class ShellClock {
  public:
    using Seconds = double;
    virtual ~ShellClock() = default;

    // Seconds since 1970.
    virtual double now() const = 0;
    virtual void sleep(Seconds seconds, const std::shared_ptr<ShellTask>& task,
                       std::function<void()> resume) = 0;
};

}  // namespace lumora::app
