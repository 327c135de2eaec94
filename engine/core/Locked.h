// A value behind a lock, the one small lock-guarded box that engine and application share.
//
// The value is only reached with the lock held. The lock is not recursive: a body run by
// `withLock` must not call into the same box again, and it should be short and never block.
#pragma once

#include <mutex>
#include <utility>

namespace lumora::engine {

template <class T>
class Locked {
  public:
    explicit Locked(T value = T{}) : value_(std::move(value)) {}
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

    // Runs body with the value under the lock; the lock is released also when body throws.
    template <class Body>
    auto withLock(Body&& body) {
        std::lock_guard<std::mutex> guard(mutex_);
        return std::forward<Body>(body)(value_);
    }

    void store(T value) {
        std::lock_guard<std::mutex> guard(mutex_);
        value_ = std::move(value);
    }

    T load() const {
        std::lock_guard<std::mutex> guard(mutex_);
        return value_;
    }

  private:
    mutable std::mutex mutex_;
    T value_;
};

}  // namespace lumora::engine
