// The caller's passwd entry, from the system's user database (re-entrant lookups: connections
// are served in parallel). Tests hand the helper a table instead.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumora::helper {

struct UserEntry {
    std::string home;                // as the entry gives it, possibly empty
    gid_t group = 0;                 // the primary group
    std::vector<gid_t> groups = {};  // the supplementary groups
};

using UserDatabase = std::function<std::optional<UserEntry>(uid_t)>;

// getpwuid_r, and getgrouplist for the groups; none when the uid has no entry or the lookup fails.
std::optional<UserEntry> systemUserEntry(uid_t uid);

}  // namespace lumora::helper
