/*
 * Converts the removal mode to its stored text and back; both directions must keep the same words,
 * or a saved setting would no longer be read.
 */
#include "engine/removal/RemovalMode.h"

namespace lumora::engine {

std::string_view rawValue(RemovalMode mode) {
    return mode == RemovalMode::trash ? "trash" : "delete";
}

std::optional<RemovalMode> removalModeFromRawValue(std::string_view raw) {
    if (raw == "delete") return RemovalMode::deletion;
    if (raw == "trash") return RemovalMode::trash;
    return std::nullopt;
}

}  // namespace lumora::engine
