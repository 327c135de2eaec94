/*
 * Waits on a detached thread for either a time-out or a release flag, and calls the action only if
 * the flag is still unset when the wait ends. The thread and the handle share ownership of
 * `Pending`, so its lock outlives whichever goes first.
 */
#include "app/shell/helper/CallTimer.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace lumora::app {
namespace {

struct Pending {
    std::mutex lock;
    std::condition_variable changed;
    bool released = false;
};

// Releasing the handle wakes the waiting thread, which then ends without running the action.
struct Handle {
    std::shared_ptr<Pending> pending;
    ~Handle() {
        {
            // Set under the lock, so the waiter cannot miss it between testing the flag and going
            // to sleep.
            std::lock_guard guard(pending->lock);
            pending->released = true;
        }
        pending->changed.notify_all();
    }
};

}  // namespace

std::shared_ptr<void> ThreadCallTimer::start(double seconds, std::function<void()> expired) {
    auto pending = std::make_shared<Pending>();
    std::thread([pending, seconds, expired = std::move(expired)] {
        std::unique_lock guard(pending->lock);
        bool released = pending->changed.wait_for(guard, std::chrono::duration<double>(seconds),
                                                  [&] { return pending->released; });
        // Unlocked first because the action may drop the handle, whose destructor takes this same
        // lock and would deadlock.
        guard.unlock();
        if (!released) expired();
    }).detach();
    return std::make_shared<Handle>(Handle{pending});
}

}  // namespace lumora::app
