// The cursor that decodes the payloads sealed in a rules database.
//
// Integers are unsigned 64-bit little-endian; a string is its byte count and its UTF-8 bytes; a
// list is a count and its items. Every count is checked against the bytes left before anything
// is reserved for it, so a damaged count cannot make the reader reserve more than there is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string>
#include <vector>

#include "engine/rules/AppFingerprint.h"

namespace lumora::engine {

class PayloadReader {
  public:
    // The payload ends before a value it announces.
    struct Truncated : std::exception {
        const char* what() const noexcept override { return "Truncated payload"; }
    };

    explicit PayloadReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint64_t readUInt64();
    // A count: never negative and never more than the bytes left.
    std::int64_t readCount();
    // Invalid UTF-8 sequences become U+FFFD.
    std::string readString();
    std::vector<std::string> readStrings();
    // One fingerprint file; a role of 3 or more throws DatabaseFailure "file role".
    AppFingerprint::File readFile();

    std::size_t offset() const { return offset_; }

  private:
    std::size_t left() const { return bytes_.size() - offset_; }

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

}  // namespace lumora::engine
