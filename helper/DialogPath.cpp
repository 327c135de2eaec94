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
#include <string>

namespace lumora::helper {
namespace {

constexpr std::string_view cutMark = "…";
// Of a cut path, the least of its beginning that is kept, so that it still says where it lies.
constexpr std::size_t headLeast = 48;
// The most nonspacing marks shown stacked on one letter; more would draw over the lines around.
constexpr int stackedMarksMost = 4;
constexpr UChar32 zeroWidthNonJoiner = 0x200C;

// What a character reads as, of those the dialog's own text or a path is drawn with.
enum class Look {
    own,
    // A single quote or a grave accent: two in a row read as a double quote (a pair of primes,
    // of modifier letter apostrophes, or one beside the apostrophe of ASCII).
    quote,
    // A slash or a backslash (a folder, an escape), a dot or a middle dot ("..", the cut mark),
    // a double quote (the frame) or a bracket of any shape (the frame of "sent as").
    frame,
};

Look lookOfText(const UChar* text, std::int32_t length) {
    int quotes = 0;
    for (std::int32_t i = 0; i < length; ++i) {
        switch (text[i]) {
            case u'/':
            case u'\\':
            case u'.':
            case u'\u00B7':
            case u'"':
            case u'(':
            case u')':
            case u'[':
            case u']':
            case u'{':
            case u'}':
            case u'<':
            case u'>':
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

// Characters drawn as one a path or the question is drawn with that the confusables data does
// not map to one: finals of the Canadian syllabics written small and raised beside the letter
// before them, letters and signs drawn as a lone dot or a tick, the quotation-mark ornaments,
// the pieces a tall bracket is drawn with, and the Braille patterns, drawn as dots. Of the
// geometric shapes, what reads as a dot or a bullet (three in a row as the cut mark): a filled
// circle short of the large ones, and the small rings, squares, diamonds and lozenges, tiny to
// medium small; and dots stacked upright, as the vertical ellipsis. A ring or a square the size
// of a letter reads as a letter or a shape, not as a dot.
struct Drawn {
    UChar32 first, last;
    char16_t as;
};
constexpr Drawn drawnAs[] = {
    {0x02BF, 0x02BF, u'\''},        // left half ring, an opening single quote
    {0x0559, 0x0559, u'\''},        // Armenian left half ring, likewise
    {0x0887, 0x0887, u'.'},         // Arabic baseline round dot
    {0x0971, 0x0971, u'\u00B7'},    // Devanagari high spacing dot
    {0x119E, 0x119E, u'\u00B7'},    // Hangul araea
    {0x141D, 0x141D, u'\u00B7'},    // Y-Cree W, a raised dot
    {0x141F, 0x141F, u'/'},         // final acute, a raised slash
    {0x1420, 0x1420, u'\\'},        // final grave, a raised backslash
    {0x1425, 0x1426, u'"'},         // final double acute and double short strokes
    {0x1449, 0x1449, u'<'},         // P, a raised angle bracket
    {0x155D, 0x155D, u'<'},         // F, a raised angle bracket with a ring
    {0x18DF, 0x18DF, u'\u00B7'},    // final raised dot
    {0x2218, 0x2218, u'\u00B7'},    // ring operator, a middle dot's size
    {0x22EE, 0x22F1, u'.'},         // ellipses, upright and slanted
    {0x231C, 0x231F, u'['},         // corners, a bracket's
    {0x233F, 0x233F, u'/'},         // APL slash bar
    {0x2340, 0x2340, u'\\'},        // APL backslash bar
    {0x237F, 0x237F, u'\u00B7'},    // vertical line with middle dot
    {0x239B, 0x23B6, u'('},         // pieces of tall brackets
    {0x23DC, 0x23E1, u'('},         // brackets drawn over and under
    {0x23FA, 0x23FA, u'\u00B7'},    // black circle for record
    {0x2572, 0x2573, u'\\'},        // box drawing's falling diagonal, and the cross of both
    {0x25AA, 0x25AB, u'\u00B7'},    // small squares, black and white
    {0x25CF, 0x25CF, u'\u00B7'},    // black circle
    {0x25E6, 0x25E6, u'\u00B7'},    // white bullet
    {0x25FD, 0x25FE, u'\u00B7'},    // medium small squares
    {0x26AB, 0x26AC, u'\u00B7'},    // medium black circle, medium small white circle
    {0x275B, 0x275C, u'\''},        // heavy single comma quotation mark ornaments
    {0x275D, 0x275E, u'"'},         // heavy double ones
    {0x275F, 0x275F, u'\''},        // heavy low single one
    {0x2760, 0x2760, u'"'},         // heavy low double one
    {0x2800, 0x28FF, u'\u00B7'},    // Braille patterns
    {0x2981, 0x2981, u'\u00B7'},    // Z notation spot
    {0x2999, 0x2999, u'.'},         // dotted fence, an upright ellipsis
    {0x2AF6, 0x2AF6, u'.'},         // triple colon operator, likewise
    {0x2B1D, 0x2B1E, u'\u00B7'},    // very small squares
    {0x2B29, 0x2B2B, u'\u00B7'},    // small diamond and lozenges
    {0x318D, 0x318D, u'\u00B7'},    // Hangul letter araea
    {0xA718, 0xA718, u'/'},         // modifier letter dot slash
    {0xA78B, 0xA78B, u'\''},        // capital saltillo, a straight apostrophe
    {0xFFED, 0xFFEE, u'\u00B7'},    // halfwidth black square and white circle
    {0x1BC84, 0x1BC84, u'\u00B7'},  // Duployan affix high dot
    {0x1BC94, 0x1BC94, u'.'},       // Duployan affix low dot
    {0x1F538, 0x1F539, u'\u00B7'},  // small orange and blue diamonds
    {0x1F676, 0x1F678, u'"'},       // sans-serif heavy double quotation mark ornaments
    {0x1F67C, 0x1F67C, u'/'},       // very heavy solidus
    {0x1F67D, 0x1F67D, u'\\'},      // very heavy reverse solidus
    {0x1F784, 0x1F784, u'\u00B7'},  // black slightly small circle
    {0x1F78C, 0x1F78D, u'\u00B7'},  // black tiny and slightly small squares
    {0x1F797, 0x1F799, u'\u00B7'},  // black tiny to medium small diamonds
    {0x1F79D, 0x1F79F, u'\u00B7'},  // black tiny to medium small lozenges
};

Look lookOfDrawing(UChar32 c) {
    for (const Drawn& drawn : drawnAs)
        if (c >= drawn.first && c <= drawn.last) return lookOfText(&drawn.as, 1);
    return Look::own;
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

// The compatibility form of a code point (the fullwidth and halfwidth ones, the dot leaders,
// the superscripts), empty where it has none.
std::int32_t compatibilityForm(UChar32 c, UChar (&form)[32]) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* compatibility = unorm2_getNFKDInstance(&status);
    if (U_FAILURE(status)) return 0;
    const std::int32_t n = unorm2_getDecomposition(compatibility, c, form, 32, &status);
    return U_SUCCESS(status) && n > 0 ? n : 0;
}

constexpr UChar fractionSlash = 0x2044;

// The compatibility form as the code point draws it: a vulgar fraction draws the fraction slash
// between its digits as its bar, small, inside one character's room, where it reads as no
// slash of a path; one with no digit after the slash (U+215F) draws it as a slash.
std::int32_t formAsDrawn(UChar32 c, UChar (&form)[32]) {
    std::int32_t n = compatibilityForm(c, form);
    if (u_getIntPropertyValue(c, UCHAR_DECOMPOSITION_TYPE) != U_DT_FRACTION) return n;
    std::int32_t kept = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        const bool bar = form[i] == fractionSlash && i > 0 && i + 1 < n && u_isdigit(form[i - 1]) &&
                         u_isdigit(form[i + 1]);
        if (!bar) form[kept++] = form[i];
    }
    return kept;
}

// What a code point beyond ASCII could pass for: by its confusable skeleton, by its
// compatibility form, by the skeleton of that form (a halfwidth letter that reads as a slash),
// or by how it is drawn.
Look lookOf(UChar32 c) {
    UChar one[2];
    std::int32_t length = 0;
    U16_APPEND_UNSAFE(one, length, c);
    UChar form[32];
    const std::int32_t formLength = formAsDrawn(c, form);
    // Without the confusables data no character beyond ASCII is known not to read as one.
    const USpoofChecker* spoof = spoofChecker();
    if (!spoof) return Look::frame;
    return std::max({lookOfText(form, formLength), lookOfSkeleton(spoof, one, length),
                     formLength > 0 ? lookOfSkeleton(spoof, form, formLength) : Look::own,
                     lookOfDrawing(c)});
}

// Whether the code point reads as a single quote: beside another, it is not shown as itself.
bool readsAsQuote(UChar32 c) {
    return c < 0x80 ? c == '\'' || c == '`' : lookOf(c) == Look::quote;
}

// Whether a number or symbol stands for the letters and digits of its compatibility form (a
// superscript digit, the numero sign, a circled digit, a squared word), so that it reads as
// them.
bool standsForLettersAndDigits(UChar32 c) {
    UChar form[32];
    const std::int32_t n = compatibilityForm(c, form);
    if (n == 0) return false;
    for (std::int32_t i = 0; i < n;) {
        UChar32 part;
        U16_NEXT(form, i, n, part);
        const bool markOnLetter = i > 1 && (U_GET_GC_MASK(part) & U_GC_M_MASK);
        if (!u_isalnum(part) && !markOnLetter) return false;
    }
    return true;
}

// Whether punctuation is of the kinds ordinary names hold (what it reads as is judged apart): a
// quotation mark that is no bracket (the guillemets), one whose skeleton is a single quote (the
// typographic apostrophe, a prime, the geresh; they go by the pair rule), or a dash whose
// skeleton is a hyphen.
bool ordinaryPunctuation(UChar32 c) {
    if (U_GET_GC_MASK(c) & (U_GC_PS_MASK | U_GC_PE_MASK)) return false;
    if (u_hasBinaryProperty(c, UCHAR_QUOTATION_MARK)) return true;
    const USpoofChecker* spoof = spoofChecker();
    if (!spoof) return false;
    UChar one[2];
    std::int32_t length = 0;
    U16_APPEND_UNSAFE(one, length, c);
    UChar skeleton[8];
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t n = uspoof_getSkeleton(spoof, 0, one, length, skeleton, 8, &status);
    if (U_FAILURE(status) || n != 1) return false;
    if (skeleton[0] == u'\'' || skeleton[0] == u'`') return true;
    return u_charType(c) == U_DASH_PUNCTUATION && (skeleton[0] == u'-' || skeleton[0] == u'\u30FC');
}

// Symbols that stand for what is not there: the pictures of controls and blanks (U+2423 for a
// space), the object and replacement characters, and a notehead drawn as nothing.
bool standsIn(UChar32 c) {
    return (c >= 0x2400 && c <= 0x243F) || c == 0xFFFC || c == 0xFFFD || c == 0x1D159;
}

// Whether a number or symbol is of those ordinary names hold (what it reads as is judged apart):
// one that stands for letters and digits, or any other but one drawn mirrored in right-to-left
// text (brackets, angles, slants and the relations drawn with them show there as their mirror
// image, so as another character) and one standing in for what is not there.
bool ordinarySymbol(UChar32 c) {
    return standsForLettersAndDigits(c) || (!u_isMirrored(c) && !standsIn(c));
}

// Whether a code point is a pictograph of an emoji sequence: a pictograph beyond ASCII, or the
// skin tone that modifies one.
bool pictograph(UChar32 c) {
    return c >= 0x80 && (u_hasBinaryProperty(c, UCHAR_EXTENDED_PICTOGRAPHIC) ||
                         u_hasBinaryProperty(c, UCHAR_EMOJI_MODIFIER));
}

// What a code point beyond ASCII may be shown as itself as: a letter or a decimal digit (a
// base), a mark that combines with its base in the ordinary way, the punctuation, numbers and
// symbols of ordinary names (a sign), the zero-width non-joiner, and within an emoji sequence
// the zero-width joiner and the presentation selectors. Every other class is escaped whole:
// other punctuation, numbers and symbols, the spacing accents but a skin tone, separators,
// controls, format characters, private-use and unassigned code points, enclosing marks and those
// drawn across their base (a solidus over a letter reads as a slash).
enum class Shown { escaped, base, mark, sign, nonJoiner, joiner, presentation };

constexpr UChar32 zeroWidthJoiner = 0x200D;

Shown shownClass(UChar32 c) {
    if (c == zeroWidthNonJoiner) return Shown::nonJoiner;
    if (c == zeroWidthJoiner) return Shown::joiner;
    if (c == 0xFE0E || c == 0xFE0F) return Shown::presentation;
    if (u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
        u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL))
        return Shown::escaped;
    const std::uint32_t category = U_GET_GC_MASK(c);
    if (category & (U_GC_L_MASK | U_GC_ND_MASK)) return Shown::base;
    if (category & (U_GC_MN_MASK | U_GC_MC_MASK))
        return u_getCombiningClass(c) == 1 ? Shown::escaped : Shown::mark;
    if (category & U_GC_P_MASK) return ordinaryPunctuation(c) ? Shown::sign : Shown::escaped;
    // The spacing accents draw the dots and strokes a path and the question are drawn with.
    if (category & U_GC_SK_MASK)
        return u_hasBinaryProperty(c, UCHAR_EMOJI_MODIFIER) || standsForLettersAndDigits(c)
                   ? Shown::sign
                   : Shown::escaped;
    if (category & (U_GC_NL_MASK | U_GC_NO_MASK | U_GC_S_MASK))
        return ordinarySymbol(c) ? Shown::sign : Shown::escaped;
    return Shown::escaped;
}

constexpr UChar32 emojiSelector = 0xFE0F;
constexpr UChar32 keycapMark = 0x20E3;
constexpr UChar32 blackFlag = 0x1F3F4;
constexpr UChar32 cancelTag = 0xE007F;
constexpr std::size_t subdivisionCodeMost = 7;

// The tag character that spells `c` in a flag.
constexpr UChar32 tagOf(char c) {
    return 0xE0000 + c;
}

// Whether `code` is a subdivision's code as a flag spells it: its region's two letters or three
// digits, then one to four letters or digits, all small.
bool subdivisionCode(std::string_view code) {
    const auto letter = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t region = 0;
    if (code.size() >= 2 && letter(code[0]) && letter(code[1]))
        region = 2;
    else if (code.size() >= 3 && digit(code[0]) && digit(code[1]) && digit(code[2]))
        region = 3;
    const std::string_view suffix = code.substr(region);
    return region > 0 && !suffix.empty() && suffix.size() <= 4 &&
           std::all_of(suffix.begin(), suffix.end(), [&](char c) { return letter(c) || digit(c); });
}

// How a code point joins the letters beside it, for the non-joiner's sake.
bool joinsTowardsNext(UChar32 c) {
    const auto type = u_getIntPropertyValue(c, UCHAR_JOINING_TYPE);
    return type == U_JT_LEFT_JOINING || type == U_JT_DUAL_JOINING;
}
bool joinsTowardsPrevious(UChar32 c) {
    const auto type = u_getIntPropertyValue(c, UCHAR_JOINING_TYPE);
    return type == U_JT_RIGHT_JOINING || type == U_JT_DUAL_JOINING;
}
bool joinsTransparently(UChar32 c) {
    return u_getIntPropertyValue(c, UCHAR_JOINING_TYPE) == U_JT_TRANSPARENT;
}
constexpr int viramaClass = 9;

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
            last_ = Last{};
            std::snprintf(text_, sizeof text_, "\\x%02X", static_cast<unsigned>(bytes_[start]));
            return std::string_view(text_, 4);
        }
        if (!shownAsItself(c)) return escaped(c, text_);
        // A well-formed keycap or subdivision flag is one piece, shown as typed; apart, its
        // selector, keycap mark and tags are escaped.
        if (const std::optional<std::int32_t> end = sequenceEnd(c)) {
            at_ = *end;
            last_ = Last{};
        }
        return std::string_view(reinterpret_cast<const char*>(bytes_ + start),
                                static_cast<std::size_t>(at_ - start));
    }

    // The byte offset just past the last piece.
    std::size_t position() const { return static_cast<std::size_t>(at_); }

  private:
    // What the last piece leaves for the next one to be judged by; an escape leaves nothing.
    struct Last {
        bool onBase = false;      // a letter or a digit, or a mark shown on one
        int stacked = 0;          // the nonspacing marks shown on that letter or digit
        bool quote = false;       // it reads as a single quote, or is a mark shown on one that does
        bool joins = false;       // it joins towards a letter after it, past marks shown on it
        bool virama = false;      // it is a virama shown on its letter
        bool pictograph = false;  // a pictograph or skin tone, or a selector shown on one
        bool presented = false;   // a presentation selector shown on a pictograph
    };

    // Printable ASCII but the quote and the backslash is shown as itself, but for a single
    // quote or grave accent right after one shown (the two would read as the question's double
    // quote), and beyond ASCII what its class allows: a mark only on a base shown as itself (not
    // on the dialog's quote, a slash, a space, an escape or the cut mark) and no more of them
    // stacked than the limit; one that reads as a single quote only where no other stands
    // beside it, marks shown between them looked past; the non-joiner only where it changes how
    // letters beside it join: after a virama, or between letters that would join; the joiner
    // only between two pictographs, and one presentation selector only on a pictograph.
    bool shownAsItself(UChar32 c) {
        const Last last = last_;
        last_ = Last{};
        if (c < 0x80) {
            const bool quote = readsAsQuote(c);
            if (quote && last.quote) return false;
            last_.onBase = u_isalnum(c);
            last_.quote = quote;
            return c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
        }
        const Shown shown = shownClass(c);
        switch (shown) {
            case Shown::escaped:
                return false;
            case Shown::nonJoiner:
                return last.onBase && keepsLettersApart(last);
            case Shown::joiner:
                return last.pictograph && pictographAfter();
            case Shown::presentation:
                if (!last.pictograph || last.presented) return false;
                last_ = last;
                last_.presented = true;
                return true;
            case Shown::mark:
                if (!last.onBase) return false;
                if (u_charType(c) == U_NON_SPACING_MARK && last.stacked >= stackedMarksMost)
                    return false;
                break;
            case Shown::base:
            case Shown::sign:
                break;
        }
        const Look look = lookOf(c);
        if (look == Look::frame) return false;
        const bool quoteBefore = last.quote;
        if (look == Look::quote && (quoteBefore || quoteAfter())) return false;
        if (shown == Shown::mark) {
            last_ = last;
            last_.stacked += u_charType(c) == U_NON_SPACING_MARK;
            last_.quote = quoteBefore || look == Look::quote;
            last_.virama = u_getCombiningClass(c) == viramaClass;
            if (!joinsTransparently(c)) last_.joins = joinsTowardsNext(c);
            return true;
        }
        last_.onBase = shown == Shown::base;
        last_.quote = look == Look::quote;
        last_.joins = joinsTowardsNext(c);
        last_.pictograph = shown == Shown::sign && pictograph(c);
        return true;
    }

    // The code point from `at` on, moving `at` past it; none at the end or where ill-formed.
    std::optional<UChar32> codePointAt(std::int32_t& at) const {
        if (at >= length_) return std::nullopt;
        UChar32 c;
        U8_NEXT(bytes_, at, length_, c);
        if (c < 0) return std::nullopt;
        return c;
    }

    // The first code point after the one just read that `skipped` does not pass over, looking
    // past at most as many as marks are shown stacked.
    std::optional<UChar32> after(bool (*skipped)(UChar32)) const {
        std::int32_t at = at_;
        for (int passed = 0; passed <= stackedMarksMost; ++passed) {
            const std::optional<UChar32> c = codePointAt(at);
            if (!c || !skipped(*c)) return c;
        }
        return std::nullopt;
    }

    // Whether a character after the one just read, marks between looked past, reads as a
    // single quote: looking past at most as many marks as are shown stacked, past more an
    // escape stands between.
    bool quoteAfter() const {
        const std::optional<UChar32> c = after([](UChar32 next) {
            return (U_GET_GC_MASK(next) & U_GC_M_MASK) && !readsAsQuote(next);
        });
        return c && readsAsQuote(*c);
    }

    // Where the emoji sequence that the code point just read begins ends, when it is well
    // formed: a keycap (a digit, '#' or '*', the emoji presentation selector, the keycap mark) or
    // a subdivision flag (the black flag, the subdivision's code in tag characters, the cancel
    // tag).
    std::optional<std::int32_t> sequenceEnd(UChar32 first) const {
        std::int32_t at = at_;
        if (first == '#' || first == '*' || (first >= '0' && first <= '9'))
            return codePointAt(at) == emojiSelector && codePointAt(at) == keycapMark
                       ? std::optional(at)
                       : std::nullopt;
        if (first != blackFlag) return std::nullopt;
        std::string code;
        for (std::optional<UChar32> c; (c = codePointAt(at)) != cancelTag;) {
            if (!c || *c < tagOf('0') || *c > tagOf('z') || code.size() == subdivisionCodeMost)
                return std::nullopt;
            code += static_cast<char>(*c - tagOf(0));
        }
        return subdivisionCode(code) ? std::optional(at) : std::nullopt;
    }

    // Whether the code point right after the one just read is a pictograph.
    bool pictographAfter() const {
        std::int32_t at = at_;
        const std::optional<UChar32> c = codePointAt(at);
        return c && pictograph(*c);
    }

    // Whether the non-joiner just read stands before a letter it keeps apart from what is
    // before it: any after a virama, otherwise one that would join the letter before it, marks
    // between looked past.
    bool keepsLettersApart(const Last& last) const {
        const std::optional<UChar32> c = after(joinsTransparently);
        if (!c || !(U_GET_GC_MASK(*c) & U_GC_L_MASK)) return false;
        return last.virama || (last.joins && joinsTowardsPrevious(*c));
    }

    const std::uint8_t* bytes_;
    std::int32_t length_;
    std::int32_t at_;
    char text_[16] = {};
    Last last_;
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

// From `from` on, past the code points that may go on an emoji sequence begun before it (a
// presentation selector, the keycap mark, tags), as many as a keycap or a flag holds after its
// first: begun among them, the kept end would show as escapes what the whole path shows as a
// keycap or a flag.
std::size_t pastSequenceRest(std::string_view path, std::size_t from) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(path.data());
    const auto length = static_cast<std::int32_t>(path.size());
    auto at = static_cast<std::int32_t>(from);
    for (std::size_t passed = 0; passed <= subdivisionCodeMost && at < length; ++passed) {
        const std::int32_t start = at;
        UChar32 c;
        U8_NEXT(bytes, at, length, c);
        const bool goesOn = c == 0xFE0E || c == emojiSelector || c == keycapMark ||
                            (c >= tagOf(' ') && c <= cancelTag);
        if (!goesOn) return static_cast<std::size_t>(start);
    }
    return static_cast<std::size_t>(at);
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
    // From a character's first byte on, past the rest of a keycap or flag cut there, dropping
    // pieces from the front until the rest fits.
    std::size_t from = window;
    for (int i = 0; i < 3 && from < path.size() && (path[from] & 0xC0) == 0x80; ++i) ++from;
    from = pastSequenceRest(path, from);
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
