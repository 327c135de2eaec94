/*
 * Drives SimulatedLaunchctl with argument lists as launchctl takes them and checks its answers,
 * the state it builds up and the log it writes. An object keeps overrides by domain and the set of
 * loaded jobs, so the answer to one call can depend on the calls before it. The log is a file
 * apart from that state: several objects can append to the same one, and a log that cannot be
 * written leaves answers and overrides as they would be.
 */
#include "engine/startup/SimulatedLaunchctl.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/startup/LaunchdOverrides.h"
#include "support/ChildProcess.h"
#include "support/PlistWriter.h"
#include "support/TempTree.h"

namespace lumora::engine {
namespace {

using lumora::testing::Plist;
using lumora::testing::TempTree;
using Arguments = LaunchctlRunning::Arguments;
using Result = helper_protocol::LaunchctlResult;

// The values of a result are the exit status, the output and the error text, in this order.
const Result ok{0, "", ""};
const Result usage{64, "", "Usage"};
const Result badTarget{64, "", "Bad target"};
const Result bootstrapFailed{5, "", "Bootstrap failed: 5: Input/output error"};

// The label is a Plist value and not a string, so that a test can also write one of the wrong
// type, such as the number 7. The returned path is what bootstrap takes as its last argument.
std::string job(const TempTree& tree, const std::string& name, const Plist& label) {
    return tree.file(name, lumora::testing::xmlPlist(Plist::dictionary({{"Label", label}})));
}

// One object runs the whole table, so the order of the steps is part of the test: bootstrap
// refuses a job while it is loaded or disabled and takes it again after bootout and enable.
// Disabling a loaded job does not unload it, which is why the bootout that follows still succeeds
// and the next one answers 3. A target is split at its last slash, and neither side may be empty.
TEST(SimulatedLaunchctl, AScenarioAnswersAsLaunchctlAndLogsEveryChange) {
    TempTree tree;
    std::string log = tree.path("launchctl-calls.log");
    std::string a = job(tree, "a.plist", Plist::of("com.example.a"));
    std::string numbered = job(tree, "n.plist", Plist::of(7));
    SimulatedLaunchctl simulated({}, {}, log);

    struct Step {
        Arguments arguments;
        Result result;
    } steps[] = {
        {{}, usage},
        {{"enable"}, usage},
        {{"print-disabled", "gui/501"}, {0, "\tdisabled services = {\n\n\t}\n", ""}},
        {{"disable", "gui/501/com.example.b"}, ok},
        {{"disable", "gui/501/com.example.a"}, ok},
        {{"print-disabled", "gui/501"},
         {0,
          "\tdisabled services = {\n\t\t\"com.example.a\" => disabled\n"
          "\t\t\"com.example.b\" => disabled\n\t}\n",
          ""}},
        {{"enable", "gui/501/com.example.a"}, ok},
        {{"print-disabled", "gui/501"},
         {0,
          "\tdisabled services = {\n\t\t\"com.example.a\" => enabled\n"
          "\t\t\"com.example.b\" => disabled\n\t}\n",
          ""}},
        {{"print-disabled", "system"}, {0, "\tdisabled services = {\n\n\t}\n", ""}},
        {{"enable", "com.example.a"}, badTarget},
        {{"enable", "gui/501/"}, badTarget},
        {{"enable", "/com.example.a"}, badTarget},
        {{"enable", "gui/501"}, ok},  // the label "501" in the domain "gui"
        {{"print", "gui/501/com.example.a"},
         {113, "", "Could not find service in domain for port"}},
        {{"bootstrap", "gui/501", a}, ok},
        {{"print", "gui/501/com.example.a"}, {0, "gui/501/com.example.a = {\n}\n", ""}},
        {{"bootstrap", "gui/501", a}, bootstrapFailed},  // already loaded
        {{"disable", "gui/501/com.example.a"}, ok},
        {{"bootout", "gui/501/com.example.a"}, ok},
        {{"bootout", "gui/501/com.example.a"}, {3, "", "Boot-out failed: 3: No such process"}},
        {{"bootstrap", "gui/501", a}, bootstrapFailed},  // disabled
        {{"enable", "gui/501/com.example.a"}, ok},
        {{"bootstrap", "gui/501", a}, ok},
        {{"bootstrap", "gui/501"}, bootstrapFailed},
        {{"bootstrap", "gui/501", a, "extra"}, bootstrapFailed},
        {{"bootstrap", "gui/501", tree.path("missing.plist")}, bootstrapFailed},
        {{"bootstrap", "gui/501", numbered}, bootstrapFailed},
        {{"bootstrap", "gui/501", a + "/"}, bootstrapFailed},
        {{"list", "system"}, {64, "", "Unsupported"}},
    };
    std::vector<Arguments> called;
    for (const Step& step : steps) {
        // The first argument names the failing step; an empty list has no front to read, hence the
        // check.
        EXPECT_EQ(simulated.run(step.arguments), step.result)
            << (step.arguments.empty() ? "" : step.arguments.front());
        called.push_back(step.arguments);
    }

    // Reading calls and refused calls are kept here too, unlike in the log, which leaves the
    // reading ones out.
    EXPECT_EQ(simulated.calls(), called);
    // Enabling stores false and does not remove the entry. The label com.example.a goes through
    // disable, enable, disable and enable, and so ends at false.
    EXPECT_EQ(simulated.overrides(),
              (SimulatedLaunchctl::Overrides{
                  {"gui/501", {{"com.example.a", false}, {"com.example.b", true}}},
                  {"gui", {{"501", false}}}}));
    // Loaded jobs are kept as domain, slash and label. The job was booted out once and
    // bootstrapped again, and the refused bootstraps added nothing.
    EXPECT_EQ(simulated.loaded(), std::set<std::string>{"gui/501/com.example.a"});
    // Missing here are print, print-disabled and the call without arguments. Refused calls are
    // written like the others, among them enable without a target and the unsupported list.
    EXPECT_EQ(tree.read("launchctl-calls.log"),
              "launchctl enable\n"
              "launchctl disable gui/501/com.example.b\n"
              "launchctl disable gui/501/com.example.a\n"
              "launchctl enable gui/501/com.example.a\n"
              "launchctl enable com.example.a\n"
              "launchctl enable gui/501/\n"
              "launchctl enable /com.example.a\n"
              "launchctl enable gui/501\n"
              "launchctl bootstrap gui/501 " +
                  a +
                  "\n"
                  "launchctl bootstrap gui/501 " +
                  a +
                  "\n"
                  "launchctl disable gui/501/com.example.a\n"
                  "launchctl bootout gui/501/com.example.a\n"
                  "launchctl bootout gui/501/com.example.a\n"
                  "launchctl bootstrap gui/501 " +
                  a +
                  "\n"
                  "launchctl enable gui/501/com.example.a\n"
                  "launchctl bootstrap gui/501 " +
                  a +
                  "\n"
                  "launchctl bootstrap gui/501\n"
                  "launchctl bootstrap gui/501 " +
                  a +
                  " extra\n"
                  "launchctl bootstrap gui/501 " +
                  tree.path("missing.plist") +
                  "\n"
                  "launchctl bootstrap gui/501 " +
                  numbered +
                  "\n"
                  "launchctl bootstrap gui/501 " +
                  a +
                  "/\n"
                  "launchctl list system\n");
}

// The text printed by the one class has to stay readable by the other, so a change to the format
// must be made in both.
TEST(SimulatedLaunchctl, ItsPrintDisabledReadsBackIntoTheSameOverrides) {
    SimulatedLaunchctl simulated({{"system", {{"com.example.b", true}, {"com.example.a", false}}}});
    EXPECT_EQ(LaunchdOverrides::parse(simulated.run({"print-disabled", "system"}).output),
              (LaunchdOverrides::Map{{"com.example.a", false}, {"com.example.b", true}}));
}

TEST(SimulatedLaunchctl, TheLogOnlyGrowsAndOneCallIsOneLine) {
    TempTree tree;
    // The log already has a line before the first object exists, which shows that opening it does
    // not empty it.
    std::string log = tree.file("launchctl-calls.log", "launchctl disable system/com.earlier\n");
    SimulatedLaunchctl first({}, {}, log);
    // The argument holds a real line break. It is logged as a backslash and an n, so the second
    // half cannot pass for a call of its own.
    first.run({"disable", "gui/501/com.example.a\nlaunchctl enable gui/501/com.forged"});
    // A second object starts with no overrides of its own but goes on in the same file.
    SimulatedLaunchctl second({}, {}, log);
    second.run({"enable", "gui/501/com.example.a"});
    EXPECT_EQ(tree.read("launchctl-calls.log"),
              "launchctl disable system/com.earlier\n"
              "launchctl disable gui/501/com.example.a\\nlaunchctl enable gui/501/com.forged\n"
              "launchctl enable gui/501/com.example.a\n");
}

// Two ways for the log to fail: its folder does not exist, or its path is itself a folder. The
// call must still answer ok and record the override.
TEST(SimulatedLaunchctl, ALogThatCannotBeWrittenChangesNoAnswer) {
    TempTree tree;
    tree.folder("folder.log");
    for (const std::string& log :
         {tree.path("missing/launchctl-calls.log"), tree.path("folder.log")}) {
        SimulatedLaunchctl simulated({}, {}, log);
        EXPECT_EQ(simulated.run({"disable", "gui/501/com.example.a"}), ok) << log;
        EXPECT_EQ(simulated.overrides().at("gui/501").at("com.example.a"), true);
    }
    // The folder of the log is not created on the way.
    EXPECT_FALSE(tree.exists("missing"));
    // Without a log path the calls work the same.
    EXPECT_EQ(SimulatedLaunchctl().run({"disable", "gui/501/com.example.a"}), ok);
}

// The log in a folder the user may write, holding a file only root may write: launchctl's log
// is appended to or left alone, never replaced by one of the user's own.
TEST(SimulatedLaunchctl, ALogTheUserCannotOpenIsLeftAsItIs) {
    if (!lumora::testing::runningAsRoot()) GTEST_SKIP() << "needs root to own the log";
    TempTree tree;
    ::chmod(tree.root().c_str(), 0755);
    // Everyone may write in this folder, so the user could delete the log and create another; only
    // the mode of the file, 0644, stops the user from appending to it.
    tree.folder("shared", 0777);
    std::string log = tree.file("shared/launchctl-calls.log", "launchctl disable system/kept\n");
    ::chmod(log.c_str(), 0644);
    // The block runs as another user and reports by its returned text, where an empty one means
    // success. If that answer is not as expected, the checks of the file below are skipped.
    if (!lumora::testing::expectChildAnswer(lumora::testing::runAsNobody([&]() -> std::string {
            SimulatedLaunchctl simulated({}, {}, log);
            if (simulated.run({"enable", "gui/65534/com.example.a"}) != ok) return "call failed";
            return "";
        })))
        return;
    EXPECT_EQ(tree.read("shared/launchctl-calls.log"), "launchctl disable system/kept\n");
    struct stat st {};
    ::stat(log.c_str(), &st);
    // Equal text alone would not rule out a copy; a file created by the other user would not
    // belong to root.
    EXPECT_EQ(st.st_uid, 0u);
}

}  // namespace
}  // namespace lumora::engine
