// A hand-off to the GUI thread that the background thread waits for: it ends when the work has
// run, when the work is dropped unrun, or when a stop is asked for, never before.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "shell/ShellFakes.h"

namespace lumora::app::testing {
namespace {

// Drops every piece of work for the GUI thread unrun.
class DroppingDispatcher : public TestDispatcher {
  public:
    void main(std::function<void()>) override {}
};

TEST(MainAndWait, EndsWhenTheWorkHasRunOrIsDroppedOrAStopIsAskedFor) {
    enum class End { run, dropped, stopped };
    for (End end : {End::run, End::dropped, End::stopped}) {
        SCOPED_TRACE(static_cast<int>(end));
        TestDispatcher queueing;
        DroppingDispatcher dropping;
        Dispatcher& dispatcher = end == End::dropped ? dropping : queueing;
        std::stop_source stop;
        std::atomic<bool> ran = false, returned = false;
        std::thread background([&] {
            dispatcher.mainAndWait([&] { ran = true; }, stop.get_token());
            returned = true;
        });
        if (end == End::run) {
            ASSERT_TRUE(queueing.awaitMain());
            EXPECT_TRUE(ran);
        }
        if (end == End::stopped) stop.request_stop();
        background.join();
        EXPECT_TRUE(returned);
        EXPECT_EQ(ran, end == End::run);
    }
}

}  // namespace
}  // namespace lumora::app::testing
