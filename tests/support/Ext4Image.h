// An ext4 file system for a test, as a second disk or a stick: made by mkfs.ext4 in a small
// sparse image file and mounted through a loop device (LoopDevice.h), which is freed when the
// file system is unmounted. Mounted inside a test child's private mount namespace
// (PrivateMount.h), it goes with the child. Needs root, mkfs.ext4 (e2fsprogs) and a free loop
// device; where one is missing, the answer says which.
#pragma once

#include <string>

namespace lumora::testing::Ext4Image {

// Makes the file system in the file `image` (made, or overwritten) and mounts it at the folder
// `mountPoint`: "" when mounted, else why not.
std::string mount(const std::string& image, const std::string& mountPoint);

}  // namespace lumora::testing::Ext4Image
