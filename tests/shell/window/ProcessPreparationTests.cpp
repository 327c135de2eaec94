// What the program sets up in its process before it makes its QGuiApplication, asked in a program
// started anew: the environment it changes is the whole process's.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <string>

#include "app/shell/runtime/Dispatcher.h"
#include "app/shell/runtime/WorkerNiceness.h"
#include "app/shell/window/LumoraApp.h"
#include "engine/core/BlockingWork.h"
#include "support/SpawnedStep.h"

namespace {

using lumora::app::LumoraApp;
namespace BlockingWork = lumora::engine::BlockingWork;

// Arguments: the value QT_XCB_NO_MITSHM has before (or "unset"), the value wanted after.
LUMORA_SPAWNED_STEP(sharedWindowImageAfterPreparing) {
    if (arguments.at(0) == "unset") {
        ::unsetenv("QT_XCB_NO_MITSHM");
    } else {
        ::setenv("QT_XCB_NO_MITSHM", arguments.at(0).c_str(), 1);
    }
    LumoraApp::prepareProcess();
    const char* value = std::getenv("QT_XCB_NO_MITSHM");
    if (value && value == arguments.at(1)) return "";
    return std::string("QT_XCB_NO_MITSHM is ") + (value ? value : "unset");
}

// A window image shared with the X server makes each frame wait for the server's answer, read by
// another thread: the window's image is copied to the server instead, unless the user said.
TEST(ProcessPreparation, TheWindowsImageIsCopiedToTheXServerUnlessTheEnvironmentSaysOtherwise) {
    struct Case {
        std::string before, after;
    } cases[] = {{"unset", "1"}, {"0", "0"}, {"1", "1"}};
    for (const Case& c : cases)
        EXPECT_EQ(
            lumora::testing::runSpawnedStep("sharedWindowImageAfterPreparing", {c.before, c.after}),
            "")
            << c.before;
}

int ownNiceness() {
    return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
}

// The niceness each of the program's workers runs at after preparing, beside the GUI thread's
// plus the workers' points: "" when every one is at least that.
LUMORA_SPAWNED_STEP(workersNicenessAfterPreparing) {
    LumoraApp::prepareProcess();
    const int wanted = std::min(ownNiceness() + lumora::app::workerNicenessAbove, 19);
    auto onLane = [](BlockingWork::Lane lane) {
        return BlockingWork::run(
            lane, {}, [](const lumora::engine::CancellationFlag&) { return ownNiceness(); });
    };
    lumora::app::QtDispatcher dispatcher;
    std::promise<int> pooled, detached;
    dispatcher.background([&pooled] { pooled.set_value(ownNiceness()); });
    dispatcher.detached([&detached] { detached.set_value(ownNiceness()); });
    struct Worker {
        const char* name;
        int niceness;
    } workers[] = {{"walk", onLane(BlockingWork::Lane::walk)},
                   {"measure", onLane(BlockingWork::Lane::measure)},
                   {"browse", onLane(BlockingWork::Lane::browse)},
                   {"pooled", pooled.get_future().get()},
                   {"detached", detached.get_future().get()}};
    dispatcher.settle();
    std::string low;
    for (const Worker& w : workers)
        if (w.niceness < wanted)
            low += std::string(w.name) + " " + std::to_string(w.niceness) + " ";
    return low.empty() ? "" : low + "against " + std::to_string(wanted);
}

// Under load the GUI thread waits to run behind the program's own workers as behind any other
// thread, unless they weigh less: each of them runs a few points of niceness above it.
TEST(ProcessPreparation, TheProgramsWorkersRunBelowTheGuiThread) {
    EXPECT_EQ(lumora::testing::runSpawnedStep("workersNicenessAfterPreparing", {}), "");
}

}  // namespace
