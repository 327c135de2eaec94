// The folder of an account's own in its home that holds the lock files (`LockFile`) of its Trash
// folders whose own lock file would not be the account's alone: on a file system that shows every
// file as one account's with one mode, a stick's masks decide who may open it (mounted with no mask
// or "umask=0", every file shows writable by all, so it is never as made and no lock is kept; with
// "fmask=0022", anyone may read it and hold its parts shared). Here no other account may enter, so
// no other account may hold any part, whatever the stick's masks.
//
// `<home>/.local/state/lumora-locks`: each folder on the way opened without following a link and
// made where missing, mode 0700, as the account (root's helper acting as the account, `ActingAs`),
// so it is born theirs; it serves only where it shows as a folder of the account's own that no one
// else may enter. A Trash folder's lock file there is named by that folder's device and inode, made
// as the account where missing and kept. The application and root's helper find the same one from
// the home they both know (the account's home, never "$XDG_DATA_HOME", which the helper cannot
// know), and so does an application in a sandbox sharing the home, in whatever pid namespace.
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
