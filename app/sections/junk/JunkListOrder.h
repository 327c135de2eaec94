// The order the junk results list findings in: the larger first, findings of one size by title in
// the order every list shows names (`standardCompare`), whatever order the scan found them in.
// Callable from any thread.
#pragma once

#include <vector>

#include "engine/junk/JunkCategory.h"
#include "engine/junk/JunkEntry.h"

namespace lumora::app::junk {

bool listedBefore(const engine::JunkEntry& a, const engine::JunkEntry& b);

// Each category's findings, and each group's children, put in that order; the categories keep
// theirs.
void orderForList(std::vector<engine::JunkCategory>& categories);

}  // namespace lumora::app::junk
