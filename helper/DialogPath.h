// A path as an authentication dialog shows it: in double quotes, with every character that
// might not show as itself written as an escape, so the dialog shows the real path and no name
// can reorder, split, hide or fake the text around it.
//
// Shown as itself: printable ASCII, and beyond it only letters, decimal digits and the marks
// on them that combine in the ordinary way. Everything else is escaped by its class: every
// punctuation mark, symbol and blank beyond ASCII (quotes, brackets, full stops, primes,
// U+2215, U+FFFC, U+00A0 ...), other numbers, controls, format characters, private-use,
// unassigned and default-ignorable code points, enclosing marks, the marks drawn over their base
// (U+0338) and a mark with no letter or digit shown before it; and so is a letter, digit or
// mark that reads as a character a path or the dialog's own text is drawn with: a slash or a
// backslash (U+30CE, U+FF89), a dot (U+0660), a double quote (U+02BA) or a parenthesis: its
// confusable skeleton, its compatibility form or that form's skeleton holds one; and one that
// reads as a single quote (U+02BC, U+05D9) where another stands beside it, two reading as a
// double quote. "\n", "\r", "\t", else "\u{XXXX}"; a byte that
// is not part of well-formed UTF-8 as "\xHH"; the quote and the backslash themselves as "\""
// and "\\". The result holds at most `dialogPathLimit` bytes: a longer path is cut in the
// middle, between two characters or escapes, where a "…" stands; what is kept of its end is its
// last components, at least the end of the last one, so the item's name is seen. No more of
// the path is read than is shown, so its cost does not grow with the path.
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
