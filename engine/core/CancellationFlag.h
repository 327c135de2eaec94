// The flag that blocking code polls to learn that its task was cancelled.
//
// Set from the task's std::stop_token (see BlockingWork) or directly; once set it stays set.
// Safe to use from any thread.
#pragma once

#include <atomic>

namespace lumora::engine {

class CancellationFlag {
  public:
    CancellationFlag() = default;
    CancellationFlag(const CancellationFlag&) = delete;
    CancellationFlag& operator=(const CancellationFlag&) = delete;

    void cancel() { cancelled_.store(true, std::memory_order_release); }
    bool isCancelled() const { return cancelled_.load(std::memory_order_acquire); }

  private:
    std::atomic<bool> cancelled_{false};
};

}  // namespace lumora::engine
