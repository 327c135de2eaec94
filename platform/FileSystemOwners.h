// Whether a file system keeps the owner and mode of what is made on it, learnt without acting on
// any file but one of the asker's own.
//
// FAT, exFAT and NTFS show every file as one account's with one mode (their "uid=", "gid=" and
// mask options, as desktops mount sticks), whoever made it and whatever mode it was made with.
// Every other kernel file system keeps them. A FUSE file system shows what its server answers: the
// drivers of sticks (ntfs-3g, exfat-fuse) answer as sticks do, others (bindfs, mergerfs) pass the
// owners of the files below them through. Its type does not tell which, so what this process makes
// there itself tells: a file, mode 0600, and a folder, mode 0700, since a stick's masks may show
// the one as made and not the other ("fmask=0177,dmask=0022": files 0600, folders 0755). Kept
// where both show as made, this process's and with their modes. A probe left by a process that died
// while it probed (".lumora-owners-<pid>-<n>", see `ScratchName`) goes with the next probe of that
// folder: only an empty file or folder and, where the file system keeps owners, this process's
// user's.
#pragma once

namespace lumora::platform::FileSystemOwners {

// For the file system of the open folder `folder`, in which a FUSE file system is probed with a
// file and a folder of this process's own, removed at once, and probes that dead processes left
// there go. True where it cannot be learnt.
bool kept(int folder);

}  // namespace lumora::platform::FileSystemOwners
