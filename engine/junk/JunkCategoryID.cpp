/*
 * Converts categories to their raw texts and back through one table, so the two directions cannot
 * disagree.
 */
#include "engine/junk/JunkCategoryID.h"

#include <cstddef>

namespace lumora::engine {
namespace {

// Indexed by the enumerator's value: `installers` is 2 and finds the third text. Reordering the
// enum means reordering this table.
constexpr std::array<std::string_view, 10> rawValues{
    "userCaches", "appCaches",    "installers", "xcode",        "userLogs",
    "leftovers",  "afterRemoval", "systemLogs", "systemCaches", "brokenLoginItems",
};

}  // namespace

std::string_view rawValue(JunkCategoryID id) {
    return rawValues[static_cast<std::size_t>(id)];
}

std::optional<JunkCategoryID> junkCategoryID(std::string_view raw) {
    for (JunkCategoryID id : allJunkCategoryIDs)
        if (rawValue(id) == raw) return id;
    return std::nullopt;
}

}  // namespace lumora::engine
