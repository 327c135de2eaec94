// A file in a folder through whose locks the processes of the folder's owner (and root) tell one
// another what they do in that folder: `.lumora-lock`, a regular file of one link, owned as the
// folder is, which no one but its owner may write.
//
// Its locks are open-file-description locks on parts of it (fcntl F_OFD_SETLK): every pid
// namespace sees them alike, where a process number names another process, or none, in another
// namespace (an application in a sandbox sharing the home), and each belongs to an open of the
// file of its own. A lock taken exclusively needs an open for writing, so a process that may only
// read the file (of another account, on a stick whose files show 0644 or 0755) can at most hold a
// part shared, which never keeps the owner's shared locks back (an exclusive lock it does keep
// back, and what only such a lock allows, a recovery or a settle, waits for the next time); no one
// but the owner's processes and root can open it at all where it shows no group or other bit. On
// a stick whose files show 0777 another account may hold its parts exclusively, as it may remove
// the folder itself: the owner's processes are then refused in time, never let through without
// the lock. A lock on the folder itself, which anyone who may read it can hold, would let another
// account hold the owner back. Where the owner's own processes may open the file for reading only
// (a stick showing files 0444 to everyone, root alone opening them for writing), the process that
// made it holds its parts on the open that made it (`makeOpen`), and another learns whether anyone
// else holds a part by holding it shared and asking (`takeAlone`).
//
// The file is made once, where it is missing, and kept (unless it goes with its folder, as a
// staging folder's does): one left behind is the one the next process uses. Its folder's own,
// `.lumora-lock` in it, unless the caller keeps a folder's locks elsewhere as well (`At`: a lock
// file of any name in a folder of the owner's own that no one else may enter). One not as made
// (another file type, a second link, another owner than its folder's) is never trusted: its locks
// are taken as not kept, as on a file system that keeps none. Nothing waits on a lock unbounded,
// since an account may hold its own file locked for good.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <string>

#include "platform/FileDescriptor.h"

namespace lumora::platform::LockFile {

inline constexpr const char* name = ".lumora-lock";

// The parts of the file, each locked on its own.
namespace Part {
inline constexpr off_t making = 0;   // a Trash's making lock (see TrashStaging)
inline constexpr off_t probing = 1;  // the owner prober's (see FileSystemOwners)
inline constexpr off_t whole = -1;   // every part at once
// The part that stands for the folder `folder` (examined) in the lock file's folder: by its inode,
// which no other folder there has while it stands.
off_t of(const struct stat& folder);
}  // namespace Part

// Where a folder's lock file lies: the entry `name` of the open folder `folder`.
struct At {
    int folder = -1;
    std::string name = LockFile::name;
};

// How a lock stands once tried.
enum class Lock {
    taken,
    heldByAnother,
    notKept,  // no lock file as made, or the file system keeps no locks (or refuses this one)
};

// A lock on a part, held while this lives (`fd`, valid where taken).
struct Held {
    FileDescriptor fd;
    Lock lock = Lock::notKept;
    // Where taken: exclusively, not only shared and found held by no other (`takeAlone`).
    bool exclusive = false;
};

// Makes the lock file at `at` (in the open folder `folder`) where none stands there, mode 0600, as
// the calling thread acts on file systems (see ActingAs): true where made here, `made` then
// examined.
bool make(const At& at, struct stat* made = nullptr);
inline bool make(int folder, struct stat* made = nullptr) {
    return make(At{folder}, made);
}

// Whether the lock file at `at` stands as made, so that its locks can be kept, whoever else may
// open it.
bool asMade(const At& at);
// Whether it stands as made and shows no group or other bit at all, so that no other account may
// open it (where the file system keeps owners, or a stick's masks show it so to everyone).
bool closedToOthers(const At& at);

// The part `part` of the lock file at `at` (of `folder`), on an open of the file of its own:
// `exclusive` or shared, tried again while another holds it until `patience` has passed (first at
// once, then less and less often, since another holds it for a few calls at a time). Taken only
// where the file still stands at its name once it is held. Exclusively, one removed meanwhile
// (`remove`) is held by another: its holders may still hold it there. Shared, the file now at its
// name is opened and tried in turn, within the patience: a shared lock is for the exclusive takers
// to come, who find the file at its name.
Held take(const At& at, off_t part, bool exclusive,
          std::chrono::milliseconds patience = std::chrono::milliseconds(0));
inline Held take(int folder, off_t part, bool exclusive,
                 std::chrono::milliseconds patience = std::chrono::milliseconds(0)) {
    return take(At{folder}, part, exclusive, patience);
}

// Makes the lock file at `at` anew, as `make` does, never where something stands at its name, and
// answers the open that made it, one for writing: its parts can be held on it (`take`) where the
// file would open for reading only later (a stick showing its files 0444 to their owner too).
// Invalid, with errno, where it cannot be made.
FileDescriptor makeOpen(const At& at);

// `take`, on `opened`, an open of the lock file at `at` (`makeOpen`), never on another file put at
// its name meanwhile; not kept where `opened` is invalid.
Held take(FileDescriptor opened, const At& at, off_t part, bool exclusive,
          std::chrono::milliseconds patience = std::chrono::milliseconds(0));

// The part `part` of the lock file at `at`, for a caller that must know that no one else holds
// any lock on it and keep out every other such caller, tried once: taken exclusively where the
// file opens for writing; where it opens for reading only (a stick showing its files 0444 to their
// owner too), taken shared and then found held by no other open (`Held::exclusive` false). That
// keeps out every other caller of this and every exclusive `take`, never a shared `take` that comes
// after: only for a part whose holders hold it from the open that made the file (`makeOpen`) on
// and never take it again once they let it go. Taken only where the file still stands at its name
// once it is held.
Held takeAlone(const At& at, off_t part);

// Removes the lock file at `at` where it is still the one examined as `made` and no process
// holds any part of it.
void remove(const At& at, const struct stat& made);
inline void remove(int folder, const struct stat& made) {
    remove(At{folder}, made);
}

// For tests: a step run each time `take` finds the part held by another and waits (null: none).
void setAsItWaits(void (*step)());

}  // namespace lumora::platform::LockFile
