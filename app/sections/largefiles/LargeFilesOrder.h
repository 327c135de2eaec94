// The order of the large files list: largest first, files of one size by name in the order the
// other lists show names (`standardSortKey`: the user's language, numbers by value), and files of
// one size and name as they came. Only files that share their size are given a collation key, one
// each, so a sort of hundreds of thousands compares sizes and bytes only. Callable from any thread.
#pragma once

#include <vector>

#include "engine/records/LargeFile.h"

namespace lumora::app::largefiles {

void orderForList(std::vector<engine::LargeFile>& files);

}  // namespace lumora::app::largefiles
