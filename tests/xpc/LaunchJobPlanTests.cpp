/*
 * Pins down how a launchd job is switched on or off: which launchctl calls are made, in what
 * order, and what text comes back when one fails. No real launchctl is started by the recorder,
 * which is passed in as the runner, hands back scripted results and keeps the argument lists it
 * was given. The sequence tests compare both the returned answer and the recorded calls, so a
 * right answer reached through a wrong call still fails.
 */
#include "helper-protocol/LaunchJobPlan.h"

#include <gtest/gtest.h>

#include <deque>

using lumora::xpc::LaunchctlResult;
namespace LaunchJobPlan = lumora::xpc::LaunchJobPlan;
using Arguments = LaunchJobPlan::Arguments;

namespace {

// Answers scripted statuses in turn (0 once the script runs out) and records every call.
struct RecordingLaunchctl {
    std::deque<LaunchctlResult> answers;
    std::vector<Arguments> calls;

    LaunchJobPlan::Run runner() {
        // The lambda holds a pointer to this object, so the recorder must outlive the runner and
        // stay in place while it is used.
        return [this](const Arguments& arguments) {
            // Recorded before the script is checked, so a call beyond the script still shows up in
            // the comparison.
            calls.push_back(arguments);
            if (answers.empty()) return LaunchctlResult{};
            LaunchctlResult r = answers.front();
            answers.pop_front();
            return r;
        };
    }
};

const std::string plistPath = "/Library/LaunchDaemons/com.example.daemon.plist";
const std::string label = "com.example.daemon";

TEST(LaunchJobPlan, TargetsAndSteps) {
    EXPECT_EQ(LaunchJobPlan::target("system", "com.example.job"), "system/com.example.job");
    EXPECT_EQ(LaunchJobPlan::target("gui/501", "a"), "gui/501/a");
    // The pair is ordered: the lasting setting first, then the change to the running system. Only
    // bootstrap takes the domain and plist path as separate arguments; the other three verbs take
    // the joined domain/label target.
    auto [enablePersist, enableLive] = LaunchJobPlan::steps("system", label, plistPath, true);
    EXPECT_EQ(enablePersist, (Arguments{"enable", "system/com.example.daemon"}));
    EXPECT_EQ(enableLive, (Arguments{"bootstrap", "system", plistPath}));
    auto [disablePersist, disableLive] = LaunchJobPlan::steps("gui/501", label, plistPath, false);
    EXPECT_EQ(disablePersist, (Arguments{"disable", "gui/501/com.example.daemon"}));
    EXPECT_EQ(disableLive, (Arguments{"bootout", "gui/501/com.example.daemon"}));

    for (const char* verb : {"enable", "disable", "bootstrap", "bootout"})
        EXPECT_TRUE(LaunchJobPlan::isChangingVerb(verb)) << verb;
    // Matching is exact and case-sensitive, and an empty verb does not count as changing.
    for (const char* verb : {"print", "list", "Enable", ""})
        EXPECT_FALSE(LaunchJobPlan::isChangingVerb(verb)) << verb;
}

// A failed persist step ends the sequence at once. A failed live step is followed by print, whose
// status shows whether the job is loaded; if that already matches the wanted state, the failure is
// dropped. So bootout failing with 3 gives no error when print returns 113, but is reported when
// print returns 0.
TEST(LaunchJobPlan, CallSequences) {
    const LaunchctlResult ok{0, "", ""};
    // The trailing newline is deliberate: the expected message lacks it, which shows that the text
    // is trimmed.
    const LaunchctlResult bootstrapFailed{5, "", "Bootstrap failed: 5: Input/output error\n"};
    const LaunchctlResult bootoutFailed{3, "", "Boot-out failed: 3: No such process"};
    const LaunchctlResult persistFailed{1, "not privileged\n", ""};
    const LaunchctlResult unknown{113, "", "Could not find service"};
    const Arguments enable{"enable", "system/com.example.daemon"};
    const Arguments disable{"disable", "system/com.example.daemon"};
    const Arguments bootstrap{"bootstrap", "system", plistPath};
    const Arguments bootout{"bootout", "system/com.example.daemon"};
    const Arguments print{"print", "system/com.example.daemon"};

    struct Case {
        const char* what;
        bool enabled;
        std::deque<LaunchctlResult> answers;
        std::vector<Arguments> calls;
        // An empty optional means success; otherwise it holds the failure message of the persist
        // or live step, not that of print.
        std::optional<std::string> answer;
    } cases[] = {
        {"enable, both succeed", true, {ok, ok}, {enable, bootstrap}, std::nullopt},
        {"enable, bootstrap fails but the job is loaded",
         true,
         {ok, bootstrapFailed, ok},
         {enable, bootstrap, print},
         std::nullopt},
        {"enable, bootstrap and print fail",
         true,
         {ok, bootstrapFailed, unknown},
         {enable, bootstrap, print},
         "launchctl bootstrap failed (5): Bootstrap failed: 5: Input/output error"},
        {"enable, persist fails",
         true,
         {persistFailed},
         {enable},
         "launchctl enable failed (1): not privileged"},
        {"disable, both succeed", false, {ok, ok}, {disable, bootout}, std::nullopt},
        {"disable, bootout fails and the job is gone",
         false,
         {ok, bootoutFailed, unknown},
         {disable, bootout, print},
         std::nullopt},
        {"disable, bootout fails and the job is still there",
         false,
         {ok, bootoutFailed, ok},
         {disable, bootout, print},
         "launchctl bootout failed (3): Boot-out failed: 3: No such process"},
        {"disable, persist fails",
         false,
         {persistFailed},
         {disable},
         "launchctl disable failed (1): not privileged"},
    };
    for (const auto& c : cases) {
        RecordingLaunchctl launchctl;
        launchctl.answers = c.answers;
        EXPECT_EQ(LaunchJobPlan::apply("system", label, plistPath, c.enabled, launchctl.runner()),
                  c.answer)
            << c.what;
        EXPECT_EQ(launchctl.calls, c.calls) << c.what;
    }
}

// Error text is preferred, and output is used only when the error is empty. An error of " \n\t" is
// not empty, so "output" is ignored, and trimming leaves nothing to put after "(3)".
TEST(LaunchJobPlan, FailureMessages) {
    struct Case {
        Arguments arguments;
        LaunchctlResult result;
        std::string message;
    } cases[] = {
        {{"bootstrap", "system", "/x.plist"},
         {5, "ignored", "Bootstrap failed: 5: Input/output error"},
         "launchctl bootstrap failed (5): Bootstrap failed: 5: Input/output error"},
        {{"enable", "system/x"},
         {1, "\n  from output \n", ""},
         "launchctl enable failed (1): from output"},
        {{"bootout", "system/x"}, {3, "output", " \n\t"}, "launchctl bootout failed (3)"},
        {{"disable", "system/x"}, {-1, "", ""}, "launchctl disable failed (-1)"},
        {{}, {2, "", "e"}, "launchctl  failed (2): e"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LaunchJobPlan::failureMessage(c.arguments, c.result), c.message);
    // Success depends on the status alone; text in either stream does not matter.
    EXPECT_TRUE((LaunchctlResult{0, "x", "y"}).succeeded());
    EXPECT_FALSE((LaunchctlResult{1, "", ""}).succeeded());
}

}  // namespace
