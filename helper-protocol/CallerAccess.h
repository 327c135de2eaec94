// Whether a user could read an item with their own rights, before the helper moves it into
// their Trash and hands it over to them: an administrator's approval is for a removal, and the
// move must not open to the user what their rights kept from them.
//
// Rights are judged as the kernel's mode check judges them: the owner's bits for the owner
// (who may change them, so the owner reads everything of their own), else the group's for a
// member of the file's group (primary or supplementary), else the others'. Where the mode's bits
// grant what is asked, an entry carrying an access control list is still judged closed to anyone
// but its owner, since a list may take away what the bits show. Root reads everything.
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
// too), examined as `st`: search is granted by its bits or, where it carries an access control
// list, by that list as the kernel reads it. The owner and root always could.
bool couldSearch(int folder, const struct stat& st, const Caller& caller);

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
