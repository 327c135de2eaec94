/*
 * Converts rule actions to and from their stored text through one table, so both directions agree.
 */
#include "engine/rules/RuleAction.h"

#include <array>
#include <utility>

namespace lumora::engine {
namespace {

// In the order of the cases; parsing walks the same table.
constexpr std::array<std::pair<RuleAction, std::string_view>, 10> table{{
    {RuleAction::keep, "keep"},
    {RuleAction::system, "system"},
    {RuleAction::contents, "contents"},
    {RuleAction::expand, "expand"},
    {RuleAction::quit, "quit"},
    {RuleAction::junk, "junk"},
    {RuleAction::app, "app"},
    {RuleAction::cache, "cache"},
    {RuleAction::data, "data"},
    {RuleAction::suite, "suite"},
}};

}  // namespace

std::string_view rawValue(RuleAction action) {
    // The enum value is the row index: quit is 4, the fifth row. A new action needs its row at the
    // matching position.
    return table[static_cast<std::size_t>(action)].second;
}

std::optional<RuleAction> ruleAction(std::string_view raw) {
    for (const auto& [action, text] : table)
        if (text == raw) return action;
    // Unknown text gives no action, leaving the caller to decide what that means.
    return std::nullopt;
}

bool isAttribution(RuleAction action) {
    return action == RuleAction::app || action == RuleAction::cache || action == RuleAction::data;
}

}  // namespace lumora::engine
