// An item moved into a Trash, held open as it was compared before it moved, and its hand-over to
// the user through descriptors opened from it: never by a name in a folder the user may change,
// so that what changes owner is the item compared and what it holds.
//
// Only a regular file or a link with no other hard link changes owner (another name's file must
// not change owner through this one; a device, pipe or socket handed over would open it to the
// user), folders inside with their contents. With the caller's rights, what that user could not
// read keeps its owner: the helper judges the item before the move, and this holds for whatever
// came into it meanwhile. Nothing here fails: a branch that cannot be handed over stays as it is.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
#include <string>

#include "helper-protocol/CallerAccess.h"
#include "platform/FileDescriptor.h"
#include "platform/ItemIdentity.h"

namespace lumora::helper_protocol {

struct HeldItem {
    platform::FileDescriptor fd;  // path-only, the item itself, no link followed
    struct stat status;           // as examined through `fd`

    // The entry `name` of `folder`, held open, where it is the item `compared`; none otherwise.
    static std::optional<HeldItem> ifSame(int folder, const std::string& name,
                                          const platform::ItemIdentity& compared);

    // The held folder opened for listing; invalid for an item that is no folder, or one that
    // cannot be listed.
    platform::FileDescriptor listing() const;

    // Hands the item, now the entry `placed` of `folder`, to the user `uid`, `gid` where this
    // process is root; with `reader`, by the rules above. Whether the user could read a file is
    // judged through its new name: where it is another item by then, it keeps its owner.
    void handOver(int folder, const std::string& placed, uid_t uid, gid_t gid,
                  const CallerAccess::Caller* reader) const;
};

}  // namespace lumora::helper_protocol
