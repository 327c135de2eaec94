// The Trashes one batch of moves found busy.
//
// A mover waits a bounded time for a Trash's locks (`TrashStaging`), and is refused where another
// process holds them past it: a process of the account's own may hold them for good (hung). A batch
// that found a Trash busy so waits for it no more: each of its later moves into that Trash tries
// once, and is refused at once with the same words while the lock stays held, or goes in once it
// is free. A removal of a thousand items then waits once, not a thousand times. A Trash is known
// by its folder's device and inode. Used by one thread at a time.
#pragma once

#include <sys/types.h>

#include <utility>
#include <vector>

namespace lumora::helper_protocol {

class BusyTrashes {
  public:
    // Whether this batch found the open Trash folder `trashFolder` busy.
    bool found(int trashFolder) const;
    // This batch found it busy.
    void add(int trashFolder);

  private:
    std::vector<std::pair<dev_t, ino_t>> trashes_;
};

}  // namespace lumora::helper_protocol
