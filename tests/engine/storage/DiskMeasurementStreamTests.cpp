/*
 * Checks that the measurement stream hands out the results of its walks, keeps within its width
 * and stops when cancelled or destroyed. Most tests pass in a CountingWalker, which records starts
 * and running walks under one mutex while the test reads next() and then examines the records. Its
 * function keeps a pointer to the object, so the walker has to outlive the stream and is declared
 * before it in each test. The last two tests measure real folders and check the default width.
 */
#include "engine/storage/DiskMeasurementStream.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/DiskBrowser.h"
#include "support/TempTree.h"

namespace engine = lumora::engine;
namespace DiskBrowser = lumora::engine::DiskBrowser;
using engine::CancellationFlag;
using engine::DiskMeasurement;
using engine::DiskMeasurementStream;
using lumora::testing::TempTree;

namespace {

// A walker that counts how many walks run at once. A walk of a path named "hold" waits until
// it is released or cancelled; "fail" answers none.
class CountingWalker {
  public:
    DiskMeasurementStream::Walker walker() {
        // The result carries its input: "p0" at depth 3 gives a size of 2 marked complete. Each
        // path through the body passes leave(), so the running count also comes back down after a
        // cancelled walk.
        return [this](const std::string& path, int depth,
                      const CancellationFlag& flag) -> std::optional<DiskMeasurement> {
            enter(path);
            bool cancelled = false;
            if (path.starts_with("hold")) cancelled = waitForRelease(flag);
            leave();
            if (path.starts_with("fail") || cancelled) return std::nullopt;
            return DiskMeasurement{path, {static_cast<std::int64_t>(path.size()), depth == 3}, {}};
        };
    }
    // The release is lasting: a "hold" walk that starts later does not wait at all.
    void release() {
        std::lock_guard<std::mutex> guard(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    int mostAtOnce() const { return most_; }
    // Hands out a copy made under the lock, so a test can go through it while walks may still be
    // adding to the original.
    std::vector<std::string> started() {
        std::lock_guard<std::mutex> guard(mutex_);
        return started_;
    }

  private:
    // The count and its peak change under one lock, so no moment with more walks running can slip
    // past the maximum.
    void enter(const std::string& path) {
        std::lock_guard<std::mutex> guard(mutex_);
        started_.push_back(path);
        most_ = std::max(most_.load(), ++running_);
    }
    void leave() {
        std::lock_guard<std::mutex> guard(mutex_);
        --running_;
    }
    // Polls the lane's flag as a walk does; answers whether it was cancelled.
    bool waitForRelease(const CancellationFlag& flag) {
        // The wait is cut into steps of 1 ms because cancelling sets a flag and does not wake this
        // condition variable. The mutex is free during each wait, which lets other walks enter and
        // leave. Release is looked at first, so a walk that is both released and cancelled counts
        // as released.
        std::unique_lock<std::mutex> guard(mutex_);
        while (!released_) {
            if (flag.isCancelled()) return true;
            changed_.wait_for(guard, std::chrono::milliseconds(1));
        }
        return false;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    int running_ = 0;
    std::atomic<int> most_{0};
    bool released_ = false;
    std::vector<std::string> started_;
};

std::vector<std::string> drain(DiskMeasurementStream& stream) {
    std::vector<std::string> out;
    while (std::optional<DiskMeasurement> m = stream.next()) out.push_back(m->path);
    return out;
}

TEST(DiskMeasurementStream, NeverMoreWalksAtOnceThanItsWidth) {
    std::vector<std::string> paths;
    for (int i = 0; i < 10; ++i) paths.push_back("p" + std::to_string(i));
    // A walk without an answer adds no element, yet the stream has to go on to the paths after it.
    paths[4] = "fail4";
    struct Case {
        int width;
        int most;
    } cases[] = {{2, 2}, {0, 1}, {-3, 1}, {1, 1}};
    // Widths of 0 and -3 have to behave like 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        CountingWalker counter;
        auto stream = DiskBrowser::measure(paths, 3, c.width, counter.walker());
        std::vector<std::string> got = drain(*stream);
        // Walks may finish in any order, so the results are compared without regard to it.
        std::multiset<std::string> expected(paths.begin(), paths.end());
        expected.erase("fail4");
        EXPECT_EQ(std::multiset<std::string>(got.begin(), got.end()), expected);
        // Only an upper limit can be checked, since timing may keep two walks from ever
        // overlapping.
        EXPECT_LE(counter.mostAtOnce(), c.most);
        std::vector<std::string> started = counter.started();
        // With width 2 the first recorded start may be p0 or p1 but not p2, as its index has to be
        // below 0 + 2. Exact order cannot be asked for, because neighbouring walks may record
        // themselves in either order.
        for (std::size_t i = 0; i < started.size(); ++i) {
            auto index = std::find(paths.begin(), paths.end(), started[i]) - paths.begin();
            EXPECT_LT(index, static_cast<std::ptrdiff_t>(i) + std::max(c.width, 1))
                << started[i] << " started before its turn";
        }
        EXPECT_FALSE(stream->next()) << "an ended stream stays ended";
    }
}

TEST(DiskMeasurementStream, AnEmptyListEndsAtOnce) {
    CountingWalker counter;
    auto stream = DiskBrowser::measure({}, 3, 4, counter.walker());
    EXPECT_FALSE(stream->next());
    EXPECT_TRUE(counter.started().empty());
}

TEST(DiskMeasurementStream, CancellingAfterTheFirstElementStopsTheWalks) {
    std::vector<std::string> paths = {"quick", "hold1", "hold2", "hold3", "hold4", "hold5"};
    CountingWalker counter;
    auto stream = DiskBrowser::measure(paths, 3, 2, counter.walker());
    std::optional<DiskMeasurement> first = stream->next();
    ASSERT_TRUE(first);
    // The held walks cannot finish yet, so only "quick" can come first.
    EXPECT_EQ(first->path, "quick");
    stream->cancel();
    // A walk still held may now finish normally instead of seeing its flag. The stream has to stay
    // ended after the cancel even so.
    counter.release();
    EXPECT_FALSE(stream->next());
    stream.reset();  // waits for the running walks
    // The first element's walk, the one beside it and the one that followed it; a walk whose
    // turn came after the cancel never reaches the walker.
    for (const std::string& path : counter.started()) {
        auto index = std::find(paths.begin(), paths.end(), path) - paths.begin();
        EXPECT_LT(index, 3) << path << " started after the cancel";
    }
}

TEST(DiskMeasurementStream, DestroyingTheStreamCancelsIt) {
    CountingWalker counter;
    auto stream = DiskBrowser::measure({"hold1", "hold2", "hold3"}, 3, 2, counter.walker());
    stream.reset();  // returns only because the held walks see their flags
    // Neither held walk can end before the cancel, so with width 2 the turn of "hold3" comes too
    // late.
    EXPECT_LE(counter.started().size(), 2u);
}

TEST(DiskMeasurementStream, MeasuresRealFoldersOnTheBrowseLane) {
    TempTree t;
    std::string a = t.folder("a");
    std::string b = t.folder("b");
    t.file("a/x/y/f", std::string(20000, 'x'));
    t.file("b/g", std::string(5000, 'x'));
    auto stream = DiskBrowser::measure({a, b, t.path("missing")});
    std::map<std::string, DiskMeasurement> got;
    while (std::optional<DiskMeasurement> m = stream->next()) got[m->path] = *m;
    // Unlike a walk without an answer, a missing folder does give an element, with its size marked
    // incomplete.
    ASSERT_EQ(got.size(), 3u);
    struct stat st;
    ASSERT_EQ(::lstat(t.path("a/x/y/f").c_str(), &st), 0);
    // st_blocks counts units of 512 bytes. The expected size is that of the one file alone, so the
    // space of the folders themselves is not added.
    EXPECT_EQ(got[a].size, (engine::DiskSize{st.st_blocks * 512, true}));
    EXPECT_EQ(got[a].folders.size(), 2u);
    EXPECT_FALSE(got[t.path("missing")].size.complete);
}

// Half the cores, rounded down, but at least 2: 3 cores would give 1 and are raised to 2, while 6
// give 3.
TEST(DiskMeasurementStream, ParallelismIsHalfTheCores) {
    struct Case {
        int cores, width;
    } cases[] = {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {6, 3}, {8, 4}, {10, 5}};
    for (const Case& c : cases) EXPECT_EQ(DiskBrowser::parallelismFor(c.cores), c.width) << c.cores;
    EXPECT_EQ(DiskBrowser::recordDepth, 3);
}

}  // namespace
