/*
 * Checks the JSON index that maps rules levels to text, from decoding through finding the highest
 * level to encoding. Decoding is strict about the shape of the levels object but not about its
 * keys: a key that is no decimal number decodes and is passed over when the highest level is
 * sought.
 */
#include "engine/rules/RulesIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DecodingError.h"

using lumora::engine::DecodingError;
using lumora::engine::RulesIndex;

namespace {

TEST(RulesIndex, HighestLevelReadsOnlyDecimalKeys) {
    struct Case {
        const char* json;
        std::optional<std::int64_t> highest;
    };
    // Keys compare as numbers, so 10 beats 9 although "9" sorts later as text. A key outside the
    // signed 64-bit range is skipped, not clamped: 9223372036854775808 beside 1 gives 1.
    const Case cases[] = {
        {R"({"levels":{"1":"a","2":"b","3":"c"}})", 3},
        {R"({"levels":{"10":"","9":""}})", 10},
        {R"({"levels":{"beta":"x"}})", std::nullopt},
        {R"({"levels":{}})", std::nullopt},
        {R"({"levels":{"+4":"","-7":"","2":""}})", 4},
        {R"({"levels":{"-7":"","-3":""}})", -3},
        {R"({"levels":{"2":"","3.0":""," 5":"","6 ":"","+":"","0x9":"","":""}})", 2},
        {R"({"levels":{"9223372036854775807":""}})", INT64_MAX},
        {R"({"levels":{"9223372036854775808":"","1":""}})", 1},
        {R"({"levels":{"-9223372036854775808":""}})", INT64_MIN},
        {R"({"levels":{"-9223372036854775809":""}})", std::nullopt},
        {R"({"levels":{"\uff13":""}})", std::nullopt},  // full-width digit three
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RulesIndex::decode(c.json).highestLevel(), c.highest) << c.json;
    }
}

TEST(RulesIndex, DecodingIsStrictAboutLevels) {
    EXPECT_NO_THROW(RulesIndex::decode(R"({"levels":{"2":"x"},"other":[1]})"));
    for (const char* json : {
             R"({})",
             R"({"levels":null})",
             R"({"levels":["2"]})",
             R"({"levels":{"2":2}})",
             R"({"levels":{"2":null}})",
             R"({"Levels":{"2":"x"}})",
             R"([])",
             "not json",
         }) {
        EXPECT_THROW(RulesIndex::decode(json), DecodingError) << json;
    }
}

TEST(RulesIndex, EncodingRoundTrips) {
    RulesIndex index{{{"2", "2024.12.1"}, {"3", "beta"}}};
    // The text is compared exactly, so added spaces or another key order would fail.
    EXPECT_EQ(index.encode(), R"({"levels":{"2":"2024.12.1","3":"beta"}})");
    EXPECT_EQ(RulesIndex::decode(index.encode()), index);
}

}  // namespace
