#include "platform/FileSystemOwners.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FileDescriptor.h"
#include "platform/LockFile.h"
#include "platform/ScratchName.h"

namespace lumora::platform::FileSystemOwners {
namespace {

// statfs f_type of the file systems that show every file as one account's.
constexpr std::array<unsigned long, 4> oneAccount = {
    0x4d44,      // FAT (msdos, vfat)
    0x2011bab0,  // exFAT
    0x5346544e,  // NTFS (the old driver)
    0x7366746e,  // NTFS (ntfs3)
};
constexpr unsigned long fuse = 0x65735546;
constexpr mode_t probeMode = 0600;
constexpr mode_t probeFolderMode = 0700;
constexpr int probeNames = 16;
// A probe folder gone before it was examined, again and again, leaves the question unanswered.
constexpr int probeRemakes = 4;

constexpr std::string_view probePrefix = ".lumora-owners-";

std::atomic<unsigned> probesMade{0};

// How long a prober waits for the probing lock that a settle holds for a moment: an account may
// hold its own lock file locked for good, and root's prober must not wait on it.
std::atomic<std::chrono::milliseconds> probingPatience{std::chrono::seconds(2)};

std::atomic<void (*)(int, const char*)> afterMakingProbeFolder{nullptr};

using LockFile::Lock;

std::string freshName() {
    return ScratchName::next(probePrefix, probesMade.fetch_add(1));
}

// The names in the open folder `folder`; none where it cannot be read.
std::vector<std::string> namesIn(int folder) {
    std::vector<std::string> names;
    const int copy = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return names;
    DIR* stream = ::fdopendir(copy);
    if (!stream) {
        ::close(copy);
        return names;
    }
    ::rewinddir(stream);
    while (const dirent* entry = ::readdir(stream)) names.emplace_back(entry->d_name);
    ::closedir(stream);
    return names;
}

// A probe as this process makes them, as `folder`'s file system shows it: an empty file or folder
// of a single name and, where the file system keeps owners, this process's user's; where it shows
// every file as one account's, the owner tells nothing.
bool madeAsProbesAre(const struct stat& st, bool ownersKept) {
    const bool emptyFile = S_ISREG(st.st_mode) && st.st_size == 0 && st.st_nlink == 1;
    return (emptyFile || S_ISDIR(st.st_mode)) && (!ownersKept || st.st_uid == ::geteuid());
}

// Probes that a process which died while it probed left in `folder` go: only empty ones (a folder
// goes only where it is empty), never followed through a link. Judged while no prober is at work
// (the probing lock, held here exclusively), whatever process their names give; left for the next
// time while one is; where no lock is kept there, those whose process is gone.
void settleLeftProbes(int folder, const LockFile::At& locks, bool ownersKept) {
    const LockFile::Held judging = LockFile::take(locks, LockFile::Part::probing, true);
    if (judging.lock == Lock::heldByAnother) return;
    for (const std::string& name : namesIn(folder)) {
        const bool left = judging.lock == Lock::taken
                              ? ScratchName::processOf(name, probePrefix).has_value()
                              : ScratchName::leftByTheDead(name, probePrefix);
        struct stat st;
        if (!left || ::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !madeAsProbesAre(st, ownersKept))
            continue;
        (void)::unlinkat(folder, name.c_str(), S_ISDIR(st.st_mode) ? AT_REMOVEDIR : 0);
    }
}

// A file made in `folder` by this process, never one that stood there: unnamed where the file
// system can, else under a fresh name, `name` then set so that the caller removes it.
FileDescriptor makeProbe(int folder, std::string& name) {
    FileDescriptor fd(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, probeMode));
    if (fd) return fd;
    for (int attempt = 0; attempt < probeNames; ++attempt) {
        name = freshName();
        const int made = ::openat(folder, name.c_str(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, probeMode);
        if (made >= 0) return FileDescriptor(made);
        if (errno != EEXIST) break;
    }
    name.clear();
    return {};
}

bool probeKept(int folder) {
    std::string name;
    const FileDescriptor probe = makeProbe(folder, name);
    if (!probe) return true;
    struct stat st;
    const bool shown = ::fstat(probe.get(), &st) == 0;
    if (!name.empty()) (void)::unlinkat(folder, name.c_str(), 0);
    return !shown || (st.st_uid == ::geteuid() && (st.st_mode & 07777) == probeMode);
}

// A folder made in `folder` under a fresh name, examined by that name and removed. It cannot be
// held from its making as the file is, so only what could be no one else's tells: a folder shown
// as this process's with another mode than it was made with. One shown as another's may be one put
// at the name: it is taken for kept, and left as it is. One gone before it was examined (taken for
// one left by a settle that could not see the probing lock held here: the lock file made anew
// meanwhile, or one this process could not open for writing) is made again.
bool probeFolderKept(int folder) {
    int made = 0;
    for (int attempt = 0; made < probeRemakes; ++attempt) {
        const std::string name = freshName();
        if (::mkdirat(folder, name.c_str(), probeFolderMode) != 0) {
            if (errno != EEXIST || attempt + 1 == probeNames) return true;
            continue;
        }
        ++made;
        if (void (*step)(int, const char*) = afterMakingProbeFolder.load())
            step(folder, name.c_str());
        struct stat st;
        if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT) continue;
            return true;
        }
        if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return true;
        (void)::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
        return (st.st_mode & 07777) == probeFolderMode;
    }
    return true;
}

// Whether the FUSE file system of `folder` keeps owners, its probes made and removed under the
// probing lock held shared, and left probes settled once it is let go. True where another holds
// that lock past the patience, as where no probe can be made.
bool probedKept(int folder, const LockFile::At& locks) {
    bool ownersKept;
    {
        const LockFile::Held probing =
            LockFile::take(locks, LockFile::Part::probing, false, probingPatience.load());
        if (probing.lock == Lock::heldByAnother) return true;
        ownersKept = probeKept(folder) && probeFolderKept(folder);
    }
    settleLeftProbes(folder, locks, ownersKept);
    return ownersKept;
}

}  // namespace

bool kept(int folder) {
    return kept(folder, [folder] { return LockFile::At{folder}; });
}

bool kept(int folder, const std::function<LockFile::At()>& locks) {
    struct statfs fs;
    int result;
    do {
        result = ::fstatfs(folder, &fs);
    } while (result != 0 && errno == EINTR);
    if (result != 0) return true;
    const auto type = static_cast<unsigned long>(fs.f_type);
    if (type == fuse) return probedKept(folder, locks());
    return std::find(oneAccount.begin(), oneAccount.end(), type) == oneAccount.end();
}

void setAfterMakingProbeFolder(void (*step)(int folder, const char* name)) {
    afterMakingProbeFolder.store(step);
}

std::chrono::milliseconds setProbingPatience(std::chrono::milliseconds patience) {
    return probingPatience.exchange(patience);
}

}  // namespace lumora::platform::FileSystemOwners
