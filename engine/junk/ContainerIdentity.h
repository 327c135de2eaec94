// Which application a sandbox container belongs to.
//
// The container manager keeps the owner's identifier in a hidden property list inside each
// container; the folder's own name is only a fallback (containers of newer systems are named by
// a UUID).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/TaskContext.h"

namespace lumora::engine::ContainerIdentity {

inline constexpr std::string_view metadataFile = ".com.apple.containermanagerd.metadata.plist";
inline constexpr std::string_view identifierKey = "MCMMetadataIdentifier";

// The string under `identifierKey` in the container's metadata file (read as a top-level
// dictionary, recorded with the context's probe); none when the file is missing, unreadable,
// no dictionary, or holds no string there.
std::optional<std::string> storedIdentifier(const std::string& container,
                                            const TaskContext& context = {});

// The stored identifier, else the container folder's name.
std::string identifier(const std::string& container, const TaskContext& context = {});

}  // namespace lumora::engine::ContainerIdentity
