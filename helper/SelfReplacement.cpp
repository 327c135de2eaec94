/*
 * Compares the file now at the executable's path with the identity taken in the constructor, on
 * request or from a watcher thread. Without a start identity, `replaced` stays false and `watch`
 * starts no thread.
 */
#include "helper/SelfReplacement.h"

#include <sys/stat.h>

namespace lumora::helper {

SelfReplacement::SelfReplacement(std::string executable) : executable_(std::move(executable)) {
    struct stat st {};
    if (::stat(executable_.c_str(), &st) == 0) startIdentity_ = Identity{st.st_dev, st.st_ino};
}

SelfReplacement::~SelfReplacement() {
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
    }
    // Wakes the watcher at once, so the join need not sit out a whole period.
    wake_.notify_all();
    if (watcher_.joinable()) watcher_.join();
}

bool SelfReplacement::replaced() const {
    if (!startIdentity_) return false;
    struct stat st {};
    return ::stat(executable_.c_str(), &st) != 0 || st.st_dev != startIdentity_->device ||
           st.st_ino != startIdentity_->inode;
}

void SelfReplacement::watch(std::chrono::milliseconds period, std::function<void()> onReplaced) {
    if (!startIdentity_) return;
    // Call `watch` at most once: assigning over a joinable thread ends the process.
    watcher_ = std::thread([this, period, onReplaced = std::move(onReplaced)] {
        std::unique_lock guard(lock_);
        // The wait releases `lock_`, but `onReplaced` runs with it held, so the destructor waits
        // for the callback to return.
        while (!wake_.wait_for(guard, period, [this] { return stopping_; })) {
            if (replaced()) {
                onReplaced();
                return;
            }
        }
    });
}

}  // namespace lumora::helper
