// A regular expression in ICU's flavour, the one the program's texts are matched with.
//
// Compiled once; matching and replacing are safe from several threads at once (each call makes
// its own matcher). Patterns are the program's own constants, so one that ICU refuses is a
// programming error and throws std::invalid_argument.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::platform {

class TextPattern {
  public:
    enum class Case { sensitive, insensitive };

    explicit TextPattern(std::string_view pattern, Case letterCase = Case::sensitive);
    ~TextPattern();
    TextPattern(const TextPattern&) = delete;
    TextPattern& operator=(const TextPattern&) = delete;

    // The text with every match replaced; "$1" in the replacement stands for the first group.
    std::string replacingAll(std::string_view text, std::string_view replacement) const;
    // The text before the first match, or none when nothing matches.
    std::optional<std::string> beforeFirstMatch(std::string_view text) const;

  private:
    struct Compiled;
    std::unique_ptr<Compiled> compiled_;
};

}  // namespace lumora::platform
