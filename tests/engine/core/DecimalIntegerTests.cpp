/*
 * Pins down the parser's contract: the whole text must be a decimal with an optional sign that
 * fits in 64 bits, otherwise the answer is nullopt.
 */
#include "engine/core/DecimalInteger.h"

#include <gtest/gtest.h>

#include <limits>

using lumora::engine::decimalInteger;

namespace {

TEST(DecimalInteger, ReadsOnlyWholeSignedDecimals) {
    // Both limits parse, and one step past either gives nullopt, so overflow neither wraps nor
    // clamps.
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    struct Case {
        const char* text;
        std::optional<std::int64_t> value;
    } cases[] = {
        {"0", 0},
        {"+7", 7},
        {"-12", -12},
        {"007", 7},
        {"9223372036854775807", max},
        {"-9223372036854775808", min},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"1a", std::nullopt},
        {" 1", std::nullopt},
        {"1.0", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(decimalInteger(c.text), c.value) << c.text;
}

}  // namespace
