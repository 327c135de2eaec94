// One measured folder: its total size and the sizes of the subfolders the walk recorded,
// keyed by their paths as the walk built them (the measured path, "/", and the names below).
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/DiskSize.h"

namespace lumora::engine {

struct DiskMeasurement {
    std::string path;  // as it was asked for
    DiskSize size;
    std::unordered_map<std::string, DiskSize> folders;
};

}  // namespace lumora::engine
