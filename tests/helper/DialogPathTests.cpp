// The path an authentication dialog shows: every character that would not show as itself
// becomes an escape, so the dialog cannot be made to show another path, turned around or split;
// a long path is cut between whole characters and escapes.
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "helper-protocol/AllocationMeter.h"
#include "helper/CallerAuthorization.h"
#include "helper/DialogPath.h"

namespace {

using lumora::helper::AuthorizationDetails;
using lumora::helper::dialogPath;
using lumora::helper::dialogPathLimit;

// Whether `text` is well-formed UTF-8.
bool wellFormed(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        std::size_t length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : 4;
        if ((byte >= 0x80 && byte < 0xC2) || byte > 0xF4 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

TEST(DialogPath, ShowsEveryHiddenCharacterAsAnEscape) {
    struct Case {
        const char* what;
        std::string path;
        std::string shown;
    } cases[] = {
        {"plain", "/Library/Caches/com.app", R"("/Library/Caches/com.app")"},
        {"letters of any script", "/home/u/Файлы/日本/ملف", "\"/home/u/Файлы/日本/ملف\""},
        {"line break, return, tab", "/a\nb\rc\td", R"("/a\nb\rc\td")"},
        {"other C0 controls and DEL", "/a\x01\x1b\x7f", R"("/a\u{0001}\u{001B}\u{007F}")"},
        {"C1 controls, next line", "/a\u0085b\u009b", R"("/a\u{0085}b\u{009B}")"},
        {"line and paragraph separators", "/a\u2028b\u2029c", R"("/a\u{2028}b\u{2029}c")"},
        {"embeddings and overrides", "/x\u202a\u202b\u202c\u202d\u202e.txt",
         R"("/x\u{202A}\u{202B}\u{202C}\u{202D}\u{202E}.txt")"},
        {"isolates", "/x\u2066\u2067\u2068\u2069", R"("/x\u{2066}\u{2067}\u{2068}\u{2069}")"},
        {"marks and zero widths", "/a\u200b\u200c\u200d\u200e\u200f",
         R"("/a\u{200B}\u{200C}\u{200D}\u{200E}\u{200F}")"},
        {"word joiner, byte order mark, Arabic letter mark", "/a\u2060\ufeff\u061c",
         R"("/a\u{2060}\u{FEFF}\u{061C}")"},
        {"soft hyphen, invisible operators", "/a\u00ad\u2062", R"("/a\u{00AD}\u{2062}")"},
        {"tags beyond the first plane", "/a\U000E0041", R"("/a\u{E0041}")"},
        {"quote and backslash", "/a\"b\\c", R"("/a\"b\\c")"},
        {"an escape written in the name stays text", "/a\\u{202E}", R"("/a\\u{202E}")"},
        {"ill-formed bytes", "/a\xff\xc3", R"("/a\xFF\xC3")"},
    };
    for (const Case& c : cases) EXPECT_EQ(dialogPath(c.path), c.shown) << c.what;
}

TEST(DialogPath, ALongPathIsCutBetweenWholeCharactersAndEscapes) {
    struct Case {
        const char* what;
        std::string path;
        std::string start;  // what the cut text begins with
        std::string end;    // and ends with
    } cases[] = {
        {"ASCII", "/" + std::string(400, 'a'), "\"/aaa", "aaa\""},
        {"two-byte letters after an odd start", "/" + std::string(200, 'x') + repeated("ж", 200),
         "\"/xxx", "жж\""},
        {"three-byte letters", "/" + repeated("日", 150), "\"/日日", "日日\""},
        {"escapes at the cut", "/" + repeated("\u202e", 100), "\"/\\u{202E}", "\\u{202E}\""},
        {"ill-formed bytes", "/" + std::string(400, '\xff'), "\"/\\xFF", "\\xFF\""},
    };
    for (const Case& c : cases) {
        const std::string shown = dialogPath(c.path);
        EXPECT_LE(shown.size(), dialogPathLimit) << c.what;
        EXPECT_GT(shown.size(), dialogPathLimit - 24) << c.what;
        EXPECT_EQ(shown.rfind(c.start, 0), 0u) << c.what;
        EXPECT_TRUE(shown.ends_with(c.end)) << c.what << ": " << shown;
        EXPECT_TRUE(wellFormed(shown)) << c.what;
        // Cut once, and no escape is left half-written on either side of the mark.
        const std::size_t mark = shown.find("…");
        ASSERT_NE(mark, std::string::npos) << c.what;
        EXPECT_EQ(shown.find("…", mark + 1), std::string::npos) << c.what;
        const std::string head = shown.substr(0, mark);
        const std::size_t lastEscape = head.rfind("\\u{");
        EXPECT_TRUE(lastEscape == std::string::npos ||
                    head.find('}', lastEscape) != std::string::npos)
            << c.what;
    }
    // A keycap or a flag is kept whole or left out on either side of the mark, wherever in one
    // the cut falls: what is left of the text without them is the path's own ASCII.
    const std::string keycap = "1\ufe0f\u20e3";
    const std::string flag =
        "\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F";
    for (const std::string& sequence : {keycap, flag})
        for (std::size_t n = 0; n < sequence.size(); ++n) {
            const std::string end(n, 'x');
            const std::string shown = dialogPath("/" + repeated(sequence, 90) + end);
            std::string rest = shown;
            for (const std::string& whole : {sequence, std::string("…")})
                for (std::size_t at; (at = rest.find(whole)) != std::string::npos;)
                    rest.erase(at, whole.size());
            EXPECT_EQ(rest, "\"/" + end + "\"") << shown;
        }
    // A path that fits exactly is shown whole, with its closing quote.
    const std::string fits = "/" + std::string(dialogPathLimit - 3, 'b');
    EXPECT_EQ(dialogPath(fits), "\"" + fits + "\"");
}

// However long the folders before it, the question names the item: a path is cut in the middle
// and keeps its last components, at least the end of the last one.
TEST(DialogPath, ACutPathEndsWithTheItemsName) {
    const std::string folder = "Holiday_photos_" + std::string(225, 'h');  // 240 bytes
    const std::string shown = dialogPath("/home/u/" + folder + "/photos2/libx.so");
    EXPECT_LE(shown.size(), dialogPathLimit);
    EXPECT_EQ(shown.rfind("\"/home/u/Holiday_photos_hhh", 0), 0u) << shown;
    EXPECT_TRUE(shown.ends_with("hhh…/photos2/libx.so\"")) << shown;

    // Many folders: whole ones are kept of the end, as many as half the room holds.
    std::string deep;
    for (int i = 0; i < 40; ++i) deep += "/folder" + std::to_string(i);
    const std::string deepShown = dialogPath(deep + "/report.pdf");
    EXPECT_LE(deepShown.size(), dialogPathLimit);
    EXPECT_EQ(deepShown.rfind("\"/folder0/folder1/", 0), 0u) << deepShown;
    EXPECT_TRUE(deepShown.find("…/folder") != std::string::npos) << deepShown;
    EXPECT_TRUE(deepShown.ends_with("/folder39/report.pdf\"")) << deepShown;

    // A long name of its own is cut too, its end kept.
    const std::string longName = "/home/u/" + std::string(300, 'n') + ".iso";
    EXPECT_TRUE(dialogPath(longName).ends_with("nnn.iso\"")) << dialogPath(longName);
}

// Where a link on the way leads elsewhere, the question names what would be removed, and the
// path as the caller sent it beside it.
TEST(DialogPath, NamesThePathSentBesideThePathActedOnWhereTheyDiffer) {
    EXPECT_EQ(dialogPath("/usr/local/lib/x/libx.so", "/home/u/photos2/libx.so"),
              R"("/usr/local/lib/x/libx.so" (sent as "/home/u/photos2/libx.so"))");
    EXPECT_EQ(dialogPath("/home/u/a", "/home/u/a"), R"("/home/u/a")");
}

// A blank other than the plain space would pass for a space, or for nothing, in the dialog.
TEST(DialogPath, ShowsEveryBlankButThePlainSpaceAsAnEscape) {
    struct Case {
        const char* what;
        std::string path;
        std::string shown;
    } cases[] = {
        {"plain space", "/a b", R"("/a b")"},
        {"no-break space", "/a\u00a0b", R"("/a\u{00A0}b")"},
        {"en quad to hair space", "/\u2000\u2001\u2002\u2003\u2004\u2005",
         R"("/\u{2000}\u{2001}\u{2002}\u{2003}\u{2004}\u{2005}")"},
        {"six-per-em to hair space", "/\u2006\u2007\u2008\u2009\u200a",
         R"("/\u{2006}\u{2007}\u{2008}\u{2009}\u{200A}")"},
        {"ideographic space", "/a\u3000", R"("/a\u{3000}")"},
        {"blank Braille pattern", "/a\u2800.txt", R"("/a\u{2800}.txt")"},
        {"narrow no-break and mathematical spaces", "/a\u202f\u205f", R"("/a\u{202F}\u{205F}")"},
    };
    for (const Case& c : cases) EXPECT_EQ(dialogPath(c.path), c.shown) << c.what;
}

// What is not a letter, a digit, an ordinary mark, punctuation or the plain space is escaped by
// its class, and so is whatever reads as a slash: a name could otherwise draw a folder that is
// not there, or an escape that is not one.
TEST(DialogPath, ShowsByClassOnlyWhatCannotPassForSomethingElse) {
    struct Case {
        const char* what;
        std::string path;
        std::string shown;
    } cases[] = {
        {"division and fraction slashes", "/home/u\u2215etc\u2044shadow",
         R"("/home/u\u{2215}etc\u{2044}shadow")"},
        {"fullwidth slash and backslash", "/a\uff0fb\uff3cu{202E}",
         R"("/a\u{FF0F}b\u{FF3C}u{202E}")"},
        {"a letter that reads as a slash", "/a\u30ceb", R"("/a\u{30CE}b")"},
        {"a solidus drawn over a letter", "/home/u/a\u0338b", R"("/home/u/a\u{0338}b")"},
        {"an enclosing mark", "/a\u20dd", R"("/a\u{20DD}")"},
        {"private use", "/a\ue000b\uf8ff", R"("/a\u{E000}b\u{F8FF}")"},
        {"object replacement, open box", "/a\ufffcb\u2423c", R"("/a\u{FFFC}b\u{2423}c")"},
        {"symbols beyond ASCII, Braille dots escaped", "/a\u2801\U0001F600\u00a9",
         "\"/a\\u{2801}\U0001F600\u00a9\""},
        {"symbols drawn mirrored in right-to-left text", "/a\u2264b\u2260c\u2211",
         R"("/a\u{2264}b\u{2260}c\u{2211}")"},
        {"symbols that stand for what is not there", "/a\u2400\ufffd\u2800",
         R"("/a\u{2400}\u{FFFD}\u{2800}")"},
        {"spacing accents but a skin tone", "/a\u00a8\u02d9\u309b\U0001F44D\U0001F3FD",
         "\"/a\\u{00A8}\\u{02D9}\\u{309B}\U0001F44D\U0001F3FD\""},
        {"joiners and selectors outside an emoji sequence",
         "/a\u200db/\U0001F642\u200d/\U0001F642\u200d\u200d\U0001F642/\U0001F642\ufe0f\ufe0f",
         "\"/a\\u{200D}b/\U0001F642\\u{200D}/\U0001F642\\u{200D}\\u{200D}\U0001F642/"
         "\U0001F642\ufe0f\\u{FE0F}\""},
        {"letters, digits and ordinary marks", "/Файлы/日本/ملف٣/e\u0301",
         "\"/Файлы/日本/ملف٣/e\u0301\""},
        {"punctuation of ordinary names", "/«a»—b’c", "\"/«a»—b’c\""},
        {"other punctuation beyond ASCII", "/a\u00a7b\u2e33c\u2e5dd\u30fb",
         R"("/a\u{00A7}b\u{2E33}c\u{2E5D}d\u{30FB}")"},
        {"a mark on no letter", "/\u0301a/.\u0301", R"("/\u{0301}a/.\u{0301}")"},
        {"a mark on an escape", "/a\u00a0\u0301", R"("/a\u{00A0}\u{0301}")"},
        {"ASCII as it is", "/~a+b=c$d^e|f<g>h`i", "\"/~a+b=c$d^e|f<g>h`i\""},
    };
    for (const Case& c : cases) EXPECT_EQ(dialogPath(c.path), c.shown) << c.what;
}

// A character that reads as one the path or the question's own text is drawn with could fake
// a folder ("‥/‥/usr" for "../../usr"), the cut mark, a closing quote or a "sent as" that is
// not there.
TEST(DialogPath, ShowsWhatCouldFakeTheQuestionsFrameOrAPathAsAnEscape) {
    struct Case {
        const char* what;
        std::string path;
        std::string shown;
    } cases[] = {
        {"a halfwidth letter that reads as a slash", "/home/u/x\uff89etc",
         R"("/home/u/x\u{FF89}etc")"},
        {"one dot leader", "/home/u/\u2024/a", R"("/home/u/\u{2024}/a")"},
        {"two dot leader as a parent folder", "/home/u/\u2025/\u2025/\u2025/usr/lib/x",
         R"("/home/u/\u{2025}/\u{2025}/\u{2025}/usr/lib/x")"},
        {"small and fullwidth full stops", "/home/u/\ufe52\ufe52/\uff0e\uff0e/etc",
         R"("/home/u/\u{FE52}\u{FE52}/\u{FF0E}\u{FF0E}/etc")"},
        {"the cut mark", "/home/u/a\u2026/b", R"("/home/u/a\u{2026}/b")"},
        {"double quotation marks", "/home/u/a\u201c b\u201d", R"("/home/u/a\u{201C} b\u{201D}")"},
        {"fullwidth quote, double prime", "/home/u/a\uff02b\u2033",
         R"("/home/u/a\u{FF02}b\u{2033}")"},
        {"modifier letter double prime, Hebrew gershayim", "/home/u/a\u02bab\u05f4",
         R"("/home/u/a\u{02BA}b\u{05F4}")"},
        {"a fake closing quote and sent as",
         "/home/u/x\u201d \uff08sent as \u201c/usr/lib/y\u201d\uff09",
         R"("/home/u/x\u{201D} \u{FF08}sent as \u{201C}/usr/lib/y\u{201D}\u{FF09}")"},
        {"digits that read as a dot", "/home/u/\u0660\u0660/\u06f0\u06f0/usr",
         R"("/home/u/\u{0660}\u{0660}/\u{06F0}\u{06F0}/usr")"},
        {"a slash", "/home/u/a\u2e4ab", R"("/home/u/a\u{2E4A}b")"},
        {"double quotes", "/a\u301d\u301e\u301f\u201e\u2e42",
         R"("/a\u{301D}\u{301E}\u{301F}\u{201E}\u{2E42}")"},
        {"parentheses", "/a\u276a\u276b\u27ee\u27ef\u2985\u2986\uff5f\uff60",
         R"("/a\u{276A}\u{276B}\u{27EE}\u{27EF}\u{2985}\u{2986}\u{FF5F}\u{FF60}")"},
        {"more parentheses", "/a\u2e59\u2e5a\u2e5b\u2e5c",
         R"("/a\u{2E59}\u{2E5A}\u{2E5B}\u{2E5C}")"},
        {"an ellipsis and full stops", "/a\u1801/\u3002\uff61", R"("/a\u{1801}/\u{3002}\u{FF61}")"},
        {"pairs of primes and apostrophes", "/a\u2032\u2032/\u02b9\u02b9/\u02bc\u02bc/\u2019\u2019",
         "\"/a\\u{2032}\u2032/\\u{02B9}\u02b9/\\u{02BC}\u02bc/\\u{2019}\u2019\""},
        {"pairs with a mark between", "/\u02b9\u0301\u02b9/\u144a\u0301\u144a/\u05d9\u05bc\u05d9",
         "\"/\\u{02B9}\\u{0301}\u02b9/\\u{144A}\\u{0301}\u144a/\\u{05D9}\\u{05BC}\u05d9\""},
        {"a raised slash and backslash", "/home/u/a\u141fetc\u1420b",
         R"("/home/u/a\u{141F}etc\u{1420}b")"},
        {"letters that read as an ellipsis and as dots",
         "/a\u2d48/\u1427\u1427/\ua78f/\u141d\u18df",
         R"("/a\u{2D48}/\u{1427}\u{1427}/\u{A78F}/\u{141D}\u{18DF}")"},
        {"letters that read as angle brackets", "/\u1438a\u1433/\u16b2b/\u1449\u155d/\u2039c\u203a",
         R"("/\u{1438}a\u{1433}/\u{16B2}b/\u{1449}\u{155D}/\u{2039}c\u{203A}")"},
        {"letters that read as a double quote", "/a\u1425b\u1426", R"("/a\u{1425}b\u{1426}")"},
        {"low quotation marks are opening brackets", "/a\u201eb\u201a", R"("/a\u{201E}b\u{201A}")"},
        {"the apostrophe of ASCII beside one", "/John'\u02bc", R"("/John'\u{02BC}")"},
        {"two apostrophes or grave accents of ASCII", "/a''/b``/c'`'/it's",
         R"("/a'\u{0027}/b`\u{0060}/c'\u{0060}'/it's")"},
        {"left half rings and saltillos, alone and in a pair",
         "/\u02bfAbd/\u02bf\u02bf/\u0559\u0559/\ua78b/\ua78b\ua78b",
         "\"/\u02bfAbd/\\u{02BF}\u02bf/\\u{0559}\u0559/\ua78b/\\u{A78B}\ua78b\""},
        {"letters that read as middle dots, and three as an ellipsis",
         "/a\u318db/\u119e/\u0971/\u318d\u318d\u318d/\u0971\u0971\u0971",
         R"("/a\u{318D}b/\u{119E}/\u{0971}/\u{318D}\u{318D}\u{318D}/\u{0971}\u{0971}\u{0971}")"},
        {"symbols that read as dots, ellipses and slashes",
         "/a\u25e6\u2981\u22ee\u22f0/\u233f\u2572\U0001F67C",
         R"("/a\u{25E6}\u{2981}\u{22EE}\u{22F0}/\u{233F}\u{2572}\u{1F67C}")"},
        {"bullets and small shapes, three reading as the cut mark",
         "/a\u2b1d\u2b1d\u2b1d/\U0001F784\U0001F784\U0001F784/\U0001F78C\u26ac\u25aa\u25cf",
         R"("/a\u{2B1D}\u{2B1D}\u{2B1D}/\u{1F784}\u{1F784}\u{1F784}/\u{1F78C}\u{26AC}\u{25AA}\u{25CF}")"},
        {"more bullets: medium circles, small squares, diamonds and lozenges",
         "/\u26ab\u23fa\u25ab\u25fd\u25fe\u2b1e/\u2b29\u2b2a\u2b2b\U0001F538\U0001F797\U0001F79F/"
         "\uffed\uffee",
         R"("/\u{26AB}\u{23FA}\u{25AB}\u{25FD}\u{25FE}\u{2B1E}/\u{2B29}\u{2B2A}\u{2B2B}\u{1F538}\u{1F797}\u{1F79F}/\u{FFED}\u{FFEE}")"},
        {"dots stacked upright, as the escaped vertical ellipsis", "/a\u2999b\u2af6\u22ee",
         R"("/a\u{2999}b\u{2AF6}\u{22EE}")"},
        {"shapes the size of a letter stay", "/\u25cb\u25a0\u25c6\u2b24\U0001F534",
         "\"/\u25cb\u25a0\u25c6\u2b24\U0001F534\""},
        {"quotation mark ornaments", "/a\u275bb/\u275b\u275c/\u275d\u275e\U0001F676",
         "\"/a\u275bb/\\u{275B}\u275c/\\u{275D}\\u{275E}\\u{1F676}\""},
        {"pieces of tall brackets and corners", "/a\u239b\u23a0\u23a1\u231c\u231f\u23de",
         R"("/a\u{239B}\u{23A0}\u{23A1}\u{231C}\u{231F}\u{23DE}")"},
        {"a fraction drawn with a slash and nothing after it", "/a\u215fb/\u00bd",
         "\"/a\\u{215F}b/\u00bd\""},
        {"one that reads as a single quote, alone and in a pair", "/\u05d9\u05d0/\u05d9\u05d9",
         "\"/\u05d9\u05d0/\\u{05D9}\u05d9\""},
    };
    for (const Case& c : cases) EXPECT_EQ(dialogPath(c.path), c.shown) << c.what;
    // A path ending in the cut mark's look-alike still shows one cut mark only where it is cut.
    const std::string shown = dialogPath("/home/u/" + std::string(300, 'a') + "\u2026");
    EXPECT_EQ(shown.find("…"), shown.rfind("…")) << shown;
}

// What a character beyond ASCII reads as, by its compatibility form, by its confusable skeleton
// (or that of the form) or by how it is drawn: a character a path or the question is drawn with
// (a slash or backslash, a dot or middle dot, a double quote or a bracket of any shape, two
// single quotes being a double one), a single quote, or neither.
enum class Reads { own, quote, frame };

// Characters drawn as such a character that the confusables data maps to none: finals of the
// Canadian syllabics, small and raised (a dot, a slash, a backslash, a double prime, a double
// quote, an angle bracket); letters and signs drawn as a dot (the Hangul araea, the Devanagari
// high spacing dot, Duployan's dots, a white bullet, a spot) or as a slash or backslash;
// ellipses; pieces of tall brackets and corners; the double quotation mark ornaments and very
// heavy solidi; the Braille patterns, drawn as dots.
struct Range {
    UChar32 first, last;
};
constexpr Range drawnAsFrame[] = {
    {0x0887, 0x0887},
    {0x0971, 0x0971},
    {0x119E, 0x119E},
    {0x141D, 0x141D},
    {0x141F, 0x1420},
    {0x1425, 0x1426},
    {0x1449, 0x1449},
    {0x155D, 0x155D},
    {0x18DF, 0x18DF},
    {0x2218, 0x2218},
    {0x22EE, 0x22F1},
    {0x231C, 0x231F},
    {0x233F, 0x2340},
    {0x237F, 0x237F},
    {0x239B, 0x23B6},
    {0x23DC, 0x23E1},
    {0x2572, 0x2573},
    {0x25E6, 0x25E6},
    {0x275D, 0x275E},
    {0x2760, 0x2760},
    {0x2800, 0x28FF},
    {0x2981, 0x2981},
    {0x318D, 0x318D},
    {0xA718, 0xA718},
    {0x1BC84, 0x1BC84},
    {0x1BC94, 0x1BC94},
    {0x1F676, 0x1F678},
    {0x1F67C, 0x1F67D},
    // Bullets and small shapes: filled circles short of the large ones; rings, squares,
    // diamonds and lozenges tiny to medium small; and dots stacked upright.
    {0x23FA, 0x23FA},
    {0x25AA, 0x25AB},
    {0x25CF, 0x25CF},
    {0x25FD, 0x25FE},
    {0x26AB, 0x26AC},
    {0x2999, 0x2999},
    {0x2AF6, 0x2AF6},
    {0x2B1D, 0x2B1E},
    {0x2B29, 0x2B2B},
    {0xFFED, 0xFFEE},
    {0x1F538, 0x1F539},
    {0x1F784, 0x1F784},
    {0x1F78C, 0x1F78D},
    {0x1F797, 0x1F799},
    {0x1F79D, 0x1F79F},
};
// And drawn as a single quote: the left half rings, the capital saltillo, the single quotation
// mark ornaments.
constexpr Range drawnAsQuote[] = {
    {0x02BF, 0x02BF}, {0x0559, 0x0559}, {0x275B, 0x275C}, {0x275F, 0x275F}, {0xA78B, 0xA78B},
};

// The tags that spell a subdivision's code in a flag: small letters and digits.
constexpr Range tagLettersAndDigits[] = {{0xE0030, 0xE0039}, {0xE0061, 0xE007A}};

bool within(UChar32 c, std::span<const Range> ranges) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

Reads readsAs(UChar32 c) {
    if (within(c, drawnAsFrame)) return Reads::frame;
    UErrorCode status = U_ZERO_ERROR;
    static const USpoofChecker* const spoof = uspoof_open(&status);
    const UNormalizer2* nfkc = unorm2_getNFKCInstance(&status);
    UChar one[2];
    std::int32_t length = 0;
    U16_APPEND_UNSAFE(one, length, c);
    UChar form[64], skeleton[128], formSkeleton[256];
    std::int32_t formLength = unorm2_normalize(nfkc, one, length, form, 64, &status);
    // A vulgar fraction's slash between its digits is its bar, drawn small in one cell.
    if (u_getIntPropertyValue(c, UCHAR_DECOMPOSITION_TYPE) == U_DT_FRACTION && U_SUCCESS(status))
        for (std::int32_t i = 1; i + 1 < formLength; ++i)
            if (form[i] == 0x2044 && u_isdigit(form[i - 1]) && u_isdigit(form[i + 1])) {
                std::copy(form + i + 1, form + formLength, form + i);
                --formLength;
            }
    const std::int32_t skeletonLength =
        uspoof_getSkeleton(spoof, 0, one, length, skeleton, 128, &status);
    const std::int32_t formSkeletonLength =
        uspoof_getSkeleton(spoof, 0, form, formLength, formSkeleton, 256, &status);
    if (U_FAILURE(status)) return Reads::frame;
    Reads reads = within(c, drawnAsQuote) ? Reads::quote : Reads::own;
    for (std::u16string_view text :
         {std::u16string_view(form, formLength), std::u16string_view(skeleton, skeletonLength),
          std::u16string_view(formSkeleton, formSkeletonLength)}) {
        if (text.find_first_of(u"/\\.\u00B7\"()[]{}<>") != std::u16string_view::npos)
            return Reads::frame;
        const std::size_t quote = text.find_first_of(u"'`");
        if (quote == std::u16string_view::npos) continue;
        if (text.find_first_of(u"'`", quote + 1) != std::u16string_view::npos) return Reads::frame;
        reads = Reads::quote;
    }
    return reads;
}

// Punctuation of the kinds ordinary names hold: a quotation mark that opens or closes no
// bracket, one whose skeleton is a single quote, a dash whose skeleton is a hyphen.
bool ordinaryPunctuation(UChar32 c) {
    const std::int8_t type = u_charType(c);
    if (type == U_START_PUNCTUATION || type == U_END_PUNCTUATION) return false;
    if (u_hasBinaryProperty(c, UCHAR_QUOTATION_MARK)) return true;
    UErrorCode status = U_ZERO_ERROR;
    static const USpoofChecker* const spoof = uspoof_open(&status);
    UChar one[2];
    std::int32_t length = 0;
    U16_APPEND_UNSAFE(one, length, c);
    UChar skeleton[16];
    const std::int32_t n = uspoof_getSkeleton(spoof, 0, one, length, skeleton, 16, &status);
    const std::u16string_view text(skeleton, U_SUCCESS(status) ? n : 0);
    return text == u"'" || text == u"`" ||
           (type == U_DASH_PUNCTUATION && (text == u"-" || text == u"\u30FC"));
}

// A number or symbol whose compatibility form is other than itself and only letters and digits.
bool standsForLettersAndDigits(UChar32 c) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfkc = unorm2_getNFKCInstance(&status);
    UChar one[2];
    std::int32_t length = 0;
    U16_APPEND_UNSAFE(one, length, c);
    UChar form[64];
    const std::int32_t n = unorm2_normalize(nfkc, one, length, form, 64, &status);
    if (U_FAILURE(status) || n == 0 ||
        std::u16string_view(form, n) == std::u16string_view(one, length))
        return false;
    for (std::int32_t i = 0; i < n;) {
        UChar32 part;
        U16_NEXT(form, i, n, part);
        if (!u_isalnum(part)) return false;
    }
    return true;
}

// Symbols that stand for what is not there: pictures of controls and blanks, the object and
// replacement characters, the null notehead.
constexpr Range standIns[] = {{0x2400, 0x243F}, {0xFFFC, 0xFFFD}, {0x1D159, 0x1D159}};

// A number or symbol of those ordinary names hold: one that stands for letters and digits, or
// any other not drawn mirrored in right-to-left text nor standing in for what is not there.
bool ordinarySymbol(UChar32 c) {
    return standsForLettersAndDigits(c) || (!u_isMirrored(c) && !within(c, standIns));
}

// What stands around a code point, as far as showing it goes.
struct Around {
    bool onBase = false;            // a letter or a digit, or a mark shown on one
    bool besideQuote = false;       // a single quote stands beside it, marks between or not
    bool quoteBefore = false;       // a single quote is shown right before it
    int stacked = 0;                // the nonspacing marks shown on the letter before
    bool nonJoinerJoins = false;    // it stands after a virama or between letters that join
    bool pictographBefore = false;  // a pictograph is shown right before it
    bool pictographAfter = false;   // and another right after it
};

bool isBaseOrMark(UChar32 c) {
    return U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_ND_MASK | U_GC_MN_MASK | U_GC_MC_MASK);
}

// Whether a character beyond ASCII may show as itself: a letter or a decimal digit; a mark not
// drawn across its base, on such a character, no more than four nonspacing ones stacked; the
// punctuation of ordinary names; a number or symbol of ordinary names, and of the spacing
// accents only a skin tone or one that stands for letters and digits; the non-joiner after a
// virama or between letters that join; the joiner between two pictographs, a presentation
// selector after one; none that reads as a character a path or the question is drawn with, nor
// one that reads as a single quote beside another.
bool mayShowAsItself(UChar32 c, Reads reads, const Around& around) {
    if (c == 0x200C) return around.nonJoinerJoins;
    if (c == 0x200D) return around.pictographBefore && around.pictographAfter;
    if (c == 0xFE0E || c == 0xFE0F) return around.pictographBefore;
    if (u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
        u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL))
        return false;
    const std::uint32_t category = U_GET_GC_MASK(c);
    const bool base = category & (U_GC_L_MASK | U_GC_ND_MASK);
    const bool mark = (category & (U_GC_MN_MASK | U_GC_MC_MASK)) && u_getCombiningClass(c) != 1;
    const bool sign =
        ((category & U_GC_P_MASK) && ordinaryPunctuation(c)) ||
        ((category & U_GC_SK_MASK) &&
         (u_hasBinaryProperty(c, UCHAR_EMOJI_MODIFIER) || standsForLettersAndDigits(c))) ||
        ((category & (U_GC_NL_MASK | U_GC_NO_MASK | U_GC_SC_MASK | U_GC_SM_MASK | U_GC_SO_MASK)) &&
         ordinarySymbol(c));
    if (mark && (!around.onBase || ((category & U_GC_MN_MASK) && around.stacked >= 4)))
        return false;
    if (!base && !mark && !sign) return false;
    return reads == Reads::own || (reads == Reads::quote && !around.besideQuote);
}

std::string utf8(UChar32 c) {
    char bytes[4];
    std::int32_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, c);
    return std::string(bytes, static_cast<std::size_t>(length));
}

std::string escapeOf(UChar32 c) {
    switch (c) {
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        default:
            break;
    }
    char escape[16];
    std::snprintf(escape, sizeof escape, "\\u{%04X}", static_cast<unsigned>(c));
    return escape;
}

// Every code point after a letter, after a slash, beside the apostrophe of ASCII (with a mark
// between or not), beside a letter that reads as a quote with a mark between, on a letter
// holding four marks, between joining letters, after a virama, after a pictograph and between
// two, after a keycap or a subdivision flag and in the place of each one's last pieces: what
// shows as itself is only what the rule allows; everything else is one escape, of that code
// point, and a keycap or flag it does not complete is escaped but for its digit or black flag.
TEST(DialogPath, ShowsOfEveryCodePointOnlyWhatTheRuleAllows) {
    struct Context {
        std::string before = {}, after = {};
        Around around = {};
        // Where the code point reads as a single quote, what shows before it (the quote before
        // it escaped, and the marks between) and what stands before it then; where it shows as
        // no letter, digit or mark, what shows after it (a mark there escaped); where it shows
        // as itself and reads as a single quote, what shows after it (the quote there escaped).
        // Empty where the text around shows as it is.
        std::string beforeBesideQuote = {};
        Around aroundBesideQuote = {};
        std::string afterNoBase = {};
        std::string afterShownQuote = {};
        // Where the text around is a keycap or a subdivision flag short of a piece: the code
        // points that complete it, shown whole with it, and what the text around shows as where
        // the code point does not (the code point itself judged by `around`).
        bool (*completes)(UChar32) = nullptr;
        std::string beforeBroken = {}, afterBroken = {};
    };
    const Context contexts[] = {
        {"/a", "", {.onBase = true}},
        {"/", "", {}},
        {"/a'", "", {.besideQuote = true, .quoteBefore = true}},
        {"/a", "'", {.onBase = true, .besideQuote = true}, "", {}, "", "\\u{0027}"},
        {"/a", "\u0301'", {.onBase = true, .besideQuote = true}, "", {}, "\\u{0301}'"},
        {"/\u02b9\u0301", "", {.onBase = true, .stacked = 1}, "/\\u{02B9}\\u{0301}", {}},
        {"/a\u0301\u0302\u0303\u0304", "", {.onBase = true, .stacked = 4}},
        {"/\u0628", "\u0628", {.onBase = true, .nonJoinerJoins = true}},
        {"/\u0915\u094d", "\u0937", {.onBase = true, .stacked = 1, .nonJoinerJoins = true}},
        {"/\U0001F642", "", {.pictographBefore = true}},
        {"/\U0001F642", "\U0001F642", {.pictographBefore = true, .pictographAfter = true}},
        {"/1\ufe0f\u20e3", "", {}},
        {"/\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F", "", {}},
        {.before = "/1",
         .after = "\u20e3",
         .around = {.onBase = true},
         .completes = [](UChar32 c) { return c == 0xFE0F; },
         .beforeBroken = "/1",
         .afterBroken = "\\u{20E3}"},
        {.before = "/1\ufe0f",
         .completes = [](UChar32 c) { return c == 0x20E3; },
         .beforeBroken = "/1\\u{FE0F}"},
        // A region so far: a tag letter or digit begins the suffix that makes it whole.
        {.before = "/\U0001F3F4\U000E0067\U000E0062",
         .after = "\U000E007F",
         .completes = [](UChar32 c) { return within(c, tagLettersAndDigits); },
         .beforeBroken = "/\U0001F3F4\\u{E0067}\\u{E0062}",
         .afterBroken = "\\u{E007F}"},
    };
    int faults = 0;
    for (UChar32 c = 0; c <= 0x10FFFF && faults < 20; ++c) {
        if (U_IS_SURROGATE(c)) continue;
        const Reads reads =
            c < 0x80 ? (c == '\'' || c == '`' ? Reads::quote : Reads::own) : readsAs(c);
        // Unassigned and private-use code points are escaped wherever they stand.
        const bool unassigned = U_GET_GC_MASK(c) & (U_GC_CN_MASK | U_GC_CO_MASK);
        for (const Context& context :
             std::span(contexts).first(unassigned ? 2 : std::size(contexts))) {
            const bool quote = reads == Reads::quote && !context.beforeBesideQuote.empty();
            const Around& around = quote ? context.aroundBesideQuote : context.around;
            // Two single quotes of ASCII side by side read as a double quote.
            const bool raw = c < 0x80 ? c >= 0x20 && c < 0x7F && c != '"' && c != '\\' &&
                                            !(reads == Reads::quote && around.quoteBefore)
                                      : mayShowAsItself(c, reads, around);
            const bool carries = raw && (c < 0x80 ? u_isalnum(c) : isBaseOrMark(c));
            const std::string after =
                raw && reads == Reads::quote && !context.afterShownQuote.empty()
                    ? context.afterShownQuote
                : carries || context.afterNoBase.empty() ? context.after
                                                         : context.afterNoBase;
            const bool broken = context.completes && !context.completes(c);
            const std::string expected =
                "\"" +
                (broken  ? context.beforeBroken
                 : quote ? context.beforeBesideQuote
                         : context.before) +
                (raw || (context.completes && !broken) ? utf8(c) : escapeOf(c)) +
                (broken ? context.afterBroken : after) + "\"";
            const std::string shown = dialogPath(context.before + utf8(c) + context.after);
            if (shown != expected) {
                ++faults;
                ADD_FAILURE() << escapeOf(c) << " in \"" << context.before << "…" << context.after
                              << "\" shown as " << shown << ", not " << expected;
            }
        }
    }
}

// Names in the scripts users write them in, with the marks on their letters, the symbols and
// emoji (sequences joined by the zero-width joiner, skin tones, flags) they hold, show as written.
TEST(DialogPath, KeepsOrdinaryNamesInEveryScriptReadable) {
    const char* names[] = {
        "/home/u/Документы/Отчёт за 2024 год.odt",
        "/home/u/Завантаження/Київ_фото",
        "/home/u/Belgeler/Çalışma Öğün İŞ",
        "/home/u/文档/新建文件夹/照片2024",
        "/home/u/写真/夏休みのデータ",
        "/home/u/사진/가족 여행",
        "/home/u/المستندات/مُحَمَّد صورة",
        "/home/u/מסמכים/תמונה",
        "/home/u/दस्तावेज़/हिन्दी फ़ाइल",
        "/home/u/ஆவணங்கள்/படம்",
        "/home/u/নথি/ছবি",
        "/home/u/เอกสาร/ภาพถ่าย",
        "/home/u/Έγγραφα/Φωτογραφία",
        "/home/u/დოკუმენტები",
        "/home/u/Ta\u0300i lie\u0302\u0323u",
        "/home/u/Today\u2019s notes",
        "/home/u/O\u2019Brien\u2019s \u2018draft\u2019",
        "/home/u/\u00abОтчёт\u00bb \u21165",
        "/home/u/x\u00b2 + H\u2082O",
        "/home/u/2023\u20132024 \u2014 итоги",
        "/home/u/می\u200cخواهم",
        "/home/u/ג\u05f3ונתן",
        "/home/u/会議\u2460",
        "/home/u/ᐃᓄᒃᑎᑐᑦ ᑎᑎᖅᑲᐃ",
        "/home/u/Бюджет €1200, ½ года/Рецепты ♥",
        "/home/u/Noten/Sonate in C\u266f – ✓ fertig",
        "/home/u/Wetter 30\u00b0C \U0001F642 \u00a9 2024 \u00ae",
        "/home/u/\U0001F469\u200d\U0001F4BB iş/\U0001F468\u200d\U0001F469\u200d\U0001F467 aile",
        "/home/u/\U0001F3F3\ufe0f\u200d\U0001F308 \u2764\ufe0f\u200d\U0001F525",
        "/home/u/\U0001F44D\U0001F3FD \U0001F9D1\U0001F3FD\u200d\U0001F680 \U0001F1E9\U0001F1EA",
        "/home/u/Ka\u02bfba \u02bfAbd",
        "/home/u/Kapitel 1\ufe0f\u20e3/#\ufe0f\u20e3 *\ufe0f\u20e3 Sterne",
        "/home/u/\U0001F3F4\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F Alba",
        "/home/u/\U0001F3F4\U000E0067\U000E0062\U000E0077\U000E006C\U000E0073\U000E007F Cymru",
        "/home/u/England \U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F",
    };
    for (const char* name : names) EXPECT_EQ(dialogPath(name), "\"" + std::string(name) + "\"");
}

// A keycap and a subdivision flag show as typed only whole: a selector, keycap mark or tag
// astray, or tags that spell no subdivision, would hide in the name.
TEST(DialogPath, ShowsAKeycapOrASubdivisionFlagWholeOnlyWhereWellFormed) {
    const std::string flag = "\U0001F3F4";
    const auto tags = [](std::string_view code) {
        std::string out;
        for (char c : code) out += utf8(0xE0000 + c);
        return out;
    };
    const auto escapedTags = [](std::string_view code) {
        std::string out;
        for (char c : code) out += escapeOf(0xE0000 + c);
        return out;
    };
    const std::string cancel = utf8(0xE007F);
    struct Case {
        const char* what;
        std::string path;
        std::string shown;
    } cases[] = {
        {"keycaps of a digit, '#' and '*'", "/0\ufe0f\u20e3#\ufe0f\u20e3*\ufe0f\u20e3",
         "\"/0\ufe0f\u20e3#\ufe0f\u20e3*\ufe0f\u20e3\""},
        {"a keycap mark or a selector not in a keycap", "/1\u20e3/\u20e3/1\ufe0f/a\ufe0f\u20e3",
         R"("/1\u{20E3}/\u{20E3}/1\u{FE0F}/a\u{FE0F}\u{20E3}")"},
        {"a keycap mark after a keycap, a mark on one", "/1\ufe0f\u20e3\u20e3/2\ufe0f\u20e3\u0301",
         "\"/1\ufe0f\u20e3\\u{20E3}/2\ufe0f\u20e3\\u{0301}\""},
        {"a region and a suffix of four", "/" + flag + tags("usabcd") + cancel,
         "\"/" + flag + tags("usabcd") + cancel + "\""},
        {"a region and no suffix", "/" + flag + tags("gb") + cancel,
         "\"/" + flag + escapedTags("gb") + "\\u{E007F}\""},
        {"a suffix of five", "/" + flag + tags("gbabcde") + cancel,
         "\"/" + flag + escapedTags("gbabcde") + "\\u{E007F}\""},
        {"capital tags", "/" + flag + tags("GBSCT") + cancel,
         "\"/" + flag + escapedTags("GBSCT") + "\\u{E007F}\""},
        {"no cancel tag", "/" + flag + tags("gbsct") + "/",
         "\"/" + flag + escapedTags("gbsct") + "/\""},
        {"tags after another pictograph", "/\U0001F642" + tags("gbsct") + cancel,
         "\"/\U0001F642" + escapedTags("gbsct") + "\\u{E007F}\""},
        {"a cancel tag after a flag", "/" + flag + tags("gbsct") + cancel + cancel,
         "\"/" + flag + tags("gbsct") + cancel + "\\u{E007F}\""},
    };
    for (const Case& c : cases) EXPECT_EQ(dialogPath(c.path), c.shown) << c.what;
}

// Marks stacked without end on one letter would draw over the lines around it.
TEST(DialogPath, ShowsNoMoreThanFourMarksStackedOnALetter) {
    struct Case {
        const char* what;
        std::string path;
        std::string shown;
    } cases[] = {
        {"four", "/a\u0301\u0302\u0303\u0308", "\"/a\u0301\u0302\u0303\u0308\""},
        {"twenty", "/a" + repeated("\u0301", 20) + "b",
         "\"/a" + repeated("\u0301", 4) + repeated("\\u{0301}", 16) + "b\""},
        {"the next letter has its own", "/a" + repeated("\u0301", 5) + "e\u0301",
         "\"/a" + repeated("\u0301", 4) + "\\u{0301}e\u0301\""},
        {"spacing marks beside it are not stacked", "/\u0915\u093e\u0902\u0901\u0951\u0952\u0903",
         "\"/\u0915\u093e\u0902\u0901\u0951\u0952\u0903\""},
    };
    for (const Case& c : cases) EXPECT_EQ(dialogPath(c.path), c.shown) << c.what;
    // A hundred are cut to fit, their escapes at the cut.
    const std::string hundred = dialogPath("/a" + repeated("\u0301", 100));
    EXPECT_TRUE(hundred.starts_with("\"/a" + repeated("\u0301", 4) + "\\u{0301}")) << hundred;
    EXPECT_EQ(hundred.find("\u0301", 3 + 4 * 2), std::string::npos) << hundred;
}

// The zero-width non-joiner shows as itself only where it keeps letters from joining: between
// letters that would join, or after a virama; elsewhere it would hide in the name.
TEST(DialogPath, ShowsTheNonJoinerOnlyBetweenLettersItKeepsApart) {
    struct Case {
        const char* what;
        std::string path;
        std::string shown;
    } cases[] = {
        {"between joining letters", "/می\u200cخواهم", "\"/می\u200cخواهم\""},
        {"past a mark", "/بَ\u200cب", "\"/بَ\u200cب\""},
        {"after a virama", "/क्\u200cष", "\"/क्\u200cष\""},
        {"between Latin letters", "/ab\u200ccd", R"("/ab\u{200C}cd")"},
        {"after a letter that joins nothing after it", "/ر\u200cب", R"("/ر\u{200C}ب")"},
        {"at the end of a word", "/می\u200c /می\u200c", R"("/می\u{200C} /می\u{200C}")"},
        {"two in a row", "/م\u200c\u200cخ", R"("/م\u{200C}\u{200C}خ")"},
    };
    for (const Case& c : cases) EXPECT_EQ(dialogPath(c.path), c.shown) << c.what;
}

// However long the path, only what the dialog shows is ever built.
TEST(DialogPath, TheDetailsOfAMegabytePathCostAFewKilobytes) {
    const std::string plain = "/" + std::string((1u << 20) - 1, 'a');
    const std::string hidden = "/" + repeated("\u202e", (1 << 20) / 3);
    const std::string illFormed = "/" + std::string((1u << 20) - 1, '\xff');
    for (const std::string* path : {&plain, &hidden, &illFormed}) {
        const std::vector<std::string> paths(AuthorizationDetails::pathBudget + 2, *path);
        lumora::testing::AllocationMeter meter;
        AuthorizationDetails details = AuthorizationDetails::of("remove for good", 1, {path, 1});
        EXPECT_LT(meter.peakBeyondStart(), 4096u) << path->substr(0, 8);
        details = AuthorizationDetails::of("remove for good", paths.size(), paths);
        EXPECT_LT(meter.peakBeyondStart(), 16384u) << path->substr(0, 8);
        EXPECT_EQ(details.paths.size(), AuthorizationDetails::pathBudget);
    }
}

TEST(DialogPath, IsThePathDetailPolkitShows) {
    const std::string path = "/Library/Caches/\u202egnp.exe";
    AuthorizationDetails details = AuthorizationDetails::of("remove for good", 1, {&path, 1});
    EXPECT_EQ(details.paths, std::vector<std::string>{R"("/Library/Caches/\u{202E}gnp.exe")"});
}

}  // namespace
