// What one group of large-file walks shares: the findings so far, their total size and the
// path the walks are at, all behind one lock. Any thread may append or read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Locked.h"
#include "engine/records/LargeFile.h"

namespace lumora::engine {

class ScanState {
  public:
    struct Values {
        std::vector<LargeFile> files;  // in the order reported
        std::int64_t bytes = 0;        // the sum of their sizes
        std::string path;              // shown as progress; empty until a walk sets it
    };

    // Appends the finding and adds its size, under the lock.
    void append(LargeFile file);

    Locked<Values> values;
};

}  // namespace lumora::engine
