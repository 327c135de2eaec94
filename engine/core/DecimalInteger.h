// A signed 64-bit integer written in decimal, as the rules' stored texts write numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lumora::engine {

// An optional "+" or "-" and one or more ASCII digits, nothing else; none when the text has
// another form or the value does not fit in 64 bits.
std::optional<std::int64_t> decimalInteger(std::string_view text);

}  // namespace lumora::engine
