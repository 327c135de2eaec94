// An Ed25519 public key that verifies signatures.
//
// Made only from the key's 32-byte raw form. Verification is pure Ed25519 over the whole message
// (no pre-hash); a signature of any length but 64 bytes is never valid.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace lumora::platform {

class SigningPublicKey {
  public:
    static constexpr std::size_t rawSize = 32;
    static constexpr std::size_t signatureSize = 64;

    // The key of a 32-byte raw form, or none for any other length or a form the library refuses.
    static std::optional<SigningPublicKey> fromRaw(std::string_view raw);

    const std::array<unsigned char, rawSize>& raw() const { return raw_; }

    // Whether `signature` is this key's signature of `message`.
    bool isValidSignature(std::string_view signature, std::string_view message) const;

    friend bool operator==(const SigningPublicKey&, const SigningPublicKey&) = default;

  private:
    explicit SigningPublicKey(const std::array<unsigned char, rawSize>& raw) : raw_(raw) {}
    std::array<unsigned char, rawSize> raw_;
};

}  // namespace lumora::platform
