/*
 * Looks up a uid with getpwuid_r and then, by the name found, its groups. The entry's strings
 * point into a buffer local to the call, so they are copied into the `UserEntry` before it
 * returns. A failed group lookup leaves `groups` empty but still gives the entry.
 */
#include "helper/UserDatabase.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace lumora::helper {
namespace {

// The user's groups besides the primary one; none when the lookup fails.
std::vector<gid_t> supplementaryGroups(const char* name, gid_t primary) {
    std::vector<gid_t> groups(32);
    for (int attempt = 0; attempt < 8; ++attempt) {
        int count = static_cast<int>(groups.size());
        if (::getgrouplist(name, primary, groups.data(), &count) >= 0) {
            groups.resize(static_cast<std::size_t>(count));
            std::erase(groups, primary);
            return groups;
        }
        // When the array is too small, getgrouplist puts the needed count in `count`; a count that
        // would not enlarge the array means another failure, so a retry is pointless.
        if (count <= static_cast<int>(groups.size())) break;
        groups.resize(static_cast<std::size_t>(count));
    }
    return {};
}

}  // namespace

std::optional<UserEntry> systemUserEntry(uid_t uid) {
    long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 4096);
    for (;;) {
        passwd entry{};
        passwd* found = nullptr;
        int error = ::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found);
        // ERANGE asks for a larger buffer; doubling ends once 1 MiB is reached.
        if (error == ERANGE && buffer.size() < (std::size_t{1} << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || found == nullptr) return std::nullopt;
        return UserEntry{entry.pw_dir ? entry.pw_dir : "", entry.pw_gid,
                         entry.pw_name ? supplementaryGroups(entry.pw_name, entry.pw_gid)
                                       : std::vector<gid_t>{}};
    }
}

}  // namespace lumora::helper
