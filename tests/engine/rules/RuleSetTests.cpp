/*
 * Checks a rule set from its indexes to its verdicts. The helpers build rules in memory, a RuleSet
 * indexes them, and a Subject carries the name, relative path, full path and tilde path of one
 * item to be looked up. Hits pair a rule with the text that matched; a verdict weighs the actions
 * of the rules hit and, for attribution, needs that text again to open the rule's sealed links in
 * the database. The walk tests compare hits with a slow direct computation on random paths, so
 * they fix what counts as a match, not how the indexes find it.
 */
#include <gtest/gtest.h>

#include "engine/rules/Database.h"
#include "engine/rules/RuleSet.h"
#include "engine/rules/SealedBox.h"
#include "platform/Text.h"

#include <algorithm>
#include <random>
#include <thread>

namespace lumora::engine {
namespace {

using Purpose = RuleKey::Purpose;
using Kind = RuleVerdict::Kind;
using Place = Matcher::Fragment::Place;
using Subject = RuleSet::Subject;
namespace text = platform::text;

// The flag false selects the lookup digest. The sealing digest of the same text, used by
// sealedLink, is a different value and would find no rule.
RuleKey lookupKey(std::string_view text, Purpose purpose) {
    return RuleKey(RuleKey::digest(text, purpose, false));
}

// The rule is given only the key of the name, so the text of a hit has to come from the subject: a
// rule for "deadbeef" reports "DEADBEEF" if the item is spelled that way.
Rule nameRule(std::int64_t id, RuleAction action, std::string_view name) {
    return {id, action, RuleScope::any, Matcher(Matcher::Name{lookupKey(name, Purpose::name)})};
}
Rule tailRule(std::int64_t id, RuleAction action, std::string_view tail) {
    return {id, action, RuleScope::any,
            Matcher(Matcher::PathTail{lookupKey(tail, Purpose::pathTail)})};
}
// With prefixAllowed the rule also hits items below the path; without it, only an item whose whole
// path is the given one.
Rule pathRule(std::int64_t id, RuleAction action, std::string_view path, bool prefixAllowed) {
    return {id, action, RuleScope::any,
            Matcher(Matcher::FullPath{lookupKey(path, Purpose::fullPath), prefixAllowed})};
}
Rule fragmentRule(std::int64_t id, RuleAction action, std::string_view literal, Place place) {
    return {id, action, RuleScope::any, Matcher(Matcher::Fragment::of(literal, place, false))};
}
// The result of compile is dereferenced unchecked, so the pattern must be one that compiles.
Rule regexRule(std::int64_t id, RuleAction action, std::string_view pattern) {
    return {id, action, RuleScope::any, Matcher(*RuleSetRegex::compile(pattern))};
}

std::vector<std::int64_t> ids(const std::vector<RuleSet::Hit>& hits) {
    std::vector<std::int64_t> out;
    for (const auto& h : hits) out.push_back(h.rule.id);
    return out;
}

std::vector<std::string> texts(const std::vector<RuleSet::Hit>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.text);
    return out;
}

TEST(RuleSetSubject, TextsOfAnItem) {
    // The trailing slash is dropped first. The relative path is then counted from the second
    // argument, and the tilde path puts "~" in place of the third.
    Subject s = Subject::of("/Users/a/Library/Caches/x/", "/Users/a/Library", "/Users/a");
    EXPECT_EQ(s, (Subject{"x", "Caches/x", "/Users/a/Library/Caches/x", "~/Library/Caches/x"}));
    // The home folder itself is not below the library folder, so its relative path falls back to
    // the name, and its tilde path stays the full path instead of becoming a bare "~".
    Subject home = Subject::of("/Users/a", "/Users/a/Library", "/Users/a");
    EXPECT_EQ(home, (Subject{"a", "a", "/Users/a", "/Users/a"}));
    // Trailing slashes on the two roots make no difference. An item outside both keeps its name as
    // relative path and its full path as tilde path.
    Subject outside = Subject::of("/Library/Logs", "/Users/a/Library/", "/Users/a/");
    EXPECT_EQ(outside, (Subject{"Logs", "Logs", "/Library/Logs", "/Library/Logs"}));
    EXPECT_EQ(Subject::named("x.plist"), (Subject{"x.plist", "x.plist", "x.plist", "x.plist"}));
}

TEST(RuleSetBuilding, IndexesEachMatcherKind) {
    RuleSet empty;
    // The filter has its full size even without rules, and its zero words let no probe through.
    EXPECT_EQ(empty.fragmentFilter().size(), 1024u);
    for (auto word : empty.fragmentFilter()) EXPECT_EQ(word, 0u);

    std::vector<Rule> rules{nameRule(1, RuleAction::junk, "Caches"),
                            nameRule(2, RuleAction::keep, "caches"),
                            tailRule(3, RuleAction::junk, "Library/Caches"),
                            pathRule(4, RuleAction::junk, "~/Library", true),
                            regexRule(5, RuleAction::junk, "^a+$"),
                            fragmentRule(6, RuleAction::junk, "cache", Place::anywhere),
                            fragmentRule(7, RuleAction::junk, ".log", Place::end),
                            fragmentRule(8, RuleAction::junk, "other", Place::end)};
    RuleSet set(rules);
    auto key = lookupKey("Caches", Purpose::name);
    // "Caches" and "caches" normalise to the same text, so both rules share one entry under one
    // key.
    ASSERT_EQ(set.names().at(key).size(), 2u);
    EXPECT_EQ(set.names().at(key)[0].id, 1);  // order of the given rules kept
    EXPECT_EQ(set.tails().size(), 1u);
    EXPECT_EQ(set.fullPaths().size(), 1u);
    EXPECT_EQ(set.regexes().size(), 1u);
    EXPECT_EQ(set.fragments().size(), 3u);
    // ".log" has four bytes, "cache" and "other" five, so three fragments need only two lengths,
    // listed in ascending order, each with its own power.
    ASSERT_EQ(set.fragmentLengths().size(), 2u);
    EXPECT_EQ(set.fragmentLengths()[0].length, 4);
    EXPECT_EQ(set.fragmentLengths()[1].length, 5);
    EXPECT_EQ(set.fragmentLengths()[1].power, Matcher::Fragment::power(5));
    // Indexes 5 to 7 are the three fragment rules. A probe missing from the filter would mean a
    // fragment that is present but never looked up.
    for (std::size_t i = 5; i < 8; ++i) {
        auto probe = std::get<Matcher::Fragment>(rules[i].matcher.value).probe;
        EXPECT_TRUE(RuleSet::filterHas(set.fragmentFilter(), probe));
    }
}

// A path of `depth` components drawn from `parts`, each after a "/".
std::string randomPath(std::mt19937_64& random, const std::vector<std::string>& parts,
                       std::size_t depth) {
    // The result begins with a slash and does not end with one, so it can be appended to a path as
    // it is.
    std::string p;
    for (std::size_t i = 0; i < depth; ++i) p += "/" + parts[random() % parts.size()];
    return p;
}

using IdAndText = std::pair<std::int64_t, std::string>;

// The hits of a subject as (rule id, text), sorted, to compare with a direct computation.
std::vector<IdAndText> sortedHits(const RuleSet& set, const Subject& subject) {
    // Duplicates are kept, so a rule reported twice for the same text makes a comparison fail.
    std::vector<IdAndText> out;
    for (const auto& hit : set.hits(subject)) out.emplace_back(hit.rule.id, hit.text);
    std::sort(out.begin(), out.end());
    return out;
}

TEST(RuleSetHits, EmptySetHitsNothing) {
    RuleSet set;
    Subject s = Subject::of("/Users/a/Library/Caches/x", "/Users/a/Library", "/Users/a");
    EXPECT_TRUE(set.hits(s).empty());
    EXPECT_EQ(set.verdict(s, nullptr), RuleVerdict{});
}

TEST(RuleSetHits, PropertyListNames) {
    RuleSet set(std::vector<Rule>{nameRule(1, RuleAction::junk, "com.example.agent"),
                                  nameRule(2, RuleAction::junk, ".plist")});
    for (std::string name : {"com.example.agent.plist", "com.example.agent.PLIST"}) {
        auto hits = set.hits(Subject::named(name));
        // The name without its ending finds rule 1, in whatever letter case the ending is written.
        // Rule 2 stays silent, because ".plist" is the name of a rule here and not a suffix to
        // look for.
        ASSERT_EQ(ids(hits), std::vector<std::int64_t>{1}) << name;
        EXPECT_EQ(hits[0].text, "com.example.agent");
    }
    // ".plist" itself is looked up only whole, and "x.plist" is not cut down to "x".
    EXPECT_EQ(texts(set.hits(Subject::named(".plist"))), std::vector<std::string>{".plist"});
    // The ending is cut only at the very end of the name, so with ".bak" behind it nothing is
    // removed.
    EXPECT_TRUE(set.hits(Subject::named("com.example.agent.plist.bak")).empty());
}

TEST(RuleSetHits, PathTailsOfRelativeAndTildePaths) {
    RuleSet set(std::vector<Rule>{tailRule(1, RuleAction::junk, "Caches/x"),
                                  tailRule(2, RuleAction::junk, "Library/Caches/x"),
                                  tailRule(3, RuleAction::junk, "Users/a/Library/Caches/x")});
    // "Caches/x" is the relative path, and "Library/Caches/x" is what follows "~/" in the tilde
    // path. Rule 3 could match only as a tail of the full path, which is not tried for an item
    // below the home folder.
    Subject s = Subject::of("/Users/a/Library/Caches/x", "/Users/a/Library", "/Users/a");
    auto hits = set.hits(s);
    EXPECT_EQ(ids(hits), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(texts(hits), (std::vector<std::string>{"Caches/x", "Library/Caches/x"}));
}

TEST(RuleSetHits, FullPathsWithAndWithoutPrefixes) {
    RuleSet set(std::vector<Rule>{pathRule(1, RuleAction::junk, "~/Library/Caches", true),
                                  pathRule(2, RuleAction::expand, "~/Library/Caches", false),
                                  pathRule(3, RuleAction::junk, "/Users", true)});
    auto below =
        set.hits(Subject::of("/Users/a/Library/Caches/x/y", "/Users/a/Library", "/Users/a"));
    // The item lies below the folder of rules 1 and 2, and only rule 1 allows prefixes. Rule 1 is
    // reached through the tilde path and rule 3 through the full path, so both forms are searched.
    EXPECT_EQ(ids(below), (std::vector<std::int64_t>{1, 3}));
    EXPECT_EQ(texts(below), (std::vector<std::string>{"~/Library/Caches", "/Users"}));

    auto itself = set.hits(Subject::of("/Users/a/Library/Caches", "/Users/a/Library", "/Users/a"));
    // Here the tilde path equals the rules' path as a whole, so rule 2 hits although it allows no
    // prefixes.
    EXPECT_EQ(ids(itself), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(itself[1].text, "~/Library/Caches");
}

TEST(RuleSetHits, FragmentsAtTheLastPartHitOncePerRule) {
    RuleSet set(std::vector<Rule>{fragmentRule(1, RuleAction::junk, "cache", Place::lastPart)});
    auto hits = set.hits(Subject::of("/Users/a/Library/Caches", "/Users/a/Library", "/Users/a"));
    ASSERT_EQ(hits.size(), 1u);  // found through the full path, not again for the name
    EXPECT_EQ(hits[0].text, "cache");
    // "Caches" is now a middle component and the last one is "Library", so the fragment is in the
    // path but not in its last part.
    EXPECT_TRUE(set.hits(Subject::of("/Users/a/Caches/Library", "/Users/a", "/Users/a")).empty());
}

// Fragments read the texts as ICU's case-insensitive match does: case-folded ("STRASSE" is
// "Straße"), character by character, a decomposed accent being two characters.
TEST(RuleSetHits, FragmentTextIsTheMatchedCaseFoldedBytes) {
    RuleSet set(std::vector<Rule>{fragmentRule(1, RuleAction::junk, "caf\u00E9", Place::anywhere),
                                  fragmentRule(2, RuleAction::junk, "\u00E9s", Place::end),
                                  fragmentRule(3, RuleAction::junk, "strasse", Place::anywhere)});
    // Fragment hits report the folded text, not the spelling of the subject as name hits do. "MY
    // CAFÉS" folds to "my cafés", which contains "café" and ends with "és".
    EXPECT_EQ(texts(set.hits(Subject::named("MY CAF\u00C9S"))),
              (std::vector<std::string>{"caf\u00E9", "\u00E9s"}));
    // Keys treat the composed and decomposed accent as equal, but fragments do not: the "e"
    // followed by a combining accent is not the single character in the rules.
    EXPECT_TRUE(set.hits(Subject::named("MY CAFE\u0301S")).empty());
    EXPECT_EQ(texts(set.hits(Subject::named("Stra\u00DFe"))),
              (std::vector<std::string>{"strasse"}));
    // Only where characters begin and end: in "\u00DFtrasse", folded "sstrasse", the
    // "strasse" begins inside the "\u00DF".
    EXPECT_TRUE(set.hits(Subject::named("\u00DFtrasse")).empty());
}

TEST(RuleSetHits, RegularExpressionsAndOrderByRuleId) {
    RuleSet set(std::vector<Rule>{regexRule(9, RuleAction::junk, "^[0-9a-f]{8}$"),
                                  nameRule(5, RuleAction::junk, "deadbeef"),
                                  regexRule(2, RuleAction::junk, "/library/"),
                                  fragmentRule(7, RuleAction::junk, "beef", Place::end)});
    // The "/library/" pattern can only match a path and the anchored one only the bare name, so
    // patterns are tried on more than one text of the subject, ignoring letter case.
    auto hits = set.hits(Subject::of("/Users/a/Library/DEADBEEF", "/Users/a", "/Users/a"));
    // Hits come back by rule id, whatever the order of the rules given and whichever index found
    // them.
    EXPECT_EQ(ids(hits), (std::vector<std::int64_t>{2, 5, 7, 9}));
    // The text depends on the kind of rule: a regex reports its own pattern, a name the spelling
    // of the subject, a fragment its folded form.
    EXPECT_EQ(texts(hits),
              (std::vector<std::string>{"/library/", "DEADBEEF", "beef", "^[0-9a-f]{8}$"}));
    std::vector<Rule> rules =
        set.matchingRules(Subject::of("/Users/a/Library/DEADBEEF", "/Users/a", "/Users/a"));
    ASSERT_EQ(rules.size(), 4u);
    EXPECT_EQ(rules[3].id, 9);
}

// More texts than the key memo holds, asked in two orders and from several threads at once:
// every answer is the one a fresh look-up gives.
TEST(RuleSetHits, ManyNamesFromSeveralThreads) {
    std::vector<Rule> rules;
    std::vector<std::string> names;
    for (std::int64_t id = 1; id <= 6000; ++id) {
        names.push_back("com.vendor" + std::to_string(id) + ".app");
        // Only odd ids get a rule, so half of the names must come back without a hit; a remembered
        // miss has to be as right as a remembered hit.
        if (id % 2) rules.push_back(nameRule(id, RuleAction::junk, names.back()));
    }
    rules.push_back(
        pathRule(7001, RuleAction::keep, "/Users/a/Library/Caches/com.vendor7.app", true));
    RuleSet set(rules);
    // Mistakes are counted in the caller's integer rather than reported one by one, which lets
    // each thread keep its own count without sharing anything but the set.
    auto check = [&](bool reversed, int& wrong) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            std::size_t k = reversed ? names.size() - 1 - i : i;
            std::string path = "/Users/a/Library/Caches/" + names[k];
            auto hits = set.hits(Subject::of(path, "/Users/a/Library", "/Users/a"));
            std::vector<std::int64_t> expected;
            // Index k holds the name of id k + 1, so even indexes are the odd ids that have a
            // rule.
            if (k % 2 == 0) expected.push_back(static_cast<std::int64_t>(k + 1));
            // Index 6 is "com.vendor7.app", whose path also has rule 7001. Its id is higher than
            // 7, so it is expected second.
            if (k == 6) expected.push_back(7001);
            if (ids(hits) != expected) ++wrong;
        }
    };
    int wrong = 0;
    check(false, wrong);
    check(true, wrong);
    EXPECT_EQ(wrong, 0);

    std::vector<int> wrongs(4, 0);
    std::vector<std::thread> threads;
    // Even threads walk the names forwards and odd ones backwards, so the threads ask for
    // different names at the same time. The index t is captured by value because the loop goes on
    // changing it.
    for (std::size_t t = 0; t < wrongs.size(); ++t)
        threads.emplace_back([&, t] { check(t % 2 == 1, wrongs[t]); });
    for (auto& thread : threads) thread.join();
    for (int w : wrongs) EXPECT_EQ(w, 0);
}

// Items met one after another, as a walk meets them, sharing folders in every way: the full-path
// hits are those a direct comparison of every prefix and whole path with every rule's path gives.
TEST(RuleSetHits, FullPathsOverAWalkAgreeWithADirectComparison) {
    std::mt19937_64 random(31);
    // A short list makes repeats and matches frequent. It holds pairs that differ only in letter
    // case or in how the accent is composed, and "~" as an ordinary folder name.
    const std::vector<std::string> parts{"Library",   "library",    "Caches", "CACHES", "x",
                                         "caf\u00E9", "cafe\u0301", "a b",    "~",      "com.x"};
    struct PathRule {
        std::string path;
        bool prefixAllowed;
    };
    std::vector<PathRule> written;
    std::vector<Rule> rules;
    for (std::int64_t id = 1; id <= 60; ++id) {
        std::string p = randomPath(random, parts, 1 + random() % 3);
        if (id % 3 == 0) p = "~" + p;
        // An id divisible by both 3 and 7, such as 21, gets both changes and becomes a path like
        // "/Users/a~/x", which begins with the letters of the home folder but is not inside it.
        if (id % 7 == 0) p = "/Users/a" + p;
        written.push_back({p, random() % 2 == 0});
        rules.push_back(pathRule(id, RuleAction::junk, p, written.back().prefixAllowed));
    }
    RuleSet set(rules);

    std::string path = "/Users/a";
    for (int step = 0; step < 3000; ++step) {
        // The next item: a child, a sibling, or somewhere up the tree and down again.
        std::size_t cut = path.rfind('/');
        switch (random() % 4) {
            case 0:
                path += randomPath(random, parts, 1);
                break;
            case 1:
                // Paths here always begin with a slash, so cut is a valid position; for "/x" it is
                // 0, and the sibling becomes another top-level item.
                path = path.substr(0, cut) + randomPath(random, parts, 1);
                break;
            case 2:
                // Only the first component is kept, so "/Users/a/x" continues below "/Users". The
                // search starts at 1 to skip the leading slash, and a path of a single component
                // is kept whole.
                path = path.substr(0, path.find('/', 1) == std::string::npos ? path.size()
                                                                             : path.find('/', 1)) +
                       randomPath(random, parts, 1 + random() % 4);
                break;
            default:
                path =
                    (random() % 2 ? "/Users/a" : "") + randomPath(random, parts, 1 + random() % 4);
                break;
        }
        Subject subject = Subject::of(path, "/Users/a/Library", "/Users/a");

        std::vector<IdAndText> expected;
        std::vector<std::pair<std::string, bool>> candidates;  // text, whole
        for (const std::string* p : {&subject.fullPath, &subject.tildePath}) {
            // A candidate ends before a slash or at the end of the path: "/Users/a/x" gives
            // "/Users", "/Users/a" and the whole path. Starting at 1 keeps the leading slash from
            // giving an empty prefix.
            for (std::size_t end = 1; end <= p->size(); ++end) {
                if (end < p->size() && (*p)[end] != '/') continue;
                std::string text = p->substr(0, end);
                bool whole = end == p->size();
                // Outside the home folder the full and tilde paths are equal and give the same
                // texts twice. A text is kept once, since a rule is expected to report it once,
                // and counts as whole if either path ends there.
                auto known = std::find_if(candidates.begin(), candidates.end(),
                                          [&](const auto& c) { return c.first == text; });
                if (known == candidates.end())
                    candidates.emplace_back(text, whole);
                else
                    known->second = known->second || whole;
            }
        }
        // Both sides are normalised for the comparison, but the expected text keeps the spelling
        // of the subject. Rules were written in order of id from 1, so index r stands for id r +
        // 1.
        for (const auto& [text, whole] : candidates)
            for (std::size_t r = 0; r < written.size(); ++r)
                if (RuleKey::normalized(text) == RuleKey::normalized(written[r].path) &&
                    (whole || written[r].prefixAllowed))
                    expected.emplace_back(static_cast<std::int64_t>(r + 1), text);
        std::sort(expected.begin(), expected.end());

        ASSERT_EQ(sortedHits(set, subject), expected) << path;
    }
}

// Items met as a walk meets them, in every letter case and with composed and decomposed
// accents: the name and tail hits are those a direct comparison of every candidate text with
// every rule's text gives.
TEST(RuleSetHits, NamesAndTailsOverAWalkAgreeWithADirectComparison) {
    std::mt19937_64 random(41);
    const std::vector<std::string> parts{"Library",     "library",     "Caches",     "CACHES",
                                         "x",           "caf\u00E9",   "cafe\u0301", "a b",
                                         "com.x.plist", "Com.X.PLIST", "~",          "Preferences"};
    struct Written {
        std::string text;
        bool isName;
    };
    std::vector<Written> written;
    std::vector<Rule> rules;
    for (std::int64_t id = 1; id <= 80; ++id) {
        bool isName = id % 2 == 0;
        // Tails are written without a leading slash, so the one that randomPath puts first is
        // removed.
        std::string text = isName ? parts[random() % parts.size()]
                                  : randomPath(random, parts, 1 + random() % 3).substr(1);
        // "com.x" is not among the parts, so these rules can be hit only by a name such as
        // "com.x.plist" after its ending is cut off.
        if (isName && id % 6 == 0) text = "com.x";
        written.push_back({text, isName});
        rules.push_back(isName ? nameRule(id, RuleAction::junk, text)
                               : tailRule(id, RuleAction::junk, text));
    }
    RuleSet set(rules);
    auto same = [](std::string_view a, std::string_view b) {
        return RuleKey::normalized(a) == RuleKey::normalized(b);
    };

    std::string path = "/Users/a/Library";
    for (int step = 0; step < 3000; ++step) {
        std::size_t cut = path.rfind('/');
        switch (random() % 4) {
            case 0:
                path += randomPath(random, parts, 1);
                break;
            case 1:
                path = path.substr(0, cut) + randomPath(random, parts, 1);
                break;
            case 2:
                path = "/Users/a" + randomPath(random, parts, 1 + random() % 4);
                break;
            default:
                path = randomPath(random, parts, 1 + random() % 4);
                break;
        }
        Subject subject = Subject::of(path, "/Users/a/Library", "/Users/a");

        // The candidates as written: the name, the name without ".plist", the relative path
        // and the tails of the relative and tilde paths.
        std::vector<std::string> tails{subject.relativePath};
        // "~/Library/Caches/x" gives "Library/Caches/x", "Caches/x" and "x". The relative path
        // repeats some of these, so texts already present are skipped, and a slash at the very end
        // adds no empty tail.
        for (const std::string* p : {&subject.relativePath, &subject.tildePath})
            for (std::size_t slash = p->find('/'); slash != std::string::npos;
                 slash = p->find('/', slash + 1))
                if (slash + 1 < p->size() &&
                    std::find(tails.begin(), tails.end(), p->substr(slash + 1)) == tails.end())
                    tails.push_back(p->substr(slash + 1));
        std::vector<std::string> names{subject.name};
        std::string lowered = RuleKey::normalized(subject.name);
        // Something must remain before the ending, so ".plist" alone is not shortened. The ending
        // is recognised in the normalised name but cut from the name as written: "Com.X.PLIST"
        // gives "Com.X", the text the hit must carry.
        if (subject.name.size() > 6 && text::graphemeCount(subject.name) > 6 &&
            lowered.ends_with(".plist"))
            names.push_back(subject.name.substr(0, subject.name.size() - 6));

        std::vector<IdAndText> expected;
        // Name rules are compared only with names and tail rules only with tails, so a tail rule
        // for "x" and a name rule for "x" are found separately.
        for (std::size_t r = 0; r < written.size(); ++r)
            for (const std::string& candidate : written[r].isName ? names : tails)
                if (same(candidate, written[r].text))
                    expected.emplace_back(static_cast<std::int64_t>(r + 1), candidate);
        std::sort(expected.begin(), expected.end());

        ASSERT_EQ(sortedHits(set, subject), expected) << path;
    }
}

TEST(RuleSetVerdict, PrecedenceOfActions) {
    struct Case {
        std::vector<RuleAction> actions;
        Kind verdict;
    };
    // The winning action stands first in some rows and later in others, so a verdict taken from
    // the lowest or the highest rule id would fail.
    const std::vector<Case> table{
        {{RuleAction::keep, RuleAction::junk}, Kind::keep},
        {{RuleAction::junk, RuleAction::system}, Kind::system},
        {{RuleAction::junk, RuleAction::contents, RuleAction::quit}, Kind::contentsOnly},
        {{RuleAction::quit, RuleAction::expand}, Kind::expand},
        {{RuleAction::app, RuleAction::quit}, Kind::quitFirst},
        {{RuleAction::cache, RuleAction::junk, RuleAction::suite}, Kind::junk},
        {{RuleAction::suite}, Kind::unknown},
        {{RuleAction::app}, Kind::unknown},  // no database: attribution says nothing
        {{}, Kind::unknown},
    };
    for (const Case& c : table) {
        std::vector<Rule> rules;
        std::int64_t id = 1;
        for (RuleAction action : c.actions) {
            // Odd ids become name rules and even ids fragment rules. Both kinds match "Caches", so
            // the precedence must hold across hits from different indexes.
            rules.push_back(id % 2 ? nameRule(id, action, "Caches")
                                   : fragmentRule(id, action, "cache", Place::anywhere));
            ++id;
        }
        RuleSet set(rules);
        RuleVerdict verdict = set.verdict(Subject::named("Caches"), nullptr);
        EXPECT_EQ(verdict.kind, c.verdict) << c.actions.size() << " actions";
        EXPECT_TRUE(verdict.apps.empty());
    }
}

// The app-links payload: a count, then per application its id, name and bundle identifier.
std::vector<std::uint8_t> linksPayload(const std::vector<KnownApp>& apps) {
    std::vector<std::uint8_t> out;
    // Integers take eight bytes, lowest byte first: 2 is written as 2 followed by seven zeros.
    auto integer = [&out](std::uint64_t v) {
        for (int i = 0; i < 8; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    // A string is its length in bytes and then the bytes, with no terminator.
    auto string = [&](const std::string& s) {
        integer(s.size());
        out.insert(out.end(), s.begin(), s.end());
    };
    integer(apps.size());
    for (const KnownApp& app : apps) {
        integer(static_cast<std::uint64_t>(app.id));
        string(app.name);
        string(app.bundleID);
    }
    return out;
}

std::vector<std::uint8_t> sealedLink(const std::vector<KnownApp>& apps, std::string_view keyText,
                                     Purpose purpose) {
    // The box is sealed under the sealing digest, while the rule is given only the lookup digest.
    // The text itself is therefore needed to open the link, and it is known once a subject has
    // matched.
    RuleKey::Digest key = RuleKey::digest(keyText, purpose, true);
    return SealedBox::seal(linksPayload(apps), key);
}

// The ids deliberately disagree with the order of the bundle identifiers: Zed has id 1 and Alpha
// id 2, so sorting by id gives another result than sorting by identifier.
class AttributionTest : public ::testing::Test {
  protected:
    const KnownApp zed{1, "Zed", "com.zed.Editor"};
    const KnownApp alpha{2, "Alpha", "com.ALPHA.app"};
    const KnownApp beta{3, "Beta", "com.beta.app"};
    const KnownApp other{4, "Other", "org.other"};
};

TEST_F(AttributionTest, LinksOpenOnlyWithTheMatchedText) {
    std::vector<Rule> rules{tailRule(1, RuleAction::cache, "Library/Caches/com.example"),
                            nameRule(2, RuleAction::app, "com.example"),
                            nameRule(3, RuleAction::data, "Caches"),
                            fragmentRule(4, RuleAction::app, "com.ex", Place::anywhere),
                            regexRule(5, RuleAction::data, "^com\\.(ex|zz)ample$")};
    Database::Contents contents;
    contents.rules = rules;
    // Links are filed under the id of their rule, and the text and purpose must be those of that
    // rule's matcher.
    contents.appLinks[1] = sealedLink({other}, "Library/Caches/com.example", Purpose::pathTail);
    contents.appLinks[2] = sealedLink({zed, alpha}, "com.example", Purpose::name);
    contents.appLinks[4] = sealedLink({beta}, "com.ex", Purpose::fragment);
    // A regex link is sealed under the pattern, because the pattern is the text a regex hit
    // reports.
    contents.appLinks[5] = sealedLink({beta}, "^com\\.(ex|zz)ample$", Purpose::regex);
    Database database(std::move(contents));
    RuleSet set(database.rules());

    RuleVerdict verdict = set.verdict(
        Subject::of("/Users/a/Library/Caches/com.example", "/Users/a/Library", "/Users/a"),
        &database);
    // The hit texts are 26, 19, 11 and 6 characters long: the tail, the pattern, the name and the
    // fragment. That puts Other first, then Beta, then Alpha and Zed from one link, then Beta
    // again. Rule 3 does not hit, as the item is not named "Caches".
    ASSERT_EQ(verdict.kind, Kind::appFile);
    // Longest text first; within one text by bundle identifier lower-cased; no merging.
    EXPECT_EQ(verdict.apps, (std::vector<KnownApp>{other, beta, alpha, zed, beta}));
}

TEST_F(AttributionTest, WrongOrDamagedLinksContributeNothing) {
    Database::Contents contents;
    // The five rules hit the same name, so what separates them is the link: four are spoiled in
    // different ways and the fifth rule has none.
    contents.rules = {
        nameRule(1, RuleAction::app, "com.example"), nameRule(2, RuleAction::app, "com.example"),
        nameRule(3, RuleAction::app, "com.example"), nameRule(4, RuleAction::app, "com.example"),
        nameRule(5, RuleAction::suite, "com.example")};
    contents.appLinks[1] = sealedLink({alpha}, "com.other", Purpose::name);        // other text
    contents.appLinks[2] = sealedLink({alpha}, "com.example", Purpose::pathTail);  // other purpose
    auto damaged = sealedLink({alpha}, "com.example", Purpose::name);
    // One flipped bit in the middle of the box is enough to lose the link.
    damaged[damaged.size() / 2] ^= 0x40;
    contents.appLinks[3] = damaged;
    std::vector<std::uint8_t> truncated = linksPayload({alpha});
    // This box opens correctly, but its payload is three bytes short: the bundle identifier is
    // announced with 13 bytes and only 10 follow. The application must be dropped, not returned
    // with a shortened identifier.
    truncated.resize(truncated.size() - 3);
    contents.appLinks[4] =
        SealedBox::seal(truncated, RuleKey::digest("com.example", Purpose::name, true));
    Database database(std::move(contents));
    RuleSet set(database.rules());
    // Rules with attribution actions were hit, yet without an application the verdict stays the
    // default one.
    EXPECT_EQ(set.verdict(Subject::named("com.example"), &database), RuleVerdict{});

    // The same set with one good link answers just that link.
    Database::Contents good;
    good.rules = database.rules();
    // The spoiled links of rules 1 to 3 are carried over, so one good link has to work beside
    // them.
    good.appLinks = database.appLinks();
    good.appLinks[5] = sealedLink({other}, "com.example", Purpose::name);  // a suite rule's link
    // Digests are taken from normalised text, so sealing under capitals gives the same key as the
    // lower-case name.
    good.appLinks[4] = sealedLink({beta}, "COM.EXAMPLE", Purpose::name);
    Database fixed(std::move(good));
    // The set was built from the other database. Links are looked up by rule id in the database
    // passed to verdict, so the same set can be used with both.
    EXPECT_EQ(set.verdict(Subject::named("com.example"), &fixed), RuleVerdict::appFile({beta}));
}

TEST(RuleRecord, EqualityCoversEveryField) {
    Rule a = nameRule(1, RuleAction::junk, "Caches");
    Rule b = a;
    EXPECT_EQ(a, b);
    // Equal rules must have equal hashes, or unordered containers would treat them as different.
    EXPECT_EQ(std::hash<Rule>{}(a), std::hash<Rule>{}(b));
    // A missing scope is a value of its own and not the same as RuleScope::any.
    b.scope = std::nullopt;
    EXPECT_NE(a, b);
    b = a;
    b.scope = RuleScope::userLibrary;
    EXPECT_NE(a, b);
    EXPECT_NE(a, nameRule(1, RuleAction::junk, "Logs"));
    // Id, action and text agree here, so the kind of matcher alone must make the rules differ.
    EXPECT_NE(a, tailRule(1, RuleAction::junk, "Caches"));
    // The two patterns are compiled separately, so equality cannot rest on sharing one compiled
    // object.
    EXPECT_EQ(regexRule(1, RuleAction::junk, "a+"), regexRule(1, RuleAction::junk, "a+"));
}

TEST(DatabaseRecord, HoldsItsContents) {
    Database::Contents contents;
    contents.version = "2024.06";
    contents.level = 2;
    contents.ruleCount = 3;
    contents.locations[1] = "~/Library/Caches";
    contents.rules = {nameRule(1, RuleAction::junk, "Caches")};
    // The contents are moved into the database, so the checks below read from the database and not
    // from the local variable.
    Database database(std::move(contents));
    EXPECT_EQ(database.version(), "2024.06");
    EXPECT_EQ(database.ruleCount(), 3);
    EXPECT_EQ(database.rules().size(), 1u);
    EXPECT_EQ(database.locations().at(1), "~/Library/Caches");
    // No source was set in the contents, and the accessor then answers null.
    EXPECT_EQ(database.source(), nullptr);
    EXPECT_EQ(Database::supportedLevel, 2);
    // Contents without a version read as "?", not as an empty text.
    EXPECT_EQ(Database(Database::Contents{}).version(), "?");
}

}  // namespace
}  // namespace lumora::engine
