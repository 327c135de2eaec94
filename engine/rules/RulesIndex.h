// The index of the rules levels the API server publishes.
//
// JSON: {"levels": {"<level>": "<text>", ...}}; "levels" is required and maps strings to strings,
// unknown keys are ignored. Only the level numbers in the keys mean anything to this program.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lumora::engine {

struct RulesIndex {
    std::map<std::string, std::string> levels;

    // The largest key that reads as a decimal integer (optional sign, digits only, within 64
    // bits); none when no key reads.
    std::optional<std::int64_t> highestLevel() const;

    // Throws `DecodingError`.
    static RulesIndex decode(std::string_view json);
    std::string encode() const;

    friend bool operator==(const RulesIndex&, const RulesIndex&) = default;
};

}  // namespace lumora::engine
