#include "platform/ItemIdentity.h"

namespace lumora::platform {

ItemIdentity ItemIdentity::of(const struct stat& st) {
    ItemIdentity identity;
    identity.device = st.st_dev;
    identity.inode = st.st_ino;
    if (S_ISREG(st.st_mode)) {
        identity.kind = Kind::file;
        identity.size = static_cast<std::int64_t>(st.st_size);
    } else if (S_ISDIR(st.st_mode)) {
        identity.kind = Kind::folder;
    } else if (S_ISLNK(st.st_mode)) {
        identity.kind = Kind::link;
    }
    return identity;
}

std::optional<ItemIdentity> ItemIdentity::at(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    return of(st);
}

}  // namespace lumora::platform
