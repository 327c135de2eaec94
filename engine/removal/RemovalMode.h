// How removed items go: for good, or into the Trash. Stored in the settings by raw value.
#pragma once

#include <optional>
#include <string_view>

namespace lumora::engine {

enum class RemovalMode { deletion, trash };

// "delete" or "trash".
std::string_view rawValue(RemovalMode mode);
// Exactly "delete" or "trash", in that letter case; none for anything else.
std::optional<RemovalMode> removalModeFromRawValue(std::string_view raw);

}  // namespace lumora::engine
