/*
 * Generates an Ed25519 key pair with OpenSSL and signs messages with it, giving results as raw
 * bytes or as Base64 text. The constructor makes the key and throws if it cannot, so a constructed
 * object has one; the Base64 methods encode what the raw methods return. After a move the source
 * holds no pair and may only be destroyed or assigned to.
 */
#include "support/TestSigningKey.h"

#include <openssl/evp.h>

#include <stdexcept>

#include "platform/Base64.h"

namespace lumora::testing {

struct TestSigningKey::Pair {
    // Null until generation succeeds; EVP_PKEY_free accepts null, so a constructor that throws
    // still cleans up.
    EVP_PKEY* key = nullptr;
    ~Pair() { EVP_PKEY_free(key); }
};

TestSigningKey::TestSigningKey() : pair_(std::make_unique<Pair>()) {
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    bool made = context != nullptr && EVP_PKEY_keygen_init(context) == 1 &&
                EVP_PKEY_keygen(context, &pair_->key) == 1;
    EVP_PKEY_CTX_free(context);
    if (!made) throw std::runtime_error("Ed25519 key generation failed");
}

// Defaulted here because unique_ptr needs the complete Pair to delete it.
TestSigningKey::~TestSigningKey() = default;
TestSigningKey::TestSigningKey(TestSigningKey&&) noexcept = default;
TestSigningKey& TestSigningKey::operator=(TestSigningKey&&) noexcept = default;

std::string TestSigningKey::publicRaw() const {
    std::string raw(32, '\0');
    std::size_t size = raw.size();
    EVP_PKEY_get_raw_public_key(pair_->key, reinterpret_cast<unsigned char*>(raw.data()), &size);
    raw.resize(size);
    return raw;
}

std::string TestSigningKey::publicBase64() const {
    return platform::base64::encoded(publicRaw());
}

std::string TestSigningKey::sign(std::string_view message) const {
    std::string signature(64, '\0');
    std::size_t size = signature.size();
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // Ed25519 hashes internally, so the digest is null and the whole message goes in one call.
    bool signedIt =
        context != nullptr &&
        EVP_DigestSignInit(context, nullptr, nullptr, nullptr, pair_->key) == 1 &&
        EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(message.data()), message.size()) == 1;
    EVP_MD_CTX_free(context);
    if (!signedIt) throw std::runtime_error("Ed25519 signing failed");
    signature.resize(size);
    return signature;
}

std::string TestSigningKey::signBase64(std::string_view message) const {
    return platform::base64::encoded(sign(message));
}

}  // namespace lumora::testing
