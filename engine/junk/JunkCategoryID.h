// The ten junk categories, in the order the scan runs them and the cleaning section shows them.
//
// The raw value of a category is its case name; it identifies the category.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace lumora::engine {

enum class JunkCategoryID {
    userCaches,
    appCaches,
    installers,
    xcode,
    userLogs,
    leftovers,
    afterRemoval,
    systemLogs,
    systemCaches,
    brokenLoginItems,
};

inline constexpr std::array<JunkCategoryID, 10> allJunkCategoryIDs{
    JunkCategoryID::userCaches,   JunkCategoryID::appCaches,
    JunkCategoryID::installers,   JunkCategoryID::xcode,
    JunkCategoryID::userLogs,     JunkCategoryID::leftovers,
    JunkCategoryID::afterRemoval, JunkCategoryID::systemLogs,
    JunkCategoryID::systemCaches, JunkCategoryID::brokenLoginItems,
};

std::string_view rawValue(JunkCategoryID id);
// Exactly one of the ten raw values, letter case included; none for any other text.
std::optional<JunkCategoryID> junkCategoryID(std::string_view raw);

}  // namespace lumora::engine
