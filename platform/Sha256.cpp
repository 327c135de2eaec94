/*
 * Hashes the bytes in one OpenSSL call and spells the digest in hexadecimal, throwing if the
 * library fails.
 */
#include "platform/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "platform/CryptoLibrary.h"

namespace lumora::platform {

namespace {

// Before any other use of OpenSSL: see platform/CryptoLibrary.h.
[[maybe_unused]] const bool cryptoLibraryReady = setUpCryptoLibrary();

}  // namespace

std::string sha256Hex(std::string_view bytes) {
    // Sized for the largest OpenSSL digest; length then tells how much was filled, here 32 bytes.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 failed");
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so 0x0A becomes "0a".
        text += digits[digest[i] >> 4];
        text += digits[digest[i] & 15];
    }
    return text;
}

}  // namespace lumora::platform
