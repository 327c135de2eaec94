/*
 * Turns manifests into JSON and back, builds the exact text a signature covers, and checks a
 * manifest against a set of public keys. Decoding only enforces the JSON shape, so a decoded
 * manifest proves nothing until `isAuthentic` has accepted it with keys, which `keys` can read
 * from a comma-separated text. Signing and checking both depend on `signedText` giving the same
 * bytes for the same fields.
 */
#include "engine/rules/RulesManifest.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/StrictJson.h"
#include "engine/rules/RulesVersion.h"
#include "platform/Base64.h"

namespace lumora::engine {

namespace {

constexpr std::size_t digestLength = 64;

bool isLowerHexDigest(std::string_view text) {
    return text.size() == digestLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// Tab and the space separators, as the key list is trimmed; line breaks stay.
bool isBlank(UChar32 c) {
    return c == '\t' || u_charType(c) == U_SPACE_SEPARATOR;
}

// Moves both ends inwards one whole character at a time, so a multi-byte space is dropped entirely
// or not at all. Ill-formed UTF-8 gives a negative `c` and stops the trimming there. For tab,
// space, "ab", space, `start` ends at 2 and `end` at 4; blank text gives an empty view.
std::string_view trimmed(std::string_view s) {
    const char* data = s.data();
    auto start = std::int32_t{0};
    auto end = static_cast<std::int32_t>(s.size());
    while (start < end) {
        std::int32_t next = start;
        UChar32 c;
        U8_NEXT(data, next, end, c);
        if (c < 0 || !isBlank(c)) break;
        start = next;
    }
    while (end > start) {
        std::int32_t previous = end;
        UChar32 c;
        U8_PREV(data, start, previous, c);
        if (c < 0 || !isBlank(c)) break;
        end = previous;
    }
    return s.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

}  // namespace

// `file` is built from `this->version` because the parameter has been moved from by then; this
// relies on `version` being declared before `file`.
RulesManifest::RulesManifest(std::int64_t level, std::string version, std::int64_t size,
                             std::string sha256, std::optional<std::string> sourceCommit,
                             std::string signature)
    : level(level),
      version(std::move(version)),
      size(size),
      sha256(std::move(sha256)),
      file(fileName(this->version)),
      sourceCommit(std::move(sourceCommit)),
      signature(std::move(signature)) {}

std::string RulesManifest::fileName(std::string_view version) {
    return "rules-" + std::string(version) + ".dat";
}

std::string RulesManifest::signedText(std::int64_t level, std::string_view version,
                                      std::int64_t size, std::string_view sha256) {
    // Level 3, version "1.2" and size 4096 give "LumoraRules\n3\n1.2\n4096\n" and then the digest,
    // with no line break at the end. Any change here invalidates existing signatures.
    std::string text(signingContext);
    text += '\n' + std::to_string(level);
    text += '\n' + std::string(version);
    text += '\n' + std::to_string(size);
    text += '\n' + std::string(sha256);
    return text;
}

std::string RulesManifest::signedText() const {
    return signedText(level, version, size, sha256);
}

bool RulesManifest::isAuthentic(const std::vector<platform::SigningPublicKey>& keys) const {
    if (level < 1) return false;
    if (!RulesVersion::parse(version)) return false;
    // The signed text leaves out `file`, so the name is tied to the signature by requiring the one
    // that follows from the signed version.
    if (file != fileName(version)) return false;
    if (size < 1) return false;
    if (!isLowerHexDigest(sha256)) return false;
    auto signatureBytes = platform::base64::decoded(signature);
    if (!signatureBytes) return false;
    if (keys.empty()) return false;
    std::string text = signedText();
    return std::any_of(keys.begin(), keys.end(), [&](const platform::SigningPublicKey& key) {
        return key.isValidSignature(*signatureBytes, text);
    });
}

std::vector<platform::SigningPublicKey> RulesManifest::keys(std::string_view text) {
    std::vector<platform::SigningPublicKey> found;
    while (!text.empty()) {
        auto comma = text.find(',');
        std::string_view entry = text.substr(0, comma);
        // Advancing before the checks below lets every `continue` make progress. "a,,b" yields
        // "a", an empty entry that is skipped, and "b"; the last entry has no comma and empties
        // the text.
        text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
        if (entry.empty()) continue;
        auto raw = platform::base64::decoded(trimmed(entry));
        if (!raw) continue;
        if (auto key = platform::SigningPublicKey::fromRaw(*raw)) found.push_back(*key);
    }
    return found;
}

RulesManifest RulesManifest::decode(std::string_view json) {
    nlohmann::json object = strict_json::object(json);
    RulesManifest manifest(
        strict_json::integer(object, "level"), strict_json::string(object, "version"),
        strict_json::integer(object, "size"), strict_json::string(object, "sha256"),
        strict_json::optionalString(object, "source_commit"),
        strict_json::string(object, "signature"));
    // Replaces the name the constructor derived with the one received; otherwise the comparison in
    // `isAuthentic` would always succeed.
    manifest.file = strict_json::string(object, "file");
    return manifest;
}

std::string RulesManifest::encode() const {
    nlohmann::json object = {
        {"level", level},   {"version", version}, {"size", size},
        {"sha256", sha256}, {"file", file},       {"signature", signature},
    };
    // Left out when absent rather than written as null.
    if (sourceCommit) object["source_commit"] = *sourceCommit;
    // Invalid UTF-8 cannot come from decoding; from elsewhere it becomes U+FFFD, as in any text.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace lumora::engine
