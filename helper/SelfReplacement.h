// Notices that the helper's own executable was replaced or removed since it started: an
// update installed a new helper, and the old one must make way.
//
// The identity (device and inode) is taken once, before any connection is served; none when
// the executable could not be examined then, and the check is off for the process's life.
// Touching the file in place keeps its identity. Besides the check made for every new
// connection, a watch looks every `period`, so an idle helper goes too.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace lumora::helper {

class SelfReplacement {
  public:
    explicit SelfReplacement(std::string executable);
    ~SelfReplacement();

    // True once the file at the path is gone or another file.
    bool replaced() const;

    // Calls `onReplaced` (once, from the watch's thread) when `replaced()` turns true.
    void watch(std::chrono::milliseconds period, std::function<void()> onReplaced);

  private:
    struct Identity {
        dev_t device;
        ino_t inode;
    };
    std::string executable_;
    std::optional<Identity> startIdentity_;
    std::mutex lock_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread watcher_;
};

}  // namespace lumora::helper
