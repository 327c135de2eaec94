// A btrfs file system for a test: made by mkfs.btrfs in a small sparse image file and mounted
// through a loop device, which is freed when the file system is unmounted. Mounted inside a test
// child's private mount namespace (PrivateMount.h), it goes with the child. btrfs gives the files
// of each subvolume a device of their own, not the one the mount table shows for the mount.
// Needs root, mkfs.btrfs (btrfs-progs), a free loop device and the kernel's btrfs; where one is
// missing, the answer says which.
#pragma once

#include <string>

namespace lumora::testing::BtrfsImage {

// Makes the file system in the file `image` (made, or overwritten) and mounts it at the folder
// `mountPoint`: "" when mounted, else why not.
std::string mount(const std::string& image, const std::string& mountPoint);

// Makes the subvolume `name` in the folder `folder` of a mounted btrfs: "" when made, else why not.
std::string makeSubvolume(const std::string& folder, const std::string& name);

// Makes `name` in the folder `folder` a snapshot of the subvolume whose top is `source`: "" when
// made, else why not.
std::string makeSnapshot(const std::string& source, const std::string& folder,
                         const std::string& name);

}  // namespace lumora::testing::BtrfsImage
