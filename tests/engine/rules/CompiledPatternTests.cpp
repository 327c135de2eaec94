/*
 * Checks how a rule's pattern is compiled into the matcher that a rule set looks up or runs. The
 * first test feeds plain patterns and expects hashed keys, the second feeds expressions that
 * shrink to a literal with a place, and the third covers expressions that stay as they are or do
 * not compile. Two small builders supply the rules, and the key text is checked next to the
 * matcher.
 */
#include <gtest/gtest.h>

#include "engine/rules/CompiledPattern.h"

namespace lumora::engine {
namespace {

using Purpose = RuleKey::Purpose;
using Place = Matcher::Fragment::Place;

RuleKey lookupKey(std::string_view text, Purpose purpose) {
    return RuleKey(RuleKey::digest(text, purpose, false));
}

// The false marks the pattern as plain text, where expression() passes true. The action is a
// parameter because it changes the result for a path with a trailing slash.
RulesSource::Rule plain(std::string pattern, RuleAction action = RuleAction::junk) {
    return {1, action, std::move(pattern), false, RuleScope::any};
}

RulesSource::Rule expression(std::string pattern) {
    return {1, RuleAction::junk, std::move(pattern), true, RuleScope::any};
}

TEST(CompiledPattern, PlainPatternsBecomeKeys) {
    struct Case {
        RulesSource::Rule rule;
        Matcher matcher;
        std::string keyText;
    };
    // The key ignores letter case while keyText keeps it: "Caches" has the key of "caches". A
    // trailing slash is cut from both, and it sets the flag in FullPath for a junk rule but not
    // for an expand rule. For "/" that leaves an empty text.
    const Case cases[] = {
        {plain("Caches"), Matcher::Name{lookupKey("caches", Purpose::name)}, "Caches"},
        {plain("Library/Caches"), Matcher::PathTail{lookupKey("Library/Caches", Purpose::pathTail)},
         "Library/Caches"},
        {plain("~/Library/Caches/"),
         Matcher::FullPath{lookupKey("~/Library/Caches", Purpose::fullPath), true},
         "~/Library/Caches"},
        {plain("~/Library/Caches/", RuleAction::expand),
         Matcher::FullPath{lookupKey("~/Library/Caches", Purpose::fullPath), false},
         "~/Library/Caches"},
        {plain("/Library/Apple", RuleAction::system),
         Matcher::FullPath{lookupKey("/Library/Apple", Purpose::fullPath), false},
         "/Library/Apple"},
        {plain("/Library/X", RuleAction::contents),
         Matcher::FullPath{lookupKey("/Library/X", Purpose::fullPath), false}, "/Library/X"},
        {plain("~"), Matcher::FullPath{lookupKey("~", Purpose::fullPath), false}, "~"},
        {plain("/"), Matcher::FullPath{lookupKey("", Purpose::fullPath), false}, ""},
    };
    for (const auto& c : cases) {
        auto compiled = CompiledPattern::compile(c.rule);
        ASSERT_TRUE(compiled) << c.rule.pattern;
        EXPECT_EQ(compiled->matcher, c.matcher) << c.rule.pattern;
        EXPECT_EQ(compiled->keyText, c.keyText) << c.rule.pattern;
    }
}

TEST(CompiledPattern, ExpressionsReduceToFragmentsWhereTheyCan) {
    struct Case {
        const char* pattern;
        const char* literal;
        Place place;
        bool isPath;
    };
    // The literals are unescaped and lower-cased, and anchors become the place: "^" and "$"
    // together give whole. The last field is true for the patterns that begin with "/" or "~", and
    // false once "^" stands in front.
    const Case cases[] = {
        {"\\.log$", ".log", Place::end, false},
        {"^com\\.example\\.", "com.example.", Place::start, false},
        {"/Library/Logs/Example$", "/library/logs/example", Place::end, true},
        {"^/Library/Logs/Example$", "/library/logs/example", Place::whole, false},
        {"~/Library/Example.*", "~/library/example", Place::anywhere, true},
        {"Example[^/]*$", "example", Place::lastPart, false},
    };
    for (const auto& c : cases) {
        auto compiled = CompiledPattern::compile(expression(c.pattern));
        ASSERT_TRUE(compiled) << c.pattern;
        EXPECT_EQ(compiled->matcher, Matcher(Matcher::Fragment::of(c.literal, c.place, c.isPath)))
            << c.pattern;
        EXPECT_EQ(compiled->keyText, c.literal) << c.pattern;
    }
    // Length counts the literal, not the expression: "\.log$" has six characters, ".log" has four.
    auto log = CompiledPattern::compile(expression("\\.log$"));
    EXPECT_EQ(std::get<Matcher::Fragment>(log->matcher.value).length, 4);
}

TEST(CompiledPattern, OtherExpressionsStayExpressionsAndBadOnesCompileToNothing) {
    auto stays = CompiledPattern::compile(expression("(cache|tmp)[0-9]+"));
    ASSERT_TRUE(stays);
    ASSERT_EQ(stays->matcher.kind(), Matcher::Kind::regex);
    EXPECT_EQ(std::get<Matcher::Regex>(stays->matcher.value).pattern(), "(cache|tmp)[0-9]+");
    EXPECT_EQ(stays->keyText, "(cache|tmp)[0-9]+");

    // Where a literal search would not answer as ICU does, on texts with a line terminator or
    // under case folding.
    for (const char* pattern :
         {"^.*Example", "Example.*$", "Stra\u00DFe$", "^\u039F\u0394\u039F\u03A3"}) {
        auto kept = CompiledPattern::compile(expression(pattern));
        ASSERT_TRUE(kept) << pattern;
        EXPECT_EQ(kept->matcher.kind(), Matcher::Kind::regex) << pattern;
        EXPECT_EQ(kept->keyText, pattern);
    }

    // An unclosed group or set gives an empty result rather than an exception.
    EXPECT_FALSE(CompiledPattern::compile(expression("(")));
    EXPECT_FALSE(CompiledPattern::compile(expression("a[")));
}

}  // namespace
}  // namespace lumora::engine
