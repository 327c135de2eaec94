/*
 * Checks how regular expressions are reduced to literal fragments, when a fragment counts as being
 * at its place, and the rolling hash used to look for fragments. The first tests compare tables of
 * expressions with the expected literal, place or skeleton. The later ones fix the arithmetic of
 * `sitsAt` and of the hash on small values. The last test joins these parts: it builds rule sets
 * from random fragments and compares their hits with a plain string search that relies on the same
 * `sitsAt`.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>

#include "engine/Matcher.h"
#include "engine/Rule.h"
#include "engine/RuleSet.h"

namespace lumora::kit {
namespace {

using Place = Matcher::Fragment::Place;

// `place` is compared only where a literal is expected, so the rows without one leave it at its
// default.
struct LiteralCase {
    std::string expression;
    std::optional<std::string> literal;  // none: the rule stays a regular expression
    Place place = Place::anywhere;
};

TEST(RuleSetRegex, LiteralFragmentsAndTheirPlaces) {
    // Expected literals are lower-cased and have their escapes removed. One row without a result
    // holds U+E000 itself, the character that marks the cut in the skeletons of the next test.
    const std::vector<LiteralCase> table{
        {"Example[^/]*$", "example", Place::lastPart},
        {".*Example.*", "example", Place::anywhere},
        {"Example", "example", Place::anywhere},
        {"^.*cache", "cache", Place::anywhere},
        {"crash.*$", "crash", Place::anywhere},
        {"\\.log$", ".log", Place::end},
        {"^com\\.example\\.", "com.example.", Place::start},
        {"/Library/Logs/Example$", "/library/logs/example", Place::end},
        {"^/Library/Logs/Example$", "/library/logs/example", Place::whole},
        {"Cafe\u0301s$", "caf\u00E9s", Place::end},  // characters, composed and lower-cased
        {"\\-\\-\\-x", "---x", Place::anywhere},
        // Not reduced: too short, alternation, quoted run, a prefix or suffix of no shape.
        {"ab", std::nullopt},
        {"a|bcd", std::nullopt},
        {"\\Qabc\\E", std::nullopt},
        {"(?i)abcd", std::nullopt},
        {"colou?r", std::nullopt},
        {"x+abc", std::nullopt},
        {"abc[^/]+$", std::nullopt},
        {"abc\\", std::nullopt},
        {"ab{3", std::nullopt},
        {"*abc", std::nullopt},
        {"abc*?", std::nullopt},  // ab is all that is left, too short
        {"ab\uE000cd", std::nullopt},
        {"[abc]def", std::nullopt},
        {"abc.defg", std::nullopt},  // the longer run wins, and "abc." is no shape
        {"\\d+\\.tmp", std::nullopt},
    };
    for (const LiteralCase& c : table) {
        auto found = RuleSetRegex::fragment(c.expression);
        if (!c.literal) {
            // The streamed message is evaluated only when the expectation fails, which is when
            // `found` holds a value, so reading it there is valid.
            EXPECT_FALSE(found.has_value()) << c.expression << " gave " << found->literal;
            continue;
        }
        // ASSERT leaves the whole test at the first missing result, which keeps the lines below
        // from reading an empty optional.
        ASSERT_TRUE(found.has_value()) << c.expression;
        EXPECT_EQ(found->literal, *c.literal) << c.expression;
        EXPECT_EQ(found->place, c.place) << c.expression;
    }
}

TEST(RuleSetRegex, LiteralsAndSkeletons) {
    // U+E000 stands in the skeleton where the literal was cut out. In "colou?r" the "u" is
    // optional, so the literal is "colo" and "u?r" stays behind the mark. Some of these
    // expressions, such as "abc.defg", give no fragment in the test above but do give a literal
    // here.
    const std::vector<std::tuple<std::string, std::string, std::string>> table{
        {"colou?r", "colo", "\uE000u?r"},
        {"x+abc", "abc", "x+\uE000"},
        {"(?i)abcd", "abcd", "(?i)\uE000"},
        {"abc.def", "abc", "\uE000.def"},  // of equally long runs the first wins
        {"abc.defg", "defg", "abc.\uE000"},
        {"a{2}bcd", "bcd", "a{2}\uE000"},
        {"ab{0,1}cde", "cde", "ab{0,1}\uE000"},
        {"(a|b)xyz", "xyz", "(a|b)\uE000"},
        {"[]a]xyz", "xyz", "[]a]\uE000"},
        {"[^]a]xyz", "xyz", "[^]a]\uE000"},
        {"(a[)]b)xyz", "xyz", "(a[)]b)\uE000"},
        {"\\d+\\.tmp", ".tmp", "\\d+\uE000"},
        {"abc[^/]+$", "abc", "\uE000[^/]+$"},
    };
    for (const auto& [expression, literal, skeleton] : table) {
        auto found = RuleSetRegex::literal(expression);
        ASSERT_TRUE(found.has_value()) << expression;
        EXPECT_EQ(found->literal, literal) << expression;
        EXPECT_EQ(found->skeleton, skeleton) << expression;
    }
}

TEST(RuleSetRegex, CompilesCaseInsensitivelyAndComparesByPattern) {
    EXPECT_FALSE(RuleSetRegex::compile("(").has_value());
    auto regex = RuleSetRegex::compile("^com\\.apple\\.[a-z]+\\.plist$");
    ASSERT_TRUE(regex.has_value());
    EXPECT_TRUE(regex->findsMatch("COM.Apple.Finder.plist"));
    EXPECT_FALSE(regex->findsMatch("x.com.apple.finder.plist"));
    EXPECT_TRUE(RuleSetRegex::compile("\\.log")->findsMatch("/var/x.LOG/y"));
    EXPECT_EQ(*RuleSetRegex::compile("a+"), *RuleSetRegex::compile("a+"));
    // The two patterns match the same texts, since case is ignored, yet they are unequal because
    // the pattern text is what counts.
    EXPECT_NE(*RuleSetRegex::compile("a+"), *RuleSetRegex::compile("A+"));
}

TEST(FragmentPlace, RawValuesAndConditions) {
    // The raw values 0 to 4 are the valid places; the random test below relies on this when it
    // casts a number to a Place.
    for (std::uint64_t raw = 0; raw < 5; ++raw)
        EXPECT_EQ(static_cast<std::uint64_t>(*fragmentPlace(raw)), raw);
    EXPECT_FALSE(fragmentPlace(5).has_value());

    // lastPart: "a/b" inside "x/a/b" and "b/" inside "a/b/" qualify, "a" inside "a/b" does not.
    EXPECT_TRUE(sitsAt(Place::lastPart, 2, 3, 5, 4));
    // The arguments after the place are the match's offset and length, the text's length and the
    // start of its last part. Here the match ends at 2 + 2 = 4, just where the empty last part
    // begins, and that is enough; in the next case it ends at 1, before 2.
    EXPECT_TRUE(sitsAt(Place::lastPart, 2, 2, 4, 4));
    EXPECT_FALSE(sitsAt(Place::lastPart, 0, 1, 3, 2));
    EXPECT_TRUE(sitsAt(Place::start, 0, 3, 9, 0));
    EXPECT_FALSE(sitsAt(Place::start, 1, 3, 9, 0));
    EXPECT_TRUE(sitsAt(Place::end, 6, 3, 9, 0));
    EXPECT_FALSE(sitsAt(Place::whole, 0, 3, 9, 0));
    EXPECT_TRUE(sitsAt(Place::whole, 0, 9, 9, 0));
}

TEST(RollingHash, MatchesItsClosedFormAndRolls) {
    const std::uint64_t m = RuleKey::probeParameters().multiplier;
    std::string text = "library/caches";
    std::uint64_t closed = 0;
    // Adding 1 to the byte makes a zero byte count too, so texts that differ in leading zero bytes
    // do not hash alike by construction. The sum wraps modulo 2^64.
    for (unsigned char b : text) closed = closed * m + b + 1;
    EXPECT_EQ(Matcher::Fragment::rollingHash(text), closed);
    EXPECT_EQ(Matcher::Fragment::rollingHash(""), 0u);
    EXPECT_EQ(Matcher::Fragment::power(1), 1u);
    EXPECT_EQ(Matcher::Fragment::power(0), 1u);
    // `power(n)` is the multiplier to the n - 1, the weight of the first byte in a window of n
    // bytes, which `roll` is given to take that byte out again.
    EXPECT_EQ(Matcher::Fragment::power(3), m * m);

    const std::size_t n = 5;
    std::uint64_t hash = Matcher::Fragment::rollingHash(std::string_view(text).substr(0, n));
    // Each step starts from the hash that the previous one rolled, so an error would carry on.
    // With 14 bytes and a window of 5, the offsets run from 1 to 9.
    for (std::size_t o = 1; o + n <= text.size(); ++o) {
        hash = Matcher::Fragment::roll(hash, static_cast<std::uint8_t>(text[o - 1]),
                                       static_cast<std::uint8_t>(text[o + n - 1]),
                                       Matcher::Fragment::power(n));
        EXPECT_EQ(hash, Matcher::Fragment::rollingHash(std::string_view(text).substr(o, n)));
    }
    EXPECT_NE(Matcher::Fragment::probeOf(1), Matcher::Fragment::probeOf(2));
}

// Every fragment that a direct search finds at its place, the rolling hash finds, and no other.
TEST(RollingHash, FindsEveryFragmentADirectSearchFinds) {
    // The fixed seed repeats the same texts and rules on each run, so a failure can be reproduced.
    std::mt19937_64 random(20240611);
    // Five characters make repeated matches and slashes frequent in short texts.
    const std::string alphabet = "ab/c.";
    auto randomText = [&](std::size_t length) {
        std::string s;
        for (std::size_t i = 0; i < length; ++i) s += alphabet[random() % alphabet.size()];
        return s;
    };
    // A text that ends in a slash has an empty last part starting at its length: 4 for "a/b/".
    auto lastPartStart = [](std::string_view s) {
        std::size_t slash = s.rfind('/');
        return slash == std::string_view::npos ? 0 : slash + 1;
    };
    auto directlyFound = [&](std::string_view s, std::string_view literal, Place place) {
        // The search goes on from the next character, so overlapping matches are tried and a first
        // match at the wrong place does not hide a later one.
        for (std::size_t o = s.find(literal); o != std::string_view::npos;
             o = s.find(literal, o + 1))
            if (sitsAt(place, o, literal.size(), s.size(), lastPartStart(s))) return true;
        return false;
    };

    for (int round = 0; round < 200; ++round) {
        std::string text = randomText(1 + random() % 40);
        std::vector<Rule> rules;
        std::vector<std::string> literals;
        for (std::int64_t id = 1; id <= 30; ++id) {
            std::string literal;
            // Rules with an even id take their literal from the text itself, so there is something
            // to find; the others are random and often miss.
            if (id % 2 == 0 && text.size() >= 3) {
                std::size_t length = 1 + random() % std::min<std::size_t>(text.size(), 8);
                literal = text.substr(random() % (text.size() - length + 1), length);
            } else {
                literal = randomText(1 + random() % 6);
            }
            auto place = static_cast<Place>(random() % 5);
            rules.push_back({id, RuleAction::junk, RuleScope::any,
                             Matcher(Matcher::Fragment::of(literal, place, false))});
            literals.push_back(literal);
        }
        RuleSet set(rules);
        std::set<std::int64_t> hit;
        for (const auto& h : set.hits(RuleSet::Subject::named(text))) {
            // A literal that occurs several times in the text must still give one hit for its
            // rule.
            EXPECT_TRUE(hit.insert(h.rule.id).second) << "a fragment rule hit twice";
            // Ids start at 1 and follow the order of insertion, so id - 1 is the index of the
            // literal.
            EXPECT_EQ(h.text, literals[static_cast<std::size_t>(h.rule.id - 1)]);
        }
        for (std::size_t i = 0; i < rules.size(); ++i) {
            auto place = std::get<Matcher::Fragment>(rules[i].matcher.value).place;
            // Comparing the two answers catches both a missed fragment and a false hit.
            EXPECT_EQ(hit.count(rules[i].id) == 1, directlyFound(text, literals[i], place))
                << "text " << text << " literal " << literals[i] << " place "
                << static_cast<int>(place);
        }
    }
}

}  // namespace
}  // namespace lumora::kit
