// Reading a property-list file whole: the dictionary at its top, or nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/TaskContext.h"
#include "platform/PropertyList.h"

namespace lumora::engine::PropertyListFile {

// Files of this size or more are not read: other programs write these lists, and none that
// describes an application or a job comes near it. Launch-job lists have the same cap.
inline constexpr std::int64_t maximumFileSize = 1 << 20;

// Records the path with the context's probe, reads the file (XML or binary) and answers its
// top-level dictionary. None when the file cannot be read, is not a regular file, reaches
// `maximumFileSize`, holds no property list, or its top level is something else. Never throws.
std::optional<platform::PropertyList> dictionary(const std::string& path,
                                                 const TaskContext& context = {});

}  // namespace lumora::engine::PropertyListFile
