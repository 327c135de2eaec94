#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "helper-protocol/HelperConstants.h"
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
    EXPECT_EQ(HelperConstants::version, "1.6");
    EXPECT_EQ(HelperConstants::clientRequirement,
              "identifier \"com.zelto.Lumora\" and anchor apple generic and certificate "
              "leaf[subject.OU] = \"AB12CD34EF\"");
}

}  // namespace
