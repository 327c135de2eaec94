// The times the file system keeps for an item, in whole seconds since 1970.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lumora::platform {

struct FileTimes {
    std::int64_t accessed = 0;
    std::int64_t modified = 0;
    std::optional<std::int64_t> born;  // only where the file system records creation

    bool operator==(const FileTimes&) const = default;
};

// The times of the item a final symbolic link leads to (statx), or none when it cannot be read.
std::optional<FileTimes> fileTimes(const std::string& path);

}  // namespace lumora::platform
