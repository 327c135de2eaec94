// What the user ticked among a scan's findings, and which groups are open.
//
// Ticks are kept by entry id (a leaf's path, a group's "group:<title>:<path>"), so they survive
// the lists being rebuilt; a leaf counts as ticked when its id is in the set. Gray leaves are
// never ticked by "all". A value type: the model holds one and signals when it changes.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/kit/controls/CheckState.h"
#include "engine/junk/JunkCategory.h"

namespace lumora::app {

class JunkSelection {
  public:
    const std::set<std::string>& checked() const { return checked_; }
    const std::set<std::string>& expanded() const { return expanded_; }
    bool isChecked(const engine::JunkEntry& entry) const;

    // Over a scan's leaves: every leaf that is not gray ticked (false when nothing is), the
    // ticked bytes, and the ticked leaves that need privileges to go.
    bool allChecked(const std::vector<engine::JunkEntry>& leaves) const;
    std::int64_t checkedBytes(const std::vector<engine::JunkEntry>& leaves) const;
    int checkedNeedingPrivileges(const std::vector<engine::JunkEntry>& leaves) const;
    std::vector<std::string> checkedPathsNeedingPrivileges(
        const std::vector<engine::JunkEntry>& leaves) const;

    // Off when none of `entries` is ticked, on when all are, mixed between.
    CheckState state(const std::vector<engine::JunkEntry>& entries) const;

    // Ticks all of `entries`, or unticks them all when all were ticked; answers whether they
    // were unticked.
    bool toggle(const std::vector<engine::JunkEntry>& entries);
    // Ticks every leaf that is not gray, or nothing when all were ticked; the same answer.
    bool toggleAll(const std::vector<engine::JunkEntry>& leaves);
    void toggleExpanded(const engine::JunkEntry& entry);

    void setChecked(std::set<std::string> checked) { checked_ = std::move(checked); }
    void setExpanded(std::set<std::string> expanded) { expanded_ = std::move(expanded); }
    bool operator==(const JunkSelection&) const = default;

  private:
    std::set<std::string> checked_;
    std::set<std::string> expanded_;
};

}  // namespace lumora::app
