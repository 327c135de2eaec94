// The space removing a set of items frees: a file with several names (hard links) is one file on
// its disk, so its bytes count once however many of its names are removed, told apart by its
// device and inode. An item whose identity is not known, one known to have a single name, and a
// folder (measured whole) count as they are.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <unordered_set>

#include "platform/ItemIdentity.h"

namespace lumora::engine {

class FreedSpace {
  public:
    // `names`: how many names the item has, 0 where not known.
    void add(std::int64_t bytes, const std::optional<platform::ItemIdentity>& identity,
             std::uint64_t names = 0);
    std::int64_t bytes() const { return bytes_; }

  private:
    struct Key {
        dev_t device;
        ino_t inode;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };

    std::int64_t bytes_ = 0;
    std::unordered_set<Key, KeyHash> counted_;  // the files of several names counted
};

}  // namespace lumora::engine
