#include "engine/startup/StartupGroup.h"

#include <algorithm>

#include "engine/core/ValueHash.h"
#include "platform/LocalizedText.h"

namespace lumora::engine {

// Each key decides only where the one before finds the two equal, so the whole is a strict weak
// order: names that order finds equal (canonically the same) fall through to the identifiers.
bool precedes(const StartupItem& a, const StartupItem& b) {
    if (a.isBroken != b.isBroken) return a.isBroken;
    if (int order = platform::text::standardCompare(a.name, b.name); order != 0) return order < 0;
    return a.id < b.id;
}

std::vector<StartupGroup> StartupGroup::make(const std::vector<StartupItem>& items,
                                             StartupFilter filter, std::string_view query) {
    std::vector<const StartupItem*> kept;
    for (const StartupItem& item : items)
        if (matches(filter, item) && item.matches(query)) kept.push_back(&item);

    std::vector<StartupGroup> groups;
    for (StartupKind kind : allStartupKinds) {
        StartupGroup group{kind, {}};
        for (const StartupItem* item : kept)
            if (item->kind == kind) group.items.push_back(*item);
        if (group.items.empty()) continue;
        std::stable_sort(group.items.begin(), group.items.end(), precedes);
        groups.push_back(std::move(group));
    }
    return groups;
}

}  // namespace lumora::engine

std::size_t std::hash<lumora::engine::StartupGroup>::operator()(
    const lumora::engine::StartupGroup& group) const noexcept {
    std::size_t seed = 0;
    lumora::engine::hashCombine(seed, group.kind);
    for (const lumora::engine::StartupItem& item : group.items)
        lumora::engine::hashCombine(seed, item);
    return seed;
}
