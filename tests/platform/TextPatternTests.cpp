/*
 * Pins down how TextPattern searches, replaces and reports bad patterns. replacingAll and
 * beforeFirstMatch search the whole text, matchesAtStart looks from the first character only. The
 * constructor throws on a pattern that does not compile, while compiled returns null, so its
 * result needs a check before use.
 */
#include "platform/TextPattern.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace lumora::platform {
namespace {

TEST(TextPattern, ReplacesWithGroupsAndFindsTheFirstMatch) {
    TextPattern digits("(?<=[a-z])\\d+(mac)?$");
    // The lookbehind demands a letter before the digits without consuming it, so "5mac" is
    // replaced by group 1, "mac". In "app12" the group takes no part and $1 becomes empty.
    EXPECT_EQ(digits.replacingAll("app5mac", "$1"), "appmac");
    EXPECT_EQ(digits.replacingAll("app12", "$1"), "app");
    EXPECT_EQ(digits.replacingAll("12", "$1"), "12");
    EXPECT_EQ(digits.replacingAll("écran٣", "$1"), "écran");  // any decimal digit
    EXPECT_EQ(digits.replacingAll("É3", "$1"), "É3");         // after a-z only

    TextPattern updater("[-_ ]updater$");
    // The separator is part of the match and is cut off too; without one there is no match, which
    // gives nullopt rather than an empty string.
    EXPECT_EQ(updater.beforeFirstMatch("acme editor updater"), "acme editor");
    EXPECT_EQ(updater.beforeFirstMatch("ünï-updater"), "ünï");
    EXPECT_EQ(updater.beforeFirstMatch("updater"), std::nullopt);

    TextPattern form("[,\\s]+(Inc\\.?|GmbH)$", TextPattern::Case::insensitive);
    EXPECT_EQ(form.replacingAll("Acme, INC.", ""), "Acme");
    EXPECT_EQ(TextPattern("Inc").replacingAll("inc", ""), "inc");

    EXPECT_THROW(TextPattern("(unclosed"), std::invalid_argument);
}

TEST(TextPattern, MatchesAtTheStartOnlyAndRefusesBadPatternsWithoutThrowing) {
    auto caches =
        TextPattern::compiled("Library/Caches/com\\.example\\..*", TextPattern::Case::insensitive);
    ASSERT_TRUE(caches);
    EXPECT_TRUE(caches->matchesAtStart("library/caches/COM.EXAMPLE.app"));
    EXPECT_FALSE(caches->matchesAtStart("x/Library/Caches/com.example.app"));  // anchored
    auto stem = TextPattern::compiled("com\\.example");
    EXPECT_TRUE(stem->matchesAtStart("com.example.tool"));  // need not reach the end
    EXPECT_FALSE(stem->matchesAtStart("COM.EXAMPLE"));      // letter case counts unless asked
    EXPECT_EQ(TextPattern::compiled("(unclosed"), nullptr);
    // A runaway pattern gives up within its limit and counts as no match.
    auto runaway = TextPattern::compiled("(a+)+b");
    // The two + signs can share out 40 letters in 2^39 ways, and without a "b" none succeeds.
    EXPECT_FALSE(runaway->matchesAtStart(std::string(40, 'a'), 10));
}

}  // namespace
}  // namespace lumora::platform
