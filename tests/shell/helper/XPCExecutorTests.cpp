// The privileged operations over the transport: the helper's answers unchanged, the fall-back
// at the time-out or without a connection, and nothing sent for nothing.
#include <gtest/gtest.h>

#include <future>

#include "shell/FakeHelper.h"
#include "shell/ShellFakes.h"
#include "app/shell/helper/XPCExecutor.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;
using lumora::xpc::HelperOperation;
using lumora::xpc::RemovalFailures;

class XPCExecutorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!helper.start()) GTEST_SKIP() << "the transport's peer checks need root";
    }
    XPCExecutor executor() const { return XPCExecutor(HelperCaller(helper.endpoint(), clock)); }

    FakeHelper helper;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
};

TEST_F(XPCExecutorTest, AnswersTheHelpersRepliesUnchanged) {
    helper.script(HelperOperation::removeItems, RemovalFailures{{"/b", "Path is not allowed"}});
    helper.script(HelperOperation::setLaunchJob,
                  lumora::xpc::ErrorText("Launch job is not allowed"));
    XPCExecutor xpc = executor();
    EXPECT_EQ(xpc.removeItems({"/a", "/b", "/c"}, true),
              (XPCExecutor::Failures{{"/b", "Path is not allowed"}}));
    EXPECT_TRUE(xpc.removeChosen({"/d"}, false).empty());
    EXPECT_EQ(xpc.unloadLaunchDaemon("com.x.job", "/Library/LaunchDaemons/com.x.job.plist", true),
              std::nullopt);
    EXPECT_EQ(xpc.setLaunchJob("com.y", "/Library/LaunchAgents/com.y.plist", false),
              "Launch job is not allowed");
    EXPECT_EQ(xpc.resetPrivacyPermission("Camera", "com.z"), std::nullopt);

    // Each request carries exactly its operation's arguments.
    auto requests = helper.requests();
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].paths, (std::vector<std::string>{"/a", "/b", "/c"}));
    EXPECT_TRUE(requests[0].toTrash);
    EXPECT_EQ(requests[1].op, HelperOperation::removeChosenItems);
    EXPECT_FALSE(requests[1].toTrash);
    EXPECT_EQ(requests[2].label, "com.x.job");
    EXPECT_EQ(requests[2].plistPath, "/Library/LaunchDaemons/com.x.job.plist");
    EXPECT_TRUE(requests[2].toTrash);
    EXPECT_EQ(requests[3].op, HelperOperation::setLaunchJob);
    EXPECT_FALSE(requests[3].enabled);
    EXPECT_EQ(requests[4].service, "Camera");
    EXPECT_EQ(requests[4].bundleID, "com.z");
    EXPECT_EQ(helper.connections(), 5);  // a connection of its own for every request
}

TEST_F(XPCExecutorTest, AnEmptyRemovalSendsNothing) {
    XPCExecutor xpc = executor();
    EXPECT_TRUE(xpc.removeItems({}, true).empty());
    EXPECT_TRUE(xpc.removeChosen({}, false).empty());
    EXPECT_EQ(helper.connections(), 0);
}

TEST_F(XPCExecutorTest, WithoutAnAnswerEveryPathFailsAtTheTimeOut) {
    struct Case {
        std::string name;
        HelperOperation op;
        double timeout;
        std::function<std::string(XPCExecutor&)> run;
        std::string expected;
    };
    std::string fallback = "Помощник не отвечает";
    std::vector<Case> cases = {
        {"removal", HelperOperation::removeItems, 600,
         [](XPCExecutor& x) {
             auto f = x.removeItems({"/a", "/b", "/a", "/c"}, false);
             return f.size() == 3 ? f["/a"] + "|" + f["/b"] + "|" + f["/c"] : "wrong size";
         },
         fallback + "|" + fallback + "|" + fallback},
        {"launch-job switch", HelperOperation::setLaunchJob, 30,
         [](XPCExecutor& x) { return x.setLaunchJob("l", "/p", true).value_or("done"); }, fallback},
        {"unload", HelperOperation::unloadLaunchDaemon, 30,
         [](XPCExecutor& x) { return x.unloadLaunchDaemon("l", "/p", false).value_or("done"); },
         fallback},
    };
    std::size_t started = 0;
    for (const Case& c : cases) {
        helper.script(c.op, FakeHelper::Held{});
        XPCExecutor xpc = executor();
        auto answer = std::async(std::launch::async, [&] { return c.run(xpc); });
        ASSERT_TRUE(clock->awaitTimers(++started)) << c.name;
        ASSERT_TRUE(helper.awaitRequests(started)) << c.name;
        clock->advance(c.timeout - 0.5);
        EXPECT_EQ(answer.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
            << c.name << " answered before its time-out";
        clock->advance(0.5);
        EXPECT_EQ(answer.get(), c.expected) << c.name;
        // The reply that comes afterwards changes nothing.
        helper.releaseHeld();
    }
}

TEST_F(XPCExecutorTest, WithoutAHelperTheFallBackComesAtOnce) {
    XPCExecutor xpc(HelperCaller(helper.nowhere(), clock));
    EXPECT_EQ(xpc.removeItems({"/a"}, true),
              (XPCExecutor::Failures{{"/a", "Помощник не отвечает"}}));
    EXPECT_EQ(xpc.resetPrivacyPermission("Camera", "com.z"), "Помощник не отвечает");
    EXPECT_EQ(clock->pending(), 0u);  // no timer left armed
}

}  // namespace
