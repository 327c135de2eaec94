#include "helper/UserDatabase.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace lumora::helper {

std::optional<UserEntry> systemUserEntry(uid_t uid) {
    long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 4096);
    for (;;) {
        passwd entry{};
        passwd* found = nullptr;
        int error = ::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE && buffer.size() < (std::size_t{1} << 20)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (error != 0 || found == nullptr) return std::nullopt;
        return UserEntry{entry.pw_dir ? entry.pw_dir : "", entry.pw_gid};
    }
}

}  // namespace lumora::helper
