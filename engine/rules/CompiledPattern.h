// A plain source rule's pattern compiled into the matcher the rules database stores
// (Matcher.compile), with its key text.
//
// The key text is the text under which the rule's linked applications are sealed, and the text a
// matching hit carries: the pattern for names and path tails, the path without a trailing "/" for
// full paths, the literal for fragments and the pattern for expressions.
#pragma once

#include <optional>
#include <string>

#include "engine/rules/Matcher.h"
#include "engine/rules/RulesSource.h"

namespace lumora::engine {

struct CompiledPattern {
    Matcher matcher;
    std::string keyText;

    // None for a regular expression that does not compile. Never throws for a bad pattern.
    static std::optional<CompiledPattern> compile(const RulesSource::Rule& rule);
};

}  // namespace lumora::engine
