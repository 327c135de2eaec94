// The real clock: the system's time, and sleeps on Qt's monotonic timers of the GUI thread's
// event loop. A cancelled sleep resumes on the next turn of that loop.
#pragma once

#include "app/shell/runtime/ShellClock.h"

namespace lumora::app {

class SystemClock : public ShellClock {
  public:
    double now() const override;
    void sleep(Seconds seconds, const std::shared_ptr<ShellTask>& task,
               std::function<void()> resume) override;
};

}  // namespace lumora::app
