#include "engine/core/PropertyListFile.h"

#include "platform/RegularFile.h"

namespace lumora::engine::PropertyListFile {

std::optional<platform::PropertyList> dictionary(const std::string& path,
                                                 const TaskContext& context) {
    if (context.probe) context.probe->record(path);
    // Only a regular file is read: a pipe named like a property list would never end.
    std::optional<std::string> bytes =
        platform::readRegularFile(path, {.sizeLimit = maximumFileSize});
    if (!bytes) return std::nullopt;
    std::optional<platform::PropertyList> list = platform::PropertyList::parse(*bytes);
    if (!list || list->type() != platform::PropertyList::Type::dictionary) return std::nullopt;
    return list;
}

}  // namespace lumora::engine::PropertyListFile
