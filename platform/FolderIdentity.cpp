/*
 * Fills a `FolderIdentity` from one statx call on the descriptor itself.
 */
#include "platform/FolderIdentity.h"

#include <fcntl.h>
#include <sys/sysmacros.h>

namespace lumora::platform {

std::optional<FolderIdentity> FolderIdentity::of(int fd) {
    struct statx sx;
    if (::statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_MNT_ID, &sx) != 0)
        return std::nullopt;
    FolderIdentity identity;
    // statx gives the device in two halves; joined, they compare with a stat's `st_dev`.
    identity.device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
    identity.inode = sx.stx_ino;
    if (sx.stx_mask & STATX_MNT_ID) identity.mount = sx.stx_mnt_id;
    return identity;
}

}  // namespace lumora::platform
