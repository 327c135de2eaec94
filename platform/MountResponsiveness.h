// Questions put to file systems that may stop answering, bounded per mount in time and threads.
//
// A network mount whose server went away puts a thread that asks it anything to sleep in the
// kernel, where nothing wakes it. So what must be asked of such a mount (an entry's status, where
// a link leads) is asked here: the question runs on a thread of this object, never the caller's,
// and the caller waits for it at most the deadline, then has "not answering" (none).
//
// A question belongs to the mount its path leads to, not the one its text names: the path is
// walked one mount at a time (`walkOnMount`), each stretch on a thread of the mount it lies on,
// and the question is put on the thread of the mount where the walk ended. So a link from one
// mount into another that stopped holds a thread of the one it leads to, and only a mount a
// question reached is ever marked. The deadline bounds the whole walk and the question.
//
// At most `threadsPerMount` questions of one mount run at once; more wait behind them within
// their own deadline, and no question ever gets a thread of its own. A mount's threads are kept a
// while once its questions are answered, for the next ones: a listing asking one after another
// reuses them rather than making and ending a thread each. A question still running at
// its deadline marks its mount not answering: every question of that mount is then answered
// none at once, with no thread, until the mount answers again: a late question comes back (its
// answer dropped), or a probe does. Once `probeInterval` (on `clock`) has passed since the mount
// was marked or last probed, the next question of it is let through as the probe, on a thread
// of its own: at most one probe per mount is out, so the threads asleep in one mount never
// outnumber `threadsPerMount` + 1. A question owns what it touches: it may outlive the caller and
// this object. Safe to share between threads.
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
        std::chrono::milliseconds probeInterval{15'000};
    };
    // Whether a link as the path's last component is followed by the question (`stat`) or not
    // (`lstat`, a mount point's own root excepted: that is on the mount).
    enum class LastLink { followed, notFollowed };
    // The mount points of the system, as the mount table lists them.
    using MountPoints = std::function<std::vector<std::string>()>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // The default limits, on the mount table.
    MountResponsiveness();
    explicit MountResponsiveness(Limits limits, MountPoints mountPoints = tableMountPoints,
                                 Clock clock = std::chrono::steady_clock::now);
    ~MountResponsiveness();
    MountResponsiveness(const MountResponsiveness&) = delete;
    MountResponsiveness& operator=(const MountResponsiveness&) = delete;

    // The program's own, with the default limits; never destroyed.
    static MountResponsiveness& shared();
    // This process's mount points, from its mount table read again only after a change.
    static std::vector<std::string> tableMountPoints();

    // The mount point the absolute, clean `path`'s text lies on ("/" when none is known); asks
    // no file system.
    std::string mountOf(const std::string& path) const;
    // The mount point the absolute `path` leads to, its links followed (the last one as `last`
    // says); none when a mount on the way does not answer.
    std::optional<std::string> leadsTo(const std::string& path, LastLink last = LastLink::followed);
    // The names in the absolute, clean `folder` that are mount points.
    std::vector<std::string> mountPointsIn(const std::string& folder) const;

    // `question`'s answer, asked of the mount the absolute `path` leads to; none when a mount on
    // the way does not answer within the deadline or is marked not answering. An exception it
    // throws in time is thrown here. `reached`, when given, is set to the mount point the
    // question came to last: the one it was asked of, or the one on the way that did not answer.
    template <class T>
    std::optional<T> ask(const std::string& path, std::function<T()> question,
                         LastLink last = LastLink::followed, std::string* reached = nullptr) {
        auto answer = std::make_shared<std::optional<T>>();
        auto failure = std::make_shared<std::exception_ptr>();
        auto work = [question = std::move(question), answer, failure] {
            try {
                *answer = question();
            } catch (...) {
                *failure = std::current_exception();
            }
        };
        const bool answered = run(path, last, std::move(work), reached).has_value();
        if (!answered) return std::nullopt;
        if (*failure) std::rethrow_exception(*failure);
        return std::move(*answer);
    }

    // Whether the mount `path`'s text lies on is not marked not answering.
    bool answering(const std::string& path) const;
    // The threads of the mount point `mount` now out (running or asleep in it, a probe too;
    // not those kept for the next question).
    int threadsOut(const std::string& mount) const;

  private:
    struct State;
    // Walks `path` mount by mount and runs `work` on the mount it leads to; answers that mount
    // when both ended within the deadline, else none. `reached` as `ask` says.
    std::optional<std::string> run(const std::string& path, LastLink last,
                                   std::function<void()> work, std::string* reached = nullptr);
    // Runs `work` on a thread of the mount; answers whether it ended by `deadline`.
    bool runOn(const std::string& mount, std::chrono::steady_clock::time_point deadline,
               std::function<void()> work);

    std::shared_ptr<State> state_;
    MountPoints mountPoints_;
};

}  // namespace lumora::platform
