// The real clock's sleeps on the GUI thread's event loop: a cancelled flow resumes without
// waiting out its time, and a cancel that comes after the sleep is over touches nothing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "app/shell/runtime/SystemClock.h"

namespace {

using namespace lumora::app;

// Runs the event loop until `done` holds, for a bounded number of turns.
template <class Done>
bool turnUntil(Done done) {
    for (int turn = 0; turn < 200 && !done(); ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

// Deletes what asked to be deleted later, as the event loop does at the end of a turn.
void collectDeleted() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(SystemClock, AFlowCancelledBeforeItsSleepResumesAtOnce) {
    SystemClock clock;
    auto task = std::make_shared<ShellTask>();
    task->cancel();
    int resumed = 0;
    clock.sleep(86'400, task, [&] { ++resumed; });
    EXPECT_TRUE(turnUntil([&] { return resumed > 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(resumed, 1);
}

TEST(SystemClock, ACancelAfterTheSleepEndedChangesNothing) {
    SystemClock clock;
    auto task = std::make_shared<ShellTask>();
    int resumed = 0;
    clock.sleep(0, task, [&] { ++resumed; });
    ASSERT_TRUE(turnUntil([&] { return resumed > 0; }));
    collectDeleted();  // the ended sleep's timer is gone
    // The flow now does something other than sleeping, and is cancelled meanwhile.
    task->cancel();
    QCoreApplication::processEvents();
    collectDeleted();
    EXPECT_EQ(resumed, 1);
}

}  // namespace
