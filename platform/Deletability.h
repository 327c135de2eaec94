// Whether the current user's own rights let them remove an item, asked before a removal so that
// what only the privileged helper can remove is handed to it (or counted as left in place).
//
// An item cannot be removed by the user when its file system is mounted read-only, when the item
// or its folder carries the immutable or append-only flag, when the user may not write to and
// search its folder, or when the folder is sticky and the user owns neither the item nor the
// folder (root excepted). A folder moved to the Trash is renamed into one on its own file system
// (the only Trash a removal uses), with everything in it: it needs the user's write right on
// itself, whose ".." changes, and nothing of what it holds. A folder removed for good goes with
// everything in it, so it also needs the user to be able to empty it (`FolderEmptying`, a bounded
// walk: ask off the GUI thread). A final symbolic link is judged as itself, never followed. An
// item that cannot be looked at counts as removable: the removal then reports its own failure.
#pragma once

#include <sys/types.h>

#include <string>

namespace lumora::platform {

struct DeletionFacts {
    uid_t user = 0;  // the effective user
    uid_t itemOwner = 0;
    uid_t folderOwner = 0;
    bool folderWritable = true;  // write and search rights on the folder for the user
    bool folderSticky = false;
    bool itemLocked = false;  // immutable or append-only
    bool folderLocked = false;
    bool readOnlyMount = false;

    bool operator==(const DeletionFacts&) const = default;
};

bool userMayDelete(const DeletionFacts& facts);

// How a removal takes the item.
enum class RemovalWay { toTrash, forGood };

class Deletability {
  public:
    virtual ~Deletability() = default;
    // True when the user's own rights cannot remove the item at `path` that way.
    virtual bool notDeletableByUser(const std::string& path, RemovalWay way) const = 0;

    static const Deletability& system();
};

}  // namespace lumora::platform
