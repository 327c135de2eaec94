// The program's own Library items and containers: their names, or the bundle identifiers of
// their owners, begin with its bundle identifier, letter case ignored. The junk scanners pass
// over them, so the program never offers its own caches, logs or its helper's files.
#pragma once

#include <optional>
#include <string_view>

#include "engine/apps/FolderOwner.h"
#include "engine/apps/ScanEnvironment.h"

namespace lumora::kit::OwnBundleID {

// Whether `text` begins with the environment's own bundle identifier, letter case ignored. An
// empty own identifier begins nothing: it would otherwise pass over every item.
bool begins(std::string_view text, const ScanEnvironment& env);

// Whether the owner is the program itself: an installed or removed application whose bundle
// identifier begins with the own one.
bool isOwner(const std::optional<FolderOwner>& owner, const ScanEnvironment& env);

}  // namespace lumora::kit::OwnBundleID
