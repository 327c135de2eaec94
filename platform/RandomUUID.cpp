/*
 * Draws 16 random bytes from OpenSSL, fixes the version and variant bits, and writes them as
 * hexadecimal text; it throws when no random bytes are to be had.
 */
#include "platform/RandomUUID.h"

#include <openssl/rand.h>

#include <stdexcept>

#include "platform/CryptoLibrary.h"

namespace lumora::platform {

namespace {

// Before any other use of OpenSSL: see platform/CryptoLibrary.h.
[[maybe_unused]] const bool cryptoLibraryReady = setUpCryptoLibrary();

}  // namespace

std::string randomUUID() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof(bytes)) != 1) throw std::runtime_error("no random bytes");
    // The high half becomes the version: 0xE7 turns into 0x47.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    // The top two bits become 10, so this digit is 8, 9, A or B.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    for (int i = 0; i < 16; ++i) {
        // Hyphens before these bytes give groups of 8-4-4-4-12 digits.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

}  // namespace lumora::platform
