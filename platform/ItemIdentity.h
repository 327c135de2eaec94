// What an item was when it was listed, so that a removal can tell it still has that item before
// it takes it: the device, the inode and the kind, and a regular file's size in bytes (st_size).
// A folder's size is no part of it: a folder's contents may change (a cache's do all the time)
// while the folder stays the one listed. An item is examined without following a link.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

namespace lumora::platform {

struct ItemIdentity {
    enum class Kind { file, folder, link, other };

    dev_t device = 0;
    ino_t inode = 0;
    Kind kind = Kind::other;
    std::int64_t size = 0;  // a regular file's; 0 for every other kind

    static ItemIdentity of(const struct stat& st);
    // The item at `path` itself; none when nothing can be examined there.
    static std::optional<ItemIdentity> at(const std::string& path);

    // Whether `now`, the item examined now, is the item listed.
    bool describes(const struct stat& now) const { return of(now) == *this; }

    bool operator==(const ItemIdentity&) const = default;
};

}  // namespace lumora::platform
