// The privileged operations over the transport: the helper's answers unchanged, the fall-back
// at the time-out or without a connection, and nothing sent for nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <future>

#include "app/shell/helper/XPCExecutor.h"
#include "helper-protocol/HelperFrame.h"
#include "shell/FakeHelper.h"
#include "shell/ShellFakes.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;
using lumora::helper_protocol::HelperOperation;
using lumora::helper_protocol::RemovalFailures;

class XPCExecutorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!helper.start()) GTEST_SKIP() << "the transport's peer checks need root";
    }
    XPCExecutor executor() const { return XPCExecutor(HelperCaller(helper.endpoint(), clock)); }

    // `count` files in `files`, with paths long enough that they go in several requests.
    std::vector<std::string> manyFiles(int count) const {
        std::vector<std::string> paths;
        std::string folder = std::string(200, 'f') + "/";
        for (int i = 0; i < count; ++i)
            paths.push_back(files.file(folder + std::to_string(i) + std::string(200, 'x')));
        return paths;
    }

    FakeHelper helper;
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    lumora::testing::TempTree files;
};

TEST_F(XPCExecutorTest, AnswersTheHelpersRepliesUnchanged) {
    helper.script(HelperOperation::removeItems, RemovalFailures{{"/b", "Path is not allowed"}});
    helper.script(HelperOperation::setLaunchJob,
                  lumora::helper_protocol::ErrorText("Launch job is not allowed"));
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
    std::string a = files.file("a"), b = files.file("b"), c = files.file("c");
    std::vector<Case> cases = {
        {"removal", HelperOperation::removeItems, 600,
         [&](XPCExecutor& x) {
             auto f = x.removeItems({a, b, a, c}, false);
             return f.size() == 3 ? f[a] + "|" + f[b] + "|" + f[c] : "wrong size";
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

TEST_F(XPCExecutorTest, AHugeRemovalGoesInRequestsThatFitAndTheirAnswersAreJoined) {
    std::vector<std::string> paths;
    for (int i = 0; i < 2500; ++i)
        paths.push_back("/Library/Caches/" + std::to_string(i) + "/" + std::string(600, 'x'));
    helper.script(HelperOperation::removeItems, RemovalFailures{{paths.front(), "first"}});
    helper.script(HelperOperation::removeItems, RemovalFailures{});
    helper.script(HelperOperation::removeItems, RemovalFailures{{paths.back(), "last"}});
    XPCExecutor xpc = executor();
    EXPECT_EQ(xpc.removeItems(paths, false),
              (XPCExecutor::Failures{{paths.front(), "first"}, {paths.back(), "last"}}));

    auto requests = helper.requests();
    ASSERT_EQ(requests.size(), 3u);
    std::vector<std::string> sent;
    for (const auto& r : requests) {
        sent.insert(sent.end(), r.paths.begin(), r.paths.end());
        // The largest answer the helper could give fits in a frame.
        RemovalFailures worst;
        for (const auto& p : r.paths) worst[p] = std::string(256, '"');
        auto answer = lumora::helper_protocol::encodeReply({~0ull, worst});
        ASSERT_TRUE(answer);
        EXPECT_LE(answer->size(), lumora::helper_protocol::HelperFrame::maximumSize);
    }
    EXPECT_EQ(sent, paths);
}

TEST_F(XPCExecutorTest, AfterARunWithoutAnAnswerTheRestIsNotSent) {
    std::vector<std::string> paths = manyFiles(2500);
    helper.script(HelperOperation::removeItems, FakeHelper::Held{});
    XPCExecutor xpc = executor();
    auto answer = std::async(std::launch::async, [&] { return xpc.removeItems(paths, true); });
    ASSERT_TRUE(clock->awaitTimers(1));
    ASSERT_TRUE(helper.awaitRequests(1));
    clock->advance(600);
    XPCExecutor::Failures failures = answer.get();
    EXPECT_EQ(failures.size(), paths.size());
    EXPECT_EQ(failures[paths.back()], "Помощник не отвечает");
    EXPECT_EQ(helper.requests().size(), 1u);
    helper.releaseHeld();
}

// The helper may go on after the application stopped waiting (a password typed late): what is
// gone counts as removed, what is still there as failed.
TEST_F(XPCExecutorTest, ARunHeldPastTheTimeOutCountsWhatWent) {
    std::vector<std::string> paths = manyFiles(2500);
    std::string kept = files.file("kept.txt");
    std::string link = files.link("dangling", files.file("target.txt"));
    std::string folder = files.folder("gone-folder");
    files.file("gone-folder/inside.txt");
    paths.insert(paths.begin(), {kept, link, folder});
    helper.script(HelperOperation::removeItems, FakeHelper::Held{});
    XPCExecutor xpc = executor();
    auto answer = std::async(std::launch::async, [&] { return xpc.removeItems(paths, false); });
    ASSERT_TRUE(clock->awaitTimers(1));
    ASSERT_TRUE(helper.awaitRequests(1));
    const std::vector<std::string> firstRun = helper.requests()[0].paths;
    ASSERT_LT(firstRun.size(), paths.size()) << "more than one run";
    // Meanwhile the helper removes all of the first run but the kept file and the link, whose
    // target goes instead.
    for (const std::string& p : firstRun)
        if (p != kept && p != link) std::filesystem::remove_all(p);
    std::filesystem::remove(files.path("target.txt"));
    // What was never sent stays failed, even where it is gone.
    std::filesystem::remove(paths.back());
    clock->advance(600);
    XPCExecutor::Failures failures = answer.get();
    const std::string fallback = "Помощник не отвечает";
    EXPECT_EQ(failures.count(folder), 0u);
    EXPECT_EQ(failures.count(firstRun.back()), 0u);
    EXPECT_EQ(failures[kept], fallback);
    EXPECT_EQ(failures[link], fallback) << "a link is looked at itself, not where it points";
    EXPECT_EQ(failures[paths.back()], fallback);
    EXPECT_EQ(failures.size(), 2 + paths.size() - firstRun.size());
    EXPECT_EQ(helper.requests().size(), 1u);
    helper.releaseHeld();
}

}  // namespace
