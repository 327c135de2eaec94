// The signed description of one downloadable rules database file.
//
// JSON: {"level": integer, "version": string, "size": integer, "sha256": string, "file": string,
// "source_commit": optional string, "signature": string}. Every key but "source_commit" is
// required, types are strict, unknown keys are ignored. The signature is Ed25519 over the signed
// text: the signing context, level, version, size and sha256 on five lines joined by "\n".
// A manifest is authentic only when its fields are well formed and one of the given keys signed it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SigningPublicKey.h"

namespace lumora::engine {

struct RulesManifest {
    // The first line of every signed text; the tool that signs manifests uses the same.
    static constexpr std::string_view signingContext = "LumoraRules";

    std::int64_t level;
    std::string version;
    std::int64_t size;
    std::string sha256;
    std::string file;
    std::optional<std::string> sourceCommit;
    std::string signature;  // Base64 of the 64-byte signature

    // `file` is set to `fileName(version)`.
    RulesManifest(std::int64_t level, std::string version, std::int64_t size, std::string sha256,
                  std::optional<std::string> sourceCommit, std::string signature);

    // "rules-" + version + ".dat".
    static std::string fileName(std::string_view version);

    static std::string signedText(std::int64_t level, std::string_view version, std::int64_t size,
                                  std::string_view sha256);
    std::string signedText() const;

    bool isAuthentic(const std::vector<platform::SigningPublicKey>& keys) const;

    // The usable keys of an "LRRulesKeys" value: comma-separated Base64 raw public keys. Entries
    // that are empty or do not make a key are skipped.
    static std::vector<platform::SigningPublicKey> keys(std::string_view text);

    // Throws `DecodingError`.
    static RulesManifest decode(std::string_view json);
    std::string encode() const;

    friend bool operator==(const RulesManifest&, const RulesManifest&) = default;
};

}  // namespace lumora::engine
