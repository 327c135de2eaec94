// Unicode text rules shared by every module.
//
// Strings are UTF-8. Text compares by canonical equivalence (NFC forms), counts characters as
// extended grapheme clusters and lower-cases with full case mapping in the root locale. Nothing
// else in the program normalises text by hand.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora::platform::text {

// Canonical composition (NFC). Invalid UTF-8 sequences become U+FFFD.
std::string nfc(std::string_view s);

// Full Unicode lower-case mapping in the root locale.
std::string lower(std::string_view s);

// NFC, then lower case, then NFC again: the form in which letter case and composed versus
// decomposed accents no longer matter.
std::string folded(std::string_view s);

// Full Unicode case folding, as case-insensitive matching compares characters ("Straße" gives
// "strasse"); no normalisation. Invalid UTF-8 sequences become U+FFFD.
std::string caseFolded(std::string_view s);
// The same, character by character, with `starts` set to one flag per byte of the result and
// one for its end: whether a character's folding begins there (the second "s" of "ß" is none).
std::string caseFolded(std::string_view s, std::vector<bool>& starts);

// Number of characters (extended grapheme clusters).
std::size_t graphemeCount(std::string_view s);

// The characters of s, each as its own string.
std::vector<std::string> graphemes(std::string_view s);

// The first n characters (all of s when it has fewer).
std::string graphemePrefix(std::string_view s, std::size_t n);

// s without its first n characters (empty when it has no more).
std::string dropGraphemes(std::string_view s, std::size_t n);

// Canonical equivalence.
bool equal(std::string_view a, std::string_view b);

// Order of NFC forms by code point: negative, zero or positive.
int compare(std::string_view a, std::string_view b);

// Whether s begins with prefix, character by character under canonical equivalence: the prefix
// must end on a character boundary of s ("e" is no prefix of "e" + combining acute).
bool hasPrefix(std::string_view s, std::string_view prefix);

// Whether s is well-formed UTF-8.
bool isValidUTF8(std::string_view s);

// Appends the UTF-8 form of c, which must be a Unicode scalar value (no surrogate, at most
// U+10FFFF).
void appendUTF8(std::string& out, char32_t c);

// The UTF-8 form of UTF-16 code units; none when a surrogate is not part of a pair.
std::optional<std::string> utf8FromUTF16(std::u16string_view units);

// Whether every byte is ASCII; ASCII text is its own NFC form.
bool isASCII(std::string_view s);

// How many leading bytes a and b share (bytes, not characters).
std::size_t sharedPrefixLength(std::string_view a, std::string_view b);

// Bytes decoded as UTF-8, each ill-formed sequence replaced by U+FFFD; no normalisation.
std::string lossyUTF8(std::string_view bytes);

// The pieces of s between the separators, empty pieces dropped ("a//b/" at "/" is a, b).
std::vector<std::string> pieces(std::string_view s, char separator);

// s without white space and line breaks at either end (Unicode space, line and paragraph
// separators, tab, LF, VT, FF, CR and NEL).
std::string trimmed(std::string_view s);

// s without spaces and tabs at either end (Unicode space separators and tab); line breaks stay.
std::string trimmedBlanks(std::string_view s);

// The lines of s, split at every line break: LF, CR (CR LF counting as one), VT, FF, NEL,
// U+2028 and U+2029. Empty lines are kept; a text ending in a break has an empty last line.
std::vector<std::string_view> lines(std::string_view s);

}  // namespace lumora::platform::text
