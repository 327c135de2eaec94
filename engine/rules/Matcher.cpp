/*
 * Turns literals into hashed fragments, keeps their rolling hashes up to date over a moving
 * window, and hashes matchers for use as container keys. A literal is normalised, hashed byte by
 * byte and then mixed into a probe; hashOf runs that mixing backwards. The multiplier and seed
 * come from RuleKey's probe parameters, so probes agree only where those parameters do.
 */
#include "engine/rules/Matcher.h"

#include <string>

#include "engine/core/ValueHash.h"

namespace lumora::engine {

// The view may point into scratch, so scratch must live until the hash is taken. The length counts
// normalised bytes: E plus a combining acute is 3 bytes, but becomes a 2-byte é.
Matcher::Fragment Matcher::Fragment::of(std::string_view literal, Place place, bool isPath) {
    std::string scratch;
    std::string_view normal = RuleKey::normalized(literal, scratch);
    return Fragment{probeOf(rollingHash(normal)), static_cast<std::int64_t>(normal.size()), place,
                    isPath};
}

std::uint64_t Matcher::Fragment::rollingHash(std::span<const std::uint8_t> bytes) {
    const std::uint64_t multiplier = RuleKey::probeParameters().multiplier;
    std::uint64_t hash = 0;
    // The added 1 makes zero bytes count: no bytes give 0, one zero byte gives 1.
    for (std::uint8_t byte : bytes) hash = hash * multiplier + byte + 1;
    return hash;
}

std::uint64_t Matcher::Fragment::rollingHash(std::string_view text) {
    return rollingHash({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::uint64_t Matcher::Fragment::roll(std::uint64_t hash, std::uint8_t out, std::uint8_t in,
                                      std::uint64_t power) {
    const std::uint64_t multiplier = RuleKey::probeParameters().multiplier;
    // The oldest byte carries the weight M^(n-1). For bytes a, b and power M, removing (a + 1) * M
    // leaves b + 1, which moves up one place before the new byte joins.
    return (hash - (std::uint64_t{out} + 1) * power) * multiplier + in + 1;
}

std::uint64_t Matcher::Fragment::power(std::int64_t length) {
    const std::uint64_t multiplier = RuleKey::probeParameters().multiplier;
    // By squaring: a stored length is data, and a huge one must not stall building a set.
    std::uint64_t power = 1;
    std::uint64_t base = multiplier;
    // Length 6 gives exponent 5, binary 101, so M and M^4 are multiplied in. Zero and negative
    // lengths give 1.
    for (auto exponent = length > 1 ? static_cast<std::uint64_t>(length - 1) : 0; exponent;
         exponent >>= 1) {
        if (exponent & 1) power *= base;
        base *= base;
    }
    return power;
}

std::uint64_t Matcher::Fragment::probeOf(std::uint64_t hash) {
    std::uint64_t x = hash ^ RuleKey::probeParameters().seed;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

namespace {

constexpr std::uint64_t inverse(std::uint64_t odd) {
    std::uint64_t x = odd;  // correct to 3 bits; each step doubles that
    // Five steps take 3 correct bits to 96, past the 64 needed. This holds for odd input only, as
    // even numbers have no inverse modulo 2^64.
    for (int i = 0; i < 5; ++i) x *= 2 - odd * x;
    return x;
}

constexpr std::uint64_t undoShift(std::uint64_t y, unsigned shift) {
    std::uint64_t x = y;
    // The top bits start out right, and each pass fixes another run of shift bits: 31, then 62,
    // then all 64.
    for (unsigned done = shift; done < 64; done += shift) x = y ^ (x >> shift);
    return x;
}

}  // namespace

std::uint64_t Matcher::Fragment::hashOf(std::uint64_t probe) {
    constexpr std::uint64_t first = inverse(0xBF58476D1CE4E5B9ULL);
    constexpr std::uint64_t second = inverse(0x94D049BB133111EBULL);
    static_assert(first * 0xBF58476D1CE4E5B9ULL == 1 && second * 0x94D049BB133111EBULL == 1);
    // Undoes probeOf in reverse order: last shift first, seed last.
    std::uint64_t x = undoShift(probe, 31) * second;
    x = undoShift(x, 27) * first;
    return undoShift(x, 30) ^ RuleKey::probeParameters().seed;
}

RuleKey::Purpose Matcher::purpose() const {
    switch (kind()) {
        case Kind::name:
            return RuleKey::Purpose::name;
        case Kind::pathTail:
            return RuleKey::Purpose::pathTail;
        case Kind::fullPath:
            return RuleKey::Purpose::fullPath;
        case Kind::regex:
            return RuleKey::Purpose::regex;
        case Kind::fragment:
            return RuleKey::Purpose::fragment;
    }
    return RuleKey::Purpose::name;
}

}  // namespace lumora::engine

std::size_t std::hash<lumora::engine::Matcher::Fragment>::operator()(
    const lumora::engine::Matcher::Fragment& fragment) const noexcept {
    std::size_t seed = 0;
    lumora::engine::hashCombine(seed, fragment.probe);
    lumora::engine::hashCombine(seed, fragment.length);
    lumora::engine::hashCombine(seed, static_cast<int>(fragment.place));
    // Equality compares isPath too, although matching ignores it.
    lumora::engine::hashCombine(seed, fragment.isPath);
    return seed;
}

std::size_t std::hash<lumora::engine::Matcher>::operator()(
    const lumora::engine::Matcher& matcher) const noexcept {
    using namespace lumora::engine;
    // Starting from the case index lets a name and a path tail with the same key start from
    // different seeds.
    std::size_t seed = matcher.value.index();
    std::visit(
        [&seed](const auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, Matcher::FullPath>) {
                hashCombine(seed, m.key);
                hashCombine(seed, m.prefixAllowed);
            } else if constexpr (std::is_same_v<T, Matcher::Regex> ||
                                 std::is_same_v<T, Matcher::Fragment>) {
                hashCombine(seed, m);
            } else {
                hashCombine(seed, m.key);
            }
        },
        matcher.value);
    return seed;
}
