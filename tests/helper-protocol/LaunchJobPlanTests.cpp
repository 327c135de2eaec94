/*
 * Checks which launchctl calls are made when a job is switched on or off or a user's job is
 * removed, and what text is answered on failure. The plan takes launchctl as a callable, so
 * RecordingLaunchctl can stand in for it and launchd is not touched. A test scripts the statuses,
 * runs the plan, then compares both the answer and the recorded calls, order included; an empty
 * answer means success. The test of removals by label also reads a real list from a temporary
 * tree, because the decision to unload depends on the label it declares.
 */
#include "helper-protocol/LaunchJobPlan.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <deque>

#include "helper-protocol/LaunchJobFacts.h"
#include "helper-protocol/LaunchJobPolicy.h"
#include "support/TempTree.h"

using lumora::helper_protocol::LaunchctlResult;
namespace LaunchJobPlan = lumora::helper_protocol::LaunchJobPlan;
using Arguments = LaunchJobPlan::Arguments;
using lumora::helper_protocol::LaunchJobFacts;
using lumora::testing::TempTree;
namespace SafetyPolicy = lumora::helper_protocol::SafetyPolicy;

namespace {

// Answers scripted statuses in turn (0 once the script runs out) and records every call.
struct RecordingLaunchctl {
    std::deque<LaunchctlResult> answers;
    std::vector<Arguments> calls;

    // The returned callable holds a pointer to this object, so the recorder must outlive it and
    // stay in place while it is in use. A call is recorded before its answer is chosen, so failed
    // calls appear in the list too.
    LaunchJobPlan::Run runner() {
        return [this](const Arguments& arguments) {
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
    // The first step sets whether the job may load from now on, the second changes what is loaded
    // at this moment. The bootstrap verb takes the domain and the list's path as two arguments,
    // while the other three take one joined target.
    auto [enablePersist, enableLive] = LaunchJobPlan::steps("system", label, plistPath, true);
    EXPECT_EQ(enablePersist, (Arguments{"enable", "system/com.example.daemon"}));
    EXPECT_EQ(enableLive, (Arguments{"bootstrap", "system", plistPath}));
    auto [disablePersist, disableLive] = LaunchJobPlan::steps("gui/501", label, plistPath, false);
    EXPECT_EQ(disablePersist, (Arguments{"disable", "gui/501/com.example.daemon"}));
    EXPECT_EQ(disableLive, (Arguments{"bootout", "gui/501/com.example.daemon"}));

    // The verbs are matched with letter case, so Enable is not one of them, and print merely
    // queries.
    for (const char* verb : {"enable", "disable", "bootstrap", "bootout"})
        EXPECT_TRUE(LaunchJobPlan::isChangingVerb(verb)) << verb;
    for (const char* verb : {"print", "list", "Enable", ""})
        EXPECT_FALSE(LaunchJobPlan::isChangingVerb(verb)) << verb;
}

// A failed first step ends the sequence. A failed live step is followed by print, which decides
// the answer: enabling succeeds if the job turns out to be loaded, and disabling succeeds if it
// turns out to be unknown.
TEST(LaunchJobPlan, CallSequences) {
    const LaunchctlResult ok{0, "", ""};
    const LaunchctlResult bootstrapFailed{5, "", "Bootstrap failed: 5: Input/output error\n"};
    const LaunchctlResult bootoutFailed{3, "", "Boot-out failed: 3: No such process"};
    // Its text is in the output and the error text is empty, so the message has to fall back to
    // the output.
    const LaunchctlResult persistFailed{1, "not privileged\n", ""};
    // This answer to print is what shows a job gone. A refusal (-1) or status 143 shows nothing,
    // so the failed bootout is still reported.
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
        {"disable, bootout fails and print is refused",
         false,
         {ok, bootoutFailed, {-1, "", "Not allowed"}},
         {disable, bootout, print},
         "launchctl bootout failed (3): Boot-out failed: 3: No such process"},
        {"disable, bootout fails and print fails otherwise or times out",
         false,
         {ok, bootoutFailed, {143, "", ""}},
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

// The message holds the verb, the status in brackets and the trimmed error text, or the trimmed
// output when the error text is empty. Error text made up of blanks still counts as present, so
// the bootout case ends after (3) and its output is not used. Without arguments the verb is empty,
// which leaves two spaces.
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
    // The status alone decides; text in either stream does not.
    EXPECT_TRUE((LaunchctlResult{0, "x", "y"}).succeeded());
    EXPECT_FALSE((LaunchctlResult{1, "", ""}).succeeded());
}

// A user's job is unloaded only under a label it may carry and its list declares; the list is
// removed either way, so a planted list naming an Apple job can still be taken away.
TEST(LaunchJobPlan, RemovingAUserJob) {
    struct Case {
        const char* what;
        std::optional<std::string> declared;  // the list's "Label"
        std::string asked;
        bool unloads;
    } cases[] = {
        {"its own label", "com.example.agent", "com.example.agent", true},
        {"another job's label", "com.example.agent", "com.example.other", false},
        {"a planted Apple job", "com.apple.Finder", "com.apple.Finder", false},
        {"a label against the rule", "bad label", "bad label", false},
        {"this program's job", "com.zelto.Lumora.Helper", "com.zelto.Lumora.Helper", false},
        {"no label in the list", std::nullopt, "com.example.agent", false},
    };
    for (const auto& c : cases) {
        TempTree t;
        std::string body = c.declared ? "<key>Label</key><string>" + *c.declared + "</string>" : "";
        std::string list =
            t.file("LaunchAgents/job.plist",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" +
                       body + "</dict></plist>\n");
        // The facts are read before the removal, since the label is gone with the list.
        bool unload = SafetyPolicy::userLaunchJobUnloadAllowed(c.asked, LaunchJobFacts::read(list));
        EXPECT_EQ(unload, c.unloads) << c.what;

        RecordingLaunchctl launchctl;
        launchctl.answers = {{3, "", "Boot-out failed: 3: No such process"}};  // not loaded
        auto removeList = [&]() -> std::optional<std::string> {
            if (::unlink(list.c_str()) != 0) return "could not remove";
            return std::nullopt;
        };
        // The failed bootout is not reported and does not stop the removal, since a job that was
        // not loaded is no reason to keep its list.
        EXPECT_EQ(
            LaunchJobPlan::removeJob("gui/501", c.asked, unload, launchctl.runner(), removeList),
            std::nullopt)
            << c.what;
        EXPECT_FALSE(t.exists("LaunchAgents/job.plist")) << c.what;
        std::vector<Arguments> expected;
        // At most one call is made: no disable before it and no print after it fails.
        if (c.unloads) expected.push_back({"bootout", "gui/501/" + c.asked});
        EXPECT_EQ(launchctl.calls, expected) << c.what;
    }
}

// The removal's own text comes back unchanged, without a launchctl prefix. The empty script lets
// bootout succeed, and the single recorded call shows that the job is not loaded again after the
// removal fails.
TEST(LaunchJobPlan, RemovingAJobAnswersTheRemovalsFailure) {
    RecordingLaunchctl launchctl;
    auto failing = [] { return std::optional<std::string>("Permission denied"); };
    EXPECT_EQ(
        LaunchJobPlan::removeJob("gui/501", "com.example.agent", true, launchctl.runner(), failing),
        "Permission denied");
    EXPECT_EQ(launchctl.calls, (std::vector<Arguments>{{"bootout", "gui/501/com.example.agent"}}));
}

}  // namespace
