#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "helper-protocol/HelperConstants.h"
#include "helper-protocol/HelperMessage.h"
#include "helper-protocol/HelperRegistration.h"
#include "helper-protocol/LumoraHelperProtocol.h"

using namespace lumora::helper_protocol;

namespace {

TEST(HelperRegistration, ErrorShownOnlyWhenNeitherRunningNorAwaitingApproval) {
    struct Case {
        std::optional<std::string> thrown;
        bool awaiting, enabled;
        std::optional<std::string> shown;
    } cases[] = {
        {"boom", false, false, "boom"},
        {"boom", true, false, std::nullopt},
        {"boom", false, true, std::nullopt},
        {"boom", true, true, std::nullopt},
        {std::nullopt, false, false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelperRegistration::errorToShow(c.thrown, c.awaiting, c.enabled), c.shown);
}

TEST(OneShotReply, SecondAnswerIsIgnored) {
    std::vector<int> got;
    OneShotReply<int> reply([&](int v) { got.push_back(v); });
    OneShotReply<int> copy = reply;
    EXPECT_TRUE(reply(1));
    EXPECT_FALSE(copy(2));
    EXPECT_FALSE(reply(3));
    EXPECT_EQ(got, std::vector<int>{1});
}

TEST(OneShotReply, RacingAnswersDeliverOnce) {
    std::atomic<int> delivered{0};
    OneShotReply<int> reply([&](int) { ++delivered; });
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) threads.emplace_back([reply, i] { reply(i); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(delivered.load(), 1);
}

TEST(HelperProtocol, SelectorsRoundTripInDeclaredOrder) {
    EXPECT_EQ(selector(HelperOperation::removeItems), "removeItemsAtPaths:toTrash:reply:");
    EXPECT_EQ(selector(HelperOperation::setLaunchJob),
              "setLaunchJobWithLabel:plistPath:enabled:reply:");
    for (int i = 0; i < helperOperationCount; ++i) {
        auto op = static_cast<HelperOperation>(i);
        EXPECT_EQ(operationForSelector(selector(op)), op);
    }
    EXPECT_EQ(operationForSelector("launchMissiles:"), std::nullopt);
}

TEST(HelperConstants, RequirementsNameTheTeam) {
    EXPECT_EQ(HelperConstants::clientRequirement,
              "identifier \"com.zelto.Lumora\" and anchor apple generic and certificate "
              "leaf[subject.OU] = \"AB12CD34EF\"");
}

// Each wire an earlier helper spoke, with requests its application sent that this wire no longer
// takes (their connection is closed unanswered). Such an application must read this helper's
// version as another than its own, so that it offers to update the helper instead of finding it
// silent; the version question itself is the same on every wire.
TEST(HelperConstants, AWireThatChangedAnswersAVersionOfItsOwn) {
    struct Earlier {
        std::string_view version;
        std::vector<const char*> requests;
    };
    const Earlier earlier[] = {
        // Removals and unloads could name nothing of what was listed, or null for an item.
        {"1.6",
         {R"({"id":1,"op":"removeItemsAtPaths:toTrash:reply:","args":{"paths":["/tmp/a"],"toTrash":false}})",
          R"({"id":1,"op":"removeItemsAtPaths:toTrash:reply:","args":{"paths":["/tmp/a"],"toTrash":true,"listed":[null]}})",
          R"({"id":1,"op":"unloadLaunchDaemonWithLabel:plistPath:toTrash:reply:","args":{"label":"x","plistPath":"/Library/LaunchDaemons/x.plist","toTrash":false}})"}},
    };
    for (const Earlier& e : earlier) {
        for (const char* request : e.requests) EXPECT_FALSE(decodeRequest(request)) << request;
        EXPECT_NE(HelperConstants::version, e.version);
    }
    std::optional<HelperRequest> asked =
        decodeRequest(R"({"id":1,"op":"versionWithReply:","args":{}})");
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->op, HelperOperation::version);
}

}  // namespace
