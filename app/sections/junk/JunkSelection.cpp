#include "app/sections/junk/JunkSelection.h"

#include <algorithm>

namespace lumora::app {

bool JunkSelection::isChecked(const engine::JunkEntry& entry) const {
    return checked_.contains(entry.id());
}

bool JunkSelection::allChecked(const std::vector<engine::JunkEntry>& leaves) const {
    if (checked_.empty()) return false;
    return std::all_of(leaves.begin(), leaves.end(), [this](const engine::JunkEntry& leaf) {
        return leaf.isGray || isChecked(leaf);
    });
}

std::int64_t JunkSelection::checkedBytes(const std::vector<engine::JunkEntry>& leaves) const {
    std::int64_t total = 0;
    for (const engine::JunkEntry& leaf : leaves)
        if (isChecked(leaf)) total += leaf.size;
    return total;
}

int JunkSelection::checkedNeedingPrivileges(const std::vector<engine::JunkEntry>& leaves) const {
    return static_cast<int>(std::count_if(
        leaves.begin(), leaves.end(),
        [this](const engine::JunkEntry& leaf) { return leaf.needsPrivileges && isChecked(leaf); }));
}

std::vector<std::string> JunkSelection::checkedPathsNeedingPrivileges(
    const std::vector<engine::JunkEntry>& leaves) const {
    std::vector<std::string> paths;
    for (const engine::JunkEntry& leaf : leaves)
        if (leaf.needsPrivileges && isChecked(leaf)) paths.push_back(leaf.url);
    return paths;
}

CheckState JunkSelection::state(const std::vector<engine::JunkEntry>& entries) const {
    const auto count = std::count_if(entries.begin(), entries.end(),
                                     [this](const engine::JunkEntry& e) { return isChecked(e); });
    if (count == 0) return CheckState::off;
    return count == static_cast<std::ptrdiff_t>(entries.size()) ? CheckState::on
                                                                : CheckState::mixed;
}

bool JunkSelection::toggle(const std::vector<engine::JunkEntry>& entries) {
    const bool uncheck = state(entries) == CheckState::on;
    for (const engine::JunkEntry& entry : entries) {
        if (uncheck)
            checked_.erase(entry.id());
        else
            checked_.insert(entry.id());
    }
    return uncheck;
}

bool JunkSelection::toggleAll(const std::vector<engine::JunkEntry>& leaves) {
    const bool wasAll = allChecked(leaves);
    checked_.clear();
    if (!wasAll)
        for (const engine::JunkEntry& leaf : leaves)
            if (!leaf.isGray) checked_.insert(leaf.id());
    return wasAll;
}

void JunkSelection::toggleExpanded(const engine::JunkEntry& entry) {
    if (!expanded_.erase(entry.id())) expanded_.insert(entry.id());
}

}  // namespace lumora::app
