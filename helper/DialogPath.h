// A path as an authentication dialog shows it: in double quotes, with every character that
// might not show as itself written as an escape, so the dialog shows the real path and no name
// can reorder, split, hide or fake the text around it.
//
// Shown as itself: printable ASCII, and beyond it letters, decimal digits, the marks on them
// that combine in the ordinary way (at most four nonspacing ones stacked on one letter), the
// punctuation of ordinary names (quotation marks that are no brackets, such as the guillemets;
// what reads as a single quote, such as the typographic apostrophe; dashes that read as a
// hyphen), the numbers and symbols of ordinary names (currency signs, the degree sign, vulgar
// fractions, the sharp sign, check marks, emoji, flags, skin tones; superscript digits, U+2116),
// the zero-width non-joiner after a virama or between letters it keeps from joining, within
// an emoji sequence the zero-width joiner between two pictographs and one presentation selector
// after a pictograph, and a well-formed keycap (1️⃣) or subdivision flag (the black flag, its
// tags and the cancel tag) whole. Everything else is escaped: other punctuation, symbols drawn
// mirrored in right-to-left text (U+2264, U+2260), symbols standing in for what is not there
// (U+2423, U+FFFC), the spacing accents (U+00A8, U+02D9) and blanks (U+00A0 ...), controls, format
// characters, private-use, unassigned and default-ignorable code points, enclosing marks, the
// marks drawn over their base (U+0338), a mark with no letter or digit shown before it and the
// fifth mark stacked on one; and whatever reads as a character a path or the dialog's own text is
// drawn with, in any script: a slash or a backslash (U+30CE, U+141F), a dot or a middle dot
// (U+0660, U+1427, U+2D48, U+318D, U+0971, Braille patterns, the bullets and small shapes such
// as U+25CF, U+25AA, U+26AC, U+2B1D; the stacked dots of U+2999), a double quote (U+02BA, U+1426)
// or a bracket of any shape (U+1438, U+16B2, U+239B): its confusable skeleton, its compatibility
// form (a vulgar fraction's bar between its digits apart), that form's skeleton or its drawing
// holds one; and one that reads as a single quote (U+02BC, U+02BF, U+A78B, U+05D9) where another
// stands beside it, marks between or not, two reading as a double quote, so also the second of
// two ASCII apostrophes or grave accents side by side. "\n", "\r", "\t", else "\u{XXXX}"; a byte
// that is not part of well-formed UTF-8 as "\xHH"; the quote and the backslash themselves as
// "\"" and "\\". The result holds at most `dialogPathLimit` bytes: a longer path is cut in the
// middle, between two characters or escapes and never within a keycap or a flag, where a "…"
// stands; what is kept of its end is its last components, at least the end of the last one, so
// the item's name is seen. No more of the path is read than is shown, so its cost does not grow
// with the path.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumora::helper {

inline constexpr std::size_t dialogPathLimit = 256;  // bytes

std::string dialogPath(std::string_view path);

// The path a request acts on and, where the caller named it otherwise (through a symbolic link
// on the way), the path as sent beside it: "\"<path>\" (sent as \"<sent>\")", each shown as
// above.
std::string dialogPath(std::string_view path, std::string_view sent);

}  // namespace lumora::helper
