#pragma once
// Reads of an item's own files for its icon, which may wait for good on a file system that
// stopped answering (a network home, a dead sshfs): they run on detached threads of the program's
// own, never on the GUI thread nor on Qt's global pool, which painting shares. The reads of one
// place (the mount a path lies on, by the mount table; names that are no path form a place of
// their own) run one at a time on one thread, so a mount that stopped answering holds one thread
// and no read of any other place; at most `threads` places are read at once. Nothing ever waits
// for a read, quitting included: a read must own what it touches. Safe from any thread; the mount
// table is read on the reads' threads, never on the caller's.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lumora::app {

class IconReads {
  public:
    // The mount points there are now; by default those of the system's mount table.
    using Mounts = std::function<std::vector<std::string>()>;
    static constexpr int defaultThreads = 8;

    explicit IconReads(int threads = defaultThreads, Mounts mounts = {});
    // Reads still out go on; their answers are theirs to deliver.
    ~IconReads();
    IconReads(const IconReads&) = delete;
    IconReads& operator=(const IconReads&) = delete;

    // Runs `read` on a thread of the place `path` lies on, after the reads asked there before.
    void run(const std::string& path, std::function<void()> read);

    // The place of `path` among `mounts`: the longest mount point holding it; "" for a name
    // that is no path.
    static std::string placeOf(const std::string& path, const std::vector<std::string>& mounts);

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace lumora::app
