/*
 * Wraps OpenSSL's Ed25519 verification around a key kept as plain bytes. An OpenSSL key object is
 * built for a trial in fromRaw and again for each verification, so the class itself owns no
 * library resource and can be copied and compared by value.
 */
#include "platform/SigningPublicKey.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>

#include "platform/CryptoLibrary.h"

namespace lumora::platform {

namespace {

// Before any other use of OpenSSL: see platform/CryptoLibrary.h.
[[maybe_unused]] const bool cryptoLibraryReady = setUpCryptoLibrary();

}  // namespace

namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Context = std::unique_ptr<EVP_MD_CTX, ContextFree>;

// The result is null when OpenSSL refuses the bytes; both callers test for that.
Key openSSLKey(const std::array<unsigned char, SigningPublicKey::rawSize>& raw) {
    return Key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw.data(), raw.size()));
}

const unsigned char* bytes(std::string_view s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

}  // namespace

std::optional<SigningPublicKey> SigningPublicKey::fromRaw(std::string_view raw) {
    if (raw.size() != rawSize) return std::nullopt;
    std::array<unsigned char, rawSize> form{};
    std::copy(raw.begin(), raw.end(), form.begin());
    // The key made here is thrown away at once; only whether it could be made matters.
    if (!openSSLKey(form)) return std::nullopt;
    return SigningPublicKey(form);
}

bool SigningPublicKey::isValidSignature(std::string_view signature,
                                        std::string_view message) const {
    if (signature.size() != signatureSize) return false;
    Key key = openSSLKey(raw_);
    Context context(EVP_MD_CTX_new());
    if (!key || !context) return false;
    // No digest is named because Ed25519 does its own hashing; OpenSSL expects null there.
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
        return false;
    }
    // The whole message goes in one call, as Ed25519 requires. Only 1 means valid; 0 and negative
    // results both become false.
    return EVP_DigestVerify(context.get(), bytes(signature), signature.size(), bytes(message),
                            message.size()) == 1;
}

}  // namespace lumora::platform
