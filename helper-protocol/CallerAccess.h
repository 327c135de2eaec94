// Whether a user could read an item with their own rights, before the helper moves it into
// their Trash and hands it over to them: an administrator's approval is for a removal, and the
// move must not open to the user what their rights kept from them.
//
// Rights are judged as the kernel judges them: the owner may do anything with their own (they
// may change its rights), root everything. For anyone else, an entry with no POSIX access control
// list grants the group's bits to a member of its group (primary or supplementary), else the
// others'. An entry carrying one is judged by the list (AccessList), read through the descriptor
// held, as the kernel reads it: a named user's entry within the mask; else the owning group's
// and named groups' entries the caller is in, any of them granting within the mask; the others'
// entry only where no group entry matched. With a list the mode's group bits are the mask, and
// where they grant nothing the kernel goes by the mode alone. A list that cannot be read, or is
// malformed or oversized, grants nothing.
//
// The user could read an item when every folder above it lets them through (search), and the
// item is a regular file they may read, or a folder they may list and enter with every folder
// inside the same and every regular file inside readable. Links, devices, pipes and sockets are
// never handed over and keep their own rights; a mount inside is not entered (no move crosses
// it). A folder's hard-linked file counts like any other.
//
// The user could make an entry in a folder when every folder above it lets them through and the
// folder itself grants them write and search, judged by the same rules.
//
// Whether the user could have removed an item alone, with the helper's help nowhere, is judged
// the same way before an administrator is asked about it: the user could reach its folder and
// change it (search every folder above, write and search the folder), and the item is the
// user's own and no folder, so neither a sticky folder nor the Trash's hand-over asks more of
// it. A folder is never judged so: what it holds is not looked through before the question.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "helper-protocol/AccessList.h"

namespace lumora::helper_protocol::CallerAccess {

struct Caller {
    uid_t uid = 0;
    gid_t group = 0;            // the primary group
    std::vector<gid_t> groups;  // supplementary groups
};

// The mode's bits: `need` of read (4), write (2) and search (1) are all granted to the caller
// by the class of bits that applies to them.
bool modeAllows(const struct stat& st, const Caller& caller, unsigned need);

// The entry `name` of the open folder `parent` could be read by the caller, by the rules above.
// Throws `AnchoredFiles::Failure` when the item or a folder inside cannot be examined.
bool couldRead(int parent, const std::string& name, const Caller& caller);

// Folders, by device and inode, known to let the caller through from themselves up to the root.
using Passable = std::set<std::pair<dev_t, ino_t>>;

// The caller could reach the open folder `folder` and add or remove its entries. With `known`,
// the way up is walked only as far as a folder it holds, and what was found is added to it, so
// that folders sharing their way up are looked at once.
bool couldChange(int folder, const Caller& caller, Passable* known = nullptr);

// The caller could look names up in the folder `folder` (any descriptor of it, a path-only one
// too), examined as `st`.
bool couldSearch(int folder, const struct stat& st, const Caller& caller);

// The rights `need` are granted to the caller on an entry examined as `st` that carries `list`,
// by the rules above.
bool rightsAllow(const struct stat& st, const AccessList::Found& list, const Caller& caller,
                 unsigned need);

// The entry examined as `st`, without following a link, is no folder and belongs to the caller.
bool ownsNonFolder(const struct stat& st, const Caller& caller);

// By its own rights alone, the path to it aside: the regular file `name` of `parent`, examined
// as `st`, could be read by the caller; the open folder `folder` could be listed and entered.
bool fileReadable(int parent, const std::string& name, const struct stat& st, const Caller& caller);
bool folderReadable(int folder, const Caller& caller);

// Every folder of the entry `name` of the open folder `parent`, the entry itself where it is
// one, could be listed and entered by the caller by its own rights, the path to it aside: the
// names inside are theirs to see. One that cannot be examined counts as closed.
bool couldListWhole(int parent, const std::string& name, const Caller& caller);

// The caller could make an entry (a folder of their own) in the open folder `folder`.
bool couldCreateIn(int folder, const Caller& caller);

}  // namespace lumora::helper_protocol::CallerAccess
