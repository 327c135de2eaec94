/*
 * Fixes the Unicode rules of the text helpers: what counts as one character, which spellings are
 * equal, and where text is trimmed or split. The samples are written as UTF-8 bytes, so the
 * composed and decomposed forms stay distinct whatever an editor does to the source. Several tests
 * share the constants below, and the longer ones run a table of cases that prints the failing
 * input.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace text = lumora::platform::text;

namespace {

const std::string eAcuteComposed = "\xC3\xA9";     // U+00E9
const std::string eAcuteDecomposed = "e\xCC\x81";  // e + U+0301
// Three emoji held together by two zero-width joiners (E2 80 8D): 18 bytes and five code points,
// yet one grapheme.
const std::string familyEmoji =
    "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
// Two regional indicators of four bytes each, which show as one flag.
const std::string flagFR = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";

TEST(Text, NormalisationAndFolding) {
    EXPECT_EQ(text::nfc("Caf" + eAcuteDecomposed), "Caf" + eAcuteComposed);
    EXPECT_EQ(text::folded("CAF" + eAcuteDecomposed), text::folded("caf" + eAcuteComposed));
    EXPECT_EQ(text::folded("Library"), "library");
    EXPECT_EQ(text::folded("LIBRARY"), text::folded("library"));
    // Full case mapping: capital I with dot above lowers to i + combining dot in the root locale.
    EXPECT_EQ(text::lower("\xC4\xB0"), "i\xCC\x87");
    EXPECT_EQ(text::lower("\xD0\x9F\xD0\xA0\xD0\x98"), "\xD0\xBF\xD1\x80\xD0\xB8");  // ПРИ -> при
}

// Regional indicators pair off from the left, so the four in two adjacent flags count as 2, not 1
// or 4. CR LF counts as one grapheme, though it is two characters of ASCII.
TEST(Text, GraphemeCounts) {
    struct Case {
        std::string s;
        std::size_t count;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"\r\n", 1},
        {eAcuteDecomposed, 1},
        {"a" + eAcuteDecomposed + "b", 3},
        {familyEmoji, 1},
        {flagFR + flagFR, 2},
    };
    for (const auto& c : cases) EXPECT_EQ(text::graphemeCount(c.s), c.count) << c.s;
}

TEST(Text, GraphemePrefixAndDrop) {
    std::string s = eAcuteDecomposed + familyEmoji + "x";
    EXPECT_EQ(text::graphemes(s), (std::vector<std::string>{eAcuteDecomposed, familyEmoji, "x"}));
    EXPECT_EQ(text::graphemes("a\r\nb"), (std::vector<std::string>{"a", "\r\n", "b"}));
    EXPECT_EQ(text::graphemePrefix(s, 1), eAcuteDecomposed);
    EXPECT_EQ(text::graphemePrefix(s, 2), eAcuteDecomposed + familyEmoji);
    // A count beyond the end is no error: the prefix is then the whole string, and dropping leaves
    // an empty one.
    EXPECT_EQ(text::graphemePrefix(s, 10), s);
    EXPECT_EQ(text::dropGraphemes(s, 2), "x");
    EXPECT_EQ(text::dropGraphemes(s, 5), "");
    // "/Users/bob" is exactly 10 graphemes, so the slash after it is the first one kept.
    EXPECT_EQ(text::dropGraphemes("/Users/bob/x", 10), "/x");
}

TEST(Text, CanonicalEquivalence) {
    EXPECT_TRUE(text::equal(eAcuteComposed, eAcuteDecomposed));
    EXPECT_FALSE(text::equal("a", "A"));
    EXPECT_EQ(text::compare(eAcuteComposed, eAcuteDecomposed), 0);
    EXPECT_LT(text::compare("a", "b"), 0);
    EXPECT_GT(text::compare("b", "a"), 0);
    // "Z" is 0x5A and "a" is 0x61, so capitals sort before small letters.
    EXPECT_LT(text::compare("Z", "a"), 0);  // code-point order, not a collation
}

TEST(Text, PrefixEndsOnACharacterBoundary) {
    EXPECT_TRUE(text::hasPrefix("/Users/bob", "/Users"));
    EXPECT_TRUE(text::hasPrefix("caf" + eAcuteComposed, "caf" + eAcuteDecomposed));
    // The bytes do start with "e", but the combining accent after it belongs to the same
    // character, so the prefix would end inside it.
    EXPECT_FALSE(text::hasPrefix(eAcuteDecomposed, "e"));
    EXPECT_TRUE(text::hasPrefix("abc", ""));
    EXPECT_FALSE(text::hasPrefix("ab", "abc"));
}

TEST(Text, UTF8Validity) {
    EXPECT_TRUE(text::isValidUTF8("plain " + eAcuteComposed));
    // C3 announces a two-byte sequence whose second byte is absent.
    EXPECT_FALSE(text::isValidUTF8("\xC3"));
    EXPECT_FALSE(text::isValidUTF8("\xED\xA0\x80"));  // a lone surrogate
}

TEST(Text, LossyDecodingReplacesOnlyIllFormedBytes) {
    EXPECT_EQ(text::lossyUTF8("plain"), "plain");
    EXPECT_EQ(text::lossyUTF8(eAcuteDecomposed), eAcuteDecomposed);  // not normalised
    // The literal is split because a hex escape takes every hex digit that follows: "\xFFb" would
    // be read as a single escape.
    EXPECT_EQ(text::lossyUTF8("a\xFF"
                              "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(text::lossyUTF8("\xC3"), "\xEF\xBF\xBD");  // truncated sequence
}

// Only the ends are stripped, so the space inside "x y" stays, and text of nothing but white space
// becomes empty.
TEST(Text, TrimmingWhiteSpaceAndLineBreaks) {
    struct Case {
        std::string s;
        std::string trimmed;
    } cases[] = {
        {"", ""},
        {" \t\r\n", ""},
        {"  Bootstrap failed: 5\n", "Bootstrap failed: 5"},
        {"\xC2\xA0x y\xE2\x80\xA8", "x y"},  // no-break space, line separator
        {"\xC2\x85x\x0B\x0C", "x"},          // next line, vertical tab, form feed
        {"x\xE2\x80\x8B", "x\xE2\x80\x8B"},  // zero-width space is no white space
    };
    for (const auto& c : cases) EXPECT_EQ(text::trimmed(c.s), c.trimmed) << c.s;
}

// A text with n breaks gives n + 1 lines: an empty text is one empty line, and a final break adds
// an empty last line. In "a\n\r\nb" the LF and the CR LF are two breaks, hence the empty line
// between.
TEST(Text, LinesSplitAtEveryKindOfLineBreak) {
    using Lines = std::vector<std::string_view>;
    struct Case {
        std::string s;
        Lines lines;
    } cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a\nb\n", {"a", "b", ""}},
        {"a\r\nb\rc", {"a", "b", "c"}},  // CR LF is one break, a lone CR another
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\x0B"
         "b\x0C"
         "c",
         {"a", "b", "c"}},
        {"a\xC2\x85"
         "b\xE2\x80\xA8"
         "c\xE2\x80\xA9"
         "d",
         {"a", "b", "c", "d"}},
        {"\xC2\xA0x\tz", {"\xC2\xA0x\tz"}},  // no-break space and tab break nothing
    };
    for (const auto& c : cases) EXPECT_EQ(text::lines(c.s), c.lines) << c.s;
}

}  // namespace
