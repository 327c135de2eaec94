/*
 * Starts real system tools and checks what comes back when they finish, fail, time out, are
 * stopped or cannot be started. ProcessRunner answers a status with the output, or nothing when no
 * tool ran, while Shell reduces that to the output of a successful run. Marker files in a
 * temporary tree show whether and when a script ran.
 */
#include "engine/process/ProcessRunner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <future>
#include <thread>

#include "engine/process/Shell.h"
#include "support/TempTree.h"

namespace ProcessRunner = lumora::engine::ProcessRunner;
namespace Shell = lumora::engine::Shell;
using ProcessRunner::ErrorOutput;
using namespace std::chrono_literals;

namespace {

bool present(const std::string& p) {
    struct stat st;
    return stat(p.c_str(), &st) == 0;
}

std::optional<ProcessRunner::Result> sh(const std::string& script, std::stop_token stop = {},
                                        bool terminateOnCancel = true,
                                        ProcessRunner::Seconds timeout = 10s) {
    return ProcessRunner::run("/bin/sh", {"-c", script}, timeout, ErrorOutput::discard,
                              terminateOnCancel, std::move(stop), 100ms);
}

TEST(ProcessRunner, AnswersStatusAndOutputOfTheFinishedTool) {
    auto ok = ProcessRunner::run("/bin/true", {}, 10s, ErrorOutput::capture, true, {});
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->status, 0);
    EXPECT_EQ(ok->output, "");
    EXPECT_EQ(ok->error, "");

    auto failed = sh("echo partial; exit 1");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->status, 1);
    EXPECT_EQ(failed->output, "partial\n");

    EXPECT_EQ(ProcessRunner::run("/no/such/tool", {}, 10s, ErrorOutput::merge, true, {}),
              std::nullopt);
}

TEST(ProcessRunner, ATimeOutEndsTheChildWithANonZeroStatus) {
    // exec puts sleep in the shell's own process, so ending that process leaves no grandchild
    // behind. Output written before the time-out is kept, and the status is 128 + 15 = 143.
    auto result = sh("echo started; exec sleep 10", {}, true, 200ms);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 128 + SIGTERM);
    EXPECT_EQ(result->output, "started\n");
}

TEST(ProcessRunner, StopBeforeTheCallNeverStartsTheToolWhenItTerminatesOnCancel) {
    lumora::testing::TempTree t;
    std::stop_source stop;
    stop.request_stop();
    std::string marker = t.path("ran");

    EXPECT_EQ(sh("touch '" + marker + "'", stop.get_token(), true), std::nullopt);
    EXPECT_FALSE(present(marker));

    // The same stopped token no longer matters once terminateOnCancel is false: the tool runs to
    // its end.
    auto ignored = sh("touch '" + marker + "'", stop.get_token(), false);
    ASSERT_TRUE(ignored);
    EXPECT_EQ(ignored->status, 0);
    EXPECT_TRUE(present(marker));
}

TEST(ProcessRunner, StopDuringTheRunEndsTheChild) {
    lumora::testing::TempTree t;
    std::string marker = t.path("started");
    std::stop_source stop;
    // Waiting for the marker makes sure the child is running; an earlier stop could answer nullopt
    // instead of a status.
    std::thread stopper([&] {
        while (!present(marker)) std::this_thread::sleep_for(1ms);
        stop.request_stop();
    });
    auto result = sh("touch '" + marker + "'; exec sleep 10", stop.get_token(), true);
    // Joined before the assertion, because a failed ASSERT returns at once and destroying a
    // joinable thread terminates the program.
    stopper.join();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 128 + SIGTERM);
}

TEST(Shell, AnswersOutputOnlyForASuccessfulRun) {
    EXPECT_EQ(Shell::run("/bin/true", {}, 10s, true, {}), std::string());
    EXPECT_EQ(Shell::run("/bin/sh", {"-c", "echo out; echo err >&2"}, 10s, true, {}), "out\n");
    // The printed text is dropped here, whereas ProcessRunner keeps it beside the status.
    EXPECT_EQ(Shell::run("/bin/sh", {"-c", "echo out; exit 1"}, 10s, true, {}), std::nullopt);
    EXPECT_EQ(Shell::run("/no/such/tool", {}, 10s, true, {}), std::nullopt);
    EXPECT_EQ(Shell::run("/bin/sleep", {"10"}, 100ms, true, {}), std::nullopt);
}

}  // namespace
