// The one reading of the volumes, made off the GUI thread: a mount that does not answer holds
// neither the GUI thread nor the other mounts' figures, is not asked again while its reading is
// out, and its answer touches nothing once the reading's owner is gone.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/model/VolumeSpace.h"
#include "shell/ShellFakes.h"

namespace lumora::app::testing {
namespace {

// One mount of a fake system: the free space the test sets, the readings begun, and a latch its
// readings wait at while the mount hangs (a server gone away).
struct FakeMount {
    explicit FakeMount(std::string path) : path(std::move(path)) {}

    std::optional<engine::Volume> read() {
        {
            std::unique_lock guard(lock);
            ++readings;
            begun.notify_all();
            released.wait(guard, [this] { return !hangs; });
        }
        engine::Volume volume;
        volume.url = path == "/" ? "/" : path + "/";
        volume.name = path;
        volume.totalBytes = 1000;
        volume.availableBytes = available;
        volume.isStartup = path == "/";
        return volume;
    }
    void hang() {
        std::lock_guard guard(lock);
        hangs = true;
    }
    // Waits until `count` readings have begun: a reading's thread may not have run yet when the
    // GUI thread has moved on.
    bool awaitReadings(int count) {
        std::unique_lock guard(lock);
        return begun.wait_for(guard, std::chrono::seconds(20), [&] { return readings >= count; });
    }
    void answerAgain() {
        std::lock_guard guard(lock);
        hangs = false;
        released.notify_all();
    }

    const std::string path;
    std::atomic<std::int64_t> available = 100;
    std::atomic<int> readings = 0;
    std::mutex lock;
    std::condition_variable released;
    std::condition_variable begun;
    bool hangs = false;
};

class VolumeSpaceReading : public ::testing::Test {
  protected:
    ~VolumeSpaceReading() override {
        // Every reading ends before the test's parts go.
        for (const auto& mount : made) mount->answerAgain();
        space.reset();
        dispatcher.joinBackground();
    }

    std::shared_ptr<FakeMount> mount(const std::string& path) {
        auto made = std::make_shared<FakeMount>(path);
        this->made.push_back(made);
        listed.push_back(made);
        return made;
    }
    // The listing is quick; each mount's reading owns its mount.
    VolumeReader reader() {
        return [this] {
            std::vector<MountReading> out;
            for (const auto& mount : listed)
                out.push_back({mount->path, [mount] { return mount->read(); }});
            return out;
        };
    }
    // The GUI thread's work run until `done` holds.
    void runUntil(const std::function<bool()>& done) {
        while (!done())
            if (!dispatcher.awaitMain()) return ADD_FAILURE() << "nothing more came";
    }
    void settle() {
        runUntil([this] { return !space->isReading(); });
    }
    // The free space the reading shows for a mount; none when it shows none.
    std::optional<std::int64_t> freeOf(const std::string& path) const {
        for (const engine::Volume& v : space->volumes())
            if (v.id() == path) return v.availableBytes;
        return std::nullopt;
    }

    FakeClock clock;
    TestDispatcher dispatcher;
    std::vector<std::shared_ptr<FakeMount>> made;
    std::vector<std::shared_ptr<FakeMount>> listed;
    std::unique_ptr<VolumeSpace> space = std::make_unique<VolumeSpace>(clock, dispatcher, reader());
};

TEST_F(VolumeSpaceReading, AMountThatDoesNotAnswerHoldsNoOtherFigure) {
    auto root = mount("/"), stick = mount("/media/stick"), dead = mount("/net/dead");
    space->read();
    settle();
    ASSERT_EQ(space->volumes().size(), 3u);

    // The server goes away: the GUI thread does not wait for it, and once the bound is up the
    // other figures show while the dead mount keeps its last one.
    dead->hang();
    root->available = 200;
    QSignalSpy changed(space.get(), &VolumeSpace::changed);
    space->read();
    EXPECT_TRUE(space->isReading());
    clock.advance(VolumeSpace::bound);
    runUntil([&] { return freeOf("/") == 200; });
    EXPECT_EQ(freeOf("/net/dead"), 100);
    EXPECT_EQ(changed.count(), 1);

    // A mount that hangs from its first reading shows no figure; neither is asked again while
    // its reading is out, and the others follow every reading.
    auto never = mount("/net/never");
    never->hang();
    auto watch = space->watch();
    for (std::int64_t turn = 1; turn <= 3; ++turn) {
        SCOPED_TRACE(turn);
        root->available = 200 + turn;
        stick->available = 100 + turn;
        clock.advance(VolumeSpace::interval);
        clock.advance(VolumeSpace::bound);
        runUntil([&] { return freeOf("/") == 200 + turn && freeOf("/media/stick") == 100 + turn; });
        EXPECT_EQ(freeOf("/net/dead"), 100);
        EXPECT_FALSE(freeOf("/net/never"));
    }
    ASSERT_TRUE(dead->awaitReadings(2));
    ASSERT_TRUE(never->awaitReadings(1));
    EXPECT_EQ(dead->readings, 2);
    EXPECT_EQ(never->readings, 1);

    // The server comes back: its late answer shows, and the reading asked for while it hung
    // follows.
    dead->available = 300;
    dead->answerAgain();
    runUntil([&] { return freeOf("/net/dead") == 300; });
    runUntil([&] { return dead->readings == 3; });

    // A mount gone from the table leaves at once, its reading still out; its answer is dropped.
    listed.pop_back();
    space->read();
    settle();
    EXPECT_EQ(space->volumes().size(), 3u);
    never->answerAgain();
    dispatcher.joinBackground();
    dispatcher.runMain();
    EXPECT_FALSE(freeOf("/net/never"));
}

// The window closed while a mount's reading hangs: when the mount answers at last, its thread
// ends without touching the reading's owner or the dispatcher.
TEST_F(VolumeSpaceReading, AnAnswerAfterTheOwnersEndTouchesNothing) {
    auto dead = mount("/net/dead");
    dead->hang();
    space->read();
    space.reset();
    dead->answerAgain();
    dispatcher.joinBackground();
    EXPECT_EQ(dispatcher.runMain(), 0);
    EXPECT_EQ(dead->readings, 1);
}

}  // namespace
}  // namespace lumora::app::testing
