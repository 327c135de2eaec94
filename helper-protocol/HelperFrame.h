// The frames of the helper's local socket: a 4-byte big-endian length, then that many bytes of
// JSON. A frame longer than `maximumSize` is refused whole, so a peer cannot make either side
// hold more than that for one message.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::helper_protocol::HelperFrame {

inline constexpr std::size_t headerSize = 4;
inline constexpr std::size_t maximumSize = std::size_t{1} << 20;  // payload bytes

// The header and the payload; none when the payload is longer than `maximumSize`.
std::optional<std::string> encode(std::string_view payload);

// Splits a byte stream into payloads.
class Reader {
  public:
    enum class Status { incomplete, frame, oversized };

    // Once a frame's header is in, room for the whole frame is taken at once (a frame's worth
    // at most), and a frame read alone is handed over without a copy.
    void append(std::string_view bytes);
    // The next complete payload into `payload`; `oversized` for good once a header announced
    // more than `maximumSize`.
    Status next(std::string& payload);
    // Bytes of a frame begun but not complete.
    bool holdsPartialFrame() const { return !buffer_.empty(); }

  private:
    std::string buffer_;
    bool oversized_ = false;
};

}  // namespace lumora::helper_protocol::HelperFrame
