/*
 * Checks the text ordering, searching and trimming that depend on Unicode rules. Most tests hold
 * standardCompare() and standardSortKey() against each other, because sorting by stored keys must
 * give the order that direct comparison gives. The sort language is state shared by both and
 * outlives a test, so the tests that change it set it back at their end.
 */
#include "platform/LocalizedText.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <string>
#include <vector>

#include "platform/Text.h"

namespace lumora::platform::text {
namespace {

TEST(LocalizedTextTest, FinderOrderComparesNumbersByValue) {
    EXPECT_LT(standardCompare("App 2", "App 10"), 0);
    EXPECT_GT(standardCompare("App 10", "App 2"), 0);
    // By bytes the capital B (0x42) would come before the small a (0x61); here the letters decide.
    EXPECT_LT(standardCompare("apple", "Banana"), 0);
    // Canonically equivalent texts are equal, as a sort needs them to be.
    EXPECT_EQ(standardCompare("\xC3\xA9", "e\xCC\x81"), 0);
}

TEST(LocalizedTextTest, SortKeysOrderAsTheComparisonDoes) {
    const std::vector<std::string> texts{
        "App 2", "App 10", "apple",      "Banana",      "banana", "",     "\xC3\xA9", "e\xCC\x81",
        "e",     "Я",      "file-9.txt", "File-10.txt", "10",     "１０", "App ２"};
    // Only the sign of a comparison has a meaning, so results are reduced to -1, 0 or 1 before
    // they are compared with each other.
    auto sign = [](auto v) { return (v > 0) - (v < 0); };
    for (const std::string& a : texts)
        for (const std::string& b : texts) {
            SCOPED_TRACE(a + " / " + b);
            const std::string ka = standardSortKey(a), kb = standardSortKey(b);
            EXPECT_EQ(sign(ka.compare(kb)), sign(standardCompare(a, b)));
        }
}

// The order follows the language set, keys and comparisons alike: Turkish puts I (ı) before İ.
TEST(LocalizedTextTest, TheOrderFollowsTheLanguageSet) {
    // In English both first letters count as an i, and the second letters decide: n before ş puts
    // "İnci" first. In Turkish ı is a letter of its own before i, so "Işıl" comes first.
    const std::string dotless = "Işıl", dotted = "İnci";
    const struct {
        const char* locale;
        int sign;
    } cases[] = {{"tr_TR", -1}, {"en_US", 1}};
    auto sign = [](auto v) { return (v > 0) - (v < 0); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        setSortLanguage(c.locale);
        EXPECT_EQ(sign(standardCompare(dotless, dotted)), c.sign);
        EXPECT_EQ(sign(standardSortKey(dotless).compare(standardSortKey(dotted))), c.sign);
        EXPECT_LT(standardCompare("２", "１０"), 0);
    }
    // Back to the default locale for the tests that follow. A failed EXPECT does not leave the
    // loop, so this line is still reached; an ASSERT in its place would skip it.
    setSortLanguage(icu::Locale::getDefault().getName());
}

// Texts the collator finds equal go by their code points, in every language, by comparison and
// by key alike; canonically equivalent texts stay equal.
TEST(LocalizedTextTest, TextsTheCollatorFindsEqualGoByTheirCodePoints) {
    const struct {
        const char* first;
        const char* second;
        int sign;
    } pairs[] = {{"Uyg 2", "Uyg ２", -1},
                 {"10", "１０", -1},
                 {"Uyg １０", "Uyg 10", 1},
                 {"Çanta ２", "Çanta 2", 1},
                 {"\xC3\xA9", "e\xCC\x81", 0}};
    auto sign = [](auto v) { return (v > 0) - (v < 0); };
    for (const char* locale : {"tr_TR", "ja_JP"}) {
        setSortLanguage(locale);
        for (const auto& p : pairs) {
            SCOPED_TRACE(std::string(locale) + ": " + p.first + " / " + p.second);
            EXPECT_EQ(sign(standardCompare(p.first, p.second)), p.sign);
            EXPECT_EQ(sign(standardCompare(p.second, p.first)), -p.sign);
            EXPECT_EQ(sign(standardSortKey(p.first).compare(standardSortKey(p.second))), p.sign);
        }
        // The tie-break decides nothing the collator decides.
        EXPECT_LT(standardCompare("Uyg ２", "Uyg 10"), 0);
        // Two comes before ten by value, although the full-width 2 (U+FF12) has a higher code
        // point than the plain 1 (U+0031).
        EXPECT_LT(standardSortKey("Uyg ２"), standardSortKey("Uyg 10"));
    }
    setSortLanguage(icu::Locale::getDefault().getName());
}

TEST(LocalizedTextTest, CaseInsensitiveOrderKeepsAccentsAndDigits) {
    EXPECT_EQ(caseInsensitiveCompare("safari", "SAFARI"), 0);
    EXPECT_LT(caseInsensitiveCompare("apple", "Banana"), 0);
    EXPECT_GT(caseInsensitiveCompare("Zoom", "abc"), 0);
    EXPECT_NE(caseInsensitiveCompare("cafe", "caf\xC3\xA9"), 0);
    // Digit by digit, not by value.
    EXPECT_LT(caseInsensitiveCompare("App 10", "App 2"), 0);
}

TEST(LocalizedTextTest, ContainmentIgnoresLetterCase) {
    EXPECT_TRUE(caseInsensitiveContains("Safari", "SAFARI"));
    EXPECT_TRUE(caseInsensitiveContains("Папка «Загрузки»", "загрузки"));
    // The ß folds to ss, which lowercasing alone would not do. The literal is split because the e
    // after \x9F would otherwise be read as another hex digit.
    EXPECT_TRUE(
        caseInsensitiveContains("Stra\xC3\x9F"
                                "e",
                                "STRASSE"));
    EXPECT_TRUE(caseInsensitiveContains("Caf\xC3\xA9", "cafe\xCC\x81"));
    EXPECT_FALSE(caseInsensitiveContains("Safari", "Mail"));
    EXPECT_TRUE(caseInsensitiveContains("anything", ""));
}

TEST(LocalizedTextTest, BlanksTrimmedLineBreaksKept) {
    // The bytes C2 A0 are a no-break space in UTF-8, trimmed like the space and the tab.
    EXPECT_EQ(trimmedBlanks(" \t name \xC2\xA0"), "name");
    EXPECT_EQ(trimmedBlanks("\nname\n"), "\nname\n");
    EXPECT_EQ(trimmedBlanks(" \t "), "");
}

}  // namespace
}  // namespace lumora::platform::text
