#include "helper-protocol/TrashStaging.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <vector>

#include "helper-protocol/AnchoredTree.h"
#include "helper-protocol/HeldItem.h"
#include "helper-protocol/ItemIdentityWire.h"
#include "helper-protocol/TrashInfo.h"
#include "helper-protocol/TrashItemName.h"
#include "platform/FileSystemOwners.h"
#include "platform/LockFile.h"
#include "platform/NoSymlinkOpen.h"
#include "platform/PathRules.h"
#include "platform/ScratchName.h"
#include "platform/Text.h"

namespace lumora::helper_protocol::TrashStaging {
namespace {

using AnchoredFiles::Failure;
using AnchoredFiles::Trash;
using platform::FileDescriptor;
using platform::LockFile::Held;
using platform::LockFile::Lock;
namespace Part = platform::LockFile::Part;

constexpr std::string_view prefix = ".lumora-move-";
constexpr int lastNumber = 9999;
// A name taken in "files" between the reservation and the move, again and again, ends the move.
constexpr int finishAttempts = 10;
// A staging folder taken by a recovery before its mover locked it, again and again, ends the move.
constexpr int makingAttempts = 16;
// A note holds a name and a record of at most a few paths: anything larger is none of ours.
constexpr off_t largestNote = 256 * 1024;

// How long a mover waits for the Trash's making lock, or its staging folder's lock, that a recovery
// holds for a while: an account may hold its own lock file locked for good, and root's mover must
// not wait on it.
std::atomic<std::chrono::milliseconds> makingPatience{std::chrono::seconds(2)};

std::atomic<void (*)()> asRecordIsWritten{nullptr};
std::atomic<void (*)(int, const char*)> afterMaking{nullptr};
std::atomic<void (*)(int)> afterMakingLockFile{nullptr};
std::atomic<void (*)()> betweenRenames{nullptr};
std::atomic<void (*)(const char*)> asRecoveryLocks{nullptr};

void runStep(const std::atomic<void (*)()>& step) {
    if (void (*run)() = step.load()) run();
}

std::string shown(std::string_view name) {
    return platform::text::lossyUTF8(name);
}

[[noreturn]] void fail(std::string operation, int code) {
    throw Failure(std::move(operation), code);
}

// The move of `item` refused for want of its staging folder, said of the item, which stays where
// it stood: the user never reads the staging folder's name, nor "no such file" of an item in
// place. What another process or the user did to the folder makes the Trash busy (`TrashBusy`,
// EBUSY, or EPERM for a folder not as made); a call that failed gives its errno.
[[noreturn]] void refuse(std::string_view item, int code) {
    std::string why;
    switch (code) {
        case ENOENT:
            why = " (its folder in the Trash was removed)";
            break;
        case EEXIST:
        case ENOTDIR:
        case ELOOP:
            why = " (its folder in the Trash was replaced)";
            break;
        case EWOULDBLOCK:
            why = " (its folder in the Trash is held by another process)";
            break;
        case ENOTEMPTY:
            why = " (something was put in its folder in the Trash)";
            break;
        case EPERM:
            throw AnchoredFiles::TrashBusy(
                "move " + shown(item) + " (its folder in the Trash is not as made)", EPERM);
        case EBUSY:
            why = " (the Trash is busy)";
            break;
        default:
            fail("move " + shown(item), code);
    }
    throw AnchoredFiles::TrashBusy("move " + shown(item) + why, EBUSY);
}

// The Trash's making lock, a part of the Trash folder's lock file (`LockFile`), is what tells every
// mover, in whatever pid namespace, that another is between making its staging folder and locking
// it: a maker holds it shared from before it makes its folder until it holds that folder's lock,
// and a recovery judges an empty staging folder only while it holds it exclusively. Here, shared,
// for the move of `item`: tried again while a recovery holds it until `patience` has passed, then
// the move is refused and the Trash marked in `busy` where given. Only the owner's processes and
// root can hold it exclusively, unless another account may write the lock file (a stick showing it
// 0777). Where no lock is kept there, none is held (the name's process number stands in there).
OwnersKept::Held lockForMaking(OwnersKept& owners, int trashFolder, std::string_view item,
                               std::chrono::milliseconds patience, BusyTrashes* busy) {
    OwnersKept::Held held = owners.take(Part::making, false, patience);
    if (held.lock == Lock::heldByAnother) {
        if (busy) busy->add(trashFolder);
        throw AnchoredFiles::TrashBusy("move " + shown(item) + " (another process holds the Trash)",
                                       EBUSY);
    }
    return held;
}

std::string recordName(const std::string& name) {
    return name + std::string(TrashInfo::suffix);
}

bool sameInode(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A folder as movers make theirs, as its file system shows it. Where the file system keeps owners,
// a folder of this process's user that no one else may enter: for root, one no one else can have
// made. Where it shows every file as one account's with one mode (a stick mounted with "uid="),
// every folder there looks alike: any folder, which is no one's to guard there. Nothing is tried
// on the folder to learn this: it may be another's, put at the name; the file system is asked in
// the Trash folder that holds it, once for a move (`owners`).
bool madeAsMoversMakeThem(OwnersKept& owners, const struct stat& st) {
    if (!S_ISDIR(st.st_mode)) return false;
    if (!owners()) return true;
    return st.st_uid == ::geteuid() && (st.st_mode & 07077) == 0;
}

// ENOENT where nothing stands at `name` of `folder`, 0 where something does, else the errno that
// tells neither (ENAMETOOLONG for a name too long there).
int entryAt(int folder, const std::string& name) {
    struct stat st;
    return ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
}

bool present(int folder, const std::string& name) {
    return entryAt(folder, name) != ENOENT;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The regular file `name` of `folder`, whole, where it is one of at most `largest` bytes; with
// `status`, its status there, and with `opened`, the file itself held open.
std::optional<std::string> readSmallFile(int folder, const std::string& name, off_t largest,
                                         struct stat* status = nullptr,
                                         FileDescriptor* opened = nullptr) {
    FileDescriptor fd(
        ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat st;
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > largest)
        return std::nullopt;
    if (status) *status = st;
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        done += static_cast<std::size_t>(n);
    }
    if (opened) *opened = std::move(fd);
    return bytes;
}

// Makes `name` in `folder` holding `text`, running `step` once it is made; invalid where something
// stands there.
FileDescriptor createFile(int folder, const std::string& name, const std::string& text,
                          const std::atomic<void (*)()>* step = nullptr) {
    FileDescriptor fd(
        ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd) {
        if (errno == EEXIST) return {};
        fail("write " + shown(name), errno);
    }
    if (step) runStep(*step);
    if (!writeAll(fd.get(), text)) {
        int error = errno;
        ::unlinkat(folder, name.c_str(), 0);
        fail("write " + shown(name), error);
    }
    return fd;
}

// Whether `error` refuses a name, as too long or (EINVAL) as one the file system takes no item
// under.
bool refusesName(int error) {
    return error == ENAMETOOLONG || error == EINVAL;
}

// Renames the entry `from` of `directory` to `to` in `target`, never over anything there (also
// where the file system refuses RENAME_NOREPLACE, as ntfs-3g, exfat-fuse and sshfs do: there the
// record made with O_EXCL holds the name for everyone who keeps to the Trash's rules); 0 or errno.
int renameNoReplace(int directory, const std::string& from, int target, const std::string& to) {
    if (::renameat2(directory, from.c_str(), target, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL) return errno;
    struct stat st;
    if (::fstatat(target, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
    if (errno != ENOENT) return errno;
    return ::renameat(directory, from.c_str(), target, to.c_str()) == 0 ? 0 : errno;
}

// Members are written in the order of their names, "identity" first (see `readNote`); "place"
// came later and may be absent.
std::string noteText(const Note& note) {
    nlohmann::json text = {{"name", TrashInfo::percentEncoded(note.name)},
                           {"identity", ItemIdentityWire::encode(note.identity)},
                           {"record", note.record}};
    if (note.place)
        text["place"] = {{"path", TrashInfo::percentEncoded(note.place->path)},
                         {"identity", ItemIdentityWire::encode(note.place->identity)}};
    return text.dump();
}

// The place a note names; none where it names none, or where what it holds is none a mover
// writes (`valid` false).
std::optional<Note::Place> parsePlace(const nlohmann::json& text, bool& valid) {
    valid = true;
    if (!text.contains("place")) return std::nullopt;
    const nlohmann::json& place = text["place"];
    valid = false;
    if (!place.is_object() || !place.contains("path") || !place["path"].is_string() ||
        !place.contains("identity"))
        return std::nullopt;
    std::optional<std::string> path = TrashInfo::percentDecoded(place["path"].get<std::string>());
    std::optional<platform::ItemIdentity> identity = ItemIdentityWire::decode(place["identity"]);
    if (!path || !path->starts_with('/') || !identity) return std::nullopt;
    valid = true;
    return Note::Place{std::move(*path), *identity};
}

// A note as a mover writes it; none otherwise.
std::optional<Note> parseNote(const std::string& bytes) {
    nlohmann::json text = nlohmann::json::parse(bytes, nullptr, false);
    if (!text.is_object() || !text.contains("name") || !text["name"].is_string() ||
        !text.contains("record") || !text["record"].is_string() || !text.contains("identity"))
        return std::nullopt;
    std::optional<std::string> itemName =
        TrashInfo::percentDecoded(text["name"].get<std::string>());
    std::optional<platform::ItemIdentity> identity = ItemIdentityWire::decode(text["identity"]);
    bool placeValid = false;
    std::optional<Note::Place> place = parsePlace(text, placeValid);
    if (!itemName || !AnchoredFiles::isPlainName(*itemName) || !identity || !placeValid)
        return std::nullopt;
    return Note{std::move(*itemName), *identity, text["record"].get<std::string>(),
                std::move(place)};
}

// A note file as read: a mover's whole note, or whether it is one cut short as it was written.
struct ReadNote {
    std::optional<Note> note;
    bool cutShort = false;
};

ReadNote readNote(int folder, const std::string& name) {
    // Members are written in the order of their names: every note opens with this.
    constexpr std::string_view opening = R"({"identity":{)";
    std::optional<std::string> bytes = readSmallFile(folder, name, largestNote);
    if (!bytes) return {};
    ReadNote read{parseNote(*bytes)};
    read.cutShort = !read.note && (opening.starts_with(*bytes) || bytes->starts_with(opening));
    return read;
}

// How the record of `name` in "info" stands to the text a note in the staging folder `staging`
// holds: that text whole; cut short as it was written (a shorter start of it, single, owned as the
// staging folder is: a record is handed to the user only once it is whole); or another.
enum class Record { other, whole, cutShort };

Record recordAs(const Trash& trash, int staging, const std::string& name, const std::string& text) {
    struct stat st, folder;
    std::optional<std::string> bytes =
        readSmallFile(trash.info.get(), recordName(name), static_cast<off_t>(text.size()), &st);
    if (!bytes) return Record::other;
    if (*bytes == text) return Record::whole;
    const bool cut = bytes->size() < text.size() && text.starts_with(*bytes) && st.st_nlink == 1 &&
                     ::fstat(staging, &folder) == 0 && st.st_uid == folder.st_uid;
    return cut ? Record::cutShort : Record::other;
}

// The record of `name` in "info", where it holds `text` whole and has no other name, is handed to
// the user `uid`, `gid`: a move that made it may have died before it did. Judged and handed over
// through one descriptor, so that no other file put at the name changes owner.
void handRecordOver(const Trash& trash, const std::string& name, const std::string& text, uid_t uid,
                    gid_t gid) {
    struct stat st;
    FileDescriptor record;
    std::optional<std::string> bytes = readSmallFile(trash.info.get(), recordName(name),
                                                     static_cast<off_t>(text.size()), &st, &record);
    if (bytes && *bytes == text && st.st_nlink == 1 && st.st_uid != uid)
        (void)::fchown(record.get(), uid, gid);
}

// Whether the folder opened as `opened` still stands at `name` of `parent`: 0, else ENOENT where
// nothing does (a recovery removed it before it was locked) and EEXIST where another item does.
int stillAt(int parent, const std::string& name, const struct stat& opened) {
    struct stat now;
    if (::fstatat(parent, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    return sameInode(now, opened) ? 0 : EEXIST;
}

// The names in the open folder `folder` now, read through an open of its own: a listing some FUSE
// drivers keep from the moment a folder was opened would not show what was made in it since.
// Throws as `AnchoredTree::entryNames`.
std::vector<std::string> namesNow(int folder) {
    const FileDescriptor now(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!now) throw Failure("list", errno);
    return AnchoredTree::entryNames(now.get());
}

// The names `names` of a staging folder are its own lock file's alone, or none.
bool onlyItsLockFile(const std::vector<std::string>& names) {
    return names.empty() || (names.size() == 1 && names.front() == platform::LockFile::name);
}

// The staging folder `name` of `parent`, opened and checked to be the one made as `made`, its own
// lock file made in it and held, still there and holding nothing else, into `fd`, its lock into
// `lock`: 0, else why not (see `Folder::Folder`; ENOENT where a recovery took it before it was
// locked, EWOULDBLOCK where its lock file is held by another), `fd` and `lock` left as they were.
// A lock file made here goes again where the folder is refused.
int openMade(int parent, const std::string& name, const struct stat& made, OwnersKept& owners,
             std::chrono::milliseconds patience, FileDescriptor& fd, Held& lock) {
    FileDescriptor opened(
        ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st;
    if (!opened || ::fstat(opened.get(), &st) != 0) return errno;
    if (!sameInode(made, st)) return EEXIST;
    if (!madeAsMoversMakeThem(owners, st)) return EPERM;
    // Held shared from the open that made it, so that this mover holds it wherever the file would
    // open for reading only (a stick showing files 0444), and no process that may only read it
    // keeps it back. Held by another: a recovery that took the folder before it was locked, or
    // holds it.
    const platform::LockFile::At at{opened.get()};
    FileDescriptor making = platform::LockFile::makeOpen(at);
    struct stat lockFile;
    if (!making || ::fstat(making.get(), &lockFile) != 0)
        return errno == EEXIST ? ENOTEMPTY : errno;
    if (void (*step)(int) = afterMakingLockFile.load()) step(opened.get());
    Held held = platform::LockFile::take(std::move(making), at, Part::whole, false, patience);
    int error = 0;
    if (held.lock == Lock::heldByAnother)
        error = stillAt(opened.get(), at.name, lockFile) == 0 ? EWOULDBLOCK : ENOENT;
    if (error == 0) error = stillAt(parent, name, st);
    if (error == 0) {
        try {
            if (!onlyItsLockFile(namesNow(opened.get()))) error = ENOTEMPTY;
        } catch (const Failure& failure) {
            error = failure.code();
        }
    }
    if (error != 0) {
        if (stillAt(opened.get(), at.name, lockFile) == 0)
            (void)::unlinkat(opened.get(), at.name.c_str(), 0);
        return error;
    }
    fd = std::move(opened);
    lock = std::move(held);
    return 0;
}

// Whether the open items `a` and `b` lie on one mount (on one file system where the kernel tells
// no mount).
bool onOneMount(int a, int b) {
    struct statx sa, sb;
    constexpr unsigned flags = AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW;
    if (::statx(a, "", flags, STATX_MNT_ID, &sa) != 0 ||
        ::statx(b, "", flags, STATX_MNT_ID, &sb) != 0)
        return false;
    if ((sa.stx_mask & sb.stx_mask & STATX_MNT_ID) != 0) return sa.stx_mnt_id == sb.stx_mnt_id;
    return sa.stx_dev_major == sb.stx_dev_major && sa.stx_dev_minor == sb.stx_dev_minor;
}

// The absolute `path` relative to `top` ("." for `top` itself); none where it does not lie at or
// below `top` by its text, or holds "." or "..".
std::optional<std::string> pathBelow(const std::string& path, const std::string& top) {
    const std::vector<std::string> names = platform::path::components(path);
    const std::vector<std::string> topNames = platform::path::components(top);
    if (names.size() < topNames.size() ||
        !std::equal(topNames.begin(), topNames.end(), names.begin()))
        return std::nullopt;
    std::string below;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == "." || names[i] == "..") return std::nullopt;
        if (i >= topNames.size()) below = platform::path::appending(below, names[i]);
    }
    return below.empty() ? "." : below;
}

// Whether the item `a` was made before the item `b`, by their birth times; false where either
// shows none.
bool madeBefore(int a, int b) {
    struct statx sa, sb;
    constexpr unsigned flags = AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW;
    if (::statx(a, "", flags, STATX_BTIME, &sa) != 0 ||
        ::statx(b, "", flags, STATX_BTIME, &sb) != 0 ||
        (sa.stx_mask & sb.stx_mask & STATX_BTIME) == 0)
        return false;
    return std::pair(sa.stx_btime.tv_sec, sa.stx_btime.tv_nsec) <
           std::pair(sb.stx_btime.tv_sec, sb.stx_btime.tv_nsec);
}

// The process number in a staging folder's name; none where the name is not one.
std::optional<pid_t> moverOf(std::string_view name) {
    return platform::ScratchName::processOf(name, prefix);
}

}  // namespace

Folder::Folder(int trashFolder, std::string_view item, OwnersKept* owners, BusyTrashes* busy)
    : parent_(trashFolder) {
    OwnersKept asked(trashFolder);
    OwnersKept& kept = owners ? *owners : asked;
    // A batch that found this Trash busy waits for it no more.
    const std::chrono::milliseconds patience =
        busy && busy->found(parent_) ? std::chrono::milliseconds(0) : makingPatience.load();
    // Until the folder made is locked here, no recovery judges an empty folder of this Trash.
    const OwnersKept::Held making = lockForMaking(kept, parent_, item, patience, busy);
    // A folder a recovery took before it was locked (one that could not see the making lock held
    // here: the Trash's lock file made anew meanwhile, say) is made again; nothing was in it.
    for (int attempt = 1;; ++attempt) {
        const int error = make(kept, patience);
        if (error == 0) return;
        if (error == EWOULDBLOCK && busy) busy->add(parent_);
        if (error != ENOENT || attempt == makingAttempts) refuse(item, error);
    }
}

int Folder::make(OwnersKept& owners, std::chrono::milliseconds patience) {
    static std::atomic<unsigned> made{0};
    // A name taken goes to the next one; a folder made is judged once, so that a move makes one.
    for (int attempt = 0;; ++attempt) {
        name_ = platform::ScratchName::next(prefix, made++);
        if (::mkdirat(parent_, name_.c_str(), 0700) == 0) break;
        if (errno != EEXIST) return errno;
        if (attempt == 99) return EBUSY;
    }
    if (void (*step)(int, const char*) = afterMaking.load()) step(parent_, name_.c_str());
    // The user may rename entries of their own Trash folder: the folder opened must be the one
    // made. Root leaves what is not exactly as it is and the move ends; the folder made, empty,
    // goes with the next recovery once this mover has let go of the making lock, where it still
    // stands at a staging folder's name. An account's mover takes back at once what it made and
    // refused.
    struct stat st;
    if (::fstatat(parent_, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return errno;
    const int error = openMade(parent_, name_, st, owners, patience, fd_, ownLock_);
    if (error != 0) takeBackRefused(st);
    return error;
}

void Folder::takeBackRefused(const struct stat& made) const {
    // Root leaves it: it may be another's, put at the name.
    if (::geteuid() == 0) return;
    // The account's own: whatever folder its mover could remove here, the account could too.
    struct stat now;
    if (S_ISDIR(made.st_mode) &&
        ::fstatat(parent_, name_.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && sameInode(now, made))
        (void)::unlinkat(parent_, name_.c_str(), AT_REMOVEDIR);
}

Folder::Folder(int trashFolder, std::string name, FileDescriptor fd, OwnersKept::Held lock,
               Held ownLock, Note note, std::string reserved)
    : parent_(trashFolder),
      name_(std::move(name)),
      fd_(std::move(fd)),
      lock_(std::move(lock)),
      ownLock_(std::move(ownLock)),
      note_(std::move(note)),
      reserved_(std::move(reserved)) {}

Folder::~Folder() {
    struct stat mine, there;
    if (::fstat(fd_.get(), &mine) != 0 ||
        ::fstatat(parent_, name_.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 ||
        !sameInode(mine, there))
        return;
    // Its own lock file goes first, where nothing else is left in it and it is the one held here:
    // the mover's own, or that of a dead one judged by it. One a maker made after a recovery
    // judged its folder empty keeps the folder.
    struct stat held, file;
    if (ownLock_.fd && ::fstat(ownLock_.fd.get(), &held) == 0 &&
        ::fstatat(fd_.get(), platform::LockFile::name, &file, AT_SYMLINK_NOFOLLOW) == 0 &&
        sameInode(held, file)) {
        try {
            if (namesNow(fd_.get()).size() != 1) return;
        } catch (const Failure&) {
            return;
        }
        (void)::unlinkat(fd_.get(), platform::LockFile::name, 0);
    }
    (void)::unlinkat(parent_, name_.c_str(), AT_REMOVEDIR);
}

std::string Folder::reserve(const Trash& trash, const Note& note, uid_t uid, gid_t gid) {
    note_ = note;
    // A move under way (a note already written) keeps its note for the next recovery.
    const bool begun = !reserved_.empty();
    for (int number = 1; number <= lastNumber; ++number) {
        const std::string candidate = TrashItemName::numbered(
            windowsNames_ ? TrashItemName::forWindows(note.name) : note.name, number, nameBudget_);
        const int there = entryAt(trash.files.get(), candidate);
        if (refusesName(there)) {
            nameRefused(there, begun);
            number = 0;
            continue;
        }
        if (there != ENOENT) continue;
        // The note names the candidate before its record is made, so that a recovery always
        // knows which record may be this move's.
        const std::string noteName = recordName(candidate);
        const int noted = noteAs(noteName);
        if (refusesName(noted)) {
            nameRefused(noted, begun);
            number = 0;
            continue;
        }
        if (noted != 0) fail("write " + shown(noteName), noted);
        reserved_ = candidate;
        FileDescriptor record;
        try {
            record = createFile(trash.info.get(), noteName, note.record, &asRecordIsWritten);
        } catch (const Failure& failure) {
            if (refusesName(failure.code())) {
                nameRefused(failure.code(), begun);
                number = 0;
                continue;
            }
            // A move that has not begun leaves nothing; one under way keeps its note for the
            // next recovery.
            if (!begun) finished();
            throw;
        }
        if (record) {
            (void)::fchown(record.get(), uid, gid);
            recordMade_ = true;
            return candidate;
        }
    }
    fail("move " + shown(note.name), EEXIST);
}

int Folder::noteAs(const std::string& noteName) {
    if (!reserved_.empty())
        return ::renameat(fd(), recordName(reserved_).c_str(), fd(), noteName.c_str()) == 0 ? 0
                                                                                            : errno;
    try {
        return createFile(fd(), noteName, noteText(note_)) ? 0 : EEXIST;
    } catch (const Failure& failure) {
        return failure.code();
    }
}

void Folder::nameRefused(int error, bool begun) {
    if (error == ENAMETOOLONG) {
        nameBudget_ = TrashItemName::shorter(nameBudget_);
        if (nameBudget_) return;
        // Too long for this file system however it is cut: said so, never as no Trash.
        if (!begun) finished();
        fail("move " + shown(note_.name), ENAMETOOLONG);
    }
    // Where names are made as Windows takes them already, or the item's own is one Windows
    // takes, no name serves: a failure of this item, said so, never as no Trash nor as the
    // system's.
    if (!windowsNames_ && TrashItemName::forWindows(note_.name) != note_.name) {
        windowsNames_ = true;
        return;
    }
    if (!begun) finished();
    throw AnchoredFiles::NameRefused("move " + shown(note_.name), error);
}

int Folder::takeIn(int folder, const std::string& name) {
    return renameNoReplace(folder, name, fd(), entry);
}

int Folder::finish(const Trash& trash, uid_t uid, gid_t gid) {
    runStep(betweenRenames);
    return place(trash, uid, gid);
}

int Folder::place(const Trash& trash, uid_t uid, gid_t gid) {
    for (int attempt = 0; attempt < finishAttempts; ++attempt) {
        const int error = renameNoReplace(fd(), entry, trash.files.get(), reserved_);
        if (error != EEXIST && error != EINVAL) return error;
        // Taken since it was reserved, or refused where its record's name was taken (one ending
        // in a space or a dot, on a file system kept for Windows): its record goes, and the next
        // free name is reserved, as Windows takes names for a name refused. The item goes on
        // under it rather than back, where its own name may be refused too.
        dropRecord(trash);
        try {
            if (error == EINVAL) nameRefused(error, true);
            reserve(trash, note_, uid, gid);
        } catch (const Failure& failure) {
            return failure.code();
        }
    }
    return EEXIST;
}

std::optional<std::string> Folder::takenOn(const Trash& trash,
                                           const platform::ItemIdentity& identity) const {
    if (present(fd(), entry)) return std::nullopt;
    if (!reserved_.empty() && HeldItem::ifSame(trash.files.get(), reserved_, identity))
        return reserved_;
    std::vector<std::string> names;
    try {
        names = AnchoredTree::entryNames(trash.files.get());
    } catch (const Failure&) {
        return std::nullopt;
    }
    for (const std::string& name : names) {
        struct stat st;
        if (::fstatat(trash.files.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            st.st_ino == identity.inode && HeldItem::ifSame(trash.files.get(), name, identity))
            return name;
    }
    return std::nullopt;
}

void Folder::finished() {
    if (!reserved_.empty()) (void)::unlinkat(fd(), recordName(reserved_).c_str(), 0);
    reserved_.clear();
}

void Folder::release(const Trash& trash) {
    dropRecord(trash);
    finished();
}

void Folder::dropRecord(const Trash& trash) {
    if (recordMade_) (void)::unlinkat(trash.info.get(), recordName(reserved_).c_str(), 0);
    recordMade_ = false;
}

bool Folder::putBack(const Trash& trash, int folder, const std::string& name) {
    runStep(betweenRenames);
    for (int number = 1; number <= 10; ++number) {
        const int error = renameNoReplace(
            fd(), entry, folder, number == 1 ? name : AnchoredFiles::numberedName(name, number));
        if (error == 0) {
            release(trash);
            return true;
        }
        // Beside it where something stands there now. A name the file system refuses (one a file
        // system kept for Windows takes no more, made by another system) cannot be the item's
        // again, and it takes no other in its folder.
        if (error != EEXIST) return false;
    }
    return false;
}

void Folder::giveBack(const Trash& trash, int folder, const std::string& name, uid_t uid,
                      gid_t gid) {
    if (!putBack(trash, folder, name) && place(trash, uid, gid) == 0) finished();
}

// Settles one staging folder of a mover that died.
class Recovery {
  public:
    // `volume`: where notes' folders are looked for; none: nowhere.
    Recovery(const Trash& trash, const Volume* volume, uid_t uid, gid_t gid,
             const CallerAccess::Caller* reader, OwnersKept& owners)
        : trash_(trash), volume_(volume), uid_(uid), gid_(gid), reader_(reader), owners_(owners) {}

    void settle(const std::string& name) {
        FileDescriptor fd(::openat(trash_.folder.get(), name.c_str(),
                                   O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st;
        if (!fd || ::fstat(fd.get(), &st) != 0 || !madeAsMoversMakeThem(owners_, st)) return;
        std::optional<Locks> lock = moverDied(fd.get(), name, st);
        if (!lock) return;
        if (lock->empty) {
            // Nothing to settle: it goes as this goes, where it is still empty. What its maker
            // put in it since it was found empty (one whose making lock is not seen here) is that
            // maker's, whatever process its name gives.
            const Folder abandoned(trash_.folder.get(), name, std::move(fd),
                                   std::move(lock->inTrash), {}, {}, {});
            return;
        }
        std::optional<std::string> noteName = noteIn(fd.get(), st.st_uid);
        if (!noteName) return;
        std::string reserved;
        ReadNote read;
        if (!noteName->empty()) {
            reserved = noteName->substr(0, noteName->size() - TrashInfo::suffix.size());
            read = readNote(fd.get(), *noteName);
        }
        const std::optional<Note>& note = read.note;
        const bool holdsItem = present(fd.get(), Folder::entry);
        // A note cut short as it was written: its move died before its item came in. Any other
        // that is none of a mover's leaves the folder as it is: it is not known to be a move's.
        if (!noteName->empty() && !note && (!read.cutShort || holdsItem)) return;
        Folder folder(trash_.folder.get(), name, std::move(fd), std::move(lock->inTrash),
                      std::move(lock->own), note ? *note : Note{}, std::move(reserved));
        if (!holdsItem && note && finishHandOver(folder)) return;
        if (!holdsItem || !note) {
            dropReservation(folder);
        } else if (std::optional<HeldItem> item =
                       HeldItem::ifSame(folder.fd(), Folder::entry, note->identity)) {
            goOn(folder, *item);
        } else {
            goBack(folder);
        }
    }

  private:
    // The locks a recovery holds on a staging folder it settles: in the folder's own lock file, or
    // for an older mover's folder, which has none, its part of the Trash's lock files.
    struct Locks {
        OwnersKept::Held inTrash;
        Held own;
        bool empty = false;  // the folder was found empty
    };

    // No mover works in the folder `fd` (examined as `st`): its lock is taken here and answered, to
    // be held from now on (none held where no lock is kept); none where a mover may work in it. A
    // mover makes the folder's own lock file and holds it before it puts anything else in it, and
    // holds it until the folder is gone, so a folder holding that file is judged by it alone,
    // whatever became of the Trash's lock file since (`ownLockTells`). One holding anything else
    // but no lock file of its own is an older mover's, judged by its part of the Trash's lock files
    // (`lockHere`). An empty one may be one its maker has just made and not yet locked, and even a
    // moment's lock taken here would refuse that move: it is judged only while no maker is between
    // the two (the Trash's making lock, held here), and then it is abandoned, whatever process
    // number its name gives, since numbers differ between pid namespaces and locks do not; it only
    // goes where it is still empty (`Locks::empty`), as a maker that took its making lock where
    // this recovery does not look may have filled it since. Where no lock is kept, the process
    // named is gone.
    std::optional<Locks> moverDied(int fd, const std::string& name, const struct stat& st) const {
        std::vector<std::string> names;
        try {
            names = AnchoredTree::entryNames(fd);
        } catch (const Failure&) {
            return std::nullopt;  // unread: left for the next time
        }
        if (std::find(names.begin(), names.end(), platform::LockFile::name) != names.end())
            return ownLockTells(fd, name, names.size() == 1);
        std::optional<OwnersKept::Held> held;
        if (!names.empty()) {
            held = lockHere(st, name, fd);
        } else {
            const OwnersKept::Held making = owners_.take(Part::making, true);
            if (making.lock == Lock::heldByAnother) return std::nullopt;  // a maker at work
            if (making.lock == Lock::taken || platform::ScratchName::leftByTheDead(name, prefix))
                held = lockHere(st, name);
        }
        if (!held) return std::nullopt;
        return Locks{std::move(*held), {}, names.empty()};
    }

    // The folder `fd`'s own lock file, held by none but this recovery once taken here; none where
    // its mover, or another, holds it. With nothing `alone` in the folder but that file, its maker
    // may be between making it and locking it: only a lock that keeps the maker out then tells
    // (taken exclusively; where the file opens for reading only, it waits for a recovery that may
    // write it). Where no lock is kept, the process named is gone.
    std::optional<Locks> ownLockTells(int fd, const std::string& name, bool alone) const {
        Held held = platform::LockFile::takeAlone({fd}, Part::whole);
        switch (held.lock) {
            case Lock::taken:
                if (alone && !held.exclusive) return std::nullopt;
                if (void (*step)(const char*) = asRecoveryLocks.load()) step(name.c_str());
                return Locks{{}, std::move(held)};
            case Lock::heldByAnother:
                return std::nullopt;
            case Lock::notKept:
                break;
        }
        if (!platform::ScratchName::leftByTheDead(name, prefix)) return std::nullopt;
        // No lock held, only the file judged, to go with its folder.
        return Locks{{},
                     {FileDescriptor(::openat(fd, platform::LockFile::name,
                                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC))}};
    }

    // The lock of the staging folder examined as `st`, taken here; none where another holds it.
    // Where no lock is kept, the process named is gone. Where the Trash's own lock file keeps
    // none, but the account's does, the one only this home's movers take, the process named is
    // gone too: a mover of another home holds its lock in the Trash's own alone. With `filled`,
    // the folder holding something: made before the Trash's own lock file held here was (one
    // removed and made anew meanwhile), it may be a live mover's that holds its lock in the one
    // removed, so there too the process named is gone. (An empty one taken so refuses its mover's
    // move at most: its item stays.)
    std::optional<OwnersKept::Held> lockHere(const struct stat& st, const std::string& name,
                                             int filled = -1) const {
        OwnersKept::Held held = owners_.take(Part::of(st), true);
        switch (held.lock) {
            case Lock::taken: {
                const bool locksTell =
                    held.own && !(filled >= 0 && madeBefore(filled, held.own.get()));
                if (!locksTell && !platform::ScratchName::leftByTheDead(name, prefix))
                    return std::nullopt;
                if (void (*step)(const char*) = asRecoveryLocks.load()) step(name.c_str());
                return held;
            }
            case Lock::heldByAnother:
                return std::nullopt;
            case Lock::notKept:
                break;
        }
        if (!platform::ScratchName::leftByTheDead(name, prefix)) return std::nullopt;
        return OwnersKept::Held{};
    }

    // The note's name ("" for none) where the folder holds nothing but a note and the item, as a
    // mover leaves it, the note shown as the folder's owner's as what root makes is; none
    // otherwise.
    static std::optional<std::string> noteIn(int fd, uid_t owner) {
        std::vector<std::string> names;
        try {
            names = AnchoredTree::entryNames(fd);
        } catch (const Failure&) {
            return std::nullopt;
        }
        std::string note;
        for (const std::string& n : names) {
            if (n == Folder::entry) continue;
            struct stat st;
            // Its own lock file, as its mover made it.
            if (n == platform::LockFile::name &&
                ::fstatat(fd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
                st.st_uid == owner && st.st_nlink == 1)
                continue;
            // The name reserved in "files" is a plain name ("..trashinfo" would reserve ".").
            const bool isNote = note.empty() && n.ends_with(TrashInfo::suffix) &&
                                AnchoredFiles::isPlainName(std::string_view(n).substr(
                                    0, n.size() - TrashInfo::suffix.size())) &&
                                ::fstatat(fd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                                S_ISREG(st.st_mode) && st.st_uid == owner && st.st_nlink == 1;
            if (!isNote) return std::nullopt;
            note = n;
        }
        return note;
    }

    // The item the note was written for goes on into "files" and is handed to the user there, as
    // the move hands it: through the descriptor of what was compared.
    void goOn(Folder& folder, const HeldItem& item) {
        if (!reserveRecord(folder)) return;  // a full disk, say: the item waits for the next time
        if (folder.finish(trash_, uid_, gid_) != 0) return;
        item.handOver(trash_.files.get(), folder.reserved_, uid_, gid_, reader_);
        folder.finished();
    }

    // The item the note was written for went on into "files" under the name reserved, and its
    // hand-over may have been cut short: it is handed over again, as the move hands it, before the
    // note goes. False where that name holds another item.
    bool finishHandOver(Folder& folder) {
        if (folder.reserved_.empty()) return false;
        std::optional<HeldItem> placed =
            HeldItem::ifSame(trash_.files.get(), folder.reserved_, folder.note_.identity);
        if (!placed) return false;
        handRecordOver(trash_, folder.reserved_, folder.note_.record, uid_, gid_);
        placed->handOver(trash_.files.get(), folder.reserved_, uid_, gid_, reader_);
        folder.finished();
        return true;
    }

    // Another item, taken in where the note's stood, goes back as the move puts it back: into the
    // folder the note names where it is still that folder, else into "files" with its record.
    void goBack(Folder& folder) {
        // The item is here: a record of the note's text is this move's, to go once it is back.
        folder.recordMade_ = recordOf(folder) != Record::other;
        if (FileDescriptor stood = placeOf(folder))
            if (folder.putBack(trash_, stood.get(), folder.note_.name)) return;
        if (reserveRecord(folder) && folder.place(trash_, uid_, gid_) == 0) folder.finished();
    }

    // The folder the note of `folder` names, checked to be the folder the item was taken from;
    // invalid otherwise. Only one named on the staging folder's file system, below the volume's
    // top by its path, is opened, and only there: below the top on its mount alone, with no link
    // on the way.
    FileDescriptor placeOf(const Folder& folder) const {
        const std::optional<Note::Place>& place = folder.note_.place;
        struct stat staging;
        if (!place || !volume_ || ::fstat(folder.fd(), &staging) != 0 ||
            place->identity.device != staging.st_dev)
            return {};
        std::optional<std::string> below = pathBelow(place->path, volume_->path);
        if (!below) return {};
        FileDescriptor fd = platform::openDirectoryBeneath(volume_->top, *below);
        std::optional<platform::ExaminedItem> now =
            fd ? platform::ExaminedItem::of(fd.get()) : std::nullopt;
        if (!now || !S_ISDIR(now->status.st_mode) || !place->identity.describes(now->identity))
            return {};
        return fd;
    }

    // The record reserved stands whole, or a fresh one is reserved (one cut short as it was
    // written goes first); false where none can be written now.
    bool reserveRecord(Folder& folder) {
        const Record record = recordOf(folder);
        folder.recordMade_ = record != Record::other;
        if (record == Record::whole) {
            handRecordOver(trash_, folder.reserved_, folder.note_.record, uid_, gid_);
            return true;
        }
        folder.dropRecord(trash_);
        try {
            folder.reserve(trash_, folder.note_, uid_, gid_);
        } catch (const Failure&) {
            return false;
        }
        return true;
    }

    // No item came in (or went on already): a record this move made for an item that is not in
    // "files" goes, whole or cut short, and the note with it.
    void dropReservation(Folder& folder) {
        const Record record = recordOf(folder);
        folder.recordMade_ =
            record == Record::cutShort ||
            (record == Record::whole && !present(trash_.files.get(), folder.reserved_));
        folder.release(trash_);
    }

    Record recordOf(const Folder& folder) const {
        if (folder.note_.record.empty() || folder.reserved_.empty()) return Record::other;
        return recordAs(trash_, folder.fd(), folder.reserved_, folder.note_.record);
    }

    const Trash& trash_;
    const Volume* volume_;
    uid_t uid_;
    gid_t gid_;
    const CallerAccess::Caller* reader_;
    OwnersKept& owners_;
};

void recover(const Trash& trash, const Volume& volume, uid_t uid, gid_t gid,
             const CallerAccess::Caller* reader, OwnersKept* owners) {
    std::vector<std::string> names;
    try {
        names = AnchoredTree::entryNames(trash.folder.get());
    } catch (const Failure&) {
        return;
    }
    OwnersKept asked(trash.folder.get());
    Recovery recovery(trash, onOneMount(trash.folder.get(), volume.top) ? &volume : nullptr, uid,
                      gid, reader, owners ? *owners : asked);
    for (const std::string& name : names) {
        if (!moverOf(name)) continue;
        try {
            recovery.settle(name);
        } catch (const Failure&) {
            // Left for the next time.
        }
    }
}

void setAsRecordIsWritten(void (*step)()) {
    asRecordIsWritten.store(step);
}

void setAfterMaking(void (*step)(int trashFolder, const char* name)) {
    afterMaking.store(step);
}

void setAfterMakingLockFile(void (*step)(int folder)) {
    afterMakingLockFile.store(step);
}

void setBetweenRenames(void (*step)()) {
    betweenRenames.store(step);
}

void setAsRecoveryLocks(void (*step)(const char* name)) {
    asRecoveryLocks.store(step);
}

OwnersKept::OwnersKept(int trashFolder, AccountLockFile accountLocks)
    : folder_(trashFolder), accountLocks_(std::move(accountLocks)), own_{trashFolder} {}

const std::optional<platform::LockFile::At>& OwnersKept::addition() {
    if (!addition_) {
        // Judged by what the Trash's own file shows, which every mover sees alike.
        std::optional<platform::LockFile::At> account;
        if (accountLocks_ && !platform::LockFile::closedToOthers(own_)) account = accountLocks_();
        if (account && !platform::LockFile::asMade(*account)) account.reset();
        addition_ = std::move(account);
    }
    return *addition_;
}

bool OwnersKept::operator()() {
    if (!kept_) kept_ = platform::FileSystemOwners::kept(folder_, [this] { return locks(); });
    return *kept_;
}

const platform::LockFile::At& OwnersKept::locks() {
    return own_;
}

OwnersKept::Held OwnersKept::take(off_t part, bool exclusive, std::chrono::milliseconds patience) {
    Held held;
    Lock account = Lock::notKept;
    if (const std::optional<platform::LockFile::At>& at = addition()) {
        platform::LockFile::Held taken = platform::LockFile::take(*at, part, exclusive, patience);
        if (taken.lock == Lock::heldByAnother) return {{}, {}, Lock::heldByAnother};
        account = taken.lock;
        held.account = std::move(taken.fd);
    }
    platform::LockFile::Held own = platform::LockFile::take(own_, part, exclusive, patience);
    if (own.lock == Lock::heldByAnother) return {{}, {}, Lock::heldByAnother};
    held.own = std::move(own.fd);
    held.lock = own.lock == Lock::taken || account == Lock::taken ? Lock::taken : Lock::notKept;
    return held;
}

std::chrono::milliseconds setMakingPatience(std::chrono::milliseconds patience) {
    return makingPatience.exchange(patience);
}

}  // namespace lumora::helper_protocol::TrashStaging
