// Standard Base64 (RFC 4648 alphabet with "=" padding).
//
// Decoding is strict: the length must be a multiple of four, padding may only close the text, and
// no white space, line break or other character is tolerated. The empty text is the empty data.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumora::platform::base64 {

// The bytes of a Base64 text, or none when the text breaks the rules above.
std::optional<std::string> decoded(std::string_view text);

// The padded Base64 text of some bytes, without line breaks.
std::string encoded(std::string_view bytes);

}  // namespace lumora::platform::base64
