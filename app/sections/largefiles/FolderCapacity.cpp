#include "app/sections/largefiles/FolderCapacity.h"

#include <sys/statvfs.h>

namespace lumora::app {

FolderCapacity FolderCapacity::of(const std::string& folder) {
    struct statvfs volume {};
    if (::statvfs(folder.c_str(), &volume) != 0) return {};
    const auto unit = static_cast<std::int64_t>(volume.f_frsize ? volume.f_frsize : volume.f_bsize);
    return {static_cast<std::int64_t>(volume.f_blocks) * unit,
            static_cast<std::int64_t>(volume.f_bavail) * unit};
}

}  // namespace lumora::app
