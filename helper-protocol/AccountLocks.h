// The folder of an account's own in its home that holds a second lock file (`LockFile`) for each
// of its Trash folders whose own lock file another account may open: on a file system that shows
// every file as one account's with one mode, a stick's masks decide who may (mounted with no mask
// or "umask=0", every file shows writable by all; with "fmask=0022", anyone may read it and hold
// its parts shared). The Trash's own stays the one place every mover of the Trash takes its locks
// (`TrashStaging::OwnersKept`), since it alone is found from the Trash whatever home a mover sees;
// this one is taken as well, by the movers that find it, so that they still see one another's
// locks where another account removes or replaces the Trash's own.
//
// `<home>/.local/state/lumora-locks`: each folder on the way opened without following a link and
// made where missing, mode 0700, as the account (root's helper acting as the account, `ActingAs`),
// so it is born theirs; it serves only where it shows as a folder of the account's own that no one
// else may enter. A Trash folder's lock file there is named by that folder's device and inode, made
// as the account where missing and kept.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/FileDescriptor.h"
#include "platform/LockFile.h"

namespace lumora::helper_protocol::AccountLocks {

inline constexpr std::string_view folderPath = ".local/state/lumora-locks";

// The account's lock folder below the open home folder `home`, made where missing as the account
// `uid`, `gid` with its `groups`; invalid where it cannot be had as above.
platform::FileDescriptor open(int home, uid_t uid, gid_t gid, const std::vector<gid_t>& groups);

// The lock file for the open folder `trashFolder` in the open lock folder `locks`, made there as
// the account where missing; none where it cannot be examined.
std::optional<platform::LockFile::At> lockFileOf(int locks, int trashFolder, uid_t uid, gid_t gid,
                                                 const std::vector<gid_t>& groups);

}  // namespace lumora::helper_protocol::AccountLocks
