/*
 * Maps scopes to texts and back through one table, indexed one way and searched the other.
 */
#include "engine/rules/RuleScope.h"

#include <utility>

namespace lumora::engine {
namespace {

// Rows must keep the enumerators' order, as rawValue() indexes by value: userLibrary is 3, the
// fourth row.
constexpr std::array<std::pair<RuleScope, std::string_view>, 6> table{{
    {RuleScope::any, "any"},
    {RuleScope::launchJobs, "launch_jobs"},
    {RuleScope::preferences, "preferences"},
    {RuleScope::userLibrary, "user_library"},
    {RuleScope::systemLibrary, "system_library"},
    {RuleScope::largeFiles, "large_files"},
}};

}  // namespace

std::string_view rawValue(RuleScope scope) {
    return table[static_cast<std::size_t>(scope)].second;
}

std::optional<RuleScope> ruleScope(std::string_view raw) {
    for (const auto& [scope, text] : table)
        if (text == raw) return scope;
    // Empty text or another letter case, such as "Any", ends here.
    return std::nullopt;
}

}  // namespace lumora::engine
