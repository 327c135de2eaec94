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
// where both show as made, this process's and with their modes.
//
// A prober holds the probing lock of the folder's lock file (`LockFile`, or the one the caller
// keeps that folder's locks in) shared from before it makes its probes until they are gone; it
// waits for it a bounded time only (an account may hold its own lock file locked for good), and
// then answers as where no probe can be made. No process of another account can hold that lock, nor
// one that may not write the folder. A probe left by a process that died while it probed
// (".lumora-owners-<pid>-<n>", see `ScratchName`) goes with the next probe of that folder that
// holds the probing lock exclusively, whatever process its name gives, since process numbers differ
// between pid namespaces (an application in a sandbox sharing the home) and locks do not; where
// another holds the lock, it stays for the next time; where no lock is kept there (no lock file as
// made, or a file system that keeps no locks), it goes where the process its name gives is gone.
// Only an empty file or folder goes and, where the file system keeps owners, only this process's
// user's.
#pragma once

#include <chrono>
#include <functional>

#include "platform/LockFile.h"

namespace lumora::platform::FileSystemOwners {

// For the file system of the open folder `folder`, in which a FUSE file system is probed with a
// file and a folder of this process's own, removed at once, and probes that dead processes left
// there go. True where it cannot be learnt.
bool kept(int folder);
// The same, the probing lock taken in the lock file `locks` answers, asked only where a probe is
// made.
bool kept(int folder, const std::function<LockFile::At()>& locks);

// For tests: a step run in every prober right after it made its probe folder `name` in `folder`
// (null: none).
void setAfterMakingProbeFolder(void (*step)(int folder, const char* name));

// For tests: how long a prober waits for the probing lock (2 s unless set); answers the one
// before.
std::chrono::milliseconds setProbingPatience(std::chrono::milliseconds patience);

}  // namespace lumora::platform::FileSystemOwners
