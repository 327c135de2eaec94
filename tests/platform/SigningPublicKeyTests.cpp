/*
 * Checks signature verification with fixed Ed25519 vectors and with key pairs made on the spot.
 * Keys and signatures are passed as raw bytes: fromHex makes them from the written vectors,
 * TestSigningKey supplies its own. The refused inputs are small changes to accepted ones, so a
 * failure points at the change.
 */
#include "platform/SigningPublicKey.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TestSigningKey.h"

using lumora::platform::SigningPublicKey;
using lumora::testing::TestSigningKey;

namespace {

// Takes two digits per byte: "72" gives the single byte 0x72, an empty string gives none. Testing
// i + 1 < size() avoids size() - 1, which would wrap around for an empty string; a last unpaired
// digit is dropped.
std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// The first two test vectors of RFC 8032, section 7.1.
TEST(SigningPublicKey, VerifiesTheEd25519TestVectors) {
    struct Vector {
        const char* key;
        const char* message;
        const char* signature;
    };
    const Vector vectors[] = {
        {"d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a", "",
         "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39"
         "701cf9b46bd25bf5f0595bbe24655141438e7a100b"},
        {"3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c", "72",
         "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f36"
         "13d0f11d8c387b2eaeb4302aeeb00d291612bb0c00"},
    };
    for (const auto& v : vectors) {
        auto key = SigningPublicKey::fromRaw(fromHex(v.key));
        ASSERT_TRUE(key);
        std::string signature = fromHex(v.signature);
        EXPECT_TRUE(key->isValidSignature(signature, fromHex(v.message)));
        EXPECT_FALSE(key->isValidSignature(signature, fromHex(v.message) + "x"));
    }
}

TEST(SigningPublicKey, RefusesWrongSizesAndForeignSignatures) {
    TestSigningKey pair;
    TestSigningKey other;
    auto key = SigningPublicKey::fromRaw(pair.publicRaw());
    ASSERT_TRUE(key);
    std::string signature = pair.sign("message");
    EXPECT_TRUE(key->isValidSignature(signature, "message"));
    EXPECT_FALSE(key->isValidSignature(other.sign("message"), "message"));
    EXPECT_FALSE(key->isValidSignature(signature.substr(0, 63), "message"));
    // Built by count because the literal "\0" would append nothing; the signature is then 65 bytes
    // instead of 64.
    EXPECT_FALSE(key->isValidSignature(signature + std::string(1, '\0'), "message"));
    EXPECT_FALSE(key->isValidSignature("", "message"));

    // A raw key is 32 bytes; these are 31, 33 and 0 bytes long.
    EXPECT_FALSE(SigningPublicKey::fromRaw(pair.publicRaw().substr(1)));
    EXPECT_FALSE(SigningPublicKey::fromRaw(pair.publicRaw() + "x"));
    EXPECT_FALSE(SigningPublicKey::fromRaw(""));
}

}  // namespace
