// A regular expression in ICU's flavour, the one the program's texts are matched with.
//
// Compiled once; matching and replacing are safe from several threads at once (each call makes
// its own matcher). Patterns are the program's own constants, so one that ICU refuses is a
// programming error and throws std::invalid_argument.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::platform {

class TextPattern {
  public:
    enum class Case { sensitive, insensitive };

    explicit TextPattern(std::string_view pattern, Case letterCase = Case::sensitive);
    // For patterns from outside the program: none when ICU refuses the pattern, never throws.
    static std::unique_ptr<TextPattern> compiled(std::string_view pattern,
                                                 Case letterCase = Case::sensitive);
    ~TextPattern();
    TextPattern(const TextPattern&) = delete;
    TextPattern& operator=(const TextPattern&) = delete;

    // The text with every match replaced; "$1" in the replacement stands for the first group.
    std::string replacingAll(std::string_view text, std::string_view replacement) const;
    // The text before the first match, or none when nothing matches.
    std::optional<std::string> beforeFirstMatch(std::string_view text) const;
    // Whether a match begins at the text's first character; it need not reach the text's end.
    // A positive `timeLimit` bounds the work in ICU's time-limit units, and a match given up
    // counts as none, so a pattern from outside cannot stall its caller.
    bool matchesAtStart(std::string_view text, std::int32_t timeLimit = 0) const;

  private:
    struct Compiled;
    std::unique_ptr<Compiled> compiled_;
};

}  // namespace lumora::platform
