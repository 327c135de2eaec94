// Questions put to file systems that may stop answering, bounded per mount in time and threads.
//
// A network mount whose server went away puts a thread that asks it anything to sleep in the
// kernel, where nothing wakes it. So what must be asked of such a mount (an entry's status, where
// a link leads) is asked here: the question runs on a thread of this object, never the caller's,
// and the caller waits for it at most the deadline, then has "not answering" (none). A question
// belongs to the mount its path lies on: the deepest mount point above it in the mount table,
// found without asking any file system. At most `threadsPerMount` questions of one mount run at
// once; more wait behind them within their own deadline, and no question ever gets a thread of
// its own. A question still running at its deadline marks its mount not answering: every
// question of that mount is then answered none at once, with no thread, until that question
// comes back (the mount answered again), its late answer dropped. Threads asleep in one mount
// thus never outnumber `threadsPerMount`. A question owns what it touches: it may outlive the
// caller and this object. Safe to share between threads.
#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lumora::platform {

class MountResponsiveness {
  public:
    struct Limits {
        std::chrono::milliseconds deadline{2000};
        int threadsPerMount = 2;
    };
    // The mount points of the system, as the mount table lists them.
    using MountPoints = std::function<std::vector<std::string>()>;

    // The default limits, on the mount table.
    MountResponsiveness();
    explicit MountResponsiveness(Limits limits, MountPoints mountPoints = tableMountPoints);
    ~MountResponsiveness();
    MountResponsiveness(const MountResponsiveness&) = delete;
    MountResponsiveness& operator=(const MountResponsiveness&) = delete;

    // The program's own, with the default limits; never destroyed.
    static MountResponsiveness& shared();
    // This process's mount points, from its mount table read again only after a change.
    static std::vector<std::string> tableMountPoints();

    // The mount point the absolute, clean `path` lies on ("/" when none is known).
    std::string mountOf(const std::string& path) const;
    // The names in the absolute, clean `folder` that are mount points.
    std::vector<std::string> mountPointsIn(const std::string& folder) const;

    // `question`'s answer, asked of the mount `path` lies on; none when the mount does not
    // answer within the deadline or is marked not answering. An exception it throws in time is
    // thrown here.
    template <class T>
    std::optional<T> ask(const std::string& path, std::function<T()> question) {
        auto answer = std::make_shared<std::optional<T>>();
        auto failure = std::make_shared<std::exception_ptr>();
        const bool answered = run(mountOf(path), [question = std::move(question), answer, failure] {
            try {
                *answer = question();
            } catch (...) {
                *failure = std::current_exception();
            }
        });
        if (!answered) return std::nullopt;
        if (*failure) std::rethrow_exception(*failure);
        return std::move(*answer);
    }

    // Whether the mount `path` lies on is not marked not answering.
    bool answering(const std::string& path) const;
    // The threads of the mount point `mount` now out (running or asleep in it).
    int threadsOut(const std::string& mount) const;

  private:
    struct State;
    // Runs `work` for the mount; answers whether it ended within the deadline.
    bool run(const std::string& mount, std::function<void()> work);

    std::shared_ptr<State> state_;
    MountPoints mountPoints_;
};

}  // namespace lumora::platform
