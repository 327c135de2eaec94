// The old text ("OpenStep") property-list format, read by a small parser of its own.
//
// One pass over UTF-8 text, no recursion. A value is a dictionary "{ key = value; ... }", an
// array "( value, ... )", data "<0fbd 77aa>" (pairs of hexadecimal digits, white space ignored)
// or a string: quoted ("...", with the escapes \a \b \f \n \r \t \v, up to three octal digits
// for an ASCII character, \U and up to four hexadecimal digits for a UTF-16 unit, and a
// backslash before any other character standing for that character) or bare (letters, digits
// and "_$/:.-"). Every scalar is a string: the format has no numbers, Booleans or dates. "//"
// and "/* */" comments count as white space. Every pair of a dictionary ends with ";". As the
// system's reader allows: an array's last "," may be there or not, a key followed at once by
// ";" is its own value, and a text that is only a dictionary's pairs without the braces (a
// strings file) is that dictionary. A raw NUL, text that is no UTF-8 and an octal escape beyond
// ASCII refuse the document.
#pragma once

#include <optional>
#include <string_view>

#include "platform/PropertyList.h"

namespace lumora::platform::openStepPropertyList {

// The property list in the text, or none.
std::optional<PropertyList> parse(std::string_view text);

}  // namespace lumora::platform::openStepPropertyList
