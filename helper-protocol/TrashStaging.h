// The folder of the mover's own through which an item goes into a Trash, and what becomes of one
// that a mover left behind when it died.
//
// A move makes `.lumora-move-<pid>-<n>` in the Trash folder, beside "files" and "info": mode 0700,
// checked after it is opened to be the very folder made (its device and inode, the mover's own, no
// link, empty), and locked for as long as the move works in it: by its own lock file (`LockFile`,
// `.lumora-lock` in it), which the mover makes before anything else goes in and holds shared on the
// open that made it until the folder is gone, so that it holds it also where the file opens for
// reading only (a stick showing files 0444, which only root opens for writing); a recovery takes
// it alone (`LockFile::takeAlone`). Found in the folder itself, it tells every recovery whether the
// folder's mover lives, whatever became of the Trash's lock file meanwhile (removed and made anew,
// replaced, or one that mover could not open for writing), in whatever pid namespace or home either
// runs; and no process of another account, which may open the folder where a stick shows it 0755,
// nor one that may only read the lock file, holds a move back (one that may read it can keep a dead
// mover's item in its folder until it lets go).
// Where the file system keeps owners, only a folder of the mover's own that no one
// else may enter passes, which for root no one else can have made; where it shows every file as one
// account's with one mode (a stick mounted with "uid="), the folder shows as every folder there
// does and passes as such. Whether it keeps them is read from the file system (`FileSystemOwners`),
// never tried on the folder. Root leaves a folder that does not pass exactly as it is: the move
// fails, having made one folder. An account's own mover (the application's) removes it where it is
// empty, as the account may: a refused move leaves nothing behind.
//
// Before the item comes in, the folder holds a note, under the name the item is to take in "files"
// (its own, numbered, shortened where the file system refuses one that long, or made as Windows
// takes names where it refuses one as none of its: `TrashItemName`)
// followed by ".trashinfo": the item's name, its identity as compared before the move, its record's
// text, and the folder it stood in (its real path and identity); the record itself is already in
// "info". So between the item's two renames (into the folder, then on into "files" or back)
// nothing is written: only the item just renamed is looked at and compared. The note stays until
// the item is in "files" or back where it stood.
//
// A mover makes its folder under the Trash's making lock: a part of the Trash's lock file, held
// shared from before the folder is made until that folder's own lock is held. A recovery holding it
// exclusively knows that no mover, in whatever pid namespace (a sandbox sharing the home), is
// between the two; process numbers differ between namespaces, locks do not. The lock file is the
// Trash folder's own, which every mover of the Trash finds there whatever home it sees, made as the
// account where missing (root's helper makes it acting as the account); where another account may
// open it (a stick's masks decide who may), the account's own in its lock folder is taken as well
// (`OwnersKept`, `AccountLocks`). A mover waits for a lock a bounded time only (an account may hold
// its own lock file locked for good): then the move is refused. A refused move names the item,
// which stays where it stood, never the staging folder. Where the Trash's lock file was removed
// and made anew, or replaced, so that a recovery could not see the making lock held and took a
// folder before its maker locked it, nothing was in it yet: the mover makes another. The folder of
// an older mover, which holds no lock file of its own, is judged by the part of the Trash's lock
// files that stands for it, as those movers held it, and where that cannot tell (the Trash's lock
// file made after the folder, or only the account's had) by the process its name gives; a mover
// whose item another's recovery nevertheless took on into "files" answers it there
// (`Folder::takenOn`).
//
// `recover`, run by every mover as it opens a Trash for a move (root, and an account moving its own
// items), finishes or undoes what the staging folders there hold whose movers died (their own lock
// file held by none; one holding nothing but that file only where the recovery can hold it
// exclusively, as its maker may not have locked it yet; an empty one only under the making lock,
// and then whatever process its name gives, and only where it is still empty; where no lock is
// kept there, the process its name gives is gone): only folders that are the mover's own (root's
// for root, the account's for the account), 0700 at most, no link, named as above, holding nothing
// but their lock file, a note of a plain name and the item. The item the note was written for goes
// on into "files" under the record's name, or where that is taken or the record is gone, under the
// next free name with a fresh record from the note (one made as Windows takes names where the file
// system refuses the name noted): there the user finds it, as their file manager shows the Trash,
// and restores it to where it stood; there it is handed to the user as the move hands it
// (`HeldItem`), and the note goes only then. An item that went on into "files" while its note
// stayed (its hand-over cut short) is handed over again, with its record, before the note goes. A
// record written for an item that never came in, whole or cut short as it was written, is removed.
// An item that is not the one the note was written for goes back as the move puts it back: into the
// folder it stood in where that is still the folder the note names, on the staging folder's own
// mount, else into "files" with its record; it keeps its owner. Empty folders are removed. Every
// step leaves a state that the next recovery finishes, also where it dies itself. On a file system
// that shows every file as one account's, any folder passes as made (above) and is settled
// likewise, and its notes are read as the account may have written them (`recover`). A note of an
// older mover, which names no folder, is settled alike.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "helper-protocol/AnchoredFiles.h"
#include "helper-protocol/BusyTrashes.h"
#include "helper-protocol/CallerAccess.h"
#include "platform/FileDescriptor.h"
#include "platform/ItemIdentity.h"
#include "platform/LockFile.h"

namespace lumora::helper_protocol::TrashStaging {

// What a staging folder notes of its move before the item comes in.
struct Note {
    std::string name;                 // the item's name where it stood
    platform::ItemIdentity identity;  // the item as compared before the move
    std::string record;               // its record's text
    // The folder the item stood in, to put back there an item that is not the one compared.
    struct Place {
        std::string path;  // real, absolute
        platform::ItemIdentity identity;
    };
    std::optional<Place> place;  // none in the note of an older mover
};

// Whether the file system of a Trash folder keeps owners (`FileSystemOwners`), asked once for a
// move and then remembered: a prober that found the lock it waits for held does not wait again for
// each staging folder there. And where the movers of that Trash take their locks on the Trash (the
// making lock, and the parts an older mover held for its folder): in the Trash folder's own lock
// file, the one place every mover of the Trash finds from the Trash itself,
// whatever home, sandbox or pid namespace it runs in (the application and root's helper, each
// seeing a home of its own, alike); the prober of a FUSE file system takes its lock there too.
// Where another account may open that file (a stick whose masks show its files 0644 or 0777), the
// one kept for that folder in the account's lock folder (`AccountLocks`, `accountLocks`), where one
// can be had, is taken as well, before it and never instead of it: movers sharing that lock folder
// still see one another's locks where another account removes or replaces the Trash's own. There
// another account may hold a part of the Trash's own: shared, a dead mover's item stays in its
// staging folder until it lets go; exclusively (where it may write the file, as it may write the
// Trash itself), moves are refused in time. Never is a mover's lock taken in a file another mover
// of the Trash may not take it in.
class OwnersKept {
  public:
    // `accountLocks` is asked once, and only where the account's lock file is wanted.
    using AccountLockFile = std::function<std::optional<platform::LockFile::At>()>;
    explicit OwnersKept(int trashFolder, AccountLockFile accountLocks = {});
    bool operator()();
    // The Trash folder's own lock file.
    const platform::LockFile::At& locks();

    // A part held in the Trash's lock files, while this lives.
    struct Held {
        platform::FileDescriptor account;  // in the account's file, where it is added
        platform::FileDescriptor own;      // in the Trash's own file, where its locks are kept
        // Taken where held in either file and in no file found held by another; `notKept` where no
        // lock is kept in either.
        platform::LockFile::Lock lock = platform::LockFile::Lock::notKept;
    };
    // The part `part`, `exclusive` or shared, in the account's file first where it is added, then
    // in the Trash's own: every mover and recovery takes them in that order, so that none holds
    // one while it waits for another that a second holds while waiting for the first. Each is
    // waited for at most `patience`; where either is held by another, none is held.
    Held take(off_t part, bool exclusive,
              std::chrono::milliseconds patience = std::chrono::milliseconds(0));

  private:
    // The account's lock file, where it is added; none where the Trash's own is closed to others
    // or no account's file can be had.
    const std::optional<platform::LockFile::At>& addition();

    int folder_;
    AccountLockFile accountLocks_;
    std::optional<std::optional<platform::LockFile::At>> addition_;
    std::optional<bool> kept_;
    platform::LockFile::At own_;
};

// One move's staging folder. Every function throws `AnchoredFiles::Failure` or answers an errno.
class Folder {
  public:
    // The entry the item takes in the folder.
    static constexpr const char* entry = "item";

    // Made in the open Trash folder `trashFolder` for the move of the item `item`, checked and
    // locked, under the making lock. Where the folder made cannot be taken, the failure names the
    // item and says why: the errno of the call that failed; a `TrashBusy` with EBUSY where the
    // making lock is held longer than a mover waits, or the folder is gone from its name, another
    // item stands there, another holds its lock or something was put in it, with EPERM where it
    // does not show as movers make theirs. Whether the file system keeps owners is taken from
    // `owners` where given. With `busy`, the batch of moves this one is part of: where it found
    // this Trash busy before, no lock is waited for here; where a lock is found held past the wait
    // here, the Trash is marked busy there.
    Folder(int trashFolder, std::string_view item, OwnersKept* owners = nullptr,
           BusyTrashes* busy = nullptr);
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    // The folder is removed where it is still the one made and empty.
    ~Folder();

    int fd() const { return fd_.get(); }

    // Reserves the first name free in "files" and "info" (`note.name`, else numbered; shortened
    // where the file system refuses the record's name as too long, made as Windows takes names
    // where it refuses the note's or the record's as no name of its: `TrashItemName`): the note
    // under it, then its record in "info", made for the user. Nothing is moved. Answers the name;
    // a failure with ENAMETOOLONG where no name short enough for it says enough of the item, a
    // `NameRefused` (EINVAL) where the file system takes no name made of the item's.
    std::string reserve(const AnchoredFiles::Trash& trash, const Note& note, uid_t uid, gid_t gid);
    // The name reserved.
    const std::string& reserved() const { return reserved_; }
    // Takes the entry `name` of `folder` in, never over anything: 0 or errno.
    int takeIn(int folder, const std::string& name);
    // Moves the item taken in into "files" under the name reserved, never over anything; where that
    // was taken meanwhile, under the next one free, reserved again, and where the file system
    // refuses it (EINVAL: a name ending in a space or a dot, whose record's name it took), under
    // the first free one as Windows takes names, reserved again: 0 or errno.
    int finish(const AnchoredFiles::Trash& trash, uid_t uid, gid_t gid);
    // Puts the item taken in back at `name` of `folder`, or beside it under a numbered name where
    // something stands there now, and then takes the reservation back. False where neither can
    // be, and where the file system refuses `name`: the item takes no other name in its folder.
    // Then it stays here with its note and reservation.
    bool putBack(const AnchoredFiles::Trash& trash, int folder, const std::string& name);
    // An item taken in that is not the one compared goes back as `putBack` puts it; where no name
    // there is free or its own is refused, into "files" under the name reserved (as `finish` puts
    // it), where the user finds it with its record; it keeps its owner. Where neither can be, it
    // waits here with its note for a recovery.
    void giveBack(const AnchoredFiles::Trash& trash, int folder, const std::string& name, uid_t uid,
                  gid_t gid);
    // The item compared as `identity`, once taken in, is gone from here: another's recovery took it
    // on (one that found the lock file removed and made anew, so that the lock held here is
    // another's) and put it into "files" with its record. Answers its name there, looked for under
    // the name reserved first; none where it is not there, or still here.
    std::optional<std::string> takenOn(const AnchoredFiles::Trash& trash,
                                       const platform::ItemIdentity& identity) const;
    // The item is in "files": the note goes.
    void finished();
    // Takes the reservation back: the record, then the note.
    void release(const AnchoredFiles::Trash& trash);

  private:
    friend class Recovery;
    Folder(int trashFolder, std::string name, platform::FileDescriptor fd, OwnersKept::Held lock,
           platform::LockFile::Held ownLock, Note note, std::string reserved);

    // Makes a folder under a fresh name, opens, checks and locks it: 0 or errno, as `openMade`.
    int make(OwnersKept& owners, std::chrono::milliseconds patience);
    // The folder made, `made` as it was found at its name, refused: an account's mover removes it
    // where it is still there and empty; root leaves it as it is.
    void takeBackRefused(const struct stat& made) const;
    // `finish` without the test's step.
    int place(const AnchoredFiles::Trash& trash, uid_t uid, gid_t gid);
    // The record of the name reserved goes, where this move made it.
    void dropRecord(const AnchoredFiles::Trash& trash);
    // The note written under `noteName`, or the one written before renamed to it: 0 or errno.
    int noteAs(const std::string& noteName);
    // A name was refused with `error`: as too long (ENAMETOOLONG), and names are tried shorter
    // from now on; or (EINVAL) as one the file system takes no item under, and names are made as
    // Windows takes them from now on (`TrashItemName`). Where none shorter is worth trying, or
    // names are so made already or the item's own is one Windows takes, the move fails so (a
    // `NameRefused` for EINVAL), its note gone unless the move had `begun` before.
    void nameRefused(int error, bool begun);

    int parent_;
    std::string name_;
    platform::FileDescriptor fd_;
    // The folder's locks, let go once the folder is gone: the part of the Trash's lock files that a
    // recovery takes for the folder of an older mover, which has no lock file of its own; and the
    // one in its own lock file (where no lock is kept there, that file held open), which goes with
    // the folder, and only that one.
    OwnersKept::Held lock_;
    platform::LockFile::Held ownLock_;
    Note note_;
    std::string reserved_;     // the note's name in the folder, less the record's suffix
    bool recordMade_ = false;  // the record of `reserved_` in "info" is this move's
    // The bytes a name in "files" may take here, learnt from a name refused; none: not yet.
    std::optional<std::size_t> nameBudget_;
    // Names are made as Windows takes them: the file system refused one as no name of its.
    bool windowsNames_ = false;
};

// Where the folders that notes name are looked for: the top folder of a mount, open, and its real
// path, as the move knows it from the folder of its own item.
struct Volume {
    int top;
    std::string path;
};

// Finishes or undoes what the staging folders of movers that died hold in `trash`, whose user is
// `uid`, `gid` (as above); with `reader`, what that user could not read keeps its owner, as in
// the move. A folder a note names is looked for only below `volume`'s top, where that is the top
// of the Trash's own mount, and only where the note's file system is the staging folder's: there
// the note may be the account's own writing (a stick showing every file as theirs), so nothing it
// names elsewhere is opened, nor reached through a link or another mount. Nothing here fails: what
// cannot be done now stays for the next time. Whether the file system keeps owners is taken from
// `owners` where given.
void recover(const AnchoredFiles::Trash& trash, const Volume& volume, uid_t uid, gid_t gid,
             const CallerAccess::Caller* reader = nullptr, OwnersKept* owners = nullptr);

// For tests: a step run in every mover once it has made the record and before it writes it
// (null: none).
void setAsRecordIsWritten(void (*step)());

// For tests: a step run in every mover right after it made its folder, with the Trash folder and
// the folder's name, where the user may already have put another in its place (null: none).
void setAfterMaking(void (*step)(int trashFolder, const char* name));

// For tests: a step run in every mover right after it made its folder's own lock file, before it
// locks it, with the folder (null: none).
void setAfterMakingLockFile(void (*step)(int folder));

// For tests: a step run in every mover between the item's two renames (null: none).
void setBetweenRenames(void (*step)());

// For tests: a step run in every recovery right after it took the lock of the staging folder
// `name` (null: none).
void setAsRecoveryLocks(void (*step)(const char* name));

// For tests: how long a mover waits for the making lock or its folder's lock (2 s unless set);
// answers the one before.
std::chrono::milliseconds setMakingPatience(std::chrono::milliseconds patience);

}  // namespace lumora::helper_protocol::TrashStaging
