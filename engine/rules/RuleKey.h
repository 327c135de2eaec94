// Keyed digests of rule texts, and the key material of the rules database.
//
// Names, path tails and full paths are never stored as text: a rule holds the 16-byte lookup key
// of its text, and data attributed to a text is sealed under a key that only that text yields.
// Every text is normalised (composed, lower-cased) before it is digested, so letter case and
// composed versus decomposed accents never matter. The pepper and the probe parameters are
// derived once per process and kept; every other derived key is wiped after its one use.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lumora::engine {

struct RuleKey {
    // What a digest is for; the number is part of the digest's domain.
    enum class Purpose : std::uint8_t {
        name = 0,
        pathTail = 1,
        fullPath = 2,
        application = 3,
        regex = 4,
        fragment = 5,
    };

    using Digest = std::array<std::uint8_t, 32>;
    using Data = std::array<std::uint8_t, 16>;
    using Secret = std::array<std::uint8_t, 32>;

    struct ProbeParameters {
        std::uint64_t multiplier;  // always odd
        std::uint64_t seed;
    };

    std::uint64_t high = 0;
    std::uint64_t low = 0;

    RuleKey() = default;
    RuleKey(std::uint64_t high, std::uint64_t low) : high(high), low(low) {}
    // The lookup key of a lookup digest: its first 16 bytes, read as two little-endian halves.
    explicit RuleKey(const Digest& digest);
    // The 16-byte form; any other length is no key.
    static std::optional<RuleKey> fromData(std::span<const std::uint8_t> data);
    Data data() const;

    bool operator==(const RuleKey&) const = default;

    // The text as it is digested: NFC and full lower case. Pure-ASCII text takes a byte-wise
    // path; the second form returns `text` itself when nothing changes, else a view of `scratch`.
    static std::string normalized(std::string_view text);
    static std::string_view normalized(std::string_view text, std::string& scratch);

    // SHA-256 over the domain prefix of the purpose and kind, the pepper and the normalised text.
    static Digest digest(std::string_view text, Purpose purpose, bool sealing);
    // The same for a text that is normalised already (as normalized() returns it).
    static Digest digestOfNormalized(std::string_view normal, Purpose purpose, bool sealing);

    // The input key material, newly assembled from the stored parts into `out`.
    static void inputKeyMaterial(std::span<std::uint8_t, 32> out);
    // HKDF-SHA256 of the input key material with a stored salt and a label as info. The input key
    // material is assembled in `scratch` (a local buffer in the first form) and wiped after use.
    static Secret derive(std::span<const std::uint8_t> salt, std::string_view label);
    static Secret derive(std::span<const std::uint8_t> salt, std::string_view label,
                         std::span<std::uint8_t, 32> scratch);
    // The raw key of protected databases; the caller wipes it once the database is open.
    static Secret databaseKey();

    static const Secret& pepper();
    static const ProbeParameters& probeParameters();
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::RuleKey> {
    // The halves are digest bytes, evenly spread already.
    std::size_t operator()(const lumora::engine::RuleKey& key) const noexcept {
        return static_cast<std::size_t>(key.low ^ (key.high >> 7));
    }
};
