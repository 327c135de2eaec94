#include <gtest/gtest.h>

#include "engine/rules/RuleKey.h"
#include "engine/rules/RuleSet.h"
#include "engine/rules/RuleSetTexts.h"

namespace lumora::engine {
namespace {

using Slot = RuleSetTexts::Slot;

// How each text relates to the earlier ones, and that its normal form is the one digests take,
// whether it was made on its own or cut from an earlier text's.
TEST(RuleSetTexts, RelatesTheTextsAndNormalisesEachOnce) {
    struct Case {
        RuleSet::Subject subject;
        std::array<int, 4> same;
        std::array<int, 4> ends;
        std::array<std::size_t, 4> skip;
        std::array<bool, 4> ascii;
    };
    const std::string decomposed = "Cafe\u0301";
    const std::vector<Case> table{
        // Below the home folder: the tilde path ends the full path after its "~".
        {RuleSet::Subject::of("/Users/A/Library/Caches/X", "/Users/A/Library", "/Users/A"),
         {-1, -1, -1, -1},
         {-1, 0, 0, 0},
         {0, 1, 0, 0},
         {true, true, true, true}},
        // Outside the home folder the tilde path is the full path.
        {RuleSet::Subject::of("/Library/Logs/X", "/Library", "/Users/A"),
         {-1, 0, -1, -1},
         {-1, -1, 0, 0},
         {0, 0, 0, 0},
         {true, true, true, true}},
        {RuleSet::Subject::named("Name"),
         {-1, 0, 0, 0},
         {-1, -1, -1, -1},
         {0, 0, 0, 0},
         {true, true, true, true}},
        // Outside ASCII each text is normalised on its own; only the ASCII name is a tail.
        {RuleSet::Subject::of("/Users/A/" + decomposed + "/Y", "/Users/A", "/Users/A"),
         {-1, -1, -1, -1},
         {-1, 0, 0, 0},
         {0, 1, 0, 0},
         {false, false, false, true}},
        // Texts that relate in no way.
        {RuleSet::Subject{"n", "r", "/f", "~t"},
         {-1, -1, -1, -1},
         {-1, -1, -1, -1},
         {0, 0, 0, 0},
         {true, true, true, true}},
    };
    for (const Case& c : table) {
        RuleSetTexts texts;
        const RuleSet::Subject& s = c.subject;
        texts.prepare(s.fullPath, s.tildePath, s.relativePath, s.name);
        const std::array<std::string, 4> raw{s.fullPath, s.tildePath, s.relativePath, s.name};
        for (std::size_t t = 0; t < RuleSetTexts::count; ++t) {
            SCOPED_TRACE(s.fullPath + " slot " + std::to_string(t));
            EXPECT_EQ(texts[t].raw, raw[t]);
            EXPECT_EQ(texts[t].normal, RuleKey::normalized(raw[t]));
            EXPECT_EQ(texts[t].same, c.same[t]);
            if (c.same[t] < 0) {
                EXPECT_EQ(texts[t].ends, c.ends[t]);
                EXPECT_EQ(texts[t].skip, c.skip[t]);
            }
            EXPECT_EQ(texts[t].ascii, c.ascii[t]);
        }
    }
}

TEST(RuleSetTexts, NormalFormsOfPartsOfTheTexts) {
    RuleSetTexts texts;
    const std::string full = "/Users/A/Caf\u00C9/Logs";
    const RuleSet::Subject s = RuleSet::Subject::of(full, "/Users/A", "/Users/A");
    texts.prepare(s.fullPath, s.tildePath, s.relativePath, s.name);
    struct Case {
        Slot slot;
        std::size_t from;
        std::size_t to;
    };
    for (const Case& c : std::vector<Case>{{Slot::full, 0, 6},
                                           {Slot::full, 9, full.size()},
                                           {Slot::tilde, 0, 1},
                                           {Slot::relative, 0, 5},
                                           {Slot::name, 0, 4}}) {
        std::string_view raw = texts[c.slot].raw.substr(c.from, c.to - c.from);
        EXPECT_EQ(texts.normalOf(c.slot, c.from, c.to), RuleKey::normalized(raw)) << raw;
    }
}

}  // namespace
}  // namespace lumora::engine
