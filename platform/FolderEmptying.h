// Whether the current user's own rights let them empty a folder, so that removing it does not
// need root: read, write and search rights on the folder and on every folder below it, and in a
// sticky folder the user does not own, only the user's own entries.
//
// Links are never followed and another file system mounted below is not entered (nobody removes
// across it). The walk is bounded: past `budget` entries it stops and answers that the user may,
// and the removal then reports its own failure. Root may always. Blocking: call it off the GUI
// thread.
#pragma once

#include <cstddef>
#include <string>

namespace lumora::platform::FolderEmptying {

inline constexpr std::size_t entryBudget = 20'000;

bool userMayEmpty(const std::string& folder, std::size_t budget = entryBudget);

}  // namespace lumora::platform::FolderEmptying
