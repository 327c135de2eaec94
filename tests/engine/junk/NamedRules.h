// A rules database for tests whose rules each name one item, with an action and a scope.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/rules/Database.h"
#include "engine/rules/RulesSource.h"

namespace lumora::kit::testing {

struct NamedRule {
    std::string pattern;  // a name, or a path below the home ("~/...") or the root ("/...")
    RuleAction action;
    RuleScope scope = RuleScope::any;
};

inline std::shared_ptr<const Database> namedRules(const std::vector<NamedRule>& named) {
    RulesSource source;
    std::int64_t id = 0;
    for (const NamedRule& rule : named) {
        ++id;
        source.rules[id] = {id, rule.action, rule.pattern, false, rule.scope};
    }
    return std::make_shared<const Database>(Database::converting(std::move(source)));
}

}  // namespace lumora::kit::testing
