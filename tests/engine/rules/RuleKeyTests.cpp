/*
 * Pins how a rule text becomes a key: the text is normalised, hashed under a purpose and a
 * lookup-or-sealing flag, and the first sixteen bytes of the digest form the key. Normalisation is
 * tested on its own, because the independent SHA-256 reference takes its normalised text and its
 * pepper from RuleKey and would not notice an error in either. The last tests cover the derived
 * secrets and the values shared by the whole process. Random inputs come from fixed seeds, so a
 * failure repeats on the next run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <thread>
#include <vector>

#include <openssl/evp.h>

#include "engine/rules/RuleKey.h"
#include "engine/rules/RuleKeyMaterial.h"

namespace lumora::engine {
namespace {

using Purpose = RuleKey::Purpose;

// The loops below cover just the purposes listed here, so a new enumerator stays untested until it
// is added.
constexpr std::array<Purpose, 6> purposes{Purpose::name,     Purpose::pathTail,
                                          Purpose::fullPath, Purpose::application,
                                          Purpose::regex,    Purpose::fragment};

TEST(RuleKey, NormalisesCaseAndComposition) {
    const std::vector<std::pair<std::string, std::string>> same{
        {"Caches", "caches"},
        {"CACHES", "caches"},
        {"cAcHeS", "CaChEs"},
        {"Library/Caches/com.Example", "library/caches/com.example"},
        {"caf\u0065\u0301", "caf\u00E9"},              // e + combining acute, precomposed e-acute
        {"CAF\u00C9", "caf\u00E9"},                    // capital precomposed, lower case
        {"\u041A\u042D\u0428", "\u043A\u044D\u0448"},  // Cyrillic capitals
    };
    for (const auto& [a, b] : same) {
        EXPECT_EQ(RuleKey::normalized(a), RuleKey::normalized(b)) << a;
        for (Purpose purpose : purposes) {
            EXPECT_EQ(RuleKey::digest(a, purpose, false), RuleKey::digest(b, purpose, false)) << a;
            EXPECT_EQ(RuleKey::digest(a, purpose, true), RuleKey::digest(b, purpose, true)) << a;
        }
    }
    EXPECT_NE(RuleKey::digest("cafe", Purpose::name, false),
              RuleKey::digest("caf\u00E9", Purpose::name, false));
}

TEST(RuleKey, AsciiFastPathsLeaveTextAlone) {
    std::string scratch;
    std::string_view plain = "com.example.agent";
    EXPECT_EQ(RuleKey::normalized(plain, scratch).data(), plain.data());  // not copied
    // "@", "[" and "`" are neighbours of the letter ranges in ASCII, so a bound that is off by one
    // would change one of them.
    EXPECT_EQ(RuleKey::normalized("A-Z.@[`", scratch), "a-z.@[`");        // only A to Z change
    EXPECT_EQ(RuleKey::normalized(""), "");
}

TEST(RuleKey, AsciiLowerCasingMatchesByteByByte) {
    std::mt19937_64 random(5);
    for (int round = 0; round < 500; ++round) {
        // Lengths run from 0 to 39 and bytes from 0 to 127, so the empty text and embedded NUL
        // bytes occur too.
        std::string text(random() % 40, ' ');
        for (char& c : text) c = static_cast<char>(random() % 128);
        std::string expected = text;
        for (char& c : expected)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        EXPECT_EQ(RuleKey::normalized(text), expected);
    }
    std::string all;
    for (int c = 0; c < 128; ++c) all += static_cast<char>(c);
    std::string lowered = RuleKey::normalized(all);
    // Each character sits at the index equal to its own code, so the lowered text must keep its
    // length: index 65 holds "A" and must now read 97.
    for (int c = 0; c < 128; ++c)
        EXPECT_EQ(lowered[static_cast<std::size_t>(c)], (c >= 'A' && c <= 'Z') ? c + 32 : c) << c;
}

TEST(RuleKey, DigestsDifferByKindAndPurpose) {
    for (std::size_t i = 0; i < purposes.size(); ++i) {
        EXPECT_NE(RuleKey::digest("Caches", purposes[i], false),
                  RuleKey::digest("Caches", purposes[i], true));
        // Starting at i + 1 visits each unordered pair of purposes once, 15 in all, and never
        // compares a purpose with itself.
        for (std::size_t j = i + 1; j < purposes.size(); ++j)
            EXPECT_NE(RuleKey::digest("Caches", purposes[i], false),
                      RuleKey::digest("Caches", purposes[j], false));
    }
}

// The digest as written out: one SHA-256 over the domain prefix, the pepper and the normalised
// text, through EVP; texts of every length around the block boundaries.
TEST(RuleKey, DigestsAreTheSha256OfPrefixPepperAndText) {
    auto reference = [](std::string_view text, Purpose purpose, bool sealing) {
        namespace material = keymaterial;
        // The last byte is the enumerator's numeric value plus one, so giving a purpose another
        // value changes its digests.
        const std::uint8_t prefix[4] = {material::domain[0], material::domain[1],
                                        sealing ? material::domainSealing : material::domainLookup,
                                        static_cast<std::uint8_t>(static_cast<int>(purpose) + 1)};
        std::string normal = RuleKey::normalized(text);
        RuleKey::Digest out{};
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        unsigned int length = 0;
        bool ok = EVP_DigestInit_ex2(context, EVP_sha256(), nullptr) == 1 &&
                  EVP_DigestUpdate(context, prefix, sizeof prefix) == 1 &&
                  EVP_DigestUpdate(context, RuleKey::pepper().data(), 32) == 1 &&
                  EVP_DigestUpdate(context, normal.data(), normal.size()) == 1 &&
                  EVP_DigestFinal_ex(context, out.data(), &length) == 1;
        EVP_MD_CTX_free(context);
        // ASSERT_TRUE would not compile here, since it returns without a value and this lambda
        // returns a digest.
        EXPECT_TRUE(ok);
        return out;
    };
    std::mt19937_64 random(11);
    // The prefix and pepper put 36 bytes before the text. A text of 19 bytes therefore makes 55,
    // the most that fits one SHA-256 block with its padding, 28 bytes fill the 64-byte block
    // exactly, and the longest texts reach into a fourth block.
    for (std::size_t length = 0; length < 160; ++length) {
        std::string text(length, ' ');
        for (char& c : text) c = static_cast<char>(' ' + random() % 95);
        // Lengths 3, 10, 17 and so on gain a capital outside ASCII, so ASCII lower-casing alone
        // cannot give the right digest.
        if (length % 7 == 3) text += "\u00C9";
        for (Purpose purpose : purposes) {
            for (bool sealing : {false, true}) {
                RuleKey::Digest expected = reference(text, purpose, sealing);
                EXPECT_EQ(RuleKey::digest(text, purpose, sealing), expected) << text;
                // A caller that already holds normalised text must get the same digest without
                // normalising again.
                EXPECT_EQ(RuleKey::digestOfNormalized(RuleKey::normalized(text), purpose, sealing),
                          expected)
                    << text;
            }
        }
    }
}

TEST(RuleKey, SixteenByteFormRoundTrips) {
    RuleKey key(RuleKey::digest("com.example.app", Purpose::application, false));
    RuleKey::Data data = key.data();
    EXPECT_EQ(RuleKey::fromData(data), key);
    // The halves are little-endian, high first.
    EXPECT_EQ(data[0], static_cast<std::uint8_t>(key.high));
    EXPECT_EQ(data[8], static_cast<std::uint8_t>(key.low));
    RuleKey::Digest digest = RuleKey::digest("com.example.app", Purpose::application, false);
    // The sixteen bytes are the start of the digest unchanged; the other half of its 32 bytes is
    // dropped.
    EXPECT_TRUE(std::equal(data.begin(), data.end(), digest.begin()));

    std::vector<std::uint8_t> bytes(data.begin(), data.end());
    bytes.pop_back();
    EXPECT_FALSE(RuleKey::fromData(bytes).has_value());
    // The vector is down to 15 bytes after the pop, so two pushes make 17: one size too short and
    // one too long are refused.
    bytes.push_back(0);
    bytes.push_back(0);
    EXPECT_FALSE(RuleKey::fromData(bytes).has_value());
}

TEST(RuleKey, DerivationsRepeatAndWipeTheirInputMaterial) {
    const std::array<std::uint8_t, 16> salt{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    std::array<std::uint8_t, 32> scratch{};
    RuleKey::Secret first = RuleKey::derive(salt, "some label of my own", scratch);
    EXPECT_TRUE(std::all_of(scratch.begin(), scratch.end(), [](auto b) { return b == 0; }));
    EXPECT_EQ(RuleKey::derive(salt, "some label of my own"), first);
    EXPECT_NE(RuleKey::derive(salt, "another label"), first);

    std::array<std::uint8_t, 32> material{};
    RuleKey::inputKeyMaterial(material);
    // The buffer started as zeros, so a non-zero byte shows that the call filled it.
    EXPECT_FALSE(std::all_of(material.begin(), material.end(), [](auto b) { return b == 0; }));
    EXPECT_NE(RuleKey::databaseKey(), RuleKey::pepper());
    EXPECT_EQ(RuleKey::databaseKey(), RuleKey::databaseKey());
}

TEST(RuleKey, PepperAndProbeParametersAreMadeOnce) {
    // The vector has its full size before the threads start, and each thread writes only its own
    // element, so no lock is needed. Addresses are compared rather than contents, because a
    // second, equal pepper would also be wrong.
    std::vector<const RuleKey::Secret*> peppers(8);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < peppers.size(); ++i)
        threads.emplace_back([&peppers, i] { peppers[i] = &RuleKey::pepper(); });
    for (auto& t : threads) t.join();
    for (const auto* p : peppers) EXPECT_EQ(p, peppers.front());

    const auto& parameters = RuleKey::probeParameters();
    // Multiplying by an odd number modulo a power of two can be undone, so different values stay
    // different.
    EXPECT_EQ(parameters.multiplier & 1, 1u);
    EXPECT_EQ(&RuleKey::probeParameters(), &parameters);
}

}  // namespace
}  // namespace lumora::engine
