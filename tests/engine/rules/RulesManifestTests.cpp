/*
 * Checks the signed manifest that describes a rules file: its signed text, its authenticity check,
 * the parsing of key lists and its JSON form. The fixture signs manifests with test key pairs and
 * builds key lists through RulesManifest::keys, so the authenticity tests use the real parser.
 * Decoding and authenticity are separate steps: decode judges the presence and types of fields,
 * and isAuthentic judges their values, which is why the JSON tests need no genuine signature.
 */
#include "engine/rules/RulesManifest.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/DecodingError.h"
#include "platform/Base64.h"
#include "support/TestSigningKey.h"

using lumora::engine::DecodingError;
using lumora::engine::RulesManifest;
using lumora::platform::SigningPublicKey;
using lumora::testing::TestSigningKey;
namespace base64 = lumora::platform::base64;

namespace {

// Sixty-four lower-case hex digits, the form isAuthentic demands. The tests below rely on the
// leading 9: writing 8 over it is a real change.
const std::string digest = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";

class RulesManifestTest : public ::testing::Test {
  protected:
    // A manifest of `fields` signed by `key` over its own signed text.
    static RulesManifest signedBy(const TestSigningKey& key, std::int64_t level = 2,
                                  std::string version = "2024.12.1", std::int64_t size = 1000,
                                  std::string sha256 = digest) {
        // The signature starts empty and is filled in last, because signedText() needs the other
        // fields in place. Values that break the rules, such as level 0, are signed like good
        // ones, so a refusal of them comes from the field checks and not from a bad signature.
        RulesManifest manifest(level, version, size, sha256, "abc123", "");
        manifest.signature = key.signBase64(manifest.signedText());
        return manifest;
    }

    std::vector<SigningPublicKey> keysOf(const std::vector<const TestSigningKey*>& pairs) {
        std::string text;
        // The text ends with a comma after the last key, which relies on keys() skipping empty
        // entries.
        for (const auto* pair : pairs) text += pair->publicBase64() + ",";
        return RulesManifest::keys(text);
    }

    TestSigningKey first;
    TestSigningKey second;
    TestSigningKey stranger;
};

TEST_F(RulesManifestTest, FileNameAndSignedText) {
    EXPECT_EQ(RulesManifest::fileName("2024.11.3"), "rules-2024.11.3.dat");
    RulesManifest manifest(2, "2024.11.3", 1000, digest, std::nullopt, "sig");
    EXPECT_EQ(manifest.file, "rules-2024.11.3.dat");
    // The tool that signs manifests builds exactly these bytes.
    EXPECT_EQ(manifest.signedText(), "LumoraRules\n2\n2024.11.3\n1000\n" + digest);
    // "LumoraRules" has 11 characters; a size of 12 would mean that a terminating null had been
    // counted into the signed bytes.
    EXPECT_EQ(RulesManifest::signingContext.size(), 11u);
}

TEST_F(RulesManifestTest, AuthenticWhenAnyConfiguredKeySigned) {
    auto keys = keysOf({&first, &second});
    EXPECT_TRUE(signedBy(first).isAuthentic(keys));
    EXPECT_TRUE(signedBy(second).isAuthentic(keys));
    EXPECT_FALSE(signedBy(stranger).isAuthentic(keys));
    // An empty key list refuses the manifest; it does not switch the check off.
    EXPECT_FALSE(signedBy(first).isAuthentic({}));
}

TEST_F(RulesManifestTest, AnyChangeToASignedFieldBreaksTheSignature) {
    auto keys = keysOf({&first});
    // The file name is not part of the signed text, so the last case tests a separate rule: the
    // name has to be the one derived from the version.
    const std::vector<std::pair<const char*, std::function<void(RulesManifest&)>>> tamperings = {
        {"level", [](RulesManifest& m) { m.level = 3; }},
        {"version",
         [](RulesManifest& m) {
             m.version = "2024.12.2";
             // The file name follows the new version, so that the refusal comes from the signature
             // and not from a name that no longer matches.
             m.file = RulesManifest::fileName(m.version);
         }},
        {"size", [](RulesManifest& m) { m.size = 1001; }},
        {"sha256", [](RulesManifest& m) { m.sha256[0] = '8'; }},
        {"signature",
         [](RulesManifest& m) {
             auto bytes = *base64::decoded(m.signature);
             // Flips the lowest bit of one byte and encodes the result again, so the text remains
             // valid Base64 and just the signature itself is wrong.
             bytes[10] = static_cast<char>(bytes[10] ^ 1);
             m.signature = base64::encoded(bytes);
         }},
        {"file", [](RulesManifest& m) { m.file = "rules-2024.12.1.sqlite"; }},
    };
    for (const auto& [name, tamper] : tamperings) {
        // A new manifest for each case keeps the changes from adding up.
        RulesManifest manifest = signedBy(first);
        tamper(manifest);
        EXPECT_FALSE(manifest.isAuthentic(keys)) << name;
    }
    // The source revision is informational and not signed.
    RulesManifest manifest = signedBy(first);
    manifest.sourceCommit = "other";
    EXPECT_TRUE(manifest.isAuthentic(keys));
}

TEST_F(RulesManifestTest, MalformedFieldsAreNeverAuthenticEvenWhenSigned) {
    auto keys = keysOf({&first});
    std::string upper = digest;
    upper[0] = 'F';
    upper[1] = 'A';
    struct Case {
        const char* name;
        RulesManifest manifest;
    };
    // All of these carry a correct signature by a configured key, so the field checks alone can
    // refuse them. The case with g drops the first digit to keep the length at 64, leaving the
    // character as its one fault.
    const Case cases[] = {
        {"level 0", signedBy(first, 0)},
        {"negative level", signedBy(first, -2)},
        {"size 0", signedBy(first, 2, "2024.12.1", 0)},
        {"upper-case digest", signedBy(first, 2, "2024.12.1", 1000, upper)},
        {"63-digit digest", signedBy(first, 2, "2024.12.1", 1000, digest.substr(1))},
        {"65-digit digest", signedBy(first, 2, "2024.12.1", 1000, digest + "0")},
        {"digest with g", signedBy(first, 2, "2024.12.1", 1000, "g" + digest.substr(1))},
        {"unparsable version", signedBy(first, 2, "2024.12.x")},
    };
    for (const auto& c : cases) EXPECT_FALSE(c.manifest.isAuthentic(keys)) << c.name;

    RulesManifest lineBreak = signedBy(first);
    // A tolerant Base64 decoder could skip the line break, or do without the last character
    // removed below, and still find the signed bytes. The signature text has to be in strict form.
    lineBreak.signature.insert(40, "\n");
    EXPECT_FALSE(lineBreak.isAuthentic(keys));
    RulesManifest unpadded = signedBy(first);
    unpadded.signature.pop_back();
    EXPECT_FALSE(unpadded.isAuthentic(keys));
}

TEST_F(RulesManifestTest, KeysSkipEmptyAndUnusableEntriesAndKeepOrder) {
    // Valid Base64, but 31 bytes are too few for a key.
    std::string short31 = base64::encoded(std::string(31, '\x01'));
    // Splitting at the commas gives seven entries, and two keys remain. The second key is found
    // only if the wide space before it, U+3000 as three UTF-8 bytes, is trimmed like an ordinary
    // one.
    std::string text = "  " + first.publicBase64() + "\t , ,, \xC2\xA0" + short31 + "," +
                       "\xE3\x80\x80" + second.publicBase64() + "  ,not base64,";
    auto keys = RulesManifest::keys(text);
    // ASSERT, because the lines below index both elements.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], *SigningPublicKey::fromRaw(first.publicRaw()));
    EXPECT_EQ(keys[1], *SigningPublicKey::fromRaw(second.publicRaw()));

    EXPECT_TRUE(RulesManifest::keys("").empty());
    EXPECT_TRUE(RulesManifest::keys(" , ").empty());
    // Line breaks are not trimmed, so such an entry does not decode.
    EXPECT_TRUE(RulesManifest::keys(first.publicBase64() + "\n").empty());
}

TEST_F(RulesManifestTest, ShippedKeysAreUsable) {
    // The macro comes from the build. One usable entry is enough to pass, so a single damaged key
    // among several would not show here.
    EXPECT_FALSE(RulesManifest::keys(LUMORA_SHIPPED_RULES_KEYS).empty());
}

// --- JSON ---

nlohmann::json goodJSON() {
    // Each inner list is a pair that starts with a string, so the JSON library builds an object
    // and not an array. It is returned by value, and tests can change their copy freely.
    return {{"level", 2},
            {"version", "2024.12.1"},
            {"size", 1000},
            {"sha256", digest},
            {"file", "rules-2024.12.1.dat"},
            {"source_commit", "abc123"},
            {"signature", "c2ln"},
            {"unknown", {1, 2}}};
}

TEST(RulesManifestJSON, DecodesEveryFieldAndIgnoresUnknownKeys) {
    auto manifest = RulesManifest::decode(goodJSON().dump());
    // The constructor derives the file name from the version, so equality also shows that the
    // decoded name is "rules-2024.12.1.dat".
    EXPECT_EQ(manifest, RulesManifest(2, "2024.12.1", 1000, digest, "abc123", "c2ln"));

    auto json = goodJSON();
    json["file"] = "other.dat";
    // Too large for 32 bits, so a narrower size field would lose part of it.
    json["size"] = 5'000'000'000LL;
    manifest = RulesManifest::decode(json.dump());
    EXPECT_EQ(manifest.file, "other.dat");  // taken as written; authenticity judges it
    EXPECT_EQ(manifest.size, 5'000'000'000LL);
}

TEST(RulesManifestJSON, SourceCommitIsOptional) {
    for (auto absent : {false, true}) {
        auto json = goodJSON();
        if (absent) {
            json.erase("source_commit");
        } else {
            json["source_commit"] = nullptr;
        }
        auto manifest = RulesManifest::decode(json.dump());
        EXPECT_EQ(manifest.sourceCommit, std::nullopt);
        // An absent commit is left out of the encoded text, not written as null.
        EXPECT_EQ(nlohmann::json::parse(manifest.encode()).count("source_commit"), 0u);
    }
}

TEST(RulesManifestJSON, RefusesMissingKeysAndWrongTypes) {
    struct Case {
        const char* key;
        std::optional<nlohmann::json> value;  // none: the key is removed
    };
    // Whole values written as floats, such as 2.0 and 1e3, are refused too, although the JSON
    // library's own conversion to an integer would accept them. 18446744073709551615 is 2^64 - 1,
    // beyond the signed 64-bit range, and would turn into -1 if merely cast.
    const Case cases[] = {
        {"level", std::nullopt},
        {"version", std::nullopt},
        {"size", std::nullopt},
        {"sha256", std::nullopt},
        {"file", std::nullopt},
        {"signature", std::nullopt},
        {"level", 2.0},
        {"level", 2.5},
        {"level", "2"},
        {"level", true},
        {"level", nullptr},
        {"size", 1e3},
        {"size", "1000"},
        {"size", 18446744073709551615ULL},
        {"version", 2024},
        {"sha256", nlohmann::json::array()},
        {"file", nlohmann::json::object()},
        {"signature", nullptr},
        {"source_commit", 7},
    };
    for (const auto& c : cases) {
        auto json = goodJSON();
        if (c.value) {
            json[c.key] = *c.value;
        } else {
            json.erase(c.key);
        }
        EXPECT_THROW(RulesManifest::decode(json.dump()), DecodingError)
            << c.key << " = " << (c.value ? c.value->dump() : "(missing)");
    }
}

TEST(RulesManifestJSON, RefusesTextThatIsNoJSONObject) {
    // The last text holds two complete objects: decoding has to refuse what follows the first one
    // instead of stopping there.
    for (const char* text : {"", "[]", "2", "{", "{\"level\":2,}", "{} {}"}) {
        EXPECT_THROW(RulesManifest::decode(text), DecodingError) << text;
    }
    // A literal float in the text, not only one made by the JSON library.
    std::string text = goodJSON().dump();
    // The 9 is the length of "level":2 with its quotes. The search relies on dump() writing no
    // space after the colon; if nothing matched, replace would throw.
    text.replace(text.find("\"level\":2"), 9, "\"level\":2.0");
    EXPECT_THROW(RulesManifest::decode(text), DecodingError);
}

TEST(RulesManifestJSON, EncodingRoundTrips) {
    for (auto commit : {std::optional<std::string>("abc123"), std::optional<std::string>()}) {
        RulesManifest manifest(2, "2024.12.1", 1000, digest, commit, "c2ln");
        EXPECT_EQ(RulesManifest::decode(manifest.encode()), manifest);
    }
    auto json = nlohmann::json::parse(RulesManifest(2, "1", 1, digest, "c", "s").encode());
    EXPECT_EQ(json["source_commit"], "c");
    EXPECT_EQ(json["file"], "rules-1.dat");
    // The level has to be written as a JSON integer, because decode refuses strings and floats.
    EXPECT_TRUE(json["level"].is_number_integer());
}

}  // namespace
