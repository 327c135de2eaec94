// The program's own Library items and containers: their names (or owner texts) begin with its
// bundle identifier, letter case ignored. The junk scanners pass over them, so the program never
// offers its own caches, logs or its helper's files for removal.
#pragma once

#include <string_view>

#include "engine/apps/ScanEnvironment.h"

namespace lumora::kit::OwnBundleID {

// Whether `text` begins with the environment's own bundle identifier, letter case ignored. An
// empty own identifier begins nothing: it would otherwise pass over every item.
bool begins(std::string_view text, const ScanEnvironment& env);

}  // namespace lumora::kit::OwnBundleID
