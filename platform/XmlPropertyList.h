// The XML property-list format, read by a small strict parser of its own.
//
// One pass over the bytes, no recursion: the `plist` element holds one value made of dict,
// key, array, string, integer, real, true, false, date and data elements. The text is UTF-8
// (converted from UTF-16 by the caller, whose declaration then names UTF-16); a document type is
// skipped but an internal subset is refused, so no entity is ever declared or fetched, and only the
// five predefined entities and character references are replaced. Comments and CDATA sections are
// allowed; any other element or stray text refuses the document. Integers are decimal or "0x"
// hexadecimal with an optional sign; dates are "YYYY-MM-DDTHH:MM:SSZ"; data is Base64, white space
// ignored.
#pragma once

#include <optional>
#include <string_view>

#include "platform/PropertyList.h"

namespace lumora::platform::xmlPropertyList {

// The property list in XML bytes, or none. `fromUTF16`: the text was UTF-16 before the caller
// converted it, so a declared encoding must name UTF-16 instead of UTF-8.
std::optional<PropertyList> parse(std::string_view bytes, bool fromUTF16 = false);

}  // namespace lumora::platform::xmlPropertyList
