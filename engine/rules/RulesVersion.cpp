/*
 * Parses dotted versions into numbers and orders them. Parsing is all or nothing: one bad part
 * refuses the whole text, and the comparison works on the numbers, not on the text.
 */
#include "engine/rules/RulesVersion.h"

#include <algorithm>

namespace lumora::engine {

namespace {

constexpr std::size_t maxParts = 6;
constexpr std::size_t maxDigits = 6;

std::optional<std::int64_t> part(std::string_view text) {
    // Six digits give at most 999999, so the sum below cannot overflow. An empty part, as in
    // "1..2" or after the last dot of "1.", is refused here too.
    if (text.empty() || text.size() > maxDigits) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::optional<RulesVersion> RulesVersion::parse(std::string_view text) {
    std::vector<std::int64_t> components;
    while (true) {
        auto dot = text.find('.');
        // Reached only when another part follows, so six parts pass and a seventh is refused.
        if (components.size() == maxParts) return std::nullopt;
        auto value = part(text.substr(0, dot));
        if (!value) return std::nullopt;
        components.push_back(*value);
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    return RulesVersion(std::move(components));
}

std::string RulesVersion::description() const {
    std::string text;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (i > 0) text += '.';
        text += std::to_string(components_[i]);
    }
    return text;
}

std::weak_ordering operator<=>(const RulesVersion& a, const RulesVersion& b) {
    std::size_t count = std::max(a.components_.size(), b.components_.size());
    for (std::size_t i = 0; i < count; ++i) {
        // For 1.2 against 1.2.1, the third round compares 0 with 1 and answers less.
        std::int64_t x = i < a.components_.size() ? a.components_[i] : 0;
        std::int64_t y = i < b.components_.size() ? b.components_[i] : 0;
        if (x != y) return x < y ? std::weak_ordering::less : std::weak_ordering::greater;
    }
    return std::weak_ordering::equivalent;
}

}  // namespace lumora::engine
