/*
 * Exercises the lanes that run blocking work on their own threads, together with the lock wrapper
 * and the cancellation flag they are used with. A call to run hands a closure to a lane and blocks
 * until it has finished, while a stop request reaches the closure as a flag it has to poll. The
 * lane tests use a gate to hold a lane full at a known moment, so they depend on signals and not
 * on guessed delays. The last test needs a process in which no lane exists yet and therefore runs
 * in a spawned one.
 */
#include "engine/core/BlockingWork.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/CancellationFlag.h"
#include "engine/core/Locked.h"
#include "support/SpawnedStep.h"

namespace engine = lumora::engine;
namespace BlockingWork = lumora::engine::BlockingWork;
using BlockingWork::Lane;
using namespace std::chrono_literals;

namespace {

// A gate that lane work waits at until the test opens it.
class Gate {
  public:
    // Announces its arrival before it blocks. One condition variable serves both the waiting work
    // and the test, so each change wakes all of them and each checks its own condition.
    void wait() {
        std::unique_lock<std::mutex> guard(mutex_);
        ++waiting_;
        changed_.notify_all();
        changed_.wait(guard, [this] { return open_; });
    }
    void waitForWaiters(int n) {
        std::unique_lock<std::mutex> guard(mutex_);
        changed_.wait(guard, [this, n] { return waiting_ >= n; });
    }
    // The gate never closes again, so work that arrives later passes straight through.
    void open() {
        std::lock_guard<std::mutex> guard(mutex_);
        open_ = true;
        changed_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    // Counts arrivals and is not lowered when a waiter leaves, so waitForWaiters cannot miss one.
    int waiting_ = 0;
    bool open_ = false;
};

// Occupies every thread of a lane until the gate opens.
std::vector<std::thread> fillLane(Lane lane, Gate& gate) {
    std::vector<std::thread> holders;
    // Each closure needs a calling thread of its own, because run does not return until the gate
    // opens.
    for (int i = 0; i < BlockingWork::width(); ++i)
        holders.emplace_back([lane, &gate] {
            BlockingWork::run(lane, {}, [&gate](const engine::CancellationFlag&) { gate.wait(); });
        });
    // Only now is every thread of the lane known to be taken. The caller has to open the gate
    // before it joins the returned threads, or the join would never end.
    gate.waitForWaiters(BlockingWork::width());
    return holders;
}

TEST(Locked, WithLockPassesResultsAndReleasesOnThrow) {
    engine::Locked<std::vector<int>> box({1, 2});
    EXPECT_EQ(box.withLock([](std::vector<int>& v) {
        v.push_back(3);
        return v.size();
    }),
              3u);

    struct Refused : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // Written out instead of using EXPECT_THROW so that the message can be checked as well.
    try {
        box.withLock([](std::vector<int>& v) -> int {
            // The change made before the throw stays: the 4 is expected in the contents below, as
            // nothing is rolled back.
            v.push_back(4);
            throw Refused("no");
        });
        FAIL() << "the error was swallowed";
    } catch (const Refused& e) {
        EXPECT_STREQ(e.what(), "no");
    }
    // The lock was released: taking it again from another thread does not hang.
    auto again = std::async(std::launch::async, [&box] { return box.load(); });
    ASSERT_EQ(again.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(again.get(), (std::vector<int>{1, 2, 3, 4}));
    box.store({7});
    EXPECT_EQ(box.load(), std::vector<int>{7});
}

TEST(CancellationFlag, StaysSetOnceCancelled) {
    engine::CancellationFlag flag;
    EXPECT_FALSE(flag.isCancelled());
    flag.cancel();
    flag.cancel();
    EXPECT_TRUE(flag.isCancelled());
}

TEST(BlockingWork, WidthIsCoresLessTwoButAtLeastTwo) {
    // Two cores are left free, with a floor of two: 8 cores give 6, while 4 give exactly 2 and a
    // single core is raised to 2.
    struct Case {
        int cores, width;
    } cases[] = {{1, 2}, {2, 2}, {4, 2}, {8, 6}, {10, 8}, {12, 10}};
    for (const Case& c : cases) EXPECT_EQ(BlockingWork::widthFor(c.cores), c.width) << c.cores;
    EXPECT_EQ(BlockingWork::width(),
              BlockingWork::widthFor(static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN))));
}

TEST(BlockingWork, RunsTheClosureOnALaneAndAnswersItsResult) {
    std::thread::id caller = std::this_thread::get_id();
    // The empty braces are a stop token without a source, which can never ask for a stop.
    std::thread::id worker = BlockingWork::run(
        Lane::walk, {}, [](const engine::CancellationFlag&) { return std::this_thread::get_id(); });
    EXPECT_NE(worker, caller);
}

TEST(BlockingWork, StopBeforeRunSetsTheFlagBeforeTheWorkStarts) {
    std::stop_source stop;
    stop.request_stop();
    // The work is not dropped although the stop came first. The closure still runs and learns of
    // the stop at its first poll.
    bool firstPoll =
        BlockingWork::run(Lane::measure, stop.get_token(),
                          [](const engine::CancellationFlag& flag) { return flag.isCancelled(); });
    EXPECT_TRUE(firstPoll);
}

TEST(BlockingWork, StopDuringRunReachesTheClosureAndRunWaitsForIt) {
    std::stop_source stop;
    // Lets the test hold back the stop until the closure is running, so this is not the case of a
    // stop before the start.
    std::promise<void> started;
    std::atomic<bool> returned{false};
    auto call = std::async(std::launch::async, [&] {
        return BlockingWork::run(Lane::browse, stop.get_token(),
                                 [&](const engine::CancellationFlag& flag) {
                                     started.set_value();
                                     int polls = 0;
                                     while (!flag.isCancelled()) {
                                         ++polls;
                                         std::this_thread::sleep_for(1ms);
                                     }
                                     // Keeps the closure busy for a while after it has seen the
                                     // flag. If run came back as soon as the stop was requested,
                                     // returned would still be false at the check.
                                     std::this_thread::sleep_for(20ms);
                                     returned = true;
                                     return polls;
                                 });
    });
    started.get_future().wait();
    stop.request_stop();
    call.get();
    EXPECT_TRUE(returned);
}

TEST(BlockingWork, WorkQueuedBehindAFullLaneStartsWithTheFlagSet) {
    Gate gate;
    std::vector<std::thread> holders = fillLane(Lane::walk, gate);
    std::stop_source stop;
    auto queued = std::async(std::launch::async, [&stop] {
        return BlockingWork::run(Lane::walk, stop.get_token(),
                                 [](const engine::CancellationFlag& f) { return f.isCancelled(); });
    });
    // The stop comes before the gate opens. The lane is full until then, so the queued work cannot
    // start earlier, whether or not its thread has already called run.
    stop.request_stop();
    gate.open();
    EXPECT_TRUE(queued.get());
    for (std::thread& t : holders) t.join();
}

TEST(BlockingWork, AFullLaneDoesNotBlockAnother) {
    Gate gate;
    std::vector<std::thread> holders = fillLane(Lane::walk, gate);
    // Runs while the walk lane is still held. If the two shared their threads, this call would
    // wait for a gate that opens only afterwards.
    int answer =
        BlockingWork::run(Lane::measure, {}, [](const engine::CancellationFlag&) { return 42; });
    EXPECT_EQ(answer, 42);
    gate.open();
    for (std::thread& t : holders) t.join();
}

TEST(BlockingWork, ALaneRunsAtMostWidthClosuresAtOnce) {
    const int width = BlockingWork::width();
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0, active = 0, most = 0;
    std::set<std::thread::id> threads;
    // Three times as many calls as the lane has threads, so a lane without a limit would go above
    // the width.
    BlockingWork::runEach(Lane::browse, {}, static_cast<std::size_t>(3 * width),
                          [&](std::size_t, const engine::CancellationFlag&) {
                              // The wait further down releases this mutex, which lets other
                              // closures enter and be counted. With a width of 6, the first five
                              // wait until the sixth has started, so the peak reaches 6, and the
                              // later ones pass at once. The time limit keeps a narrower lane from
                              // hanging the test.
                              std::unique_lock<std::mutex> guard(mutex);
                              ++started;
                              most = std::max(most, ++active);
                              threads.insert(std::this_thread::get_id());
                              changed.notify_all();
                              // The first closures wait for each other, so the lane fills up.
                              changed.wait_for(guard, 10s, [&] { return started >= width; });
                              --active;
                          });
    EXPECT_EQ(most, width);
    // The later closures must have reused the same threads.
    EXPECT_EQ(static_cast<int>(threads.size()), width);
}

TEST(BlockingWork, RunEachWaitsForEveryCallBeforeRethrowing) {
    std::atomic<int> finished{0};
    EXPECT_THROW(BlockingWork::runEach(Lane::measure, {}, 6,
                                       [&](std::size_t i, const engine::CancellationFlag&) {
                                           // One of six calls fails early while the others sleep,
                                           // so a return at the first error would leave finished
                                           // below 5. It would also leave the others using a local
                                           // variable that is gone.
                                           if (i == 2) throw std::runtime_error("bad");
                                           std::this_thread::sleep_for(5ms);
                                           ++finished;
                                       }),
                 std::runtime_error);
    EXPECT_EQ(finished, 5);
}

// On Linux niceness belongs to the single thread, so the thread id is passed and not the process
// id.
int ownNiceness() {
    return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
}

// In a fresh process, so that no lane is made yet: work on the browse lane is the first to use
// the other two. Answers the niceness each lane's work ran at.
LUMORA_SPAWNED_STEP(lanesFirstUsedFromTheBrowseLane) {
    // Lies outside the range of niceness, so a value that was never set stands out in the message.
    int browse = -100, walk = -100, measure = -100;
    BlockingWork::run(Lane::browse, {}, [&](const engine::CancellationFlag&) {
        // The other two lanes are used from inside this closure, so their threads would be made by
        // a thread that already yields. Waiting here is possible because the lanes do not share
        // threads.
        browse = ownNiceness();
        walk = BlockingWork::run(Lane::walk, {},
                                 [](const engine::CancellationFlag&) { return ownNiceness(); });
        measure = BlockingWork::run(Lane::measure, {},
                                    [](const engine::CancellationFlag&) { return ownNiceness(); });
    });
    return browse == 5 && walk == 0 && measure == 0
               ? ""
               : "browse " + std::to_string(browse) + ", walk " + std::to_string(walk) +
                     ", measure " + std::to_string(measure);
}

// A thread takes the niceness of the thread that made it, and one that was raised cannot be
// lowered again without privilege: a lane made from the browse lane's work would yield as it
// does. Run as an ordinary user where the test can, who has no such privilege.
TEST(BlockingWork, OnlyTheBrowseLaneYieldsWhicheverLaneIsUsedFirst) {
    lumora::testing::StepOptions options;
    // Root may lower its niceness again, so the test gives up that privilege to cover the harder
    // case.
    if (geteuid() == 0) options.user = lumora::testing::nobodyUID;
    EXPECT_EQ(lumora::testing::runSpawnedStep("lanesFirstUsedFromTheBrowseLane", {}, options), "");
}

}  // namespace
