// The dotted version that orders rules databases.
//
// Text form: 1 to 6 parts separated by "."; each part 1 to 6 ASCII decimal digits (leading zeros
// allowed; they vanish in the value). Versions compare component by component, a missing
// component counting as 0, so 1.0 equals 1 and 1.10 is above 1.9.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lumora::engine {

class RulesVersion {
  public:
    explicit RulesVersion(std::vector<std::int64_t> components)
        : components_(std::move(components)) {}

    // The version of a text, or none for any text that breaks the form above.
    static std::optional<RulesVersion> parse(std::string_view text);

    const std::vector<std::int64_t>& components() const { return components_; }

    // The components joined by ".".
    std::string description() const;

    friend std::weak_ordering operator<=>(const RulesVersion& a, const RulesVersion& b);
    friend bool operator==(const RulesVersion& a, const RulesVersion& b) { return (a <=> b) == 0; }

  private:
    std::vector<std::int64_t> components_;
};

}  // namespace lumora::engine
