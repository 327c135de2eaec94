/*
 * Tests the runner that starts launchctl as a child process, using small shell scripts in its
 * place. First comes the list of verbs it lets through, then proof that a refused call starts
 * nothing. The rest covers what comes back: status and texts of a finished tool, a fixed answer
 * when it cannot start, and the signal status after a time-out or a cancelled call. Marker files
 * written by the scripts tell the tests when a child is running and which process it was.
 */
#include "engine/startup/SystemLaunchctl.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <string>
#include <thread>

#include "support/TempTree.h"

namespace lumora::engine {
namespace {

using namespace std::chrono_literals;
using lumora::testing::TempTree;
using Arguments = LaunchctlRunning::Arguments;

// Any failure of stat counts as absent, not only a missing file.
bool present(const std::string& p) {
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

void waitFor(const std::string& marker) {
    while (!present(marker)) std::this_thread::sleep_for(1ms);
}

// A stand-in launchctl at a path of the test's own, with short time-outs.
SystemLaunchctl fake(const TempTree& tree, bool allowsChanges, const std::string& script) {
    // The tests that need other limits change them on the returned runner. The grace is the time
    // between SIGTERM and SIGKILL, kept short so that a stubborn child does not hold up the tests.
    SystemLaunchctl runner(allowsChanges);
    runner.tool = tree.tool("bin/launchctl", script);
    runner.timeout = 5s;
    runner.killGrace = 100ms;
    return runner;
}

TEST(SystemLaunchctl, AllowsReadingAlwaysAndChangingOnlyWhenToldTo) {
    // The two flags are the answers of a runner without and with permission for changes. Verbs
    // outside the known set are refused by both, and so is "Print", as the comparison respects
    // case.
    struct Case {
        Arguments arguments;
        bool readOnly;
        bool changing;
    } cases[] = {
        {{}, false, false},
        {{"print", "gui/501/com.example.a"}, true, true},
        {{"print-disabled", "system"}, true, true},
        {{"bootout", "gui/501/com.example.a"}, false, true},
        {{"bootstrap", "gui/501", "/Library/LaunchAgents/a.plist"}, false, true},
        {{"enable", "system/com.example.a"}, false, true},
        {{"disable", "system/com.example.a"}, false, true},
        {{"list"}, false, false},
        {{"kickstart", "-k", "system/com.example.a"}, false, false},
        {{"Print", "system/com.example.a"}, false, false},
        {{"load", "/Library/LaunchDaemons/a.plist"}, false, false},
    };
    for (const Case& c : cases) {
        std::string shown = c.arguments.empty() ? "(empty)" : c.arguments.front();
        EXPECT_EQ(SystemLaunchctl(false).allows(c.arguments), c.readOnly) << shown;
        EXPECT_EQ(SystemLaunchctl(true).allows(c.arguments), c.changing) << shown;
    }
}

TEST(SystemLaunchctl, ARefusedCallStartsNothing) {
    TempTree tree;
    std::string marker = tree.path("ran");
    // Running the script would leave the marker file behind, so its absence proves that no child
    // was started.
    SystemLaunchctl runner = fake(tree, true, "touch '" + marker + "'");
    for (const Arguments& refused : {Arguments{"kickstart", "-k", "system/com.example.a"},
                                     Arguments{}, Arguments{"list", "system"}}) {
        EXPECT_EQ(runner.run(refused), (helper_protocol::LaunchctlResult{-1, "", "Not allowed"}));
    }
    // A verb that is allowed in general, refused here only because this runner may not make
    // changes.
    EXPECT_EQ(fake(tree, false, "touch '" + marker + "'").run({"bootout", "gui/501/com.example.a"}),
              (helper_protocol::LaunchctlResult{-1, "", "Not allowed"}));
    EXPECT_FALSE(present(marker));
}

TEST(SystemLaunchctl, AnswersTheToolsOwnStatusAndTextsUntouched) {
    TempTree tree;
    // The script notes its arguments and then answers by verb. The byte \377 cannot occur in valid
    // UTF-8 and comes back as the replacement character U+FFFD, while spaces, tabs and newlines
    // stay as they are.
    SystemLaunchctl runner = fake(tree, true,
                                  "echo \"$@\" > '" + tree.path("arguments") +
                                      "'\n"
                                      "if [ \"$1\" = print-disabled ]; then\n"
                                      "  printf '\\tdisabled services = {\\n\\t}\\n'; exit 0; fi\n"
                                      "printf ' out \\377\\n'; printf 'Boot-out failed: 3\\n' >&2\n"
                                      "exit 3");
    EXPECT_EQ(runner.run({"print-disabled", "gui/501"}),
              (helper_protocol::LaunchctlResult{0, "\tdisabled services = {\n\t}\n", ""}));
    EXPECT_EQ(tree.read("arguments"), "print-disabled gui/501\n");
    EXPECT_EQ(runner.run({"bootout", "gui/501/com.example.a"}),
              (helper_protocol::LaunchctlResult{3, " out \xEF\xBF\xBD\n", "Boot-out failed: 3\n"}));
}

TEST(SystemLaunchctl, AToolThatCannotStartAnswersMinusOne) {
    SystemLaunchctl missing(false);
    missing.tool = "/nonexistent/launchctl";
    EXPECT_EQ(missing.run({"print", "system/com.example.a"}),
              (helper_protocol::LaunchctlResult{-1, "", "launchctl could not be started"}));
}

// The pid the fake wrote, and whether a process with it still exists.
bool alive(const TempTree& tree) {
    // Signal 0 delivers nothing and only tests whether the process exists. A dead child that has
    // not been waited for still exists, so a false answer also means that the runner has collected
    // it.
    pid_t pid = std::stoi(tree.read("pid"));
    return ::kill(pid, 0) == 0;
}

TEST(SystemLaunchctl, ATimeOutKillsTheChild) {
    // With exec, sleep takes over the pid the shell wrote, so the signal reaches it directly.
    // SIGTERM gives 128 + 15 = 143. An ignored signal stays ignored across exec, so the second
    // script lasts until SIGKILL, which gives 128 + 9 = 137.
    struct Case {
        const char* script;
        int status;
    } cases[] = {
        {"exec sleep 30", 128 + SIGTERM},
        {"trap '' TERM; exec sleep 30", 128 + SIGKILL},  // deaf to SIGTERM
    };
    for (const Case& c : cases) {
        TempTree tree;
        SystemLaunchctl runner =
            fake(tree, true, "echo $$ > '" + tree.path("pid") + "'; echo started; " + c.script);
        runner.timeout = 200ms;
        helper_protocol::LaunchctlResult result = runner.run({"print", "system/com.example.a"});
        EXPECT_EQ(result.status, c.status) << c.script;
        // What the child wrote before it was killed is kept.
        EXPECT_EQ(result.output, "started\n");
        EXPECT_FALSE(alive(tree)) << c.script;
    }
}

TEST(SystemLaunchctl, CancellingEndsAReadingCallButNotAChange) {
    TempTree tree;
    std::string started = tree.path("started");
    std::string go = tree.path("go");
    SystemLaunchctl runner = fake(tree, true,
                                  "echo $$ > '" + tree.path("pid") + "'; touch '" + started +
                                      "'\n"
                                      "while [ ! -e '" +
                                      go + "' ]; do sleep 0.01; done; echo finished");
    // Far longer than the test needs, so that the cancellation and not the time-out ends the first
    // call.
    runner.timeout = 30s;

    std::stop_source reading;
    // Waits for the marker, so the stop arrives while the child is running and not before its
    // start.
    std::jthread canceller([&] {
        waitFor(started);
        reading.request_stop();
    });
    helper_protocol::LaunchctlResult printed =
        runner.run({"print", "gui/501/a"}, reading.get_token());
    canceller.join();
    // A shell waiting on its `sleep` may outlive the grace after SIGTERM on a busy machine.
    EXPECT_TRUE(printed.status == 128 + SIGTERM || printed.status == 128 + SIGKILL)
        << printed.status;
    EXPECT_FALSE(alive(tree));

    ::unlink(started.c_str());
    // The old marker had to be removed first; otherwise the second thread would go ahead before
    // the new child had started.
    std::stop_source changing;
    std::jthread releaser([&] {
        waitFor(started);
        // The stop comes before the file that lets the script finish. If it ended a change, the
        // call could not return status 0 and "finished".
        changing.request_stop();
        tree.file("go");
    });
    helper_protocol::LaunchctlResult booted =
        runner.run({"bootstrap", "gui/501", "/a.plist"}, changing.get_token());
    releaser.join();
    EXPECT_EQ(booted, (helper_protocol::LaunchctlResult{0, "finished\n", ""}));
}

}  // namespace
}  // namespace lumora::engine
