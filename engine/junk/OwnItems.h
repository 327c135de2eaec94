// The program's own items, which no junk scanner reports: those whose name or owner text
// begins with the program's own bundle identifier, in any letter case (its data, its helper's
// files, its containers).
#pragma once

#include <string_view>

#include "engine/apps/ScanEnvironment.h"

namespace lumora::engine {

// False for every text when the environment names no own identifier.
bool isOwnItem(std::string_view nameOrOwner, const ScanEnvironment& env);

}  // namespace lumora::engine
