/*
 * Encrypts and authenticates bytes with AES-256-GCM through OpenSSL's EVP interface, and reverses
 * it. Each direction takes a new cipher context, freed on every path, and chains its OpenSSL calls
 * with && so that the first failure skips the rest. Sealing reports a failure by throwing, opening
 * by answering none.
 */
#include "engine/rules/SealedBox.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <limits>
#include <memory>
#include <stdexcept>

#include "platform/CryptoLibrary.h"

namespace lumora::engine::SealedBox {

namespace {

// Before any other use of OpenSSL: see platform/CryptoLibrary.h.
[[maybe_unused]] const bool cryptoLibraryReady = platform::setUpCryptoLibrary();

}  // namespace

namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Holds null when OpenSSL cannot allocate a context, so both callers test it first in their chain.
Context newContext() {
    return Context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
}

// EVP takes lengths as int; a larger size would be altered by the casts below.
constexpr std::size_t largest = static_cast<std::size_t>(std::numeric_limits<int>::max());

}  // namespace

std::vector<std::uint8_t> seal(std::span<const std::uint8_t> payload,
                               std::span<const std::uint8_t, 32> key) {
    // Subtracting from the limit avoids the wrap-around that adding 28 to a huge size could cause.
    if (payload.size() > largest - nonceLength - tagLength)
        throw std::runtime_error("payload too large to seal");
    std::vector<std::uint8_t> box(nonceLength + payload.size() + tagLength);
    Context context = newContext();
    int written = 0;
    int finalWritten = 0;
    // The nonce must be drawn before the cipher is initialised, which reads it from the front of
    // the box. GCM adds no padding: a 5-byte payload fills bytes 12 to 16 and its tag bytes 17 to
    // 32 of a 33-byte box.
    bool ok = context && RAND_bytes(box.data(), static_cast<int>(nonceLength)) == 1 &&
              EVP_EncryptInit_ex2(context.get(), EVP_aes_256_gcm(), key.data(), box.data(),
                                  nullptr) == 1 &&
              EVP_EncryptUpdate(context.get(), box.data() + nonceLength, &written, payload.data(),
                                static_cast<int>(payload.size())) == 1 &&
              EVP_EncryptFinal_ex(context.get(), box.data() + nonceLength + written,
                                  &finalWritten) == 1 &&
              EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(tagLength),
                                  box.data() + nonceLength + payload.size()) == 1;
    if (!ok) throw std::runtime_error("AES-GCM sealing failed");
    return box;
}

std::optional<std::vector<std::uint8_t>> open(std::span<const std::uint8_t> box,
                                              std::span<const std::uint8_t, 32> key) {
    // The lower bound keeps the subtraction below from wrapping; a box of exactly 28 bytes passes
    // with length 0.
    if (box.size() < nonceLength + tagLength || box.size() > largest) return std::nullopt;
    std::size_t length = box.size() - nonceLength - tagLength;
    // One spare byte keeps the output pointer valid for an empty payload.
    std::vector<std::uint8_t> payload(length + 1);
    // The control call takes a non-const pointer, so the tag is copied out of the read-only box.
    std::vector<std::uint8_t> tag(box.end() - tagLength, box.end());
    Context context = newContext();
    int written = 0;
    int finalWritten = 0;
    // The update writes plaintext that is not yet authenticated. Only the final call compares the
    // tag, which must be set before it, so payload must not be handed out until the whole chain
    // has succeeded.
    bool ok = context &&
              EVP_DecryptInit_ex2(context.get(), EVP_aes_256_gcm(), key.data(), box.data(),
                                  nullptr) == 1 &&
              EVP_DecryptUpdate(context.get(), payload.data(), &written, box.data() + nonceLength,
                                static_cast<int>(length)) == 1 &&
              EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(tagLength),
                                  tag.data()) == 1 &&
              EVP_DecryptFinal_ex(context.get(), payload.data() + written, &finalWritten) == 1;
    if (!ok) return std::nullopt;
    payload.resize(length);
    return payload;
}

}  // namespace lumora::engine::SealedBox
