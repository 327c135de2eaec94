/*
 * Works on UTF-8 text in terms of code points, characters as a reader sees them, normal form C and
 * case, mostly through ICU. The typical path answers pure ASCII directly, and otherwise converts
 * to ICU's UTF-16 string, works there and converts back; ill-formed bytes turn into U+FFFD on the
 * way. Functions that deal in whole characters share one break iterator per thread, so each must
 * give it its own text before asking for a boundary. Offsets inside ICU strings count UTF-16
 * units, while those in the callers' strings count bytes.
 */
#include "platform/Text.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>

namespace lumora::platform::text {
namespace {

// ICU owns this shared instance, so callers must not delete it.
const icu::Normalizer2& nfcNormalizer() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* n = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || n == nullptr)
        throw std::runtime_error("ICU NFC normaliser unavailable");
    return *n;
}

std::string toUTF8(const icu::UnicodeString& u) {
    std::string out;
    u.toUTF8String(out);
    return out;
}

icu::UnicodeString nfcOf(const icu::UnicodeString& u) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString out = nfcNormalizer().normalize(u, status);
    if (U_FAILURE(status)) throw std::runtime_error("ICU normalisation failed");
    return out;
}

std::string asciiLower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Character break iterator per thread: creating one is costly and they are not thread-safe.
icu::BreakIterator& characters() {
    thread_local std::unique_ptr<icu::BreakIterator> it = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> b(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        // Throwing from the initialiser leaves the variable unset, so the thread's next call tries
        // again.
        if (U_FAILURE(status)) throw std::runtime_error("ICU character iterator unavailable");
        return b;
    }();
    return *it;
}

// UTF-16 offset just past the first n characters of u.
int32_t graphemeOffset(const icu::UnicodeString& u, std::size_t n) {
    icu::BreakIterator& it = characters();
    // The iterator still holds the text of its last user until this call.
    it.setText(u);
    int32_t pos = it.first();
    for (std::size_t i = 0; i < n; ++i) {
        int32_t next = it.next();
        // Fewer than n characters: the whole text is the answer. For "e", U+0301, "x" and n = 1
        // the offset is 2, as the accent belongs to the e.
        if (next == icu::BreakIterator::DONE) return u.length();
        pos = next;
    }
    return pos;
}

bool asciiWithoutCombining(std::string_view s) {
    // ASCII text has one character per byte except for CR LF, which is a single character.
    return isASCII(s) && s.find('\r') == std::string_view::npos;
}

bool isWhiteSpaceOrNewline(UChar32 c) {
    // These are control characters by category, so the test below would miss them; it covers the
    // spaces proper, such as U+00A0 and U+3000.
    if (c == 0x09 || (c >= 0x0A && c <= 0x0D) || c == 0x85) return true;
    int8_t type = u_charType(c);
    return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

}  // namespace

bool isASCII(std::string_view s) {
    // Eight bytes at a time: paths are long and nearly always ASCII.
    std::uint64_t high = 0;
    std::size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        std::uint64_t word;
        // memcpy because the text need not be aligned for a 64-bit read.
        std::memcpy(&word, s.data() + i, 8);
        high |= word;
    }
    // The last bytes, up to seven, land in the lowest byte of the collected bits, which the mask
    // below also covers.
    for (; i < s.size(); ++i) high |= static_cast<unsigned char>(s[i]);
    return (high & 0x8080808080808080ULL) == 0;
}

std::size_t sharedPrefixLength(std::string_view a, std::string_view b) {
    // Eight bytes at a time: paths met one after another share long beginnings.
    const std::size_t size = std::min(a.size(), b.size());
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        // The first differing byte in memory is the lowest one of a little-endian word and the
        // highest of a big-endian one. If byte 3 differs first, the little-endian XOR has 24 to 31
        // trailing zeros, and division by 8 gives 3.
        if (x != y) {
            if constexpr (std::endian::native == std::endian::little)
                return i + static_cast<std::size_t>(std::countr_zero(x ^ y)) / 8;
            else
                return i + static_cast<std::size_t>(std::countl_zero(x ^ y)) / 8;
        }
    }
    while (i < size && a[i] == b[i]) ++i;
    // A count of bytes, which may fall inside a multi-byte character.
    return i;
}

bool isValidUTF8(std::string_view s) {
    int32_t i = 0;
    const auto* bytes = reinterpret_cast<const uint8_t*>(s.data());
    const auto length = static_cast<int32_t>(s.size());
    while (i < length) {
        UChar32 c;
        U8_NEXT(bytes, i, length, c);
        // U8_NEXT steps forward and sets a negative c for an ill-formed sequence.
        if (c < 0) return false;
    }
    return true;
}

void appendUTF8(std::string& out, char32_t c) {
    char buf[4];
    int32_t n = 0;
    // This macro does no checking, so c must be a valid code point.
    U8_APPEND_UNSAFE(buf, n, static_cast<UChar32>(c));
    out.append(buf, static_cast<std::size_t>(n));
}

std::optional<std::string> utf8FromUTF16(std::u16string_view units) {
    std::string out;
    // A lower bound: each unit yields at least one byte.
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t unit = units[i];
        if (unit >= 0xDC00 && unit <= 0xDFFF) return std::nullopt;  // a low surrogate alone
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 == units.size()) return std::nullopt;
            // Advancing i here consumes the second half of the pair, so the loop does not meet it
            // as a lone surrogate.
            char32_t low = units[++i];
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            // Each half brings ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUTF8(out, unit);
    }
    return out;
}

std::string nfc(std::string_view s) {
    // ASCII text is already in normal form C.
    if (isASCII(s)) return std::string(s);
    return toUTF8(nfcOf(icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), s.size()))));
}

std::string lower(std::string_view s) {
    if (isASCII(s)) return asciiLower(s);
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), s.size()));
    // The root locale keeps the result independent of the user's language; Turkish rules would
    // lower "I" to a dotless letter.
    u.toLower(icu::Locale::getRoot());
    return toUTF8(u);
}

std::string folded(std::string_view s) {
    if (isASCII(s)) return asciiLower(s);
    icu::UnicodeString u =
        nfcOf(icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), s.size())));
    u.toLower(icu::Locale::getRoot());
    // Lowering can undo the normal form, hence the second pass: J with U+030C has no composed
    // capital, but its lower-case form composes to U+01F0.
    return toUTF8(nfcOf(u));
}

std::string caseFolded(std::string_view s) {
    if (isASCII(s)) return asciiLower(s);
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), s.size()));
    // Folding goes further than lowering: "ß" becomes "ss". The result is not normalised.
    u.foldCase(U_FOLD_CASE_DEFAULT);
    return toUTF8(u);
}

// Folds one character at a time so that starts can mark the bytes of the result where a source
// character's folding begins, plus the end. For "Aß" the result is "ass" and starts is 1, 1, 0, 1;
// for empty text it is a single 1.
std::string caseFolded(std::string_view s, std::vector<bool>& starts) {
    std::string out;
    out.reserve(s.size() + 8);
    starts.clear();
    const auto* data = reinterpret_cast<const uint8_t*>(s.data());
    const auto length = static_cast<int32_t>(s.size());
    int32_t i = 0;
    while (i < length) {
        // Growing with false marks the remaining bytes of the previous folding as no place to
        // start.
        starts.resize(out.size() + 1, false);
        starts[out.size()] = true;
        if (data[i] < 0x80) {
            char c = static_cast<char>(data[i++]);
            out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
            continue;
        }
        UChar32 c;
        U8_NEXT(data, i, length, c);  // one U+FFFD per maximal ill-formed subpart
        if (c < 0) c = 0xFFFD;
        // Full folding has no context, so a character folds alone as it does in its text.
        icu::UnicodeString one(c);
        one.foldCase(U_FOLD_CASE_DEFAULT);
        one.toUTF8String(out);
    }
    starts.resize(out.size() + 1, false);
    starts[out.size()] = true;
    return out;
}

std::size_t graphemeCount(std::string_view s) {
    if (asciiWithoutCombining(s)) return s.size();
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), s.size()));
    icu::BreakIterator& it = characters();
    it.setText(u);
    std::size_t count = 0;
    // Each step that reaches another boundary has passed one character; the boundary at 0 is not
    // counted.
    for (it.first(); it.next() != icu::BreakIterator::DONE;) ++count;
    return count;
}

std::vector<std::string> graphemes(std::string_view s) {
    std::vector<std::string> out;
    // Text with a carriage return takes the slower way, because CR LF must come out as one
    // element.
    if (asciiWithoutCombining(s)) {
        for (char c : s) out.emplace_back(1, c);
        return out;
    }
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), s.size()));
    icu::BreakIterator& it = characters();
    it.setText(u);
    int32_t start = it.first();
    for (int32_t end = it.next(); end != icu::BreakIterator::DONE; start = end, end = it.next())
        out.push_back(toUTF8(icu::UnicodeString(u, start, end - start)));
    return out;
}

std::string graphemePrefix(std::string_view s, std::size_t n) {
    // An n beyond the end is cut to the length, so the whole text comes back.
    if (asciiWithoutCombining(s)) return std::string(s.substr(0, std::min(n, s.size())));
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), s.size()));
    return toUTF8(icu::UnicodeString(u, 0, graphemeOffset(u, n)));
}

std::string dropGraphemes(std::string_view s, std::size_t n) {
    if (asciiWithoutCombining(s)) return std::string(s.substr(std::min(n, s.size())));
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), s.size()));
    // Starts at the very offset where graphemePrefix ends, so the two parts of well-formed text
    // join without gap or overlap.
    return toUTF8(icu::UnicodeString(u, graphemeOffset(u, n)));
}

bool equal(std::string_view a, std::string_view b) {
    if (a == b) return true;
    // Two different ASCII texts cannot be equal after normalisation. Others may be: "é" as one
    // code point equals "e" with U+0301.
    if (isASCII(a) && isASCII(b)) return false;
    return nfc(a) == nfc(b);
}

int compare(std::string_view a, std::string_view b) {
    // UTF-8 byte order is code-point order.
    std::string na = nfc(a), nb = nfc(b);
    // std::string compares char as unsigned, so bytes from 0x80 up sort after ASCII. The result is
    // 0 exactly when equal holds.
    return na.compare(nb) < 0 ? -1 : (na == nb ? 0 : 1);
}

bool hasPrefix(std::string_view s, std::string_view prefix) {
    if (prefix.empty()) return true;
    std::string ns = nfc(s), np = nfc(prefix);
    // Comparing normal forms lets a prefix match whichever way its accents were written.
    if (ns.compare(0, np.size(), np) != 0) return false;
    if (ns.size() == np.size()) return true;
    // Here each byte is a character, so the prefix is bound to end at a boundary.
    if (asciiWithoutCombining(ns)) return true;
    // The prefix must end where a character of s ends.
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(ns);
    int32_t offset = icu::UnicodeString::fromUTF8(np).length();
    icu::BreakIterator& it = characters();
    it.setText(u);
    // "x" is no prefix of "x" with U+0301: the bytes match, but offset 1 lies inside a character.
    // The offset counts UTF-16 units, as the iterator does.
    return it.isBoundary(offset);
}

std::string lossyUTF8(std::string_view bytes) {
    if (isValidUTF8(bytes)) return std::string(bytes);
    std::string out;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto length = static_cast<int32_t>(bytes.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c;
        U8_NEXT(data, i, length, c);  // one U+FFFD per maximal ill-formed subpart
        // The bytes 61 FF 62 thus become "a", U+FFFD, "b".
        if (c < 0) c = 0xFFFD;
        char buf[4];
        int32_t n = 0;
        U8_APPEND_UNSAFE(buf, n, c);
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

namespace {

template <typename Trims>
std::string trimmedBy(std::string_view s, Trims trims) {
    // Repaired first, so that trims is never asked about a negative code point.
    const std::string text = lossyUTF8(s);
    const auto* data = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t start = 0;
    while (start < length) {
        int32_t next = start;
        UChar32 c;
        U8_NEXT(data, next, length, c);
        if (!trims(c)) break;
        // start moves only after its character was accepted for trimming, so the first one kept
        // stays whole.
        start = next;
    }
    int32_t end = length;
    // Stopping at start leaves text made wholly of trimmed characters empty instead of crossing
    // over.
    while (end > start) {
        int32_t previous = end;
        UChar32 c;
        U8_PREV(data, 0, previous, c);
        if (!trims(c)) break;
        end = previous;
    }
    return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

}  // namespace

std::string trimmed(std::string_view s) {
    return trimmedBy(s, isWhiteSpaceOrNewline);
}

std::string trimmedBlanks(std::string_view s) {
    // Blanks are tabs and spaces but not line breaks: " x\n " gives "x\n", where trimmed gives
    // "x".
    return trimmedBy(s, [](UChar32 c) { return u_isblank(c) != 0; });
}

std::vector<std::string> pieces(std::string_view s, char separator) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        std::size_t j = s.find(separator, i);
        if (j == std::string_view::npos) j = s.size();
        // Empty pieces are left out, so "/a//b/" split at "/" gives "a" and "b".
        if (j > i) out.emplace_back(s.substr(i, j - i));
        i = j + 1;
    }
    return out;
}

namespace {

// The length in bytes of the line break at s[i], 0 when none begins there.
std::size_t lineBreakAt(std::string_view s, std::size_t i) {
    auto byte = static_cast<unsigned char>(s[i]);
    // substr stops at the end of the text, so a final carriage return is a break of length 1.
    if (byte == '\r') return s.substr(i, 2) == "\r\n" ? 2 : 1;
    if (byte >= 0x0A && byte <= 0x0C) return 1;
    // The lead byte is tested first to spare most positions the comparison.
    if (byte == 0xC2 && s.substr(i, 2) == "\u0085") return 2;
    if (byte == 0xE2 && (s.substr(i, 3) == "\u2028" || s.substr(i, 3) == "\u2029")) return 3;
    return 0;
}

}  // namespace

// The views point into s and must not outlive its bytes. Text ending in a break yields a last
// empty line: "a\r\nb\n" gives "a", "b" and "". Empty text gives one empty line.
std::vector<std::string_view> lines(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t length = lineBreakAt(s, i);
        if (length == 0) {
            // Stepping by bytes is enough, since in valid UTF-8 none of the breaks can begin
            // inside another character.
            ++i;
            continue;
        }
        out.push_back(s.substr(start, i - start));
        i += length;
        start = i;
    }
    out.push_back(s.substr(start));
    return out;
}

}  // namespace lumora::platform::text
