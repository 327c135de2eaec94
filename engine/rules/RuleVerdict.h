// What the rules decide about a file-system item.
//
// The simple cases follow the rule actions one to one (keep, system, contents -> contentsOnly,
// expand, quit -> quitFirst, junk); appFile carries the known applications the item is
// attributed to; unknown is the answer when nothing decides.
#pragma once

#include <utility>
#include <vector>

#include "engine/rules/KnownApp.h"

namespace lumora::engine {

struct RuleVerdict {
    enum class Kind { appFile, keep, system, contentsOnly, expand, quitFirst, junk, unknown };

    Kind kind = Kind::unknown;
    // Only for appFile.
    std::vector<KnownApp> apps;

    static RuleVerdict appFile(std::vector<KnownApp> apps) {
        return RuleVerdict{Kind::appFile, std::move(apps)};
    }

    bool operator==(const RuleVerdict&) const = default;
};

}  // namespace lumora::engine
