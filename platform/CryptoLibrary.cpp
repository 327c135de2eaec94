/*
 * Initialises OpenSSL without its exit handler and reports whether that worked.
 */
#include "platform/CryptoLibrary.h"

#include <openssl/crypto.h>

namespace lumora::platform {

bool setUpCryptoLibrary() {
    return OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;
}

}  // namespace lumora::platform
