// A POSIX access control list as the kernel keeps it in an entry's extended attribute
// `system.posix_acl_access`: a little-endian version (2), then entries of 8 bytes each (a tag
// and permissions of 16 bits, an id of 32), in the order the kernel checks them.
//
// A list is taken only in the shape the kernel itself accepts: every entry's tag known and its
// permissions within read, write and search; the owner's entry first, then named users, the
// owning group's, named groups, the mask (required where anything is named) and the others' last,
// each unnamed one once; a named entry's id a real one. Anything else, or more than the kernel
// ever stores, is unusable, which grants nothing.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace lumora::helper_protocol::AccessList {

enum Tag : std::uint16_t {
    ownerTag = 0x01,
    userTag = 0x02,
    owningGroupTag = 0x04,
    groupTag = 0x08,
    maskTag = 0x10,
    othersTag = 0x20,
};

struct Entry {
    std::uint16_t tag = 0;
    std::uint16_t permissions = 0;  // read 4, write 2, search 1
    std::uint32_t id = 0;           // of a named user or group
};

// What an entry carries: no list, a list, or one that could not be read or is malformed.
struct Found {
    enum class Kind { none, list, unusable };
    Kind kind = Kind::none;
    std::vector<Entry> entries;  // for a list, in stored order
};

// The stored form `bytes`: a list, else unusable.
Found parse(std::string_view bytes);

// The list the open entry `fd` carries, read through the descriptor, so no link is followed and
// nothing is changed. A path-only descriptor of a folder is opened again for reading.
Found of(int fd);

}  // namespace lumora::helper_protocol::AccessList
