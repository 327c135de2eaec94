// One section of the startup list: the items of one kind.
//
// `make` keeps the items that pass the filter and match the search text, and groups them by
// kind in the order of `allStartupKinds`, a kind without items giving no group. Within a group
// broken items come first, then names in the Finder's order (letter case ignored, numbers by
// value), then identifiers in plain order. A plain value, equal and hashable over both fields;
// its id is its kind's raw value.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/startup/StartupFilter.h"
#include "engine/startup/StartupItem.h"

namespace lumora::engine {

struct StartupGroup {
    StartupKind kind = StartupKind::loginItem;
    std::vector<StartupItem> items;

    std::string_view id() const { return rawValue(kind); }

    static std::vector<StartupGroup> make(const std::vector<StartupItem>& items,
                                          StartupFilter filter, std::string_view query);

    bool operator==(const StartupGroup&) const = default;
};

// Whether `a` lists before `b` within one group.
bool precedes(const StartupItem& a, const StartupItem& b);

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::StartupGroup> {
    std::size_t operator()(const lumora::engine::StartupGroup& group) const noexcept;
};
