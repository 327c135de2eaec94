// AES-256-GCM boxes in the combined layout: a 12-byte nonce, the ciphertext, a 16-byte tag.
//
// The rules database seals the applications linked to a rule and each application's
// fingerprint in such boxes, each under a key derived from the text it belongs to.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace lumora::engine::SealedBox {

inline constexpr std::size_t nonceLength = 12;
inline constexpr std::size_t tagLength = 16;

// Seals with a fresh random nonce. Throws std::runtime_error when the cipher fails.
std::vector<std::uint8_t> seal(std::span<const std::uint8_t> payload,
                               std::span<const std::uint8_t, 32> key);

// The payload, or none for a box too short to hold a nonce and a tag, a wrong key or any
// failed authentication.
std::optional<std::vector<std::uint8_t>> open(std::span<const std::uint8_t> box,
                                              std::span<const std::uint8_t, 32> key);

}  // namespace lumora::engine::SealedBox
