// Caution marks: caches that are costly to rebuild are shown but left unselected.
#pragma once

#include <string_view>

namespace lumora::engine::GrayHeuristics {

// Whether a folder name, in any letter case, is one of the package managers' and build tools'
// caches that take long to fill again ("gradle", "cocoapods", "go-build", ...).
bool isExpensiveCache(std::string_view name);

}  // namespace lumora::engine::GrayHeuristics
