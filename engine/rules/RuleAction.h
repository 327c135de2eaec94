// What a rule decides about a file-system item that it matches.
//
// The raw values are stored in the rules databases and parsed exactly: any other text, also one
// that differs only in letter case, is no action.
#pragma once

#include <optional>
#include <string_view>

namespace lumora::engine {

enum class RuleAction { keep, system, contents, expand, quit, junk, app, cache, data, suite };

std::string_view rawValue(RuleAction action);
std::optional<RuleAction> ruleAction(std::string_view raw);

// The actions that attribute an item to known applications (app, cache, data).
bool isAttribution(RuleAction action);

}  // namespace lumora::engine
