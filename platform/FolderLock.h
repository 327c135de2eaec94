// A lock (flock) on a folder, by which a process tells others that it is at work in the folder:
// every pid namespace sees a lock alike, where a process number names another process, or none, in
// another namespace (an application in a sandbox sharing the home). Each lock is taken on an open
// of the folder of its own: a flock belongs to the open, and a second one on a shared open would
// convert the first. Nothing waits on it unbounded, since an account may hold a folder of its own
// locked for good.
#pragma once

#include <chrono>

#include "platform/FileDescriptor.h"

namespace lumora::platform::FolderLock {

// How a lock stands once tried.
enum class Lock {
    taken,
    heldByAnother,
    notKept,  // the file system keeps no locks (or refuses this one)
};

// The open folder `folder` opened again, for a lock of its own; invalid (errno set) where it
// cannot be.
FileDescriptor openForLock(int folder);

// `how` (LOCK_EX or LOCK_SH) on the open `fd`, never waiting.
Lock tryLock(int fd, int how);

// `how` on the open `fd`, tried again while another holds it until `patience` has passed: first
// at once, then less and less often, since another holds it for a few calls at a time.
// `heldByAnother` once it has.
Lock lockWithin(int fd, int how, std::chrono::milliseconds patience);

}  // namespace lumora::platform::FolderLock
