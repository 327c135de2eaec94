/*
 * Checks that generated UUIDs are well-formed version 4 values and that two calls in a row differ.
 */
#include "platform/RandomUUID.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "XXXXXXXX-XXXX-4XXX-YXXX-XXXXXXXXXXXX" with upper-case hexadecimal digits, Y one of 8, 9, A, B.
bool isVersionFourUUID(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) {
            return false;
        }
    }
    // Index 14 is the version digit. Index 19 carries the variant in its top two bits, binary 10,
    // which leaves 8, 9, A and B.
    return text[14] == '4' && std::string("89AB").find(text[19]) != std::string::npos;
}

TEST(RandomUUID, IsAFreshVersionFourUUIDInUpperCase) {
    std::string first = lumora::platform::randomUUID();
    std::string second = lumora::platform::randomUUID();
    EXPECT_TRUE(isVersionFourUUID(first)) << first;
    EXPECT_TRUE(isVersionFourUUID(second)) << second;
    EXPECT_NE(first, second);
}

}  // namespace
