// A progress clock that moves only when the test moves it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>

#include "engine/junk/ProgressClock.h"

namespace lumora::engine::testing {

class ManualClock final : public ProgressClock {
  public:
    void sleep(std::chrono::nanoseconds interval, std::stop_token stop) const override {
        std::unique_lock lock(mutex_);
        const std::chrono::nanoseconds deadline = now_ + interval;
        ++sleeps_;
        changed_.notify_all();
        changed_.wait(lock, stop, [&] { return now_ >= deadline; });
    }

    // Waits until `count` sleeps have begun in all, then moves time on.
    void advanceAfterSleep(int count, std::chrono::nanoseconds by) const {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return sleeps_ >= count; });
        now_ += by;
        changed_.notify_all();
    }

    // Waits until `count` sleeps have begun in all.
    void waitForSleeps(int count) const {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return sleeps_ >= count; });
    }

  private:
    mutable std::mutex mutex_;
    mutable std::condition_variable_any changed_;
    mutable std::chrono::nanoseconds now_{0};
    mutable int sleeps_ = 0;
};

}  // namespace lumora::engine::testing
