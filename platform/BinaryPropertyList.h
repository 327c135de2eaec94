// The binary property-list format ("bplist00"), decoded strictly and without recursion.
//
// The 32-byte trailer gives the sizes of offsets and object references, the number of objects,
// the top object and where the offset table starts; every offset must point into the objects
// between the header and that table, every reference must name an object, and every length
// must fit before the table. Null, fill, sets and unknown markers are refused; ASCII strings
// must hold ASCII only, UTF-16 strings well-formed UTF-16, dictionary keys must be strings,
// and integers must fit 64 signed bits.
#pragma once

#include <optional>
#include <string_view>

#include "platform/PropertyList.h"

namespace lumora::platform::binaryPropertyList {

inline constexpr std::string_view magic = "bplist00";

// The property list in bytes that begin with `magic`, or none.
std::optional<PropertyList> parse(std::string_view bytes);

}  // namespace lumora::platform::binaryPropertyList
