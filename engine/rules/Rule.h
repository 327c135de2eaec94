// One rule of the rules database: what it decides, where it applies and how it matches.
//
// Ids are unique within a database, which holds its rules in ascending id order. A rule may
// have no scope; such a rule is never taken into a rule set of any scope.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/rules/Matcher.h"
#include "engine/rules/RuleAction.h"
#include "engine/rules/RuleScope.h"

namespace lumora::engine {

struct Rule {
    std::int64_t id = 0;
    RuleAction action = RuleAction::keep;
    std::optional<RuleScope> scope;
    Matcher matcher;

    bool operator==(const Rule&) const = default;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::Rule> {
    std::size_t operator()(const lumora::engine::Rule& rule) const noexcept;
};
