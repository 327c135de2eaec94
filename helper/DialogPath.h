// A path as an authentication dialog shows it: in double quotes, with every character that
// might not show as itself written as an escape, so the dialog shows the real path and no name
// can reorder, split, hide or fake the text around it.
//
// Shown as itself: printable ASCII, letters, decimal digits, marks that combine in the ordinary
// way, punctuation. Everything else is escaped by its class: controls, format characters,
// separators and every blank but the plain space, symbols beyond ASCII (U+2215, U+FFFC, U+2423
// ...), private-use, unassigned and default-ignorable code points, enclosing marks and the
// marks drawn over their base (U+0338); and so is every character that reads as one a path or
// the dialog's own text is drawn with: a slash or a backslash (a folder, an escape: U+2044,
// U+FF0F, U+30CE, U+FF89), a dot (".." or the cut mark: U+2024, U+2025, U+FF0E, U+2026), a
// double quote (U+201C, U+FF02, U+2033) or a parenthesis (U+FF08), which could close the quotes
// early or draw a "sent as" that is not there: its confusable skeleton, its compatibility form
// or that form's skeleton holds one. "\n", "\r", "\t", else "\u{XXXX}"; a byte that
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
