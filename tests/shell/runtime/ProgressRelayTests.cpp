// A task's progress handed to the GUI thread: the task never waits, one delivery at most is
// queued however many reports come, it applies the latest, and a report after it queues again.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "app/shell/runtime/ProgressRelay.h"
#include "shell/ShellFakes.h"

namespace lumora::app::testing {
namespace {

TEST(ProgressRelay, QueuesOneDeliveryAtATimeWithTheLatestReport) {
    TestDispatcher dispatcher;
    std::vector<double> applied;
    auto relay = ProgressRelay::make(dispatcher, [&applied](double f) { applied.push_back(f); });

    // A thousand reports from a task while the GUI thread stands still: the task ends.
    std::thread task([&relay] {
        for (int i = 1; i <= 1000; ++i) relay->report(i / 1000.0);
    });
    task.join();
    EXPECT_EQ(dispatcher.runMain(), 1);
    EXPECT_EQ(applied, std::vector<double>{1.0});

    relay->report(0.25);
    relay->report(0.5);
    EXPECT_EQ(dispatcher.runMain(), 1);
    EXPECT_EQ(applied, (std::vector<double>{1.0, 0.5}));
    EXPECT_EQ(dispatcher.runMain(), 0);
}

}  // namespace
}  // namespace lumora::app::testing
