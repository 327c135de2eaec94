/*
 * Runs tables of service and bundle identifier pairs through the reset policy and compares each
 * verdict with the expected one. Validation and argument building are tied together: every row
 * that expects a rejection must also yield no argument list, and every accepted row must yield
 * one. The remaining tests pin the exact argument list and the matching of Apple identifiers by
 * itself.
 */
#include "helper-protocol/TCCResetPolicy.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace TCC = lumora::helper_protocol::TCCResetPolicy;
using Rejection = TCC::Rejection;

namespace {

struct Case {
    std::string service;
    std::string bundleID;
    // Empty means the pair is accepted.
    std::optional<Rejection> rejection;
};

// The service is judged before the identifier: "All" with "com.apple.Safari" reports the unknown
// service, not the Apple client.
TEST(TCCResetPolicy, FirstFailingTestDecides) {
    // The two lengths straddle the limit: 4 + 252 = 256 bytes is refused, 4 + 251 = 255 is
    // accepted.
    const std::string tooLong = "com." + std::string(252, 'a');  // 256 bytes
    const std::string longest = "com." + std::string(251, 'a');  // 255 bytes
    // Protected identifiers match whole and in any case, so a further label such as ".Other" is
    // accepted, while "com.apple" also covers everything below it.
    const Case cases[] = {
        {"Camera", "com.example.app", std::nullopt},
        {"SystemPolicyAllFiles", "com.example.app", std::nullopt},
        {"camera", "com.example.app", Rejection::unknownService},
        {"All", "com.example.app", Rejection::unknownService},
        {"", "com.example.app", Rejection::unknownService},
        {"kTCCServiceCamera", "com.example.app", Rejection::unknownService},
        {"Camera", "example", Rejection::invalidBundleID},
        {"Camera", "", Rejection::invalidBundleID},
        {"Camera", "com..app", Rejection::invalidBundleID},
        {"Camera", ".com.app", Rejection::invalidBundleID},
        {"Camera", "com.app.", Rejection::invalidBundleID},
        {"Camera", "com.-example.app", Rejection::invalidBundleID},
        {"Camera", "com._example.app", Rejection::invalidBundleID},
        {"Camera", "com.exa mple.app", Rejection::invalidBundleID},
        {"Camera", "com.exa+mple.app", Rejection::invalidBundleID},
        {"Camera", "com.exampl\xC3\xA9.app", Rejection::invalidBundleID},
        {"Camera", "/Applications/Example.app", Rejection::invalidBundleID},
        {"Camera", tooLong, Rejection::invalidBundleID},
        {"Camera", longest, std::nullopt},
        {"Camera", "com.example_tool.app-2", std::nullopt},
        {"Camera", "1example.app", std::nullopt},
        {"Camera", "com.apple.Safari", Rejection::appleClient},
        {"Camera", "COM.APPLE.Mail", Rejection::appleClient},
        {"Camera", "com.apple", Rejection::appleClient},
        {"Camera", "com.applesauce.app", std::nullopt},
        {"Camera", "com.zelto.Lumora", Rejection::protectedClient},
        {"Camera", "COM.ZELTO.LUMORA.HELPER", Rejection::protectedClient},
        {"Camera", "com.zelto.Lumora.Other", std::nullopt},
        {"All", "com.apple.Safari", Rejection::unknownService},
        {"Camera", "com..apple", Rejection::invalidBundleID},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TCC::validate(c.service, c.bundleID), c.rejection)
            << c.service << " " << c.bundleID;
        // Building arguments must refuse by itself, so a caller that skips validation still gets
        // no command for a refused pair.
        EXPECT_EQ(TCC::arguments(c.service, c.bundleID).has_value(), !c.rejection)
            << c.service << " " << c.bundleID;
    }
}

TEST(TCCResetPolicy, ArgumentsKeepTheIdentifierAsPassed) {
    EXPECT_EQ(TCC::arguments("Camera", "com.example.app"),
              (std::vector<std::string>{"reset", "Camera", "com.example.app"}));
    // Case is ignored only when comparing; the identifier handed on keeps its capitals.
    EXPECT_EQ(TCC::arguments("Microphone", "Com.Example.App"),
              (std::vector<std::string>{"reset", "Microphone", "Com.Example.App"}));
    EXPECT_EQ(TCC::toolPath, "/usr/bin/tccutil");
}

TEST(TCCResetPolicy, AppleClientOnItsOwn) {
    EXPECT_TRUE(TCC::isAppleClient("com.apple"));
    EXPECT_TRUE(TCC::isAppleClient("Com.Apple.finder"));
    // The match ends at a label boundary and starts at the first label, so neither a longer word
    // nor a "com.apple" further in counts.
    EXPECT_FALSE(TCC::isAppleClient("com.applesauce"));
    EXPECT_FALSE(TCC::isAppleClient("org.com.apple.x"));
}

}  // namespace
