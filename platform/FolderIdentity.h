// Which folder an open descriptor is, and on which mount: what a walk that opens each folder
// relative to its parent checks after every open, so that a folder swapped for another one or
// for a link between examining and opening it is never read, and a mount of the same file
// system (a bind mount, whose device is the same) is never entered.
//
// The mount is the kernel's mount id (statx STATX_MNT_ID); 0 where the kernel does not report
// one, and then only the device tells mounts apart.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <optional>

namespace lumora::platform {

struct FolderIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    std::uint64_t mount = 0;

    // The identity of the open descriptor; none when it cannot be examined.
    static std::optional<FolderIdentity> of(int fd);

    // The folder that `examined` (an earlier stat of it) describes.
    bool isExamined(const struct stat& examined) const {
        return device == examined.st_dev && inode == examined.st_ino;
    }
    bool isSameFolder(dev_t otherDevice, ino_t otherInode) const {
        return device == otherDevice && inode == otherInode;
    }
    // On the same mount as `other`: same device, and same mount id where both are known.
    bool onSameMount(const FolderIdentity& other) const {
        return device == other.device && (mount == 0 || other.mount == 0 || mount == other.mount);
    }
};

}  // namespace lumora::platform
