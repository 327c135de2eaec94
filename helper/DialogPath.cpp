#include "helper/DialogPath.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uspoof.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace lumora::helper {
namespace {

constexpr std::string_view cutMark = "…";
// Of a cut path, the least of its beginning that is kept, so that it still says where it lies.
constexpr std::size_t headLeast = 48;

// What a character reads as, of those the dialog's own text or a path is drawn with.
enum class Look {
    own,
    // A single quote or a grave accent: two in a row read as a double quote (a pair of primes,
    // of modifier letter apostrophes, or one beside the apostrophe of ASCII).
    quote,
    // A slash or a backslash (a folder, an escape), a dot ("..", the cut mark), a double quote
    // or a parenthesis (the frame of "sent as").
    frame,
};

Look lookOfText(const UChar* text, std::int32_t length) {
    int quotes = 0;
    for (std::int32_t i = 0; i < length; ++i) {
        switch (text[i]) {
            case u'/':
            case u'\\':
            case u'.':
            case u'"':
            case u'(':
            case u')':
                return Look::frame;
            case u'\'':
            case u'`':
                ++quotes;
                break;
            default:
                break;
        }
    }
    return quotes > 1 ? Look::frame : quotes ? Look::quote : Look::own;
}

const USpoofChecker* spoofChecker() {
    static const USpoofChecker* const spoof = [] {
        UErrorCode opened = U_ZERO_ERROR;
        USpoofChecker* checker = uspoof_open(&opened);
        return U_SUCCESS(opened) ? checker : nullptr;
    }();
    return spoof;
}

// What the confusable skeleton of `text` reads as.
Look lookOfSkeleton(const USpoofChecker* spoof, const UChar* text, std::int32_t length) {
    UChar skeleton[64];
    UErrorCode status = U_ZERO_ERROR;
    std::int32_t n = uspoof_getSkeleton(spoof, 0, text, length, skeleton, 64, &status);
    return U_SUCCESS(status) ? lookOfText(skeleton, n) : Look::own;
}

// What a code point beyond ASCII could pass for: by its confusable skeleton, by its
// compatibility form (the fullwidth and halfwidth ones, the dot leaders), or by the skeleton of
// that form (a halfwidth letter that reads as a slash).
Look lookOf(UChar32 c) {
    UChar one[2];
    std::int32_t length = 0;
    U16_APPEND_UNSAFE(one, length, c);
    UChar mapped[32];
    std::int32_t mappedLength = 0;
    UErrorCode status = U_ZERO_ERROR;
    if (const UNormalizer2* compatibility = unorm2_getNFKDInstance(&status); U_SUCCESS(status)) {
        std::int32_t n = unorm2_getDecomposition(compatibility, c, mapped, 32, &status);
        if (U_SUCCESS(status) && n > 0) mappedLength = n;
    }
    // Without the confusables data no character beyond ASCII is known not to read as one.
    const USpoofChecker* spoof = spoofChecker();
    if (!spoof) return Look::frame;
    return std::max({lookOfText(mapped, mappedLength), lookOfSkeleton(spoof, one, length),
                     mappedLength > 0 ? lookOfSkeleton(spoof, mapped, mappedLength) : Look::own});
}

// Whether the code point reads as a single quote: beside another, it is not shown as itself.
bool readsAsQuote(UChar32 c) {
    return c < 0x80 ? c == '\'' || c == '`' : lookOf(c) == Look::quote;
}

// What a code point beyond ASCII may be shown as itself as: a letter or a decimal digit (a
// base), or a mark that combines with its base in the ordinary way. Every other class is
// escaped whole: punctuation, symbols, other numbers, separators, controls, format characters,
// private-use and unassigned code points, enclosing marks and those drawn across their base
// (a solidus over a letter reads as a slash); and so is a letter, digit or mark that reads as a
// character of a path or of the dialog's own text.
enum class Shown { escaped, base, mark };

Shown shownClass(UChar32 c) {
    if (u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
        u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL))
        return Shown::escaped;
    switch (u_charType(c)) {
        case U_UPPERCASE_LETTER:
        case U_LOWERCASE_LETTER:
        case U_TITLECASE_LETTER:
        case U_MODIFIER_LETTER:
        case U_OTHER_LETTER:
        case U_DECIMAL_DIGIT_NUMBER:
            return Shown::base;
        case U_NON_SPACING_MARK:
        case U_COMBINING_SPACING_MARK:
            return u_getCombiningClass(c) == 1 ? Shown::escaped : Shown::mark;
        default:
            return Shown::escaped;
    }
}

// The escape of a code point shown as one.
std::string_view escaped(UChar32 c, char (&text)[16]) {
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
    int n = std::snprintf(text, sizeof text, "\\u{%04X}", static_cast<unsigned>(c));
    return {text, static_cast<std::size_t>(n)};
}

// Reads the path one shown piece at a time (a character as it stands, or one escape) from a
// byte offset on, so that no more of it is looked at than the dialog shows.
class Pieces {
  public:
    Pieces(std::string_view path, std::size_t from)
        : bytes_(reinterpret_cast<const std::uint8_t*>(path.data())),
          length_(static_cast<std::int32_t>(path.size())),
          at_(static_cast<std::int32_t>(from)) {}

    // The next piece, none at the end.
    std::optional<std::string_view> next() {
        if (at_ >= length_) return std::nullopt;
        const std::int32_t start = at_;
        UChar32 c;
        U8_NEXT(bytes_, at_, length_, c);
        if (c < 0) {
            // Each byte of an ill-formed sequence on its own: none of them begins a character.
            at_ = start + 1;
            onBase_ = quoteBefore_ = false;
            std::snprintf(text_, sizeof text_, "\\x%02X", static_cast<unsigned>(bytes_[start]));
            return std::string_view(text_, 4);
        }
        if (!shownAsItself(c)) return escaped(c, text_);
        return std::string_view(reinterpret_cast<const char*>(bytes_ + start),
                                static_cast<std::size_t>(at_ - start));
    }

    // The byte offset just past the last piece.
    std::size_t position() const { return static_cast<std::size_t>(at_); }

  private:
    // Printable ASCII but the quote and the backslash is shown as itself, and beyond ASCII what
    // its class allows: a mark only on a base shown as itself (not on the dialog's quote, a
    // slash, a space, an escape or the cut mark), and one that reads as a single quote only
    // where no other stands beside it.
    bool shownAsItself(UChar32 c) {
        const bool onBase = onBase_;
        const bool quoteBefore = quoteBefore_;
        if (c < 0x80) {
            onBase_ = u_isalnum(c);
            quoteBefore_ = readsAsQuote(c);
            return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
        }
        onBase_ = quoteBefore_ = false;
        const Shown shown = shownClass(c);
        if (shown == Shown::escaped || (shown == Shown::mark && !onBase)) return false;
        const Look look = lookOf(c);
        if (look == Look::frame) return false;
        if (look == Look::quote && (quoteBefore || quoteAfter())) return false;
        onBase_ = true;
        quoteBefore_ = look == Look::quote;
        return true;
    }

    // Whether the character after the one just read reads as a single quote.
    bool quoteAfter() const {
        std::int32_t at = at_;
        if (at >= length_) return false;
        UChar32 c;
        U8_NEXT(bytes_, at, length_, c);
        return c >= 0 && readsAsQuote(c);
    }

    const std::uint8_t* bytes_;
    std::int32_t length_;
    std::int32_t at_;
    char text_[16] = {};
    bool onBase_ = false;  // whether the last piece is a letter, a digit or a mark shown as such
    bool quoteBefore_ = false;  // whether it is one that reads as a single quote
};

// The shown text of the path from `from` to its end, none when longer than `most` bytes.
std::optional<std::string> shownFrom(std::string_view path, std::size_t from, std::size_t most) {
    std::string out;
    Pieces pieces(path, from);
    while (std::optional<std::string_view> piece = pieces.next()) {
        if (out.size() + piece->size() > most) return std::nullopt;
        out += *piece;
    }
    return out;
}

// What a cut path keeps of its end: where it begins in the path, and as shown.
struct Tail {
    std::size_t from = 0;
    std::string shown;
};

// The last components, from the slash before them, within `preferred` bytes as shown; the last
// one alone within `most`; failing that, as much of the end of the last one as `most` holds.
Tail tailOf(std::string_view path, std::size_t most, std::size_t preferred) {
    // Each byte shows as one byte at least: nothing that begins further back could fit.
    const std::size_t window = path.size() > most ? path.size() - most : 0;
    std::optional<Tail> tail;
    for (std::size_t end = path.size(); end > window;) {
        std::size_t slash = path.rfind('/', end - 1);
        if (slash == std::string_view::npos || slash < window) break;
        std::optional<std::string> shown = shownFrom(path, slash, tail ? preferred : most);
        if (!shown) break;
        tail = Tail{slash, std::move(*shown)};
        end = slash;
    }
    if (tail) return *tail;
    // From a character's first byte on, dropping pieces from the front until the rest fits.
    std::size_t from = window;
    for (int i = 0; i < 3 && from < path.size() && (path[from] & 0xC0) == 0x80; ++i) ++from;
    for (;;) {
        if (std::optional<std::string> shown = shownFrom(path, from, most))
            return Tail{from, std::move(*shown)};
        Pieces first(path, from);
        first.next();
        from = first.position();
    }
}

// The path cut in the middle: its beginning, the mark, and its end.
std::string cutPath(std::string_view path) {
    const std::size_t room = dialogPathLimit - 2 - cutMark.size();
    const Tail tail = tailOf(path, room - headLeast, room / 2);
    std::string out = "\"";
    Pieces pieces(path, 0);
    while (std::optional<std::string_view> piece = pieces.next()) {
        if (pieces.position() > tail.from ||
            out.size() - 1 + piece->size() + tail.shown.size() > room)
            break;
        out += *piece;
    }
    return out + std::string(cutMark) + tail.shown + "\"";
}

}  // namespace

std::string dialogPath(std::string_view path) {
    std::string out = "\"";
    Pieces pieces(path, 0);
    while (std::optional<std::string_view> piece = pieces.next()) {
        if (out.size() + piece->size() + 1 > dialogPathLimit) return cutPath(path);
        out += *piece;
    }
    return out += "\"";
}

std::string dialogPath(std::string_view path, std::string_view sent) {
    if (path == sent) return dialogPath(path);
    return dialogPath(path) + " (sent as " + dialogPath(sent) + ")";
}

}  // namespace lumora::helper
