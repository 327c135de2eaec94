// Where a rule applies. The raw values are stored in the rules databases and parsed exactly.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace lumora::engine {

enum class RuleScope { any, launchJobs, preferences, userLibrary, systemLibrary, largeFiles };

inline constexpr std::array<RuleScope, 6> allRuleScopes{
    RuleScope::any,         RuleScope::launchJobs,    RuleScope::preferences,
    RuleScope::userLibrary, RuleScope::systemLibrary, RuleScope::largeFiles,
};

std::string_view rawValue(RuleScope scope);
std::optional<RuleScope> ruleScope(std::string_view raw);

}  // namespace lumora::engine
