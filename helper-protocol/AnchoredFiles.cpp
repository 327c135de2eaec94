#include "helper-protocol/AnchoredFiles.h"

#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <optional>
#include <typeinfo>
#include <vector>

#include "helper-protocol/AccountLocks.h"
#include "helper-protocol/ActingAs.h"
#include "helper-protocol/AnchoredTree.h"
#include "helper-protocol/HeldItem.h"
#include "helper-protocol/TrashInfo.h"
#include "helper-protocol/TrashStaging.h"
#include "platform/AccountHomes.h"
#include "platform/LockFile.h"
#include "platform/NoSymlinkOpen.h"
#include "platform/PathRules.h"
#include "platform/Text.h"

namespace lumora::helper_protocol::AnchoredFiles {
namespace {

std::atomic<void (*)(int, const char*)> afterMakingFolder{nullptr};

using platform::FileDescriptor;

constexpr int directoryFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// The system's text for an error number. strerror is neither thread-safe nor the same in
// every locale; the helper serves several connections at once.
std::string errorText(int code) {
    const char* text = ::strerrordesc_np(code);
    return text ? text : "Unknown error " + std::to_string(code);
}

// Entry names are raw bytes; failure texts show them as UTF-8.
std::string shown(std::string_view name) {
    return platform::text::lossyUTF8(name);
}

[[noreturn]] void fail(std::string operation, int code) {
    throw Failure(std::move(operation), code);
}

// Ends a removal that its watch stopped.
struct Stopped {};

// Removal stops at the first failure, or where its watch asks; what was removed before stays
// removed.
class Removal final : public AnchoredTree::Steps {
  public:
    explicit Removal(RemovalWatch* watch) : watch_(watch) {}

    void item(int parent, const std::string& name, const struct stat& st) override {
        goOn();
        if (::unlinkat(parent, name.c_str(), 0) != 0) fail("remove " + shown(name), errno);
        if (watch_) watch_->removed(static_cast<std::int64_t>(st.st_blocks) * 512);
    }
    void otherMount(const std::string& name) override { fail("remove " + shown(name), EXDEV); }
    void left(int parent, const std::string& name) override {
        goOn();
        if (::unlinkat(parent, name.c_str(), AT_REMOVEDIR) != 0)
            fail("remove " + shown(name), errno);
    }
    void failed(const Failure& failure) override { throw failure; }

  private:
    void goOn() const {
        if (watch_ && watch_->stopRequested()) throw Stopped{};
    }

    RemovalWatch* watch_;
};

// False when the watch stopped it.
bool removeTree(const std::string& name, int parent, RemovalWatch* watch,
                const platform::ItemIdentity* listed = nullptr) {
    Removal removal(watch);
    try {
        AnchoredTree::walk(parent, name, removal, listed);
    } catch (const Stopped&) {
        return false;
    }
    return true;
}

bool removeEntry(const std::string& name, int folder, RemovalWatch* watch,
                 const platform::ItemIdentity* listed) {
    if (!isPlainName(name)) fail("remove", EINVAL);
    struct stat st;
    if (::fstat(folder, &st) != 0) fail("stat", errno);
    return removeTree(name, folder, watch, listed);
}

// Adds up the allocated bytes of every entry of a tree that is no folder, as a removal for good
// counts what it frees. What cannot be examined counts nothing.
class Measure final : public AnchoredTree::Steps {
  public:
    void item(int, const std::string&, const struct stat& st) override {
        bytes += static_cast<std::int64_t>(st.st_blocks) * 512;
    }
    void otherMount(const std::string&) override {}
    void failed(const Failure&) override {}

    std::int64_t bytes = 0;
};

std::int64_t measureTree(const std::string& name, int parent) {
    Measure measure;
    AnchoredTree::walk(parent, name, measure);
    return measure.bytes;
}

// Whom the Trash's folders are made for: the user, and for the helper the caller's rights. Each is
// made as the user (`ActingAs`), so it is born theirs and never root's for an instant; the folders
// made are kept in mind, so that a move that fails takes them back.
class TrashMaking {
  public:
    TrashMaking(uid_t user, gid_t group, const CallerAccess::Caller* rights)
        : uid(user), gid(group), caller(rights) {}

    // Makes the folder `name` of `parent` as the user: 0 or errno.
    int make(int parent, const char* name) const {
        ActingAs as(uid, gid, caller ? caller->groups : std::vector<gid_t>{});
        if (!as.acting()) return EPERM;
        return ::mkdirat(parent, name, 0700) == 0 ? 0 : errno;
    }

    // Whose what `make` makes is: the user's, or an ordinary process's own.
    uid_t bornOwner() const { return ::geteuid() == 0 ? uid : ::geteuid(); }

    // The folder `name` of `parent`, examined as `st`, was made just now.
    void made(int parent, const char* name, const struct stat& st) {
        FileDescriptor copy(::fcntl(parent, F_DUPFD_CLOEXEC, 0));
        if (copy) made_.push_back({std::move(copy), name, st.st_dev, st.st_ino});
    }

    // The lock file of the Trash folder `folder` (`LockFile`), made as the user where missing: born
    // theirs, as the folders are. Where it cannot be made, the move goes on as where no lock is
    // kept.
    void makeLockFile(int folder) {
        ActingAs as(uid, gid, caller ? caller->groups : std::vector<gid_t>{});
        struct stat st;
        if (!as.acting() || !platform::LockFile::make(folder, &st)) return;
        FileDescriptor copy(::fcntl(folder, F_DUPFD_CLOEXEC, 0));
        if (copy) lockMade_ = {std::move(copy), platform::LockFile::name, st.st_dev, st.st_ino};
    }

    // The lock file kept for the Trash folder `trashFolder` in the account's lock folder below
    // the home `home` (`AccountLocks`), made as the user where missing; none where it cannot be
    // had. Kept: it is the account's, in a folder of its own.
    std::optional<platform::LockFile::At> accountLocks(int home, int trashFolder) {
        if (home < 0) return std::nullopt;
        const std::vector<gid_t> groups = caller ? caller->groups : std::vector<gid_t>{};
        if (!accountLocks_) accountLocks_ = AccountLocks::open(home, uid, gid, groups);
        if (!accountLocks_) return std::nullopt;
        return AccountLocks::lockFileOf(accountLocks_.get(), trashFolder, uid, gid, groups);
    }

    // Removes the folders made, the last first, where each is still the one examined and empty,
    // the lock file made first, where no one holds it; as the user, so that nothing goes that they
    // could not have removed.
    void takeBack() {
        ActingAs as(uid, gid, caller ? caller->groups : std::vector<gid_t>{});
        if (lockMade_ && as.acting()) {
            struct stat made {};
            made.st_dev = lockMade_->device;
            made.st_ino = lockMade_->inode;
            platform::LockFile::remove(lockMade_->parent.get(), made);
        }
        lockMade_.reset();
        for (auto it = made_.rbegin(); as.acting() && it != made_.rend(); ++it) {
            struct stat st;
            if (::fstatat(it->parent.get(), it->name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISDIR(st.st_mode) && st.st_dev == it->device && st.st_ino == it->inode)
                (void)::unlinkat(it->parent.get(), it->name.c_str(), AT_REMOVEDIR);
        }
        made_.clear();
    }

    const uid_t uid;
    const gid_t gid;
    const CallerAccess::Caller* const caller;

  private:
    struct Made {
        FileDescriptor parent;
        std::string name;
        dev_t device;
        ino_t inode;
    };
    std::vector<Made> made_;
    std::optional<Made> lockMade_;
    FileDescriptor accountLocks_;
};

// One folder of the Trash, made for the user when missing; with `judgedBy`, only where those rights
// could have made it. `shownPath` is its path below the home folder or the file system's top;
// `mustBeUsers` refuses a folder that belongs to someone else. Whatever stands at the name once it
// is made is only opened: it may be another folder put there since (the parent may be the user's to
// rename in), and nothing here changes its owner.
FileDescriptor openTrashFolder(int parent, const char* name, const std::string& shownPath,
                               TrashMaking& making, bool mustBeUsers,
                               const CallerAccess::Caller* judgedBy = nullptr) {
    const bool mayMake = !judgedBy || CallerAccess::couldCreateIn(parent, *judgedBy);
    const int error = mayMake ? making.make(parent, name) : EEXIST;
    if (error != 0 && error != EEXIST) fail("create " + shownPath, error);
    if (void (*step)(int, const char*) = afterMakingFolder.load(); step && error == 0)
        step(parent, name);
    FileDescriptor fd(::openat(parent, name, directoryFlags | O_NOFOLLOW));
    // Missing where the caller could not have made it: as their own attempt would have failed.
    if (!fd && !mayMake && errno == ENOENT) fail("create " + shownPath, EACCES);
    if (!fd) fail("open " + shownPath, errno == ELOOP ? ENOTDIR : errno);
    struct stat st;
    if (::fstat(fd.get(), &st) != 0 || !S_ISDIR(st.st_mode)) fail("open " + shownPath, ENOTDIR);
    // Only a folder shown as born where it was made is taken back: another one put at the name
    // since is left as it is.
    if (error == 0 && st.st_uid == making.bornOwner()) making.made(parent, name, st);
    if (mustBeUsers && st.st_uid != making.uid)
        fail(shownPath + " is not the user's folder", EPERM);
    return fd;
}

std::tm localNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return local;
}

// The move into the Trash cannot be made there: the file system refuses the rename (a FUSE
// driver without one). The item can only be deleted for good. (A name too long there is shortened
// in the Trash, and one that cannot be is a failure of its own: the Trash is there. So is a
// boundary between two mounts, EXDEV: the Trash is taken on the item's own mount, and one met all
// the same, a mount made meanwhile, fails this move alone.)
bool cannotMoveHere(int code) {
    return code == EINVAL || code == ENOSYS || code == EOPNOTSUPP;
}

[[noreturn]] void noTrashFor(const std::string& name, std::string operation, int code) {
    throw NoTrash("no Trash for " + shown(name) + " (" + std::move(operation) + ")", code);
}

// What the held item frees, counted as a removal for good counts it.
std::int64_t measureHeld(const HeldItem& item) {
    if (!S_ISDIR(item.status.st_mode))
        return static_cast<std::int64_t>(item.status.st_blocks) * 512;
    FileDescriptor listing = item.listing();
    if (!listing) return 0;
    std::int64_t bytes = 0;
    try {
        for (const std::string& name : AnchoredTree::entryNames(listing.get()))
            bytes += measureTree(name, listing.get());
    } catch (const Failure&) {
    }
    return bytes;
}

// A Trash folder with its "files" and "info", all created for the user when missing (with
// `judgedBy`, where those rights could have) and all the user's own.
Trash trashIn(int parent, const std::string& name, const std::string& shownPath,
              TrashMaking& making, const CallerAccess::Caller* judgedBy = nullptr) {
    Trash trash;
    trash.folder = openTrashFolder(parent, name.c_str(), shownPath, making, true, judgedBy);
    trash.files =
        openTrashFolder(trash.folder.get(), "files", shownPath + "/files", making, true, judgedBy);
    trash.info =
        openTrashFolder(trash.folder.get(), "info", shownPath + "/info", making, true, judgedBy);
    return trash;
}

// The user's home Trash, its missing folders made for them.
Trash homeTrash(const HomeTrash& home, TrashMaking& making) {
    std::vector<std::string> names = platform::path::components(home.below);
    if (names.empty()) fail("open Trash", EINVAL);
    FileDescriptor parent;
    std::string shownPath;
    // Root puts an item only where its user reaches it as their own: every folder on the way is
    // theirs. The user's own move reaches wherever it could open.
    const bool onlyUsers = ::geteuid() != making.uid;
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        shownPath = platform::path::appending(shownPath, names[i]);
        parent = openTrashFolder(parent ? parent.get() : home.base, names[i].c_str(), shownPath,
                                 making, onlyUsers);
    }
    shownPath = platform::path::appending(shownPath, names.back());
    return trashIn(parent ? parent.get() : home.base, names.back(), shownPath, making);
}

// Which mount a folder is on. Two mounts of one file system are told apart where the kernel
// reports mount ids: a rename between them fails as between file systems. The device is the
// folder's own, which a rename stays within: a btrfs subvolume has one apart from the mount's.
struct Mount {
    dev_t device = 0;
    std::uint64_t id = 0;
    bool operator==(const Mount&) const = default;
};

std::optional<Mount> mountOf(int fd) {
    struct statx sx;
    if (::statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_MNT_ID | STATX_INO, &sx) != 0)
        return std::nullopt;
    Mount mount;
    mount.device = makedev(sx.stx_dev_major, sx.stx_dev_minor);
    if (sx.stx_mask & STATX_MNT_ID) mount.id = sx.stx_mnt_id;
    return mount;
}

bool sameFolder(int a, int b) {
    struct stat sa, sb;
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// The top folder of the mount that holds `folder`, and how many levels up it lies. Found
// through "..", so no path is looked up again.
struct Topdir {
    FileDescriptor fd;
    std::size_t levels = 0;
};

Topdir topdirOf(int folder) {
    constexpr int pathOnly = O_PATH | O_DIRECTORY | O_CLOEXEC;
    Topdir top{FileDescriptor(::openat(folder, ".", pathOnly)), 0};
    if (!top.fd) fail("open .", errno);
    std::optional<Mount> mount = mountOf(top.fd.get());
    for (;;) {
        FileDescriptor up(::openat(top.fd.get(), "..", pathOnly));
        if (!up || mountOf(up.get()) != mount || sameFolder(up.get(), top.fd.get())) return top;
        top.fd = std::move(up);
        ++top.levels;
    }
}

// A Trash on a file system and the item's folder relative to that file system's top; the
// home Trash, with the item's folder as an absolute path. `through` is the item's folder opened
// again through the home's mount, where it was asked through another.
struct ChosenTrash {
    Trash trash;
    std::string itemsFolder;
    FileDescriptor through = {};
};

// `<top>/.Trash` when it is a sticky folder and no link; invalid otherwise.
FileDescriptor sharedTrash(int top) {
    FileDescriptor fd(::openat(top, ".Trash", directoryFlags | O_NOFOLLOW));
    struct stat st;
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISDIR(st.st_mode) || !(st.st_mode & S_ISVTX))
        return {};
    return fd;
}

// The path of the top folder `levels` up from `folderPath`, and the rest below it.
struct SplitPath {
    std::string top = "/";
    std::string below;
};

SplitPath splitAt(const std::string& folderPath, std::size_t levels) {
    std::vector<std::string> names = platform::path::components(folderPath);
    levels = std::min(levels, names.size());
    SplitPath split;
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::string& part = i < names.size() - levels ? split.top : split.below;
        part = platform::path::appending(part, names[i]);
    }
    return split;
}

bool noTrashForUser(int code) {
    return code == EACCES || code == EPERM || code == ENOTDIR || code == ELOOP;
}

ChosenTrash fileSystemTrash(int folder, const std::string& folderPath, TrashMaking& making) {
    Topdir top = topdirOf(folder);
    auto [topPath, below] = splitAt(folderPath, top.levels);

    const std::string user = std::to_string(making.uid);
    if (FileDescriptor shared = sharedTrash(top.fd.get())) {
        try {
            return {trashIn(shared.get(), user, ".Trash/" + user, making, making.caller), below};
        } catch (const Failure&) {
            // Unusable for this user: the user's own Trash at the top instead.
        }
    }
    try {
        return {trashIn(top.fd.get(), ".Trash-" + user, ".Trash-" + user, making, making.caller),
                below};
    } catch (const Failure& failure) {
        std::string operation = "no Trash in " + shown(topPath) + " (" + failure.operation() + ")";
        // A top the user may not write (a new stick's stays root's), or someone else's or no
        // folder in the Trash's place: the user has no Trash there, yet may delete for good.
        if (noTrashForUser(failure.code())) throw NoTrash(std::move(operation), failure.code());
        fail(std::move(operation), failure.code());
    }
}

// The record of the mount `mount` (the last, on top, where only the device tells); null where the
// table does not show it.
const platform::MountRecord* recordOf(const Mount& mount,
                                      const std::vector<platform::MountRecord>& mounts) {
    const platform::MountRecord* found = nullptr;
    for (const platform::MountRecord& m : mounts)
        if (platform::MountTable::shows(m, mount.device, mount.id)) found = &m;
    return found;
}

// Records of one file system: the table gives its device, where a btrfs file's own differs.
bool sameFileSystem(const platform::MountRecord& a, const platform::MountRecord& b) {
    return a.major == b.major && a.minor == b.minor;
}

// The system mounts the file system of the mount `here` at a place of its own, or the table does
// not show that mount: no Trash folder is made there for anyone.
bool isSystemsFileSystem(const Mount& here, const std::vector<platform::MountRecord>& mounts) {
    const platform::MountRecord* on = recordOf(here, mounts);
    if (!on) return true;
    return std::any_of(mounts.begin(), mounts.end(), [&](const platform::MountRecord& m) {
        return sameFileSystem(m, *on) &&
               (m.mountPoint == "/" || !platform::MountTable::isAtUserPlace(m));
    });
}

// The folder `folder`, whose real path is `path`, as the mount `wanted` shows it (`placesOf`),
// opened and checked to be that very folder; invalid when that mount does not show it.
struct Reached {
    FileDescriptor fd;
    std::string path;
};

Reached shownBy(int folder, const std::string& path, const Mount& wanted,
                const std::vector<platform::MountRecord>& mounts) {
    for (std::string& place : platform::AccountHomes::placesOf(path, mounts)) {
        FileDescriptor fd = platform::openDirectoryNoSymlinks(place);
        if (fd && sameFolder(fd.get(), folder) && mountOf(fd.get()) == wanted)
            return {std::move(fd), std::move(place)};
    }
    return {};
}

// For the folder `folder` at `folderPath` on the mount `here`, of the file system of the home
// Trash's folder `base` at `basePath` on another mount `homeMount`: where a rename from the one
// into the other stays on one mount. The item's folder as the home's mount shows it, else the
// home Trash's folder as the item's own mount shows it; neither where neither mount shows the
// other's folder.
struct OneMount {
    Reached folder;
    Reached base;
    explicit operator bool() const { return folder.fd || base.fd; }
};

OneMount onOneMount(int folder, const std::string& folderPath, const Mount& here, int base,
                    const std::string& basePath, const Mount& homeMount,
                    const std::vector<platform::MountRecord>& mounts) {
    OneMount one;
    one.folder = shownBy(folder, folderPath, homeMount, mounts);
    if (!one.folder.fd && !basePath.empty()) one.base = shownBy(base, basePath, here, mounts);
    return one;
}

// The folder `home` is found above the folder `top` on its way up, on the one mount.
bool liesBelow(int top, int home) {
    constexpr int pathOnly = O_PATH | O_DIRECTORY | O_CLOEXEC;
    const std::optional<Mount> homeMount = mountOf(home);
    FileDescriptor at(::openat(top, "..", pathOnly));
    while (at && homeMount) {
        if (sameFolder(at.get(), home)) return true;
        const std::optional<Mount> mount = mountOf(at.get());
        if (!mount || mount->id != homeMount->id) return false;
        FileDescriptor up(::openat(at.get(), "..", pathOnly));
        if (!up || sameFolder(up.get(), at.get())) return false;
        at = std::move(up);
    }
    return false;
}

// The helper's choice, by file system, for an item of another file system than the home
// Trash's: a subvolume's own below the home; no Trash on a file system of the system's; else that
// file system's own.
ChosenTrash chooseByFileSystem(int folder, const std::string& folderPath, const HomeTrash& home,
                               TrashMaking& making,
                               const std::vector<platform::MountRecord>& mounts) {
    std::optional<Mount> here = mountOf(folder);
    std::optional<Mount> homeMount = mountOf(home.base);
    if (!here || !homeMount) fail("stat", EIO);
    const Topdir top = topdirOf(folder);
    const SplitPath split = splitAt(folderPath, top.levels);
    // A subvolume or snapshot below the home, shown by the home's own mount: no rename leaves
    // it, so its own Trash at its top, as the user's own moves take it.
    if (here->id != 0 && here->id == homeMount->id && liesBelow(top.fd.get(), home.base))
        return fileSystemTrash(folder, folderPath, making);
    if (isSystemsFileSystem(*here, mounts))
        throw NoTrash("no Trash in " + shown(split.top) + " (the system's own file system)", EXDEV);
    return fileSystemTrash(folder, folderPath, making);
}

// The home Trash for an item of the home Trash's file system (the home's device, which a rename
// stays within: a btrfs subvolume is a device of its own) on another mount of it, where the two
// mounts show the item's folder and the home Trash's on one of them: moved from there.
std::optional<ChosenTrash> homeTrashOnOneMount(int folder, const std::string& folderPath,
                                               const Mount& here, const Mount& homeMount,
                                               const HomeTrash& home, TrashMaking& making,
                                               const std::vector<platform::MountRecord>& mounts) {
    OneMount one =
        onOneMount(folder, folderPath, here, home.base, home.basePath, homeMount, mounts);
    if (one.folder.fd)
        return ChosenTrash{homeTrash(home, making), one.folder.path, std::move(one.folder.fd)};
    if (!one.base.fd) return std::nullopt;
    HomeTrash there = home;
    there.base = one.base.fd.get();
    return ChosenTrash{homeTrash(there, making), folderPath};
}

// The home Trash for an item on the home Trash's mount, or on another mount of its file system
// where one shows the other's folder; else, with the helper's mount table, none on the home's file
// system and the choice by file system on another, else that file system's own.
ChosenTrash chooseTrash(int folder, const std::string& folderPath, const HomeTrash& home,
                        TrashMaking& making, const std::vector<platform::MountRecord>* mounts) {
    const std::optional<Mount> here = mountOf(folder);
    const std::optional<Mount> homeMount = mountOf(home.base);
    if (here == homeMount) return {homeTrash(home, making), folderPath};
    if (here && homeMount && here->device == homeMount->device) {
        std::vector<platform::MountRecord> read;
        if (!mounts) read = platform::MountTable::read();
        std::optional<ChosenTrash> chosen = homeTrashOnOneMount(
            folder, folderPath, *here, *homeMount, home, making, mounts ? *mounts : read);
        if (chosen) return std::move(*chosen);
        if (mounts)
            throw NoTrash("no Trash for " + shown(folderPath) + " (not shown where the home is)",
                          EXDEV);
    }
    if (mounts) return chooseByFileSystem(folder, folderPath, home, making, *mounts);
    return fileSystemTrash(folder, folderPath, making);
}

// The move itself, the Trash's folders made by `making`.
std::string moveInto(const std::string& name, int folder, const std::string& folderPath,
                     const HomeTrash& home, TrashMaking& making, const ForCaller* forCaller,
                     const platform::ItemIdentity* listed, std::int64_t* movedBytes,
                     BusyTrashes* busy) {
    ChosenTrash chosen =
        chooseTrash(folder, folderPath, home, making, forCaller ? &forCaller->mounts : nullptr);
    if (chosen.through) folder = chosen.through.get();
    std::optional<platform::ExaminedItem> now = platform::ExaminedItem::at(folder, name);
    if (!now) fail("stat " + shown(name), errno);
    if (listed && !listed->describes(now->identity))
        throw Changed("changed " + shown(name), ESTALE);

    // First the lock file movers take their locks in is made where missing, and what movers of this
    // process's user that died left in this Trash is finished or undone.
    // The folders their notes name are looked for below the top of this item's mount, whose path
    // the real path of the item's folder gives.
    const std::string stoodIn = chosen.through ? chosen.itemsFolder : folderPath;
    const Topdir top = topdirOf(folder);
    making.makeLockFile(chosen.trash.folder.get());
    const int homeFolder = home.home >= 0 ? home.home : home.below == trashName ? home.base : -1;
    const int trashFolder = chosen.trash.folder.get();
    TrashStaging::OwnersKept owners(trashFolder, [&making, homeFolder, trashFolder] {
        return making.accountLocks(homeFolder, trashFolder);
    });
    TrashStaging::recover(chosen.trash, {top.fd.get(), splitAt(stoodIn, top.levels).top},
                          making.uid, making.gid, making.caller, &owners);

    // Whatever stands at the name is taken into a folder no one else may change, and only the
    // item compared goes on from there: another one put in its place meanwhile goes back. The
    // record is written before, so that nothing between the two renames waits on a write; the
    // note names the folder, so that a recovery can put back there what a mover that died took.
    const std::string original =
        chosen.itemsFolder.empty() ? name : platform::path::appending(chosen.itemsFolder, name);
    std::optional<TrashStaging::Note::Place> place;
    if (std::optional<platform::ExaminedItem> from = platform::ExaminedItem::of(folder))
        place = {stoodIn, from->identity};
    TrashStaging::Folder staging(chosen.trash.folder.get(), name, &owners, busy);
    staging.reserve(chosen.trash,
                    {name, now->identity, TrashInfo::text(original, localNow()), std::move(place)},
                    making.uid, making.gid);
    if (const int error = staging.takeIn(folder, name)) {
        staging.release(chosen.trash);
        // Its staging folder gone (another's recovery took it for one left): the item stands.
        if (struct stat st;
            error == ENOENT && ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            throw TrashBusy("move " + shown(name) + " (its folder in the Trash was removed)",
                            EBUSY);
        if (cannotMoveHere(error)) noTrashFor(name, "move " + shown(name), error);
        fail("move " + shown(name), error);
    }
    std::optional<HeldItem> item =
        HeldItem::ifSame(staging.fd(), TrashStaging::Folder::entry, now->identity);
    // Taken on by another's recovery: the move went, and the answer says where the item is.
    std::optional<std::string> placed;
    if (!item) {
        placed = staging.takenOn(chosen.trash, now->identity);
        if (!placed) {
            staging.giveBack(chosen.trash, folder, name, making.uid, making.gid);
            throw Changed("changed " + shown(name), ESTALE);
        }
        item = HeldItem::ifSame(chosen.trash.files.get(), *placed, now->identity);
    } else if (const int error = staging.finish(chosen.trash, making.uid, making.gid)) {
        if (error == ENOENT) placed = staging.takenOn(chosen.trash, now->identity);
        if (placed) {
            item = HeldItem::ifSame(chosen.trash.files.get(), *placed, now->identity);
        } else {
            // Where it cannot go back either, it waits with its note for a recovery. The file
            // system moved it into the Trash's folder, so it moves items there: what it refuses
            // now is every name the item could take in "files" (its own, and the one made as
            // Windows takes names), a failure of this item, never "no Trash".
            const std::string taking = staging.reserved();
            staging.putBack(chosen.trash, folder, name);
            const std::string operation =
                "move " + shown(name) + " to " + shown(taking) + " in the Trash";
            if (error == EINVAL) throw NameRefused(operation, error);
            fail(operation, error);
        }
    } else {
        placed = staging.reserved();
    }
    // Handed over before its note goes: a hand-over cut short is finished by the next recovery.
    if (item) {
        item->handOver(chosen.trash.files.get(), *placed, making.uid, making.gid, making.caller);
        if (movedBytes) *movedBytes = measureHeld(*item);
    }
    staging.finished();
    return *placed;
}

}  // namespace

Failure::Failure(std::string operation, int code)
    : operation_(std::move(operation)),
      code_(code),
      description_(operation_ + ": " + errorText(code)) {}

FileDescriptor openDirectory(const std::string& path) {
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos)
        fail("open", EINVAL);
    FileDescriptor fd = platform::openDirectoryNoSymlinks(path);
    if (!fd) fail("open " + shown(path), errno);
    struct stat st;
    if (::fstat(fd.get(), &st) != 0 || !S_ISDIR(st.st_mode)) fail("open " + shown(path), ENOTDIR);
    return fd;
}

bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

void remove(const std::string& name, const std::string& directory) {
    if (!isPlainName(name)) fail("remove", EINVAL);
    FileDescriptor folder = openDirectory(directory);
    struct stat st;
    if (::fstat(folder.get(), &st) != 0) fail("stat " + shown(directory), errno);
    removeTree(name, folder.get(), nullptr);
}

void removeAt(const std::string& name, int folder, const platform::ItemIdentity* listed) {
    removeEntry(name, folder, nullptr, listed);
}

bool removeAt(const std::string& name, int folder, RemovalWatch& watch,
              const platform::ItemIdentity* listed) {
    return removeEntry(name, folder, &watch, listed);
}

std::string moveToTrash(const std::string& name, const std::string& directory,
                        const std::string& home, uid_t uid, gid_t gid) {
    if (!isPlainName(name)) fail("move", EINVAL);
    FileDescriptor folder = openDirectory(directory);
    FileDescriptor homeFolder = openDirectory(home);
    return moveToTrashAt(name, folder.get(), directory, {homeFolder.get(), trashName, -1, home},
                         uid, gid);
}

std::string moveToTrashAt(const std::string& name, int folder, const std::string& folderPath,
                          const HomeTrash& home, uid_t uid, gid_t gid, const ForCaller* forCaller,
                          const platform::ItemIdentity* listed, std::int64_t* movedBytes,
                          BusyTrashes* busy) {
    if (!isPlainName(name)) fail("move", EINVAL);
    TrashMaking making(uid, gid, forCaller ? &forCaller->caller : nullptr);
    try {
        return moveInto(name, folder, folderPath, home, making, forCaller, listed, movedBytes,
                        busy);
    } catch (const Failure& failure) {
        making.takeBack();
        // What was missing was the Trash's (its staging folder or "info" removed meanwhile), not
        // the item, which stands where it stood: never told as gone.
        if (struct stat st; typeid(failure) == typeid(Failure) && failure.code() == ENOENT &&
                            ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            throw TrashBusy("move " + shown(name) + " (the Trash changed meanwhile: " +
                                failure.errorDescription() + ")",
                            EBUSY);
        throw;
    } catch (...) {
        // A move that failed leaves no Trash folder of its own making behind.
        making.takeBack();
        throw;
    }
}

// Opens `path`, or its nearest ancestor that exists; `path` becomes the folder opened.
static FileDescriptor openNearest(std::string& path) {
    FileDescriptor folder = platform::openDirectoryNoSymlinks(path);
    while (!folder && errno == ENOENT && path != "/") {
        path = platform::path::parent(path);
        folder = platform::openDirectoryNoSymlinks(path);
    }
    return folder;
}

// Whether the user's own move takes the items of the open `folder` at `path` into the home Trash,
// of which `home` at `homePath` is the folder or its nearest ancestor that exists: on its mount,
// or on another of its file system where one shows the other's folder, as the move finds it.
static bool reachesHomeTrash(int folder, const std::string& path, int home,
                             const std::string& homePath) {
    const std::optional<Mount> here = mountOf(folder);
    const std::optional<Mount> homeMount = mountOf(home);
    if (here == homeMount) return true;
    if (!here || !homeMount || here->device != homeMount->device) return false;
    return static_cast<bool>(
        onOneMount(folder, path, *here, home, homePath, *homeMount, platform::MountTable::read()));
}

// The "files" folder of the Trash at the top of the mount that shows the open `folder`, whose
// path (or nearest existing ancestor's) is `path`.
static std::string mountTrashFiles(int folder, const std::string& path, uid_t uid) {
    Topdir top = topdirOf(folder);
    const std::string topPath = splitAt(path, top.levels).top;
    const std::string user = std::to_string(uid);
    if (FileDescriptor shared = sharedTrash(top.fd.get())) {
        // Only a folder of the user's own there is where removals put the items.
        FileDescriptor own(::openat(shared.get(), user.c_str(), directoryFlags | O_NOFOLLOW));
        struct stat st {};
        if (own && ::fstat(own.get(), &st) == 0 && st.st_uid == uid)
            return platform::path::appending(topPath, ".Trash/" + user + "/files");
    }
    return platform::path::appending(topPath, ".Trash-" + user + "/files");
}

std::vector<std::string> trashFilesFor(const std::string& folderPath, const std::string& homeTrash,
                                       uid_t uid) {
    const std::string homeFiles = platform::path::appending(homeTrash, "files");
    // A folder emptied by the removal may be gone itself, and the home Trash may not be made
    // yet: the nearest ancestor that is there is on the same file system.
    std::string path = platform::path::plain(folderPath);
    FileDescriptor folder = openNearest(path);
    std::string homePath = platform::path::plain(homeTrash);
    FileDescriptor home = openNearest(homePath);
    if (!folder || !home) return {homeFiles};
    if (reachesHomeTrash(folder.get(), path, home.get(), homePath)) return {homeFiles};
    return {mountTrashFiles(folder.get(), path, uid)};
}

bool noTrashKnown(const std::string& folderPath, const std::string& homeTrash, uid_t uid) {
    const std::string path = platform::path::plain(folderPath);
    FileDescriptor folder = platform::openDirectoryNoSymlinks(path);
    std::string homePath = platform::path::plain(homeTrash);
    FileDescriptor home = openNearest(homePath);
    if (!folder || !home) return false;
    if (!mountOf(folder.get()) || reachesHomeTrash(folder.get(), path, home.get(), homePath))
        return false;
    Topdir top;
    try {
        top = topdirOf(folder.get());
    } catch (const Failure&) {
        return false;
    }
    if (sharedTrash(top.fd.get())) return false;
    const std::string own = ".Trash-" + std::to_string(uid);
    struct stat st;
    if (::fstatat(top.fd.get(), own.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT)
        return false;
    // As the move makes its Trash folder there: a top it may not write refuses it.
    if (::faccessat(top.fd.get(), ".", W_OK | X_OK, AT_EACCESS) == 0) return false;
    return errno == EACCES || errno == EPERM;
}

Trash openTrash(const std::string& home, uid_t uid, gid_t gid) {
    FileDescriptor homeFolder = openDirectory(home);
    return openTrash(HomeTrash{homeFolder.get(), trashName}, uid, gid);
}

Trash openTrash(const HomeTrash& home, uid_t uid, gid_t gid) {
    TrashMaking making(uid, gid, nullptr);
    return homeTrash(home, making);
}

std::string numberedName(std::string_view name, int number) {
    std::string extension = platform::path::extension(name);
    std::string out = platform::path::deletingExtension(name) + " " + std::to_string(number);
    if (!extension.empty()) out += "." + extension;
    return out;
}

void setAfterMakingFolder(void (*step)(int parent, const char* name)) {
    afterMakingFolder.store(step);
}

}  // namespace lumora::helper_protocol::AnchoredFiles
