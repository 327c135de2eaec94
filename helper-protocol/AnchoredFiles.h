// Removal and move to a user's Trash anchored on open directory descriptors, for the helper
// that does both as root in folders other users may be changing meanwhile, and for the
// application's own removals.
//
// No path is resolved twice: the folder is opened once with no symbolic link anywhere in its
// path (or handed in open, as `ResolvedFolder` gives it), and every later step works relative
// to an open descriptor. Entries are examined without following links, each subfolder is
// checked after opening to be the one examined, and removal never crosses into another
// mounted file system. A link is removed, moved or handed over as the link itself. Trees are
// removed and handed over by `AnchoredTree`, with a bounded number of open descriptors however
// deep they go.
//
// The Trash is the freedesktop one: the user's home Trash (`<home>/.local/share/Trash`, or "Trash"
// in the data folder of the user's environment) for items on its file system, and for an item on
// another file system that file system's own Trash, `<top>/.Trash/<uid>` when `<top>/.Trash` is a
// sticky folder and no link, else `<top>/.Trash-<uid>`, where `<top>` is the top folder of the
// mount. Items go into its "files" folder under their own name or a numbered one ("report 2.pdf"),
// a shortened one where the file system refuses the record's name as too long, or one made as
// Windows takes names where it refuses the item's own (NTFS kept for Windows refuses "report " and
// "con.txt" that another system wrote there: "report", "con_.txt"), by `TrashItemName`, with a
// ".trashinfo" record in "info" naming the whole original path, so that file managers can restore
// them; no item is left in its folder under a name not its own for that. Missing folders of the
// Trash are made as the user (`ActingAs`) with mode 0700, born theirs, and
// where root moves an item for a user, every folder from the home down to the Trash must be
// theirs, or the move fails naming the one that is not. The record is made first and holds the
// name; the move never replaces anything, also where the file system refuses RENAME_NOREPLACE
// (ntfs-3g, exfat-fuse, sshfs). Where the user's rights cannot have that file system's Trash (its
// top folder is root's and holds none for the user, or something else stands in its place), or
// where the file system cannot make the move at all, the item can only be deleted for good
// (`NoTrash`).
//
// An item of the home Trash's file system asked through another mount of it (a bind of
// "/var/home" at "/home", the item asked as "/var/home/u/x"), which no rename leaves, goes to the
// home Trash too: from the same folder as the home's mount shows it, its record naming it so, as
// the user's file manager restores it with a rename; where that mount does not show it, into the
// home Trash where the item's own mount shows that, its record naming the item as asked. Each is
// found by the mount table and taken only once opened and found to be the very folder, on the one
// mount; where neither mount shows the other's folder, the item is as one of another file system.
// A rename the kernel still refuses as crossing mounts (EXDEV) is no want of a Trash.
//
// A move takes whatever stands at the name into a folder of the mover's own beside "files" (made
// for the move, removed after it), where no one else may change it, and compares it there: only the
// item compared goes on into "files"; another one, put at the name meanwhile, goes back (beside it
// under a numbered name where the name is taken again, else into "files" with its record, where the
// user finds it; it keeps its owner) and the move answers `Changed`. The helper hands over only
// through descriptors opened from that compared entry (`HeldItem`), never by a name in a folder the
// user may change, and before the move's note goes. The record is written before the item is taken
// in, and what a mover that died left in such a folder is finished or undone when that mover's user
// (root, or the account itself) next moves an item into that Trash (`TrashStaging`), and handed
// over as the move hands it.
//
// A move that fails leaves no Trash folder behind that it made itself.
//
// The helper, moving items for another user as root, also hands over the mount table, and
// then judges file systems as the table gives them, a folder's mount known by its mount id (a
// btrfs folder's device is its subvolume's, not the one the table shows), never by the mount it
// was asked through: an item on the home Trash's file system (the home's device, which a rename
// stays within) goes to the home Trash even when asked through another mount of it (a bind of
// "/" at "/mnt/root"), as above, and has none where neither shows the other's folder; an item in a
// btrfs subvolume or snapshot below the home, shown by the home's own mount, goes to that
// subvolume's own Trash at its top, as the user's own moves take it, since no rename leaves a
// subvolume; and no other Trash folder is ever made on a file system the system mounts at a place
// of its own (the root file system, a mount away from a user's places, or one the table does not
// show): such an item can only be deleted for good (`NoTrash`). On another file system it makes a
// Trash folder only where that user could have made it themselves (`CallerAccess`): a volume whose
// top is root's and holds no Trash of theirs has none for them, as for their own moves.
//
// Every function throws `Failure`; descriptors returned are the caller's, closed on scope exit.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include <vector>

#include "helper-protocol/CallerAccess.h"
#include "platform/FileDescriptor.h"
#include "platform/ItemIdentity.h"
#include "platform/MountTable.h"

namespace lumora::helper_protocol {
class BusyTrashes;
}

namespace lumora::helper_protocol::AnchoredFiles {

// The home Trash, relative to the home folder, and relative to the user's data folder.
inline constexpr std::string_view trashName = ".local/share/Trash";
inline constexpr std::string_view dataTrashName = "Trash";

class Failure : public std::exception {
  public:
    Failure(std::string operation, int code);

    const std::string& operation() const { return operation_; }  // with the name or path
    int code() const { return code_; }                           // errno
    // The operation, ": " and the system's text for the code.
    const std::string& errorDescription() const { return description_; }
    const char* what() const noexcept override { return description_.c_str(); }

    bool operator==(const Failure& other) const {
        return operation_ == other.operation_ && code_ == other.code_;
    }

  private:
    std::string operation_;
    int code_;
    std::string description_;
};

// No Trash may be had for the item: it can only be deleted for good.
class NoTrash : public Failure {
  public:
    using Failure::Failure;
};

// The file system takes no item under the name the item was to have in the Trash (a file system
// kept for Windows refuses one ending in a space, say): a failure of this item alone, the Trash
// there serving others.
class NameRefused : public Failure {
  public:
    using Failure::Failure;
};

// The entry is no longer the item that was listed (`ItemIdentity`): it is left as it is.
class Changed : public Failure {
  public:
    using Failure::Failure;
};

// The Trash was busy, or what the move made in it was changed meanwhile by another process: the
// item stays where it stood, and the move may be tried again.
class TrashBusy : public Failure {
  public:
    using Failure::Failure;
};

// Follows a removal entry by entry, on the removing thread.
class RemovalWatch {
  public:
    virtual ~RemovalWatch() = default;
    // Asked before each entry goes: true leaves it and everything not yet removed.
    virtual bool stopRequested() = 0;
    // An entry that is no folder is gone; `bytes` are its allocated bytes (st_blocks x 512).
    virtual void removed(std::int64_t bytes) = 0;
};

// The descriptors of a user's Trash: the folder itself, "files" and "info".
struct Trash {
    platform::FileDescriptor folder;
    platform::FileDescriptor files;
    platform::FileDescriptor info;
};

// Where a user's home Trash lies: `below` (`trashName` or `dataTrashName`) under the open
// folder `base` (the home folder, or the user's data folder). `home` is the home folder, open,
// where the account's lock folder lies (`AccountLocks`); -1: `base` where `below` is `trashName`,
// else none.
struct HomeTrash {
    int base;
    std::string_view below;
    int home = -1;
    // The real path of `base`, where known: there another mount of its file system is found to
    // show it. Empty: an item asked through another mount goes home only where the home's mount
    // shows the item's folder.
    std::string basePath = {};
};

// An absolute path opened as a directory, no symbolic link allowed in any component.
platform::FileDescriptor openDirectory(const std::string& path);

// Non-empty, not "." or "..", and without "/" or NUL.
bool isPlainName(std::string_view name);

// Removes the entry `name` of `directory`, a folder with everything in it.
void remove(const std::string& name, const std::string& directory);

// The same for the entry `name` of the open folder `folder`. With `listed`, the entry is compared
// with it where the removal examines and opens it, and `Changed` is thrown before anything goes
// when it is another item.
void removeAt(const std::string& name, int folder, const platform::ItemIdentity* listed = nullptr);

// The same, followed by `watch`. Answers false when the watch stopped it: what went before
// stays removed, the rest is left as it is.
bool removeAt(const std::string& name, int folder, RemovalWatch& watch,
              const platform::ItemIdentity* listed = nullptr);

// Moves the entry `name` of `directory` into the Trash of the user with home `home`, hands it
// to that user (when running as root) and answers the name it received there. Where no Trash
// can be made on the item's file system: "no Trash in <top> (<what failed>)" with its errno,
// a `NoTrash` where the user may have none there.
std::string moveToTrash(const std::string& name, const std::string& directory,
                        const std::string& home, uid_t uid, gid_t gid);

// What the helper, moving an item for another user, adds: the mount table, by which it chooses
// the Trash (the rules above), and that user's rights, by which no Trash folder is made on another
// file system where they could not have made it, and nothing is handed over to them that they
// could not read (`CallerAccess`: such an entry keeps its owner).
struct ForCaller {
    std::vector<platform::MountRecord> mounts;
    CallerAccess::Caller caller;
};

// The same for the entry `name` of the open folder `folder`, whose real path is `folderPath`,
// with the home Trash at `home`; with `forCaller`, by the helper's rules. Without it, the mount
// table is read where the item is on the home Trash's file system through another mount of it.
// `NoTrash` where no Trash may be had; a move between two mounts that the kernel refuses all the
// same (a mount made meanwhile) fails as such, for the Trash is there. With `listed`, the entry is
// compared with it right before it is moved: `Changed` when it is another item. With `movedBytes`,
// what was moved is measured there: the allocated bytes of every entry in it that is no folder, as
// a removal for good counts them. With `busy`, the Trashes the batch this move is part of found
// busy: a Trash found so is not waited for again (`BusyTrashes`).
std::string moveToTrashAt(const std::string& name, int folder, const std::string& folderPath,
                          const HomeTrash& home, uid_t uid, gid_t gid,
                          const ForCaller* forCaller = nullptr,
                          const platform::ItemIdentity* listed = nullptr,
                          std::int64_t* movedBytes = nullptr, BusyTrashes* busy = nullptr);

// The "files" folders of the Trashes that items of `folderPath` went to for the user `uid` whose
// home Trash is `homeTrash`: the home Trash's for the home Trash's mount, and for its file system
// seen through another mount where one of the two shows the other's folder (by the mount table,
// as the move finds it); the item's mount's own by the rules above for another file system.
// Nothing is created or changed; the home Trash's when the folder (or, where it is gone, its
// nearest ancestor) cannot be opened.
std::vector<std::string> trashFilesFor(const std::string& folderPath, const std::string& homeTrash,
                                       uid_t uid);

// Whether the user `uid`'s own moves can be known to find no Trash for the items of the folder
// `folderPath` before any is tried, as a move would find it (`NoTrash`): on another mount than the
// home Trash at `homeTrash`, and not of its file system where one of the two mounts shows the
// other's folder (by the mount table, as the move finds it), whose top holds no shared ".Trash" and
// nothing at ".Trash-<uid>", and which that user may not write (a stick mounted in the home whose
// top stays root's). Nothing is created or changed; false where it cannot be told.
bool noTrashKnown(const std::string& folderPath, const std::string& homeTrash, uid_t uid);

// The user's home Trash, its missing folders made as the user. Refused when any of its folders
// is a symbolic link, or when the Trash, "files" or "info" belongs to anyone else (for a process
// other than the user's own, when any folder below the home does).
Trash openTrash(const std::string& home, uid_t uid, gid_t gid);
Trash openTrash(const HomeTrash& home, uid_t uid, gid_t gid);

// The name with " <number>" before its extension: "report.pdf", 2 -> "report 2.pdf".
std::string numberedName(std::string_view name, int number);

// For tests: a step run right after a folder of a Trash is made, with its parent and its name,
// where the user may already have put another in its place (null: none).
void setAfterMakingFolder(void (*step)(int parent, const char* name));

}  // namespace lumora::helper_protocol::AnchoredFiles
