// The polkit policy file the installation ships declares exactly the actions the helper asks
// for, each needing an administrator, whose approval is kept only in the active session.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <utility>

#include "helper/CallerAuthorization.h"

namespace {

using namespace lumora::helper;
using lumora::helper_protocol::HelperOperation;

// Collects the action ids from the policy's text and those `actionFor` gives, and wants the two
// sets equal: an undeclared action fails, and so does a declared one that no operation asks for.
TEST(HelperPolicyFileTest, DeclaresEveryActionTheHelperAsksForWithAdministratorDefaults) {
    std::ifstream in(LUMORA_HELPER_POLICY);
    ASSERT_TRUE(in) << LUMORA_HELPER_POLICY;
    std::stringstream text;
    text << in.rdbuf();
    const std::string policy = text.str();

    std::set<std::string> declared;
    // `[\s\S]` also matches line ends, and the lazy `*?` stops at the first closing tag, so one
    // action's defaults are not credited to another.
    const std::regex action(R"re(<action id="([^"]+)">([\s\S]*?)</action>)re");
    for (auto it = std::sregex_iterator(policy.begin(), policy.end(), action);
         it != std::sregex_iterator(); ++it) {
        declared.insert((*it)[1]);
        const std::string body = (*it)[2];
        const std::pair<const char*, const char*> defaults[] = {
            {"allow_any", "auth_admin"},
            {"allow_inactive", "auth_admin"},
            {"allow_active", "auth_admin_keep"},
        };
        // The closing tag is part of the search, so "auth_admin" does not match an element that
        // says "auth_admin_keep".
        for (const auto& [kind, answer] : defaults)
            EXPECT_NE(body.find(std::string("<") + kind + ">" + answer + "</" + kind + ">"),
                      std::string::npos)
                << (*it)[1] << " " << kind << " is not " << answer;
    }

    std::set<std::string> asked;
    // Operations are taken as numbered from 0 without gaps; those without an action add nothing.
    for (int i = 0; i < lumora::helper_protocol::helperOperationCount; ++i)
        if (auto id = actionFor(static_cast<HelperOperation>(i))) asked.emplace(*id);
    EXPECT_EQ(declared, asked);
    // Two empty sets would be equal too, so the number is checked as well.
    EXPECT_EQ(asked.size(), 5u);
    EXPECT_FALSE(actionFor(HelperOperation::version));
    EXPECT_FALSE(actionFor(HelperOperation::setMotionSensor));
}

}  // namespace
