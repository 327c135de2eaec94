#pragma once
// Reads of an item's own files for its icon, which may wait for good on a file system that
// stopped answering (a network home, a dead sshfs): they run on detached threads of the program's
// own, never on the GUI thread nor on Qt's global pool, which painting shares. A read is filed
// under the place its path leads to: the mount reached once its links are followed, asked bounded
// of the mounts on the way (by default the program's MountResponsiveness), so a link on one disk
// into a mount that stopped is that mount's read; names that are no path form a place of their
// own. A path whose way does not answer is not read: its `unreached` runs instead. Paths are
// placed side by side, so a read may be filed before one asked just ahead of it. The reads of
// one place run one at a time on one thread, in the order filed, so a mount that stopped
// answering holds one thread and no read of any other place; at most `threads` places are read,
// and `threads` paths placed, at once. Nothing ever waits for a read, quitting included: a read
// must own what it touches. Safe from any thread; where a path leads is asked on the reads'
// threads, never the caller's.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace lumora::app {

class IconReads {
  public:
    // The mount point the absolute `path` leads to; none when a mount on the way does not answer.
    using Place = std::function<std::optional<std::string>(const std::string& path)>;
    static constexpr int defaultThreads = 8;

    explicit IconReads(int threads = defaultThreads, Place place = {});
    // Reads still out go on; their answers are theirs to deliver.
    ~IconReads();
    IconReads(const IconReads&) = delete;
    IconReads& operator=(const IconReads&) = delete;

    // Runs `read` on a thread of the place `path` leads to, after the reads filed there before;
    // when the way there does not answer, runs `unreached` (if any) instead, on a reads' thread.
    void run(const std::string& path, std::function<void()> read,
             std::function<void()> unreached = {});

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace lumora::app
