/*
 * Finds the owner of a container by reading its metadata list, with the folder's name as the
 * fallback.
 */
#include "engine/junk/ContainerIdentity.h"

#include "engine/core/PropertyListFile.h"
#include "platform/PathRules.h"

namespace lumora::engine::ContainerIdentity {

namespace path = platform::path;

std::optional<std::string> storedIdentifier(const std::string& container,
                                            const TaskContext& context) {
    auto metadata = PropertyListFile::dictionary(path::appending(container, metadataFile), context);
    if (!metadata) return std::nullopt;
    const platform::PropertyList* value = metadata->value(identifierKey);
    const std::string* text = value ? value->string() : nullptr;
    if (!text) return std::nullopt;
    // The text lives inside `metadata`, which ends with this call, so a copy is returned.
    return *text;
}

std::string identifier(const std::string& container, const TaskContext& context) {
    // A stored string that is empty still counts as stored and suppresses the fallback.
    if (auto stored = storedIdentifier(container, context)) return *stored;
    return path::lastComponent(path::plain(container));
}

}  // namespace lumora::engine::ContainerIdentity
