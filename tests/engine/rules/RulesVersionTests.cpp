/*
 * Checks how a version text becomes a RulesVersion and how two of them compare. Tables of cases go
 * through parse, which gives no value for text it refuses; accepted texts are then judged by their
 * components, their description or the comparison operators.
 */
#include "engine/rules/RulesVersion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using lumora::engine::RulesVersion;

namespace {

// An empty optional in components means that parse must refuse the text.
struct ParseCase {
    std::string text;
    std::optional<std::vector<std::int64_t>> components;
};

TEST(RulesVersion, ParsesOnlyTheDottedDecimalForm) {
    using V = std::vector<std::int64_t>;
    // The limits are met from both sides: six components pass and seven fail, 999999 passes and
    // the seven-digit 1234567 fails.
    const ParseCase cases[] = {
        {"2024.11.3", V{2024, 11, 3}},
        {"1.2.3.4.5.6", V{1, 2, 3, 4, 5, 6}},
        {"01.2", V{1, 2}},
        {"000000", V{0}},
        {"999999.0", V{999999, 0}},
        {"7", V{7}},
        {"1.2.3.4.5.6.7", std::nullopt},
        {"1234567", std::nullopt},
        {"1..2", std::nullopt},
        {".1", std::nullopt},
        {"1.", std::nullopt},
        {"1.a", std::nullopt},
        {"1.-2", std::nullopt},
        {"+1", std::nullopt},
        {"1 .2", std::nullopt},
        {"\xEF\xBC\x91.2", std::nullopt},  // full-width digit one
        {"1\xCC\x81.2", std::nullopt},     // digit with a combining accent
        {"", std::nullopt},
        {".", std::nullopt},
    };
    for (const auto& c : cases) {
        auto version = RulesVersion::parse(c.text);
        // A mismatch ends the test here, so the dereference of c.components below never meets an
        // empty optional.
        ASSERT_EQ(version.has_value(), c.components.has_value()) << c.text;
        if (version) {
            EXPECT_EQ(version->components(), *c.components) << c.text;
        }
    }
}

TEST(RulesVersion, DescriptionDropsLeadingZeros) {
    EXPECT_EQ(RulesVersion::parse("2024.011.03")->description(), "2024.11.3");
    EXPECT_EQ(RulesVersion::parse("0.0")->description(), "0.0");
}

TEST(RulesVersion, OrdersComponentByComponentWithMissingPartsAsZero) {
    struct Case {
        std::string a, b;
        int order;  // sign of a compared with b
    };
    // Components compare as numbers: 1.10 is above 1.9 because 10 > 9, although as text it would
    // sort first.
    const Case cases[] = {
        {"1.10", "1.9", 1},
        {"1.0", "1", 0},
        {"2.0.0", "2", 0},
        {"1.0.1", "1", 1},
        {"2024.11.3", "2024.12.1", -1},
        {"10", "9.99", 1},
        {"1.0.0.0.0.1", "1", 1},
    };
    for (const auto& c : cases) {
        auto a = *RulesVersion::parse(c.a);
        auto b = *RulesVersion::parse(c.b);
        EXPECT_EQ(a < b, c.order < 0) << c.a << " vs " << c.b;
        EXPECT_EQ(a > b, c.order > 0) << c.a << " vs " << c.b;
        EXPECT_EQ(a == b, c.order == 0) << c.a << " vs " << c.b;
        // Equality is asked both ways because the operands may differ in length, as 1.0 and 1 do.
        EXPECT_EQ(b == a, c.order == 0) << c.b << " vs " << c.a;
    }
}

}  // namespace
