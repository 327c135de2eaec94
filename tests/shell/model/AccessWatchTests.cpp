// The last answer of an access probe, asked off the GUI thread: a probe that hangs (a home whose
// server went away) holds neither the asking thread nor the last answer, asking while it is out
// asks once more when it answers, and only an answer newer than every ask counts as settled.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "app/shell/model/AccessWatch.h"
#include "shell/ShellFakes.h"

namespace lumora::app::testing {
namespace {

// A probe whose answers wait at a latch while it hangs.
struct HangingProbe {
    std::mutex lock;
    std::condition_variable released;
    bool hangs = false;
    std::atomic<bool> granted{false};
    std::atomic<int> asked{0};

    bool probe() {
        ++asked;
        std::unique_lock guard(lock);
        released.wait(guard, [this] { return !hangs; });
        return granted.load();
    }
    void setHangs(bool on) {
        {
            std::lock_guard guard(lock);
            hangs = on;
        }
        released.notify_all();
    }
};

TEST(AccessWatch, AProbeThatHangsHoldsNeitherTheAskerNorTheLastAnswer) {
    TestDispatcher dispatcher;
    HangingProbe probe;
    int answers = 0;
    {
        AccessWatch watch(
            dispatcher, [&probe] { return probe.probe(); }, AccessWatch::Runs::detached);
        QObject::connect(&watch, &AccessWatch::answered, [&answers] { ++answers; });
        EXPECT_FALSE(watch.answer());
        watch.ask();
        dispatcher.joinBackground();
        dispatcher.runMain();
        EXPECT_EQ(watch.answer(), false);
        EXPECT_TRUE(watch.settled());

        // The probe hangs: asking returns at once, the last answer stays, and asks made while it
        // is out ask once more when it answers.
        probe.setHangs(true);
        probe.granted = true;
        watch.ask();
        watch.ask();
        watch.ask();
        EXPECT_EQ(watch.answer(), false);
        EXPECT_FALSE(watch.settled());
        probe.setHangs(false);
        ASSERT_TRUE(dispatcher.awaitMain());  // the hung probe's answer: not newer than the asks
        EXPECT_EQ(watch.answer(), true);
        EXPECT_FALSE(watch.settled());
        ASSERT_TRUE(dispatcher.awaitMain());  // the one more
        EXPECT_TRUE(watch.settled());
        EXPECT_EQ(probe.asked.load(), 3);
        EXPECT_EQ(answers, 3);

        // Gone while a probe is out: its answer touches nothing.
        probe.setHangs(true);
        watch.ask();
    }
    probe.setHangs(false);
    dispatcher.joinBackground();
    dispatcher.runMain();
    EXPECT_EQ(answers, 3);
}

TEST(AccessWatch, AStandInIsAnsweredAtOnce) {
    TestDispatcher dispatcher;
    bool granted = false;
    AccessWatch watch(
        dispatcher, [&granted] { return granted; }, AccessWatch::Runs::atOnce);
    watch.ask();
    EXPECT_EQ(watch.answer(), false);
    granted = true;
    watch.ask();
    EXPECT_EQ(watch.answer(), true);
    EXPECT_TRUE(watch.settled());
}

}  // namespace
}  // namespace lumora::app::testing
