// What one group of large-file walks shares: the findings so far, their total size and the
// path the walks are at, all behind one lock. Any thread may append or read.
//
// A finding may come with the entry it was found as: the folder's device and inode and the
// entry's name (a package: its own device and inode, no name). Walks that reach one file system
// through two mounts (a bind, a volume mounted twice) meet its entries twice under two paths:
// an entry already reported is not appended again, the first found staying. Two hard links of a
// file are two entries.
#pragma once

#include <sys/types.h>

#include <compare>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Locked.h"
#include "engine/records/LargeFile.h"

namespace lumora::engine {

class ScanState {
  public:
    struct Entry {
        dev_t device = 0;
        ino_t inode = 0;
        std::string name;
        auto operator<=>(const Entry&) const = default;
    };

    struct Values {
        std::vector<LargeFile> files;  // in the order reported
        std::int64_t bytes = 0;        // the sum of their sizes
        std::string path;              // shown as progress; empty until a walk sets it
        std::set<Entry> entries;       // those the findings were found as
    };

    // Appends the finding and adds its size, under the lock.
    void append(LargeFile file);
    // The same, unless the entry was reported before; answers whether it was appended.
    bool append(LargeFile file, Entry entry);

    Locked<Values> values;
};

}  // namespace lumora::engine
