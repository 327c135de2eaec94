// The size and free space of the volume that holds a folder, as a picked folder shows them.
#pragma once

#include <cstdint>
#include <string>

namespace lumora::app {

struct FolderCapacity {
    std::int64_t totalBytes = 0;      // 0 when it cannot be read
    std::int64_t availableBytes = 0;  // for an unprivileged user; 0 when it cannot be read

    // From statvfs of the folder.
    static FolderCapacity of(const std::string& folder);
};

}  // namespace lumora::app
