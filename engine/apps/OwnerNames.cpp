// The resolver's text operations on names: pure functions of their arguments.
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>

#include "engine/apps/OwnerResolver.h"
#include "platform/Text.h"
#include "platform/TextPattern.h"

namespace lumora::engine {
namespace {

namespace text = platform::text;

// Bounds how many signatures are read for one maker. OwnerResolver::vendor passes the applications
// most recently used first, so those are the ones asked.
constexpr std::size_t signersAsked = 5;
constexpr std::size_t longestCopyrightVendor = 30;
// The space at the end belongs to the prefix, so what signingVendor keeps starts with the signer's
// name itself.
constexpr std::string_view developerID = "Developer ID Application: ";

// Calls `each` with every code point of s (ill-formed bytes as U+FFFD); stops when it answers
// false, and answers whether it never did.
template <typename Each>
bool everyCodePoint(std::string_view s, Each each) {
    // An empty string answers true, since no code point refuses; callers that need content must
    // check for it themselves.
    std::int32_t i = 0;
    auto length = static_cast<std::int32_t>(s.size());
    while (i < length) {
        UChar32 c;
        U8_NEXT(s.data(), i, length, c);
        if (!each(c < 0 ? 0xFFFD : c)) return false;
    }
    return true;
}

// The Unicode property is wider than the letter categories: it also takes in letter numbers such
// as Roman numerals.
bool isLetter(UChar32 c) {
    return u_hasBinaryProperty(c, UCHAR_ALPHABETIC);
}

// Accepts whatever has a numeric value in Unicode, fractions such as "½" included, not only
// decimal digits.
bool isNumber(UChar32 c) {
    return u_getIntPropertyValue(c, UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

// The callback refuses at once, which ends the walk after one code point. An empty string gives 0.
UChar32 firstCodePoint(std::string_view s) {
    UChar32 first = 0;
    everyCodePoint(s, [&](UChar32 c) {
        first = c;
        return false;
    });
    return first;
}

// Every character of `separators` splits on its own. With `keepEmpty`, "a..b" gives "a", "" and
// "b"; without it, "a" and "b".
std::vector<std::string> split(std::string_view s, std::string_view separators, bool keepEmpty) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The bound includes s.size(), so that a separator at the very end still yields its empty last
    // piece: "a." gives "a" and "" when empties are kept.
    while (start <= s.size()) {
        std::size_t end = s.find_first_of(separators, start);
        if (end == std::string_view::npos) end = s.size();
        if (keepEmpty || end > start) out.emplace_back(s.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

bool hasSuffix(std::string_view s, std::string_view suffix) {
    // The sizes are compared first, since the unsigned subtraction would wrap for a suffix longer
    // than the text.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Without white space (not line breaks) at either end: space separators and tabs.
std::string trimmedOfSpaces(std::string_view s) {
    auto isSpace = [](UChar32 c) { return c == '\t' || u_charType(c) == U_SPACE_SEPARATOR; };
    std::int32_t begin = 0, end = static_cast<std::int32_t>(s.size());
    while (begin < end) {
        // Steps with a copy of the index and takes it over only for a space, so the first other
        // character stays in the result.
        std::int32_t next = begin;
        UChar32 c;
        U8_NEXT(s.data(), next, end, c);
        if (!isSpace(c)) break;
        begin = next;
    }
    while (end > begin) {
        std::int32_t previous = end;
        UChar32 c;
        U8_PREV(s.data(), begin, previous, c);
        if (!isSpace(c)) break;
        end = previous;
    }
    return std::string(s.substr(begin, end - begin));
}

// A maker's name without a trailing company form such as ", Inc." or " GmbH".
std::string withoutCompanyForm(std::string_view name) {
    // Never destroyed: a read left running at exit may still ask.
    static const auto& companyForm = *new const platform::TextPattern(
        "[,\\s]+(Inc\\.?|Incorporated|LLC|L\\.L\\.C\\.|Ltd\\.?|Limited|Corporation|Corp\\.?|Co\\.|"
        "GmbH|AG|S\\.A\\.?|SAS|SARL|s\\.r\\.o\\.|B\\.V\\.|Pty\\.?( Ltd\\.?)?|AB|Oy|KK|\u041E\u041E"
        "\u041E|OOO|LLP|PLC)$",
        platform::TextPattern::Case::insensitive);
    // The pattern needs a comma or white space before the form and is tied to the end, so a maker
    // named just "AG" keeps its name, and "Acme Co. Ltd." loses only " Ltd.". The full stop after
    // "Inc" is optional, which matters because vendorFromCopyright has already trimmed it.
    return trimmedOfSpaces(companyForm.replacingAll(name, ""));
}

// Raises only the first user-visible character and leaves the rest as written. The root locale
// keeps the result the same whatever language the user has set.
std::string capitalised(std::string_view s) {
    std::string first = text::graphemePrefix(s, 1);
    icu::UnicodeString upper = icu::UnicodeString::fromUTF8(first);
    upper.toUpper(icu::Locale::getRoot());
    std::string out;
    upper.toUTF8String(out);
    return out + text::dropGraphemes(s, 1);
}

}  // namespace

// One pass in list order, so "a.txt.log" loses both endings while "a.log.txt" loses only ".txt". A
// file called just ".plist" leaves an empty stem, for which owner() answers none.
std::string OwnerResolver::stem(std::string_view fileName) {
    static constexpr std::array<std::string_view, 5> suffixes = {".plist", ".savedState",
                                                                 ".binarycookies", ".log", ".txt"};
    for (std::string_view suffix : suffixes)
        if (hasSuffix(fileName, suffix)) fileName.remove_suffix(suffix.size());
    return std::string(fileName);
}

// Wants three or more non-empty pieces, no space, a first piece of two to six ASCII letters and a
// letter somewhere in the second. "com.acme.editor" passes; "com.acme" is too short, and "app.2.1"
// fails on its second piece.
bool OwnerResolver::looksLikeStrictBundleID(std::string_view name) {
    // Empty pieces are kept here so that "com..editor" is seen and refused below.
    std::vector<std::string> pieces = split(name, ".", true);
    if (pieces.size() < 3 || name.find(' ') != std::string_view::npos) return false;
    for (const std::string& piece : pieces)
        if (piece.empty()) return false;
    const std::string& first = pieces[0];
    bool asciiLetters = std::all_of(first.begin(), first.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
    if (!asciiLetters || first.size() < 2 || first.size() > 6) return false;
    // The walk answers true when it meets no letter at all, so its negation means that there is at
    // least one.
    return !everyCodePoint(pieces[1], [](UChar32 c) { return !isLetter(c); });
}

// Reduces a name to its lower-case letters and digits, so that spelling variants compare equal:
// "Acme Editor 2" and "acme-editor_2" both give "acmeeditor2".
std::string OwnerResolver::fuzzyKey(std::string_view s) {
    std::string lower = text::lower(s);
    std::string key;
    if (text::isASCII(lower)) {
        for (char c : lower)
            if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) key += c;
        return key;
    }
    // A character is judged by its first code point but kept whole, so combining marks stay with
    // their letter.
    for (const std::string& character : text::graphemes(lower)) {
        UChar32 c = firstCodePoint(character);
        if (isLetter(c) || isNumber(c)) key += character;
    }
    return key;
}

// Brings versions of one identifier to a common form: "com.acme.Editor3" and "com.acme.editor.4"
// both give "com.acme.editor". Every piece is treated, not just the last, and a "mac" after the
// digits survives: "editor3mac" becomes "editormac".
std::string OwnerResolver::strippingVersionDigits(std::string_view bundleID) {
    // Never destroyed: a read left running at exit may still ask.
    static const auto& versionDigits = *new const platform::TextPattern("(?<=[a-z])\\d+(mac)?$");
    std::vector<std::string> pieces = split(text::lower(bundleID), ".", false);
    for (std::string& piece : pieces) {
        std::string stripped = versionDigits.replacingAll(piece, "$1");
        if (!stripped.empty()) piece = std::move(stripped);
    }
    // A last piece made of numbers alone is dropped only when two or more pieces remain, so
    // "acme.4" stays as it is.
    if (pieces.size() > 2 && everyCodePoint(pieces.back(), isNumber)) pieces.pop_back();
    std::string joined;
    for (const std::string& piece : pieces) {
        if (!joined.empty()) joined += '.';
        joined += piece;
    }
    return joined;
}

std::vector<std::string> OwnerResolver::words(std::string_view s) {
    return split(s, " -_", false);
}

// "Developer ID Application: Acme (Europe) (TEAM123456)" gives "Acme (Europe)": the search runs
// from the end, so brackets within the name survive. A summary with any other beginning names no
// vendor.
std::optional<std::string> OwnerResolver::signingVendor(
    const InstalledApp& app, const platform::CodeSignatures& signatures) {
    std::optional<std::string> summary = signatures.signerSummary(app.url);
    if (!summary || summary->substr(0, developerID.size()) != developerID) return std::nullopt;
    std::string rest = summary->substr(developerID.size());
    if (std::size_t team = rest.rfind(" ("); team != std::string::npos) rest.erase(team);
    if (rest.empty()) return std::nullopt;
    return rest;
}

std::optional<std::string> OwnerResolver::mostCommon(std::span<const std::string> texts) {
    // A list rather than a map, to keep the texts in order of first appearance; that order decides
    // ties.
    std::vector<std::pair<std::string, std::size_t>> counts;
    for (const std::string& t : texts) {
        if (t.empty()) continue;
        auto found = std::find_if(counts.begin(), counts.end(),
                                  [&](const auto& entry) { return entry.first == t; });
        if (found == counts.end())
            counts.emplace_back(t, 1);
        else
            ++found->second;
    }
    if (counts.empty()) return std::nullopt;
    auto best = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;  // the first of equally large groups stays the best
    });
    return best->first;
}

std::string OwnerResolver::vendorName(std::string_view prefix, std::span<const InstalledApp> apps,
                                      const platform::CodeSignatures& signatures) {
    std::vector<std::string> signers;
    for (const InstalledApp& app : apps.first(std::min(apps.size(), signersAsked)))
        if (auto signer = signingVendor(app, signatures))
            signers.push_back(withoutCompanyForm(*signer));
    if (auto name = mostCommon(signers)) return *name;

    std::vector<std::string> copyrights;
    for (const InstalledApp& app : apps)
        if (app.vendor) copyrights.push_back(withoutCompanyForm(*app.vendor));
    if (auto name = mostCommon(copyrights);
        name && text::graphemeCount(*name) <= longestCopyrightVendor)
        return *name;

    // The word must begin at least two names: "Acme Editor" and "Acme Player" give "Acme", while
    // "Editor" and "Player" share nothing and fall through to the prefix.
    if (apps.size() >= 2) {
        std::vector<std::string> firstWords;
        for (const InstalledApp& app : apps)
            if (auto pieces = split(app.name, " ", false); !pieces.empty())
                firstWords.push_back(pieces.front());
        if (auto word = mostCommon(firstWords);
            word && std::count(firstWords.begin(), firstWords.end(), *word) >= 2)
            return *word;
    }

    // "com.acme" becomes "Acme". A prefix without any pieces is used as it stands.
    std::vector<std::string> pieces = split(prefix, ".", false);
    return capitalised(pieces.empty() ? prefix : pieces.back());
}

}  // namespace lumora::engine
