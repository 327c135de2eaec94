#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/rules/RuleKey.h"
#include "engine/rules/RuleSetRegex.h"
#include "engine/rules/RuleSetRegexGate.h"

namespace lumora::engine {
namespace {

// The text through both doors of a gate: the pairs of bytes it holds, then the text itself.
bool gatePasses(const RuleSetRegexGate& gate, const std::string& text) {
    std::string lower = RuleKey::normalized(text);
    RuleSetRegexGate::Bigrams pairs;
    pairs.add(lower);
    return gate.runsMayOccurIn(pairs) && gate.mayMatch(lower);
}

TEST(RuleSetRegexGate, TurnsAwayTextsThatCannotMatch) {
    struct Case {
        std::string pattern;
        std::string text;
        bool passes;
    };
    const std::vector<Case> table{
        {"^[0-9a-f]{8}-[0-9a-f]{4}", "DEADBEEF-00aa", true},
        {"^[0-9a-f]{8}-[0-9a-f]{4}", "Caches/x", false},     // h is no hexadecimal digit
        {"^[0-9a-f]{8}-[0-9a-f]{4}", "deadbeef-00", false},  // too short
        {"\\.(tmp|temp|bak)$", "a.BAK", true},
        {"\\.(tmp|temp|bak)$", "a.bak\n", true},  // "$" before a final line end
        {"\\.(tmp|temp|bak)$", "a.db", false},
        {"(crash|hang|spin)report", "x/HangReport", true},
        {"(crash|hang|spin)report", "DiagnosticReports", false},
        {"^~/Library/Containers/[^/]+/Data/tmp", "~/Library/Containers/x/Data/Library", false},
        {"^~/Library/Containers/[^/]+/Data/tmp", "~/library/containers/x/data/tmp", true},
        {"^~/Library/Containers/[^/]+/Data/tmp", "~/Library/Containers//Data/tmp", false},
        {"^\\d+\\.log$", "123.LOG", true},
        {"^\\d+\\.log$", "report.log", false},
        {"a|b", "zzz", true},           // alternation at the top: not modelled
        {"(?x) a b c", "zzz", true},    // free spacing: not modelled
        {"(?m)^abc$", "x\nabc", true},  // multi-line anchors: not modelled
        {"\\x41bcd", "abcd", true},     // \x41 is "A", not "x" and "41"
    };
    for (const Case& c : table) {
        ASSERT_TRUE(RuleSetRegex::compile(c.pattern)) << c.pattern;
        EXPECT_EQ(gatePasses(RuleSetRegexGate::of(c.pattern), c.text), c.passes)
            << c.pattern << " on " << c.text;
        if (!c.passes) {
            EXPECT_FALSE(RuleSetRegex::compile(c.pattern)->findsMatch(c.text)) << c.pattern;
        }
    }
}

// Random patterns over the syntax the gate reads and the syntax it must leave alone, on random
// ASCII texts: whenever ICU finds a match, the gate lets the text through.
TEST(RuleSetRegexGate, NeverTurnsAwayATextThatMatches) {
    const std::vector<std::string> atoms{
        "a",        "B",         "x",      "k",        "\\.",     "\\d",    "[a-c]",  "[^/]",
        "[0-9a-f]", ".",         "(ab|c)", "(?:x|yZ)", "(a|)",    "\\b",    "(?<=/)", "(?=a)",
        "/",        "-",         "\\x41",  "\\u0062",  "\\x{63}", "\u00E9", "\u212A", "\u00DF",
        "\\s",      "[A-Z]",     "[^a]",   "(?i)",     "(?-i)",   "(?m)",   "(?x)",   "\\Q.\\E",
        "[]a]",     "(a(b|c)d)", "\\R",    " ",        "#",       "[ab-]",  "[-a]",   "\\w",
        "(?<n>ab)", "[\\d.]",    "\\/",    "\\$",      "\\^",     "$",      "^",      "\\n",
        "s",        "S",         "[^\\d]", "(?>ab)",   "(?!b)",   "\\1",    "\\p{L}", "[\\p{L}]"};
    const std::vector<std::string> quantifiers{"",    "",      "",      "",   "*",  "+",   "?",
                                               "{2}", "{1,3}", "{0,2}", "+?", "*+", "{2,}"};
    const std::string alphabet = "aAbBcCxXkKsS./-0159~ d#$^";
    std::mt19937_64 random(424242);
    std::size_t matched = 0;
    std::size_t turnedAway = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string pattern = random() % 3 == 0 ? "^" : "";
        std::size_t count = 1 + random() % 5;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string& atom = atoms[random() % atoms.size()];
            pattern += atom;
            // Repeated empty matches can keep ICU busy for ever; they say nothing here.
            bool empty =
                atom == "(a|)" || atom == "$" || atom == "^" || atom.starts_with("(?") ||
                (atom.size() == 2 &&
                 std::string_view("bR").find(atom[1]) != std::string_view::npos && atom[0] == '\\');
            if (!empty) pattern += quantifiers[random() % quantifiers.size()];
        }
        if (random() % 3 == 0) pattern += "$";
        if (random() % 15 == 0) pattern += "|" + atoms[random() % atoms.size()];
        auto regex = RuleSetRegex::compile(pattern);
        if (!regex) continue;
        RuleSetRegexGate gate = RuleSetRegexGate::of(pattern);
        for (int t = 0; t < 30; ++t) {
            std::string text;
            std::size_t length = random() % 12;
            for (std::size_t i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
            if (random() % 10 == 0) text += random() % 2 ? "\n" : "\r\n";
            bool matches = regex->findsMatch(text);
            bool passes = gatePasses(gate, text);
            if (matches) {
                ++matched;
                EXPECT_TRUE(passes) << "pattern " << pattern << " text [" << text << "]";
            } else if (!passes) {
                ++turnedAway;
            }
        }
    }
    // The property is only worth something when both sides are common.
    EXPECT_GT(matched, 5000u);
    EXPECT_GT(turnedAway, 5000u);
}

}  // namespace
}  // namespace lumora::engine
