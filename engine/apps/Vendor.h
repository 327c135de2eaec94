// A maker known by the bundle-identifier prefix its applications share.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/apps/InstalledApp.h"

namespace lumora::engine {

struct Vendor {
    std::string prefix;  // first two identifier pieces, lower-cased: "com.acme"
    std::string name;    // the maker's display name
    // Never empty: its non-system applications, most recently used first (never-used ones
    // last, in inventory order).
    std::vector<InstalledApp> apps;

    bool operator==(const Vendor&) const = default;
};

}  // namespace lumora::engine

template <>
struct std::hash<lumora::engine::Vendor> {
    std::size_t operator()(const lumora::engine::Vendor& vendor) const noexcept;
};
