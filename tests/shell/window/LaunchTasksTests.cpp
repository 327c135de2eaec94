// The root view's launch tasks: the software updates before the helper's refresh, the one
// reinstall of an outdated helper on the first launch of a new build, and the rules loop.
#include <gtest/gtest.h>

#include "app/shell/updates/AppUpdates.h"
#include "app/shell/updates/RulesUpdates.h"
#include "app/shell/window/LaunchTasks.h"
#include "shell/ShellFixture.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;
using lumora::helper_protocol::HelperOperation;
using lumora::helper_protocol::HelperReplyValue;
using Write = MemorySettings::Write;

class LaunchTasksTest : public ShellFixture {
  protected:
    // The helper runs and answers the version check with `answer`.
    bool helperAnswering(const std::string& answer) {
        if (!helper.start()) return false;
        helperEndpoint = helper.endpoint();
        helperService->setState(HelperService::State::enabled);
        helperService->registering(HelperService::State::enabled);
        helper.script(HelperOperation::version, HelperReplyValue(answer));
        return true;
    }
};

TEST_F(LaunchTasksTest, TheUpdatesComeFirstAndTheRulesLoopStarts) {
    rules = RulesConfiguration{"https://api.example", lumora::engine::RulesStore("/nowhere", {})};
    rulesCheck = [](const RulesConfiguration&, const lumora::engine::Database&) {
        return lumora::engine::RulesUpdater::Outcome{};
    };
    settings.set("rulesChecked", SettingDate{clock->now() - 3'600});  // not due for a while
    settings.clearWrites();
    LaunchTasks tasks(model());
    const std::size_t before = dispatcher.backgroundRuns();
    tasks.start();
    EXPECT_EQ(settings.writes(), (std::vector<Write>{{"launchedBuild", std::string("7")}}));
    EXPECT_TRUE(model().rulesUpdates().isRunning());
    settleHelperRead();
    EXPECT_EQ(dispatcher.backgroundRuns(), before + 1);  // the state read; no version query
    EXPECT_TRUE(helperService->calls().empty());

    tasks.cancel();
    tasks.start();  // shown again: the loop guards itself
    EXPECT_TRUE(model().rulesUpdates().isRunning());
}

struct ReinstallCase {
    std::optional<std::string> launchedBuild;
    std::string answer;
    bool reinstalls;
};

class ReinstallTest : public LaunchTasksTest,
                      public ::testing::WithParamInterface<ReinstallCase> {};

TEST_P(ReinstallTest, OnlyTheFirstLaunchOfANewBuildReinstallsAnOutdatedHelper) {
    const ReinstallCase& c = GetParam();
    if (!helperAnswering(c.answer)) GTEST_SKIP() << "the transport needs root";
    if (c.launchedBuild) settings.set("launchedBuild", *c.launchedBuild);
    LaunchTasks tasks(model());
    const std::size_t before = dispatcher.backgroundRuns();
    tasks.start();
    ASSERT_TRUE(dispatcher.awaitMain());  // the service's state
    ASSERT_TRUE(dispatcher.awaitMain());  // the helper's answer
    // The state read and the version query, then the reinstall.
    std::size_t expected = before + (c.reinstalls ? 3 : 2);
    EXPECT_EQ(dispatcher.backgroundRuns(), expected);
    if (!c.reinstalls) return;
    ASSERT_TRUE(dispatcher.awaitMain());  // unregistered
    ASSERT_TRUE(dispatcher.awaitMain());  // registered
    EXPECT_EQ(helperService->calls(), (std::vector<std::string>{"unregister", "register"}));
}

INSTANTIATE_TEST_SUITE_P(Builds, ReinstallTest,
                         ::testing::Values(
                             // the first launch after installation
                             ReinstallCase{std::nullopt, "1.5", false},
                             // this build again
                             ReinstallCase{"7", "1.5", false},
                             // a new build, and the helper speaks its version
                             ReinstallCase{"6", "1.7", false}, ReinstallCase{"6", "1.5", true}));

TEST_F(LaunchTasksTest, EachShowingReinstallsOnceAndACancelledTaskDoesNothingMore) {
    if (!helperAnswering("1.5")) GTEST_SKIP() << "the transport needs root";
    helper.script(HelperOperation::version, HelperReplyValue(std::string("1.5")));
    settings.set("launchedBuild", std::string("6"));
    LaunchTasks tasks(model());
    const std::size_t before = dispatcher.backgroundRuns();
    tasks.start();
    tasks.cancel();                                      // the view left before the helper answered
    ASSERT_TRUE(dispatcher.awaitMain());                 // the service's state
    ASSERT_TRUE(dispatcher.awaitMain());                 // the helper's answer
    EXPECT_EQ(dispatcher.backgroundRuns(), before + 2);  // a state read and a query

    tasks.start();  // shown again, in the same run of the new build
    ASSERT_TRUE(dispatcher.awaitMain());
    ASSERT_TRUE(dispatcher.awaitMain());
    // Two state reads and two queries, one reinstall.
    EXPECT_EQ(dispatcher.backgroundRuns(), before + 5);
    EXPECT_TRUE(model().updates().isFirstLaunchOfBuild());
}

}  // namespace
