// A regular expression of the rules (RuleSet::Regex), and the analysis that reduces most of them
// to one literal at a simple place.
//
// Every expression is compiled case-insensitively with ICU and no other option; two expressions
// are equal when their pattern texts are. Matching is safe from several threads at once: each
// thread matches with its own matcher.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/rules/FragmentPlace.h"

namespace lumora::engine {

class RuleSetRegex {
  public:
    // The longest literal every match must contain (normalised as digest input), the same
    // literal as the pattern spells it (escapes removed), and the skeleton: the pattern with
    // that literal's atoms replaced by U+E000.
    struct Literal {
        std::string literal;
        std::string skeleton;
        std::string written;
    };
    struct PlacedLiteral {
        std::string literal;
        FragmentPlace place;
    };

    static constexpr std::string_view placeholder = "\uE000";

    // The work one match may take, in ICU's time-limit units (ten thousand steps of its match
    // engine each, a fraction of a millisecond): an expression from the database that would run
    // away on a text (nested repetition, say) gives up instead of stalling the scan, and a match
    // given up counts as no match. A path's match takes a small part of it.
    static constexpr std::int32_t timeLimit = 300;

    // A text prepared once to be matched against many expressions.
    class Input {
      public:
        explicit Input(std::string_view text);
        Input(Input&&) noexcept;
        Input& operator=(Input&&) noexcept;
        ~Input();

      private:
        friend class RuleSetRegex;
        struct Storage;
        std::unique_ptr<Storage> storage_;
    };

    // None when ICU refuses the pattern.
    static std::optional<RuleSetRegex> compile(std::string_view pattern);

    const std::string& pattern() const;
    // Whether the expression matches anywhere in the text (a first match over the whole text,
    // within the time limit).
    bool findsMatch(std::string_view text) const;
    bool findsMatch(const Input& input) const;

    // None when no literal of 3 or more bytes can be relied on: alternation, quoted runs,
    // quantifiers without an atom, an unterminated count, or U+E000 in the pattern.
    static std::optional<Literal> literal(std::string_view pattern);
    // The literal and its place, when the skeleton has one of the five simple shapes and a
    // search for the literal answers as ICU does on every text: the literal holds no line
    // terminator and its case folding is its normalised form ("Straße" folds to "strasse", a
    // decomposed accent is no composed one), and the shape takes no ".*" that a line
    // terminator would stop ("^.*abc", "abc.*$").
    static std::optional<PlacedLiteral> fragment(std::string_view pattern);

    bool operator==(const RuleSetRegex& other) const { return pattern() == other.pattern(); }

    struct Compiled;

  private:
    explicit RuleSetRegex(std::shared_ptr<const Compiled> compiled)
        : compiled_(std::move(compiled)) {}

    std::shared_ptr<const Compiled> compiled_;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::RuleSetRegex> {
    std::size_t operator()(const lumora::engine::RuleSetRegex& regex) const noexcept {
        return std::hash<std::string>{}(regex.pattern());
    }
};
