/*
 * Checks the Base64 codec both ways: padded text in the standard alphabet must round-trip, and
 * near misses must decode to no value at all.
 */
#include "platform/Base64.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace base64 = lumora::platform::base64;

namespace {

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
    // The last pair gives its length, 4, because a plain literal would end at the NUL byte.
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xff\xfe\x00\x01", 4), "//4AAQ=="},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(base64::encoded(bytes), text);
        EXPECT_EQ(base64::decoded(text), bytes) << text;
    }
}

TEST(Base64, DecodingToleratesNothingOutsideTheStrictForm) {
    // "Zg==Zg==" is two valid texts joined, so its padding comes too early.
    for (const char* text : {"Zg", "Zg=", "Zm9", "Z===", "====", "Zg==Zg==", "Zm=v", "Zm9v\n",
                             " Zm9v", "Zm9v ", "Zm 9v", "Zm9-", "Zm9_", "Zm9v=", "=Zm9"}) {
        EXPECT_EQ(base64::decoded(text), std::nullopt) << text;
    }
}

}  // namespace
