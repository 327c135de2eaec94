/*
 * Sorts the scan's findings for display: categories stay put while their entries, and children at
 * every depth, are ordered by one comparison.
 */
#include "app/sections/junk/JunkListOrder.h"

#include <algorithm>

#include "platform/LocalizedText.h"

namespace lumora::app::junk {
namespace {

void order(std::vector<engine::JunkEntry>& entries) {
    // Stable, so entries equal in both size and title keep their incoming order.
    std::stable_sort(entries.begin(), entries.end(), listedBefore);
    for (engine::JunkEntry& entry : entries) order(entry.children);
}

}  // namespace

bool listedBefore(const engine::JunkEntry& a, const engine::JunkEntry& b) {
    if (a.size != b.size) return a.size > b.size;
    return platform::text::standardCompare(a.title, b.title) < 0;
}

void orderForList(std::vector<engine::JunkCategory>& categories) {
    for (engine::JunkCategory& category : categories) order(category.entries);
}

}  // namespace lumora::app::junk
