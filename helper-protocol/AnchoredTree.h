// A depth-first walk through one entry of an open folder and everything below it, for removal
// and hand-over in folders that others may be changing meanwhile.
//
// Every subfolder is opened relative to its parent's descriptor without following a link and
// checked to be the folder examined (device and inode); one on another device or another mount
// (mount ids, so a bind mount of the same file system counts as another) is never entered. The
// walk is a loop, not a recursion, and keeps at most `openLimit` folders open however deep the
// tree goes: a folder whose descriptor was given up is opened again through ".." of its child
// and checked once more, so depth is bounded neither by the open-file limit nor by PATH_MAX.
//
// Entries are taken in listing order, each folder's names listed once when it is entered; a
// folder is left once everything listed in it has been taken. Failures: "stat <name>", "open
// <name>" (errno, or EAGAIN when it is no longer the folder examined), "list"; `Steps::failed`
// decides whether they end the walk (it throws) or only the branch (it returns).
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <string>
#include <vector>

#include "helper-protocol/AnchoredFiles.h"

namespace lumora::helper_protocol::AnchoredTree {

inline constexpr std::size_t openLimit = 16;

class Steps {
  public:
    virtual ~Steps() = default;
    // An entry that is no folder, examined without following a link.
    virtual void item(int parent, const std::string& name, const struct stat& st) = 0;
    // A folder on another device or mount, not entered.
    virtual void otherMount(const std::string& name) = 0;
    // A folder just opened and checked, before its entries are listed.
    virtual void entered(int) {}
    // A folder whose listed entries have all been taken, named in its open parent.
    virtual void left(int, const std::string&) {}
    // A step that failed: throw to end the walk; return to pass over the entry (a folder whose
    // listing failed counts as empty; a folder that cannot be opened again ends the walk).
    virtual void failed(const AnchoredFiles::Failure& failure) = 0;
};

// Walks the entry `name` of the open folder `parent`; the device and mount are `parent`'s. With
// `listed`, the entry is compared with it where it is examined (a folder is then opened and
// checked to be the one examined), and `AnchoredFiles::Changed` is thrown before any step when it
// is another item.
void walk(int parent, const std::string& name, Steps& steps,
          const platform::ItemIdentity* listed = nullptr);

// The names in the open folder, "." and ".." left out, in reading order; the caller's
// descriptor stays open. Throws "list" with errno.
std::vector<std::string> entryNames(int folder);

}  // namespace lumora::helper_protocol::AnchoredTree
