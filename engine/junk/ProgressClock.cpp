#include "engine/junk/ProgressClock.h"

#include <time.h>

#include <condition_variable>
#include <mutex>

namespace lumora::engine {
namespace {

std::chrono::nanoseconds sinceBoot() {
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

class SystemClock final : public ProgressClock {
  public:
    void sleep(std::chrono::nanoseconds interval, std::stop_token stop) const override {
        // The wait itself runs on the monotonic clock, which stands still while the machine
        // sleeps; the deadline is kept on the boot clock, which does not.
        const std::chrono::nanoseconds deadline = sinceBoot() + interval;
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        while (!stop.stop_requested()) {
            std::chrono::nanoseconds left = deadline - sinceBoot();
            if (left <= std::chrono::nanoseconds::zero()) return;
            wake.wait_for(lock, stop, left, [] { return false; });
        }
    }
};

}  // namespace

std::shared_ptr<const ProgressClock> ProgressClock::system() {
    // Never destroyed: a scan left running at exit may still ask.
    static const auto& clock =
        *new const std::shared_ptr<const ProgressClock>(std::make_shared<SystemClock>());
    return clock;
}

}  // namespace lumora::engine
