#include "helper-protocol/HelperFrame.h"

#include <algorithm>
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

namespace {

std::uint32_t declaredSize(std::string_view header) {
    std::uint32_t n = 0;
    for (std::size_t i = 0; i < headerSize; ++i)
        n = (n << 8) | static_cast<unsigned char>(header[i]);
    return n;
}

}  // namespace

void Reader::append(std::string_view bytes) {
    if (oversized_) return;
    const std::size_t size = buffer_.size() + bytes.size();
    // Room for the whole of the frame begun at once, rather than doubling past it, however
    // few bytes at a time its header came.
    if (buffer_.size() < headerSize && size >= headerSize) {
        std::string header = buffer_ + std::string(bytes.substr(0, headerSize - buffer_.size()));
        if (std::size_t n = declaredSize(header); n <= maximumSize)
            buffer_.reserve(std::max(size, headerSize + n));
    }
    buffer_ += bytes;
}

Reader::Status Reader::next(std::string& payload) {
    if (oversized_) return Status::oversized;
    if (buffer_.size() < headerSize) return Status::incomplete;
    const std::uint32_t n = declaredSize(buffer_);
    if (n > maximumSize) {
        oversized_ = true;
        std::string().swap(buffer_);
        return Status::oversized;
    }
    if (buffer_.size() < headerSize + n) return Status::incomplete;
    if (buffer_.size() == headerSize + n) {
        // The buffer holds this frame alone: it becomes the payload, uncopied, and what the
        // payload held goes.
        buffer_.erase(0, headerSize);
        payload.swap(buffer_);
        std::string().swap(buffer_);
        return Status::frame;
    }
    payload.assign(buffer_, headerSize, n);
    buffer_.erase(0, headerSize + n);
    return Status::frame;
}

}  // namespace lumora::helper_protocol::HelperFrame
