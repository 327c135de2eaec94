// What an item was when it was listed, so that a removal can tell it still has that item before
// it takes it: the device, the inode and the kind, and the birth time where the file system keeps
// one (statx, STATX_BTIME). An inode number is given again to items made later (ext4 often gives a
// folder deleted and made again under its name its old inode): the birth time tells them apart.
// Where no birth time is kept, a regular file's size (st_size) stands in for it, so that another
// file put in place of the one listed still shows; where one is kept, a file that grew in place is
// the file listed. A folder's size is never part of it: a folder's contents may change (a cache's
// do all the time) while the folder stays the one listed. An item is examined without following a
// link.
#pragma once

#include <fcntl.h>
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
    // The birth time, seconds since 1970 and nanoseconds; both 0 where the file system keeps none.
    std::int64_t bornSeconds = 0;
    std::uint32_t bornNanoseconds = 0;

    static ItemIdentity of(const struct statx& sx);
    // From a status alone, which holds no birth time.
    static ItemIdentity of(const struct stat& st);
    // The item at `path` itself; none when nothing can be examined there.
    static std::optional<ItemIdentity> at(const std::string& path);
    // The entry `name` of the open folder `folder` itself.
    static std::optional<ItemIdentity> at(int folder, const std::string& name);

    bool hasBirthTime() const { return bornSeconds != 0 || bornNanoseconds != 0; }

    // Whether `now`, the item examined now, is the item listed: the same device, inode and kind,
    // and the same birth time where both know one, else (a file) the same size.
    bool describes(const ItemIdentity& now) const;

    bool operator==(const ItemIdentity&) const = default;
};

// An item examined once, with its status as lstat gives it and its identity.
struct ExaminedItem {
    struct stat status;
    ItemIdentity identity;

    // The entry `name` of the open folder `folder` (AT_FDCWD with a path: the item at that path),
    // not followed; none when it cannot be examined, with errno set.
    static std::optional<ExaminedItem> at(int folder, const std::string& name);
    // The open item `fd` itself (a path-only descriptor opened without following included).
    static std::optional<ExaminedItem> of(int fd);
};

}  // namespace lumora::platform
