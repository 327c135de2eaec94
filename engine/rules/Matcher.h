// How one rule matches a file-system item.
//
// Rules never hold their names and paths as text: a name, path-tail or full-path matcher holds
// the lookup key of its text (RuleKey), a fragment holds the probe of a literal that must sit at
// a given place in the item's texts, and only expressions that do not reduce to a fragment stay
// regular expressions. A matcher therefore cannot give back the pattern it was made from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <variant>

#include "engine/rules/FragmentPlace.h"
#include "engine/rules/RuleKey.h"
#include "engine/rules/RuleSetRegex.h"

namespace lumora::engine {

struct Matcher {
    // The item's name (its last path component).
    struct Name {
        RuleKey key;
        bool operator==(const Name&) const = default;
    };
    // A trailing run of whole components of the item's path.
    struct PathTail {
        RuleKey key;
        bool operator==(const PathTail&) const = default;
    };
    // The item's full path in plain or "~" form; with prefixAllowed also every item below it.
    struct FullPath {
        RuleKey key;
        bool prefixAllowed = false;
        bool operator==(const FullPath&) const = default;
    };
    using Regex = RuleSetRegex;
    // A hashed literal at a place in the item's texts.
    struct Fragment {
        using Place = FragmentPlace;

        std::uint64_t probe = 0;  // probe of the normalised literal's rolling hash
        std::int64_t length = 0;  // the literal's length in UTF-8 bytes
        Place place = Place::anywhere;
        bool isPath = false;  // the expression began with "/" or "~"; matching ignores it

        bool operator==(const Fragment&) const = default;

        // The fragment of a literal, normalised here as digest input is.
        static Fragment of(std::string_view literal, Place place, bool isPath);

        // h = h * M + b + 1 over the bytes, from 0, wrapping; M is the probe multiplier.
        static std::uint64_t rollingHash(std::span<const std::uint8_t> bytes);
        static std::uint64_t rollingHash(std::string_view text);
        // The window of n bytes one byte on: drops `out`, takes `in`; power is M^(n-1).
        static std::uint64_t roll(std::uint64_t hash, std::uint8_t out, std::uint8_t in,
                                  std::uint64_t power);
        // M^(n-1), 1 for n below 2.
        static std::uint64_t power(std::int64_t length);
        // The SplitMix64 finaliser of the hash XOR the probe seed.
        static std::uint64_t probeOf(std::uint64_t hash);
        // The hash whose probe this is: the finaliser is a bijection, so a window's hash can be
        // tested before its probe is computed.
        static std::uint64_t hashOf(std::uint64_t probe);
    };

    // The cases in their order; the index is the case.
    using Case = std::variant<Name, PathTail, FullPath, Regex, Fragment>;
    enum class Kind { name, pathTail, fullPath, regex, fragment };

    Case value;

    Matcher(Name m) : value(m) {}
    Matcher(PathTail m) : value(m) {}
    Matcher(FullPath m) : value(m) {}
    Matcher(Regex m) : value(std::move(m)) {}
    Matcher(Fragment m) : value(m) {}

    Kind kind() const { return static_cast<Kind>(value.index()); }
    // The purpose under which the case's texts are digested and sealed.
    RuleKey::Purpose purpose() const;

    bool operator==(const Matcher&) const = default;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::Matcher::Fragment> {
    std::size_t operator()(const lumora::engine::Matcher::Fragment& fragment) const noexcept;
};

template <>
struct std::hash<lumora::engine::Matcher> {
    std::size_t operator()(const lumora::engine::Matcher& matcher) const noexcept;
};
