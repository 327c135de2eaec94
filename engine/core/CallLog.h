// The call log of test mode: one line per call of a system tool that would have changed the
// machine, appended to a text file that can be read afterwards.
//
// A line is the tool's name, then each argument after a single space, then a line feed; no time
// stamp. Arguments are escaped so that one line is always one call: a backslash is written
// "\\", a line feed "\n", a carriage return "\r", a tab "\t", every other control character
// (C0, DEL, C1, and the line and paragraph separators) "\u" and four hexadecimal digits, and a
// byte that is no part of well-formed UTF-8 "\x" and two. A line is only ever appended: the file
// is made when missing and never replaced, so a file that cannot be opened is left as it is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumora::engine::CallLog {

std::string escaped(std::string_view argument);

// "<tool> <argument> <argument>…" and a line feed.
std::string line(std::string_view tool, const std::vector<std::string>& arguments);

// Appends the line to the file in one write; false when the file cannot be opened or written.
bool append(const std::string& file, std::string_view line);

}  // namespace lumora::engine::CallLog
