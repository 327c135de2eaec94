// Writes the payloads sealed in a rules database, in the layout PayloadReader reads.
//
// Integers are unsigned 64-bit little-endian; a string is its byte count and its UTF-8 bytes
// without terminator; a list is a count and its items.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rules/AppFingerprint.h"

namespace lumora::engine {

class PayloadWriter {
  public:
    void writeUInt64(std::uint64_t value);
    void writeString(std::string_view text);
    void writeStrings(const std::vector<std::string>& texts);
    // Pattern, flags (1 regex, 2 package, 4 root present), the root when present, the
    // applications it is shared with, the role.
    void writeFile(const AppFingerprint::File& file);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace lumora::engine
