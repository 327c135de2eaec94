#include "helper-protocol/HelperFrame.h"

#include <cstdint>

namespace lumora::helper_protocol::HelperFrame {

std::optional<std::string> encode(std::string_view payload) {
    if (payload.size() > maximumSize) return std::nullopt;
    auto n = static_cast<std::uint32_t>(payload.size());
    std::string frame;
    frame.reserve(headerSize + payload.size());
    for (int shift = 24; shift >= 0; shift -= 8) frame += static_cast<char>((n >> shift) & 0xff);
    frame += payload;
    return frame;
}

Reader::Status Reader::next(std::string& payload) {
    if (oversized_) return Status::oversized;
    if (buffer_.size() < headerSize) return Status::incomplete;
    std::uint32_t n = 0;
    for (std::size_t i = 0; i < headerSize; ++i)
        n = (n << 8) | static_cast<unsigned char>(buffer_[i]);
    if (n > maximumSize) {
        oversized_ = true;
        buffer_.clear();
        return Status::oversized;
    }
    if (buffer_.size() < headerSize + n) return Status::incomplete;
    payload.assign(buffer_, headerSize, n);
    buffer_.erase(0, headerSize + n);
    return Status::frame;
}

}  // namespace lumora::helper_protocol::HelperFrame
