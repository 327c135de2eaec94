// POSIX access control lists written as their extended attribute holds them, for tests that
// give a folder or file one: a list is `accessListHeader` followed by entries sorted by tag.
#pragma once

#include <sys/xattr.h>

#include <cstdint>
#include <string>

namespace lumora::testing {

inline const std::string accessListHeader("\x02\0\0\0", 4);
inline constexpr std::uint32_t noID = 0xffffffff;

// Tags: 0x01 owner, 0x02 a named user, 0x04 the owning group, 0x08 a named group, 0x10 the mask,
// 0x20 the others; permissions as the mode's three bits.
inline std::string accessEntry(std::uint16_t tag, std::uint16_t permissions, std::uint32_t id) {
    std::string bytes(8, '\0');
    for (int i = 0; i < 2; ++i) bytes[i] = static_cast<char>(tag >> (8 * i));
    for (int i = 0; i < 2; ++i) bytes[2 + i] = static_cast<char>(permissions >> (8 * i));
    for (int i = 0; i < 4; ++i) bytes[4 + i] = static_cast<char>(id >> (8 * i));
    return bytes;
}

// Gives `path` the list of `entries`; false (errno set) where the file system keeps none.
inline bool setAccessList(const std::string& path, const std::string& entries) {
    const std::string list = accessListHeader + entries;
    return ::setxattr(path.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) == 0;
}

}  // namespace lumora::testing
