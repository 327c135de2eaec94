// Reading a property-list file whole: the dictionary at its top, or nothing.
#pragma once

#include <optional>
#include <string>

#include "engine/core/TaskContext.h"
#include "platform/PropertyList.h"

namespace lumora::kit::PropertyListFile {

// Records the path with the context's probe, reads the file (XML or binary) and answers its
// top-level dictionary. None when the file cannot be read, is not a regular file, holds no
// property list, or its top level is something else. Never throws.
std::optional<platform::PropertyList> dictionary(const std::string& path,
                                                 const TaskContext& context = {});

}  // namespace lumora::kit::PropertyListFile
