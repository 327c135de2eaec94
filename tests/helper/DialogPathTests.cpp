// The path an authentication dialog shows: every character that would not show as itself
// becomes an escape, so the dialog cannot be made to show another path, turned around or split;
// a long path is cut between whole characters and escapes.
#include <gtest/gtest.h>

#include <string>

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
    } cases[] = {
        {"ASCII", "/" + std::string(400, 'a'), "\"/aaa"},
        {"two-byte letters after an odd start", "/" + std::string(200, 'x') + repeated("ж", 200),
         "\"/xxx"},
        {"three-byte letters", "/" + repeated("日", 150), "\"/日日"},
        {"escapes at the cut", "/" + repeated("\u202e", 100), "\"/\\u{202E}"},
    };
    for (const Case& c : cases) {
        const std::string shown = dialogPath(c.path);
        EXPECT_LE(shown.size(), dialogPathLimit) << c.what;
        EXPECT_GT(shown.size(), dialogPathLimit - 12) << c.what;
        EXPECT_EQ(shown.rfind(c.start, 0), 0u) << c.what;
        EXPECT_TRUE(shown.ends_with("…")) << c.what;
        EXPECT_TRUE(wellFormed(shown)) << c.what;
        // No escape is left half-written before the mark.
        const std::string body = shown.substr(0, shown.size() - std::string("…").size());
        const std::size_t lastEscape = body.rfind("\\u{");
        EXPECT_TRUE(lastEscape == std::string::npos ||
                    body.find('}', lastEscape) != std::string::npos)
            << c.what;
    }
    // A path that fits exactly is shown whole, with its closing quote.
    const std::string fits = "/" + std::string(dialogPathLimit - 3, 'b');
    EXPECT_EQ(dialogPath(fits), "\"" + fits + "\"");
}

TEST(DialogPath, IsThePathDetailPolkitShows) {
    const std::string path = "/Library/Caches/\u202egnp.exe";
    AuthorizationDetails details = AuthorizationDetails::of("remove for good", 1, &path);
    EXPECT_EQ(details.firstPath, R"("/Library/Caches/\u{202E}gnp.exe")");
}

}  // namespace
