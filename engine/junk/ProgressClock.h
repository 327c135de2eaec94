// The pause between two progress reports, injectable so that tests control time.
#pragma once

#include <chrono>
#include <memory>
#include <stop_token>

namespace lumora::engine {

class ProgressClock {
  public:
    virtual ~ProgressClock() = default;

    // Blocks until `interval` has passed or `stop` is requested, whichever comes first.
    virtual void sleep(std::chrono::nanoseconds interval, std::stop_token stop) const = 0;

    // Real time on the clock that keeps counting while the machine sleeps, so a report is due
    // at once after a wake-up.
    static std::shared_ptr<const ProgressClock> system();
};

}  // namespace lumora::engine
