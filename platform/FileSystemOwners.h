// Whether a file system keeps the owner and mode of what is made on it, read from the file system
// itself (its type), never tried on a file.
//
// FAT, exFAT and NTFS show every file as one account's with one mode (their "uid=", "gid=" and
// mask options, as desktops mount sticks), whoever made it and whatever mode it was made with. A
// FUSE file system shows what its server answers: the drivers of sticks (ntfs-3g, exfat-fuse)
// answer likewise, others (sshfs) with their server's accounts; none of them is known to show what
// root makes as root's. Every other file system is taken to keep them.
#pragma once

namespace lumora::platform::FileSystemOwners {

// For the file system of the open descriptor `fd`; true where it cannot be read.
bool kept(int fd);

}  // namespace lumora::platform::FileSystemOwners
