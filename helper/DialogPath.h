// A path as an authentication dialog shows it: in double quotes, with every character that
// would not show as itself written as an escape, so the dialog shows the real path and no name
// can reorder, split or hide the text around it.
//
// Escaped: controls (C0, DEL and C1, U+0085 included), format characters (bidirectional
// embeddings, overrides, isolates and marks, zero-width characters, U+FEFF, U+2060 ...), line
// and paragraph separators, other default-ignorable and unassigned code points, and the blanks
// that are not the plain space (no-break and other spaces, U+3000, the blank Braille pattern
// U+2800), which pass for a space or for nothing: "\n", "\r", "\t", else "\u{XXXX}"; a byte
// that is not part of well-formed UTF-8 as "\xHH"; the quote and the backslash themselves as
// "\"" and "\\". The result holds at most `dialogPathLimit` bytes: a longer path is cut between
// two characters or escapes and ends in "…" instead of the closing quote. No more of the path
// is read than is shown, so its cost does not grow with the path.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace lumora::helper {

inline constexpr std::size_t dialogPathLimit = 256;  // bytes

std::string dialogPath(std::string_view path);

}  // namespace lumora::helper
