/*
 * Runs shell scripts and plain tools through ChildProcess::run and checks what comes back: no
 * result when the tool cannot start, otherwise a status with the collected output and error text.
 * The later tests end the child by a signal or a stop token, or let it exit while a process it
 * started lives on.
 */
#include "platform/ChildProcess.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <future>
#include <string>
#include <thread>

using lumora::platform::ChildProcess;
using namespace std::chrono_literals;

namespace {

ChildProcess::Request script(
    const std::string& text,
    ChildProcess::ErrorOutput errorOutput = ChildProcess::ErrorOutput::discard,
    ChildProcess::Seconds timeout = 10s) {
    return {"/bin/sh", {"-c", text}, errorOutput, timeout, 100ms};
}

TEST(ChildProcess, ErrorOutputIsDiscardedMergedOrCaptured) {
    struct Case {
        ChildProcess::ErrorOutput mode;
        std::string output, error;
    } cases[] = {
        {ChildProcess::ErrorOutput::discard, "out", ""},
        {ChildProcess::ErrorOutput::merge, "outerr", ""},
        {ChildProcess::ErrorOutput::capture, "out", "err"},
    };
    for (const Case& c : cases) {
        auto result = ChildProcess::run(script("printf out; printf err >&2", c.mode));
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 0);
        EXPECT_EQ(result->output, c.output);
        EXPECT_EQ(result->error, c.error);
    }
}

TEST(ChildProcess, ReadsMoreThanAPipeHoldsOnBothStreams) {
    // Both streams exceed the usual 64 KiB of a Linux pipe. Reading output to its end before
    // touching errors would deadlock: the child blocks on its 200000 error bytes before sending
    // the last 70000 of output.
    auto result = ChildProcess::run(
        script("head -c 300000 /dev/zero; head -c 200000 /dev/zero >&2; head -c 70000 /dev/zero",
               ChildProcess::ErrorOutput::capture));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 0);
    EXPECT_EQ(result->output.size(), 370000u);
    EXPECT_EQ(result->error.size(), 200000u);
}

TEST(ChildProcess, StandardInputIsTheNullDevice) {
    // Without arguments cat copies its input until end of file, which the null device gives at
    // once.
    auto result =
        ChildProcess::run({"/bin/cat", {}, ChildProcess::ErrorOutput::discard, 10s, 100ms});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 0);
    EXPECT_EQ(result->output, "");
}

TEST(ChildProcess, AToolThatCannotStartGivesNone) {
    char name[] = "/tmp/lumora-child-XXXXXX";
    int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);  // a plain file without execute permission
    for (std::string tool : {std::string("/no/such/tool"), std::string("/tmp"), std::string(name)})
        EXPECT_EQ(ChildProcess::run({tool, {}, ChildProcess::ErrorOutput::discard, 10s, 100ms}),
                  std::nullopt)
            << tool;
    unlink(name);
}

TEST(ChildProcess, AChildEndedByASignalNeverReportsZero) {
    // The shell signals itself through $$, so the expected status is 128 + 9 = 137, and 143 for
    // SIGTERM below.
    auto killed = ChildProcess::run(script("kill -KILL $$"));
    ASSERT_TRUE(killed);
    EXPECT_EQ(killed->status, 128 + SIGKILL);
    auto terminated = ChildProcess::run(script("kill -TERM $$"));
    ASSERT_TRUE(terminated);
    EXPECT_EQ(terminated->status, 128 + SIGTERM);
}

TEST(ChildProcess, AChildThatIgnoresSigtermIsKilledAfterTheGrace) {
    char name[] = "/tmp/lumora-child-XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    std::string ready = std::string(name) + "/ready";
    std::stop_source stop;
    // Stops the run only once the ready file exists, which the script makes after setting its
    // trap. An earlier SIGTERM could end the shell with 143.
    std::thread stopper([&] {
        struct stat st;
        while (stat(ready.c_str(), &st) != 0) std::this_thread::sleep_for(1ms);
        stop.request_stop();
    });
    // An ignored signal stays ignored across exec, so sleep ignores SIGTERM as well.
    auto result = ChildProcess::run(script("trap '' TERM; touch '" + ready + "'; exec sleep 30"),
                                    stop.get_token());
    stopper.join();
    unlink(ready.c_str());
    rmdir(name);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 128 + SIGKILL);
}

TEST(ChildProcess, AGrandchildHoldingThePipeDoesNotHoldTheRun) {
    // The background sleep inherits the output pipe and keeps it open for 30 seconds, longer than
    // the 20 allowed below.
    auto run = std::async(std::launch::async,
                          [] { return ChildProcess::run(script("sleep 30 & echo $!")); });
    ASSERT_EQ(run.wait_for(20s), std::future_status::ready) << "the run waited for the grandchild";
    auto result = run.get();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 0);
    pid_t grandchild = std::atoi(result->output.c_str());
    // A pid of 0 would make kill signal the test's own process group.
    ASSERT_GT(grandchild, 0);
    kill(grandchild, SIGKILL);
}

}  // namespace
