/*
 * Checks the matching behind rule sets against simpler ways to get the same answer. The first
 * tests use fixed tables for the reduction of expressions to literal fragments, fixed values for
 * the places a fragment may take, and direct arithmetic for the rolling hash. The later ones
 * generate subjects from seeded random numbers, then compare a rule set's hits with a plain string
 * search, or with ICU run for each expression on a subject's four texts. The last test covers an
 * expression that would run for too long.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>

#include "engine/rules/CompiledPattern.h"
#include "engine/rules/Matcher.h"
#include "engine/rules/Rule.h"
#include "engine/rules/RuleSet.h"

namespace lumora::engine {
namespace {

using Place = Matcher::Fragment::Place;

struct LiteralCase {
    std::string expression;
    std::optional<std::string> literal;  // none: the rule stays a regular expression
    // Counts only when literal is set; otherwise the loop moves on before comparing it.
    Place place = Place::anywhere;
};

TEST(RuleSetRegex, LiteralFragmentsAndTheirPlaces) {
    // The place comes from what surrounds the longest literal run. "\\.log$" has only "$" after
    // the run, so the literal must sit at the end; with "^" in front as well the place is whole. A
    // ".*" on a side without an anchor adds no condition and is dropped. Other text around the
    // run, such as "x+" or "[^/]+$", leaves the rule an expression.
    const std::vector<LiteralCase> table{
        {"Example[^/]*$", "example", Place::lastPart},
        {".*Example.*", "example", Place::anywhere},
        {"Example", "example", Place::anywhere},
        {".*cache", "cache", Place::anywhere},
        {"crash.*", "crash", Place::anywhere},
        {".*Example$", "example", Place::end},
        {"^Example.*", "example", Place::start},
        {"\\.log$", ".log", Place::end},
        {"^com\\.example\\.", "com.example.", Place::start},
        {"/Library/Logs/Example$", "/library/logs/example", Place::end},
        {"^/Library/Logs/Example$", "/library/logs/example", Place::whole},
        {"CAF\u00C9s$", "caf\u00E9s", Place::end},  // characters, lower-cased
        {"\u00C9t\u00E9 \u0391\u0392\u0393", "\u00E9t\u00E9 \u03B1\u03B2\u03B3", Place::anywhere},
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
        // Not reduced: a line terminator stops ".*" there, and no place says so.
        {"^.*cache", std::nullopt},
        {"crash.*$", std::nullopt},
        {"^.*crash.*$", std::nullopt},
        {"^crash.*$", std::nullopt},
        {"crash\n$", std::nullopt},
        // Not reduced: ICU compares case foldings, which differ from the normalised literal.
        {"Stra\u00DFe", std::nullopt},
        {"\u039F\u0394\u039F\u03A3$", std::nullopt},
        {"\uFB00ect", std::nullopt},
        {"Cafe\u0301s$", std::nullopt},  // composed, the literal is no longer what ICU reads
    };
    for (const LiteralCase& c : table) {
        auto found = RuleSetRegex::fragment(c.expression);
        if (!c.literal) {
            // The streamed text is evaluated only when the check fails, which is just when found
            // holds a value.
            EXPECT_FALSE(found.has_value()) << c.expression << " gave " << found->literal;
            continue;
        }
        ASSERT_TRUE(found.has_value()) << c.expression;
        EXPECT_EQ(found->literal, *c.literal) << c.expression;
        EXPECT_EQ(found->place, c.place) << c.expression;
    }
}

TEST(RuleSetRegex, LiteralsAndSkeletons) {
    // A run needs three characters, and a quantifier takes the character before it out of the run,
    // since that one may be absent or repeated: "colou?r" leaves "colo". The skeleton is the
    // expression with the chosen run replaced by U+E000. Three rows hold a closing sign that is an
    // ordinary character: "]" right after "[" or "[^", and ")" inside a set.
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
        // A literal found here does not yet make a fragment: "x+abc" gives "abc", but the "x+"
        // left in its skeleton fits no place, so fragment() refuses it in the table above.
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
    // Equality goes by the pattern text. "a+" and "A+" find the same texts, since case is ignored,
    // and still differ.
    EXPECT_EQ(*RuleSetRegex::compile("a+"), *RuleSetRegex::compile("a+"));
    EXPECT_NE(*RuleSetRegex::compile("a+"), *RuleSetRegex::compile("A+"));
}

TEST(FragmentPlace, RawValuesAndConditions) {
    // The numbers 0 to 4 must convert to a place and back unchanged; 5 is the first without a
    // place.
    for (std::uint64_t raw = 0; raw < 5; ++raw)
        EXPECT_EQ(static_cast<std::uint64_t>(*fragmentPlace(raw)), raw);
    EXPECT_FALSE(fragmentPlace(5).has_value());

    // lastPart: "a/b" inside "x/a/b" and "b/" inside "a/b/" qualify, "a" inside "a/b" does not.
    EXPECT_TRUE(sitsAt(Place::lastPart, 2, 3, 5, 4));
    EXPECT_TRUE(sitsAt(Place::lastPart, 2, 2, 4, 4));
    EXPECT_FALSE(sitsAt(Place::lastPart, 0, 1, 3, 2));
    EXPECT_TRUE(sitsAt(Place::start, 0, 3, 9, 0));
    EXPECT_FALSE(sitsAt(Place::start, 1, 3, 9, 0));
    // 6 + 3 reaches the text's length of 9, which is what end asks. For whole the literal must
    // also begin at 0, so only a length of 9 will do.
    EXPECT_TRUE(sitsAt(Place::end, 6, 3, 9, 0));
    EXPECT_FALSE(sitsAt(Place::whole, 0, 3, 9, 0));
    EXPECT_TRUE(sitsAt(Place::whole, 0, 9, 9, 0));
}

TEST(RollingHash, PowerOfAnyStoredLength) {
    const std::uint64_t m = RuleKey::probeParameters().multiplier;
    std::uint64_t expected = 1;
    // power(n) is the multiplier raised to n - 1, the weight of the first byte in a window of n
    // bytes. Products wrap around at 2^64, which unsigned arithmetic defines, so the values can be
    // compared exactly for long lengths too.
    for (std::int64_t n = 1; n <= 300; ++n) {
        EXPECT_EQ(Matcher::Fragment::power(n), expected) << n;
        expected *= m;
    }
    // A length read from a damaged file must not stall building a rule set.
    const std::int64_t huge = std::int64_t{1} << 60;
    // The expected value is split so that it needs no loop: with huge = 2^60 the exponents are
    // 2^59 and 2^59 - 1, and their sum 2^60 - 1 is the exponent of power(huge). Multiplying step
    // by step would not finish here in any useful time.
    EXPECT_EQ(Matcher::Fragment::power(huge),
              Matcher::Fragment::power(huge / 2 + 1) * Matcher::Fragment::power(huge / 2));
}

TEST(RollingHash, MatchesItsClosedFormAndRolls) {
    const std::uint64_t m = RuleKey::probeParameters().multiplier;
    std::string text = "library/caches";
    std::uint64_t closed = 0;
    // The bytes are read as unsigned, since a plain char may be negative above 0x7F. Adding 1
    // gives a zero byte some weight of its own.
    for (unsigned char b : text) closed = closed * m + b + 1;
    EXPECT_EQ(Matcher::Fragment::rollingHash(text), closed);
    EXPECT_EQ(Matcher::Fragment::rollingHash(""), 0u);
    EXPECT_EQ(Matcher::Fragment::power(1), 1u);
    EXPECT_EQ(Matcher::Fragment::power(0), 1u);
    EXPECT_EQ(Matcher::Fragment::power(3), m * m);

    const std::size_t n = 5;
    std::uint64_t hash = Matcher::Fragment::rollingHash(std::string_view(text).substr(0, n));
    for (std::size_t o = 1; o + n <= text.size(); ++o) {
        // Rolling takes out the byte that leaves, adds the one that enters and needs power(n) for
        // the weight of the leaving byte. At o = 1 the window moves from "libra" to "ibrar": 'l'
        // at 0 goes and 'r' at 5 comes.
        hash = Matcher::Fragment::roll(hash, static_cast<std::uint8_t>(text[o - 1]),
                                       static_cast<std::uint8_t>(text[o + n - 1]),
                                       Matcher::Fragment::power(n));
        EXPECT_EQ(hash, Matcher::Fragment::rollingHash(std::string_view(text).substr(o, n)));
    }
    EXPECT_NE(Matcher::Fragment::probeOf(1), Matcher::Fragment::probeOf(2));
    // The probe must keep the whole hash: hashOf gets it back, also for 0, for all bits set and
    // for the top bit alone.
    for (std::uint64_t h : std::vector<std::uint64_t>{0, 1, closed, ~0ULL, 1ULL << 63})
        EXPECT_EQ(Matcher::Fragment::hashOf(Matcher::Fragment::probeOf(h)), h);
}

// Every fragment that a direct search finds at its place in one of the subject's texts, the
// rolling hash finds, and no other; each rule hits once, with the literal as its text.
TEST(RollingHash, FindsEveryFragmentADirectSearchFinds) {
    // The fixed seed gives the same random numbers on the next run, so a failing round can be
    // repeated.
    std::mt19937_64 random(20240611);
    const std::string alphabet = "aB/c.~";
    auto randomText = [&](std::size_t length) {
        std::string s;
        for (std::size_t i = 0; i < length; ++i) s += alphabet[random() % alphabet.size()];
        return s;
    };
    // "a/b" gives 2, "a/b/" gives its length 4 for an empty last part, and a text without a slash
    // gives 0.
    auto lastPartStart = [](std::string_view s) {
        std::size_t slash = s.rfind('/');
        return slash == std::string_view::npos ? 0 : slash + 1;
    };
    // The search goes on one byte after each occurrence, so overlapping ones count: "aa" in "aaa"
    // fails the place end at offset 0, where it ends at 2, but meets it at offset 1.
    auto directlyFound = [&](std::string_view s, std::string_view literal, Place place) {
        for (std::size_t o = s.find(literal); o != std::string_view::npos;
             o = s.find(literal, o + 1))
            if (sitsAt(place, o, literal.size(), s.size(), lastPartStart(s))) return true;
        return false;
    };

    for (int round = 0; round < 400; ++round) {
        RuleSet::Subject subject;
        // The remainder can equal the size, so the suffix may be empty as well as the whole text.
        auto suffix = [&](const std::string& s) { return s.substr(random() % (s.size() + 1)); };
        // Rounds take turns: one in four is built from a name, one in four has hand-made texts,
        // and the two others use a path handed to Subject::of.
        if (round % 4 == 1) {
            subject = RuleSet::Subject::named(randomText(1 + random() % 30));
        } else if (round % 4 == 3) {
            // Texts made by hand that end one another in every way, or not at all.
            subject.fullPath = randomText(1 + random() % 30);
            subject.tildePath = random() % 2 ? "~" + suffix(subject.fullPath) : randomText(8);
            subject.relativePath = random() % 3 == 0   ? "x" + subject.tildePath
                                   : random() % 2 == 0 ? suffix(subject.tildePath)
                                                       : suffix(subject.fullPath);
            subject.name = random() % 2 ? suffix(subject.relativePath) : "~" + randomText(3);
        } else {
            std::string home = "/Users/aB";
            // Only even rounds come here. The root is "/x", outside home, when round % 4 is 0, and
            // lies below home when it is 2. When round % 8 is 6 the item goes under "/y", outside
            // its root.
            std::string root = round % 4 ? home + "/Lib" : std::string("/x");
            std::string item = (round % 8 < 6 ? root : std::string("/y")) + "/" +
                               randomText(1 + random() % 20) + "/" + randomText(1 + random() % 8);
            subject = RuleSet::Subject::of(item, root, home);
        }
        std::vector<std::string> texts{subject.fullPath, subject.tildePath, subject.relativePath,
                                       subject.name};
        // string::find is exact, so the texts are normalised before literals are cut from them and
        // searched in them.
        for (auto& t : texts) t = RuleKey::normalized(t);

        std::vector<Rule> rules;
        std::vector<std::string> literals;
        for (std::int64_t id = 1; id <= 40; ++id) {
            std::string literal;
            const std::string& source = texts[random() % texts.size()];
            // Two of three literals are cut out of a text of the subject, so they occur in it; the
            // rest are random. The size check matters: suffix() can leave a text empty, and a
            // remainder by zero is undefined.
            if (id % 3 != 0 && source.size() >= 1) {
                std::size_t length = 1 + random() % std::min<std::size_t>(source.size(), 10);
                literal = source.substr(random() % (source.size() - length + 1), length);
            } else {
                literal = RuleKey::normalized(randomText(1 + random() % 6));
            }
            auto place = static_cast<Place>(random() % 5);
            rules.push_back({id, RuleAction::junk, RuleScope::any,
                             Matcher(Matcher::Fragment::of(literal, place, false))});
            literals.push_back(literal);
        }
        RuleSet set(rules);
        std::set<std::int64_t> hit;
        for (const auto& h : set.hits(subject)) {
            EXPECT_TRUE(hit.insert(h.rule.id).second) << "a fragment rule hit twice";
            EXPECT_EQ(h.text, literals[static_cast<std::size_t>(h.rule.id - 1)]);
        }
        for (std::size_t i = 0; i < rules.size(); ++i) {
            auto place = std::get<Matcher::Fragment>(rules[i].matcher.value).place;
            bool direct = false;
            for (const auto& t : texts) direct = direct || directlyFound(t, literals[i], place);
            EXPECT_EQ(hit.count(rules[i].id) == 1, direct)
                << "path " << subject.fullPath << " tilde " << subject.tildePath << " literal "
                << literals[i] << " place " << static_cast<int>(place);
        }
    }
}

// Items met as a walk meets them, asked of two rule sets in turn and of a copy made on the way:
// every fragment a direct search finds, the rule sets find, however much of the path each item
// shares with the one before.
TEST(RollingHash, FragmentsOverAWalkAgreeWithADirectSearch) {
    std::mt19937_64 random(77);
    const std::vector<std::string> parts{"Lib",  "lib", "Caches",    "ab",
                                         "Ab.b", "x",   "caf\u00E9", "~a"};
    auto lastPartStart = [](std::string_view s) {
        std::size_t slash = s.rfind('/');
        return slash == std::string_view::npos ? 0 : slash + 1;
    };
    struct Written {
        std::string literal;
        Place place;
    };
    // Fills written along with the rules, so that the literal and place of a rule stand at its id
    // less one when the expected hits are worked out.
    auto makeSet = [&](std::vector<Written>& written) {
        std::vector<Rule> rules;
        for (std::int64_t id = 1; id <= 50; ++id) {
            std::string source = "/";
            for (int i = 0; i < 4; ++i) source += parts[random() % parts.size()] + "/";
            source = RuleKey::normalized(source);
            std::size_t length = 1 + random() % std::min<std::size_t>(source.size(), 9);
            // Cut anywhere, even inside a character: the rule holds the literal as normalised.
            std::string literal =
                RuleKey::normalized(source.substr(random() % (source.size() - length + 1), length));
            auto place = static_cast<Place>(random() % 5);
            written.push_back({literal, place});
            rules.push_back({id, RuleAction::junk, RuleScope::any,
                             Matcher(Matcher::Fragment::of(literal, place, false))});
        }
        return RuleSet(rules);
    };
    std::array<std::vector<Written>, 2> written;
    std::vector<RuleSet> sets;
    sets.push_back(makeSet(written[0]));
    sets.push_back(makeSet(written[1]));

    std::string path = "/Users/a";
    for (int step = 0; step < 3000; ++step) {
        // The last slash marks what the moves replace. From "/Users/a/x/Lib" with the part "/ab"
        // they give "/Users/a/x/Lib/ab", "/Users/a/x/ab", the same with one more part attached, as
        // in "/Users/a/x/abx", and "/Users/a/ab". A step from "/Users/a" itself can leave home, as
        // in "/Users/ab".
        std::size_t cut = path.rfind('/');
        std::string part = "/" + parts[random() % parts.size()];
        switch (random() % 4) {
            case 0:
                path += part;
                break;
            case 1:
                path = path.substr(0, cut) + part;
                break;
            case 2:
                path = path.substr(0, cut) + part + parts[random() % parts.size()];
                break;
            default:
                path = "/Users/a" + part;
                break;
        }
        if (step == 1500) sets[0] = RuleSet(sets[0]);  // a copy has tables of its own
        // Set 0 is asked five steps in a row, then set 1 two. Each set thus misses paths that the
        // other saw, and must not take the walk's previous path for the last one it was asked
        // about.
        std::size_t which = step % 7 < 5 ? 0 : 1;
        RuleSet::Subject subject = RuleSet::Subject::of(path, "/Users/a/Lib", "/Users/a");
        std::vector<std::string> texts{subject.fullPath, subject.tildePath, subject.relativePath,
                                       subject.name};
        for (auto& t : texts) t = RuleKey::normalized(t);
        std::set<std::int64_t> expected;
        for (std::size_t r = 0; r < written[which].size(); ++r) {
            const Written& w = written[which][r];
            for (const auto& t : texts)
                for (std::size_t o = t.find(w.literal); o != std::string::npos;
                     o = t.find(w.literal, o + 1))
                    if (sitsAt(w.place, o, w.literal.size(), t.size(), lastPartStart(t)))
                        expected.insert(static_cast<std::int64_t>(r + 1));
        }
        std::set<std::int64_t> actual;
        for (const auto& hit : sets[which].hits(subject)) {
            actual.insert(hit.rule.id);
            EXPECT_EQ(hit.text, written[which][static_cast<std::size_t>(hit.rule.id - 1)].literal);
        }
        // Stops at the first difference, so the message names the earliest path that shows it.
        ASSERT_EQ(actual, expected) << path << " with set " << which;
    }
}

// Expressions are tested however the rule set saves work: a rule hits exactly when one of the
// four texts has a match.
TEST(RuleSetRegex, RuleSetAgreesWithRunningEveryExpressionOnEveryText) {
    // Much of this syntax makes a literal easy to misread. "(?x) c a c h e" means "cache" because
    // spaces are ignored, "x{0}cache" needs no x, "\\x41bcd" is "Abcd", and "(?<=/)logs" looks at
    // a slash outside the match. "\\x{FFFD}cache" finds U+FFFD, which ICU puts in place of a byte
    // that is not valid UTF-8.
    const std::vector<std::string> patterns{
        "\\.(tmp|bak)$",  "^[0-9a-f]{4}", "colou?rsync",  "(crash|hang)report",   "^~/lib",
        "cache[^/]*$",    "\\bdata\\b",   "(?<=/)logs",   "^/users/[^/]+/lib",    "(?x) c a c h e",
        "x{0}cache",      "\\.LOG$",      "[^a]tmp$",     "(?:ab)+/CD",           "/\\w+\\.plist$",
        "\\x{FFFD}cache", "\\x41bcd",     "^\\d+\\.log$", "(crash|hang)report\\b"};
    const std::vector<std::string> items{"/Users/ab/Lib/Caches/x.tmp",
                                         "/Users/ab/Lib/Logs/crashreport",
                                         "/Users/ab/Lib/beef.BAK",
                                         "/Users/ab/data/colorsync",
                                         "/Users/ab/Lib/ab/cd",
                                         "/tmp/a.log",
                                         "/Users/ab/Lib/cache",
                                         "/Users/ab/Lib/Caches",
                                         "/Users/ab/Lib/x/y.plist",
                                         "/Users/ab/Lib/logs/x",
                                         "/Users/ab/Lib/a data b",
                                         "/Users/ab/Lib/fade",
                                         "/Users/ab/Lib/xtmp",
                                         "/Users/ab/Lib/caçhe",
                                         "/Users/ab",
                                         "/Users/ab/Lib/ABCD",
                                         "/Users/ab/Lib/12.log",
                                         "/Users/ab/Lib/HangReport"};
    std::vector<Rule> rules;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        // Compiled directly and not through CompiledPattern, so each rule stays an expression even
        // where a fragment would do.
        auto regex = RuleSetRegex::compile(patterns[i]);
        ASSERT_TRUE(regex.has_value()) << patterns[i];
        rules.push_back(
            {static_cast<std::int64_t>(i + 1), RuleAction::junk, RuleScope::any, Matcher(*regex)});
    }
    RuleSet set(rules);
    auto agree = [&](const RuleSet::Subject& s) {
        std::set<std::int64_t> hit;
        for (const auto& h : set.hits(s)) hit.insert(h.rule.id);
        for (const Rule& rule : rules) {
            const auto& regex = std::get<RuleSetRegex>(rule.matcher.value);
            // A match in one of the four texts is enough, and the rule set must hit in exactly
            // those cases.
            bool direct = regex.findsMatch(s.name) || regex.findsMatch(s.relativePath) ||
                          regex.findsMatch(s.fullPath) || regex.findsMatch(s.tildePath);
            EXPECT_EQ(hit.count(rule.id) == 1, direct)
                << regex.pattern() << " on " << s.fullPath << " | " << s.tildePath << " | "
                << s.relativePath << " | " << s.name;
        }
    };
    // The roots are a folder below home, home itself and a folder that holds none of the items.
    for (const std::string& item : items)
        for (std::string root : {"/Users/ab/Lib", "/Users/ab", "/elsewhere"})
            agree(RuleSet::Subject::of(item, root, "/Users/ab"));

    // Texts made by hand that end one another in every way, or not at all.
    std::mt19937_64 random(99);
    const std::vector<std::string> tokens{
        "/", "~",    "cache",  "Caches", ".tmp",      ".LOG", "lib",    "ab", "/cd",  "data",
        " ", "0f3a", "report", "crash",  "colorsync", "x",    "\u00E7", "\n", "\r\n", "\u2028"};
    auto randomText = [&](std::size_t count) {
        std::string s;
        for (std::size_t i = 0; i < count; ++i) s += tokens[random() % tokens.size()];
        return s;
    };
    // Cuts at any byte, so a suffix may begin inside a character.
    auto suffix = [&](const std::string& s) { return s.substr(random() % (s.size() + 1)); };
    // A text that ends another from inside a character is no suffix of it once decoded.
    agree(
        RuleSet::Subject{"\xA7"
                         "cache",
                         "\xA7"
                         "cache",
                         "/x/\u00E7cache", "/x/\u00E7cache"});
    for (int round = 0; round < 300; ++round) {
        RuleSet::Subject s;
        s.fullPath = randomText(1 + random() % 8);
        s.tildePath = random() % 2 ? "~" + suffix(s.fullPath) : randomText(3);
        // With the "x" in front, the tilde path is a suffix of the relative path; otherwise the
        // relative path is a suffix of the tilde path or of the full path. Both directions thus
        // occur.
        s.relativePath = random() % 3 == 0   ? "x" + s.tildePath
                         : random() % 2 == 0 ? suffix(s.tildePath)
                                             : suffix(s.fullPath);
        s.name = random() % 2 ? suffix(s.relativePath) : randomText(2);
        agree(s);
    }
}

// The shortcut rules take (literal fragments, reduced when the expression is compiled) answers
// as the expression itself does under ICU, also on texts with line terminators (which stop "."
// and before the last of which "$" matches) and on texts or literals whose case foldings differ
// from their lower case or composed forms.
TEST(RuleSetRegex, CompiledRulesAgreeWithICUOnLineTerminatorsAndCaseFolding) {
    const std::vector<std::string> literals{"abc",
                                            "\\.log",
                                            "Stra\u00DFe",
                                            "strasse",
                                            "\u039F\u0394\u039F\u03A3",
                                            "\u03BF\u03B4\u03BF\u03C3",
                                            "caf\u00E9",
                                            "cafe\u0301",
                                            "\uFB00ab",
                                            "Kit"};
    // The @ stands for the literal. Ten literals in twelve shapes give 120 patterns, some that
    // reduce to a fragment and some, such as "^.*@", that must not.
    const std::vector<std::string> shapes{"@",   ".*@",     "^.*@",    "@.*$",  "^@",   "@$",
                                          "^@$", "@[^/]*$", "^.*@.*$", "^@.*$", ".*@$", "@.*"};
    std::vector<std::string> patterns;
    for (const std::string& literal : literals)
        for (const std::string& shape : shapes) {
            std::string pattern = shape;
            pattern.replace(pattern.find('@'), 1, literal);
            patterns.push_back(pattern);
        }
    std::vector<Rule> rules;
    std::vector<RuleSetRegex> expressions;
    std::size_t fragments = 0;
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const auto id = static_cast<std::int64_t>(i + 1);
        auto compiled = CompiledPattern::compile({id, RuleAction::junk, patterns[i], true, {}});
        ASSERT_TRUE(compiled.has_value()) << patterns[i];
        fragments += compiled->matcher.kind() == Matcher::Kind::fragment;
        rules.push_back({id, RuleAction::junk, RuleScope::any, compiled->matcher});
        // The unreduced expression is kept as the reference that the compiled rule must agree
        // with.
        expressions.push_back(*RuleSetRegex::compile(patterns[i]));
    }
    // Without this check the test would also pass if no rule were reduced, since ICU would then be
    // compared with itself.
    EXPECT_GT(fragments, 40u);  // the shortcut is still taken where it is exact
    RuleSet set(rules);
    auto agree = [&](const RuleSet::Subject& s) {
        std::set<std::int64_t> hit;
        for (const auto& h : set.hits(s)) hit.insert(h.rule.id);
        for (std::size_t i = 0; i < expressions.size(); ++i) {
            const RuleSetRegex& icu = expressions[i];
            bool direct = icu.findsMatch(s.name) || icu.findsMatch(s.relativePath) ||
                          icu.findsMatch(s.fullPath) || icu.findsMatch(s.tildePath);
            EXPECT_EQ(hit.count(static_cast<std::int64_t>(i + 1)) == 1, direct)
                << icu.pattern() << " on [" << s.fullPath << "] [" << s.tildePath << "] ["
                << s.relativePath << "] [" << s.name << "]";
        }
    };
    // The cases that went wrong, as names.
    for (std::string name : {"x\nabc",
                             "abc\nx",
                             "a.log\n",
                             "a.log\r\n",
                             "a.log\r",
                             "a.log\v",
                             "a.log\f",
                             "a.log\u0085",
                             "a.log\u2028",
                             "a.log\u2029",
                             "a.log\n\n",
                             "a.log\r\n\n",
                             "abc\n",
                             "\nabc",
                             "STRASSE",
                             "stra\u00DFe",
                             "\u03BF\u03B4\u03BF\u03C3",
                             "\u039F\u0394\u039F\u03A3",
                             "\u03BF\u03B4\u03BF\u03C2",
                             "cafe\u0301",
                             "caf\u00E9",
                             "ffab",
                             "\uFB00ab",
                             "\u212Ait",
                             "\u017Ftrasse",
                             "a\u0301bc"})
        agree(RuleSet::Subject::named(name));

    std::mt19937_64 random(13);
    const std::vector<std::string> tokens{"/",
                                          "~",
                                          "abc",
                                          "ABC",
                                          ".log",
                                          ".LOG",
                                          "\n",
                                          "\r\n",
                                          "\r",
                                          "\v",
                                          "\f",
                                          "\u0085",
                                          "\u2028",
                                          "\u2029",
                                          "x",
                                          "STRASSE",
                                          "stra\u00DFe",
                                          "Stra\u1E9Ee",
                                          "\u03BF\u03B4\u03BF\u03C3",
                                          "\u039F\u0394\u039F\u03A3",
                                          "\u03BF\u03B4\u03BF\u03C2",
                                          "caf",
                                          "e",
                                          "\u0301",
                                          "\u00E9",
                                          "\uFB00",
                                          "ff",
                                          "ab",
                                          "\u212A",
                                          "K",
                                          "it",
                                          "\u017F"};
    auto randomText = [&](std::size_t count) {
        std::string s;
        for (std::size_t i = 0; i < count; ++i) s += tokens[random() % tokens.size()];
        return s;
    };
    auto suffix = [&](const std::string& s) {
        // Cut where a character begins: items never hold part of one.
        std::size_t at = random() % (s.size() + 1);
        while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
        return s.substr(at);
    };
    for (int round = 0; round < 1500; ++round) {
        RuleSet::Subject s;
        s.fullPath = "/" + randomText(1 + random() % 6);
        // Half the time the tilde path is the full path itself, so two of the texts are the same.
        s.tildePath = random() % 2 ? "~" + suffix(s.fullPath) : s.fullPath;
        s.relativePath = random() % 2 ? suffix(s.tildePath) : randomText(2);
        s.name = random() % 2 ? suffix(s.relativePath) : randomText(2);
        agree(s);
    }
}

TEST(RuleSetRegex, AnExpressionThatRunsAwayGivesUpAsNoMatch) {
    // The nested plus signs let a run of a be split in many ways, and a b at the end makes each of
    // them fail at "$".
    auto runaway = RuleSetRegex::compile("(a+)+$");
    ASSERT_TRUE(runaway.has_value());
    const std::string text = std::string(60, 'a') + "b";  // 2^60 ways to fail without a limit
    EXPECT_FALSE(runaway->findsMatch(text));
    EXPECT_TRUE(runaway->findsMatch("aaaa"));  // the matcher still works after giving up

    // In a rule set: the expression hits nothing, the other rules answer as before.
    auto tmp = RuleSetRegex::compile("^a+b$");
    // The runaway rule says keep and the other says junk, so a junk verdict shows that the
    // expression that gave up had no say.
    std::vector<Rule> rules{{1, RuleAction::keep, RuleScope::any, Matcher(*runaway)},
                            {2, RuleAction::junk, RuleScope::any, Matcher(*tmp)}};
    RuleSet set(rules);
    EXPECT_EQ(set.verdict(RuleSet::Subject::named(text), nullptr).kind, RuleVerdict::Kind::junk);
}

}  // namespace
}  // namespace lumora::engine
