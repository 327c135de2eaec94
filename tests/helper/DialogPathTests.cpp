// The path an authentication dialog shows: every character that would not show as itself
// becomes an escape, so the dialog cannot be made to show another path, turned around or split;
// a long path is cut between whole characters and escapes.
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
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
        {"symbols beyond ASCII", "/a\u2801\U0001F600\u00a9", R"("/a\u{2801}\u{1F600}\u{00A9}")"},
        {"letters, digits and ordinary marks", "/Файлы/日本/ملف٣/e\u0301",
         "\"/Файлы/日本/ملف٣/e\u0301\""},
        {"punctuation beyond ASCII", "/«a»—b’c", R"("/\u{00AB}a\u{00BB}\u{2014}b\u{2019}c")"},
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
         "\"/a\\u{2032}\\u{2032}/\\u{02B9}\u02b9/\\u{02BC}\u02bc/\\u{2019}\\u{2019}\""},
        {"the apostrophe of ASCII beside one", "/John'\u02bc", R"("/John'\u{02BC}")"},
        {"one that reads as a single quote, alone and in a pair", "/\u05d9\u05d0/\u05d9\u05d9",
         "\"/\u05d9\u05d0/\\u{05D9}\u05d9\""},
    };
    for (const Case& c : cases) EXPECT_EQ(dialogPath(c.path), c.shown) << c.what;
    // A path ending in the cut mark's look-alike still shows one cut mark only where it is cut.
    const std::string shown = dialogPath("/home/u/" + std::string(300, 'a') + "\u2026");
    EXPECT_EQ(shown.find("…"), shown.rfind("…")) << shown;
}

// What a character beyond ASCII reads as, by its compatibility form or by its confusable
// skeleton (or that of the form): a character a path or the question is drawn with (two single
// quotes being a double one), a single quote, or neither.
enum class Reads { own, quote, frame };

Reads readsAs(UChar32 c) {
    UErrorCode status = U_ZERO_ERROR;
    static const USpoofChecker* const spoof = uspoof_open(&status);
    const UNormalizer2* nfkc = unorm2_getNFKCInstance(&status);
    UChar one[2];
    std::int32_t length = 0;
    U16_APPEND_UNSAFE(one, length, c);
    UChar form[64], skeleton[128], formSkeleton[256];
    const std::int32_t formLength = unorm2_normalize(nfkc, one, length, form, 64, &status);
    const std::int32_t skeletonLength =
        uspoof_getSkeleton(spoof, 0, one, length, skeleton, 128, &status);
    const std::int32_t formSkeletonLength =
        uspoof_getSkeleton(spoof, 0, form, formLength, formSkeleton, 256, &status);
    if (U_FAILURE(status)) return Reads::frame;
    Reads reads = Reads::own;
    for (std::u16string_view text :
         {std::u16string_view(form, formLength), std::u16string_view(skeleton, skeletonLength),
          std::u16string_view(formSkeleton, formSkeletonLength)}) {
        if (text.find_first_of(u"/\\.\"()") != std::u16string_view::npos) return Reads::frame;
        const std::size_t quote = text.find_first_of(u"'`");
        if (quote == std::u16string_view::npos) continue;
        if (text.find_first_of(u"'`", quote + 1) != std::u16string_view::npos) return Reads::frame;
        reads = Reads::quote;
    }
    return reads;
}

// Whether a character beyond ASCII may show as itself: a letter or a decimal digit, or a mark
// not drawn across its base with such a character shown before it; none that reads as a
// character a path or the question is drawn with, nor one that reads as a single quote beside
// another.
bool mayShowAsItself(UChar32 c, bool onBase, bool besideQuote) {
    if (u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
        u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL))
        return false;
    const std::uint32_t category = U_GET_GC_MASK(c);
    const bool base = category & (U_GC_L_MASK | U_GC_ND_MASK);
    const bool mark = (category & (U_GC_MN_MASK | U_GC_MC_MASK)) && u_getCombiningClass(c) != 1;
    if (!base && !(mark && onBase)) return false;
    const Reads reads = readsAs(c);
    return reads == Reads::own || (reads == Reads::quote && !besideQuote);
}

std::string utf8(UChar32 c) {
    char bytes[4];
    std::int32_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, c);
    return std::string(bytes, static_cast<std::size_t>(length));
}

// Every code point, after a letter, after a slash, and beside the apostrophe of ASCII: what
// shows as itself is only what the rule allows; everything else is one escape, of that code
// point.
TEST(DialogPath, ShowsOfEveryCodePointOnlyWhatTheRuleAllows) {
    struct Context {
        std::string before, after;
        bool onBase, besideQuote;
    };
    const Context contexts[] = {
        {"/a", "", true, false},
        {"/", "", false, false},
        {"/a'", "", false, true},
        {"/a", "'", true, true},
    };
    int faults = 0;
    for (UChar32 c = 0; c <= 0x10FFFF && faults < 20; ++c) {
        if (U_IS_SURROGATE(c)) continue;
        for (const Context& context : contexts) {
            const std::string shown = dialogPath(context.before + utf8(c) + context.after);
            const std::size_t frame = context.before.size() + context.after.size() + 2;
            const std::string middle =
                shown.size() < frame
                    ? shown
                    : shown.substr(context.before.size() + 1, shown.size() - frame);
            const bool ascii = c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
            if (middle == utf8(c) &&
                (ascii || mayShowAsItself(c, context.onBase, context.besideQuote)))
                continue;
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\u{%04X}", static_cast<unsigned>(c));
            const bool escaped = middle == escape || (c == '\n' && middle == "\\n") ||
                                 (c == '\r' && middle == "\\r") || (c == '\t' && middle == "\\t") ||
                                 (c == '"' && middle == "\\\"") || (c == '\\' && middle == "\\\\");
            if (!escaped) {
                ++faults;
                ADD_FAILURE() << escape << " in \"" << context.before << "…" << context.after
                              << "\" shown as " << shown;
            }
        }
    }
}

// Names in the scripts users write them in, with the marks on their letters, show as written.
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
    };
    for (const char* name : names) EXPECT_EQ(dialogPath(name), "\"" + std::string(name) + "\"");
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
