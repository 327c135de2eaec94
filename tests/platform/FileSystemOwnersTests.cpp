#include "platform/FileSystemOwners.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "platform/FileDescriptor.h"
#include "platform/LockFile.h"
#include "support/ChildProcess.h"
#include "support/FuseStick.h"
#include "support/TempTree.h"

namespace FileSystemOwners = lumora::platform::FileSystemOwners;
namespace LockFile = lumora::platform::LockFile;
using lumora::platform::FileDescriptor;
using lumora::testing::expectChildAnswer;
using lumora::testing::FuseStick;
using lumora::testing::runInChild;
using lumora::testing::runningAsRoot;
using lumora::testing::TempTree;

namespace {

// Of no process here: Linux numbers none at or above 2^22, the largest pid_max.
constexpr pid_t goneHere = 4194304;

std::string probeName(pid_t process) {
    return ".lumora-owners-" + std::to_string(process) + "-0";
}

// The names in `folder`, its lock file left out.
std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* stream = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(stream))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0 &&
                std::strcmp(entry->d_name, LockFile::name) != 0)
                names.emplace_back(entry->d_name);
        ::closedir(stream);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The open `folder` with its lock file, as a mover makes it there.
FileDescriptor withLockFile(const std::string& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    EXPECT_TRUE(fd && LockFile::make(fd.get()));
    return fd;
}

// The probing lock as a prober holds it while it probes: shared, on an open of its own.
LockFile::Held proberLockOf(const std::string& folder, bool exclusive = false) {
    const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return LockFile::take(fd.get(), LockFile::Part::probing, exclusive);
}

// A probe left in a folder is judged by the probing lock, which every pid namespace sees alike,
// never by the process number its name gives, which a prober in another namespace (an application
// in a sandbox sharing the home) gives as it sees it: one left while a prober is at work stays,
// even where no process here has that number, and one left while none is goes, even where one
// has.
TEST(FileSystemOwners, AProbeLeftIsJudgedByTheProbingLockNotByTheProcessItsNameGives) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE file system needs root";
    struct Case {
        const char* what;
        bool folder;  // else a file
        pid_t process;
        bool proberAtWork;
        bool kept;
    } cases[] = {
        {"a folder, its number gone here, a prober at work", true, goneHere, true, true},
        {"a file, its number gone here, a prober at work", false, goneHere, true, true},
        {"a folder, its number gone here, no prober at work", true, goneHere, false, false},
        {"a file, init's number, no prober at work", false, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        FuseStick stick(t.folder("stick"), 0, 0, FuseStick::Renames::plain,
                        FuseStick::Modes::asMade);
        if (!stick.error().empty()) GTEST_SKIP() << stick.error();
        (void)withLockFile(t.path("stick"));
        const std::string left = "stick/" + probeName(c.process);
        if (c.folder)
            t.folder(left, 0700);
        else
            ASSERT_EQ(::close(::open(t.path(left).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600)), 0);
        LockFile::Held atWork;
        if (c.proberAtWork) {
            atWork = proberLockOf(t.path("stick"));
            ASSERT_EQ(atWork.lock, LockFile::Lock::taken);
        }
        const FileDescriptor folder(::open(t.path("stick").c_str(), O_RDONLY | O_DIRECTORY));
        ASSERT_TRUE(folder);
        EXPECT_TRUE(FileSystemOwners::kept(folder.get()));
        EXPECT_EQ(t.exists(left), c.kept);
        EXPECT_EQ(namesIn(t.path("stick")), c.kept ? std::vector<std::string>{probeName(c.process)}
                                                   : std::vector<std::string>{});
    }
}

// Whether a prober in another pid namespace probed while this one's probe folder stood, and what
// it answered.
bool otherProbed = false;
std::string otherProbe;

// Another prober, in a pid namespace of its own (where no process has this one's number), probes
// the same folder once this one has made its probe folder.
void probeFromAnotherNamespace(int folder, const char*) {
    if (otherProbed) return;
    otherProbed = true;
    otherProbe = runInChild(
        [folder]() -> std::string {
            if (::unshare(CLONE_NEWPID) != 0)
                return std::string("skip: no pid namespace here: ") + std::strerror(errno);
            // The namespace's first process is the one forked next.
            return runInChild(
                [folder]() -> std::string {
                    // An open of its own, as another process has: it lists what stands there now.
                    const FileDescriptor own(
                        ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
                    if (!own) return std::string("open: ") + std::strerror(errno);
                    return FileSystemOwners::kept(own.get()) ? "the other prober found owners kept"
                                                             : "";
                },
                60);
        },
        60);
}

// Two probers of one folder, one of them in a pid namespace of its own: the settle of the other
// leaves the probe folder the first has just made, so both learn that a stick showing files as
// made and every folder as 0755 keeps no owners.
TEST(FileSystemOwners, AProberInAnotherPidNamespaceLeavesTheProbeOfOneAtWork) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE file system needs root";
    TempTree t;
    FuseStick stick(t.folder("stick"), 0, 0, FuseStick::Renames::plain, FuseStick::Modes::masked);
    if (!stick.error().empty()) GTEST_SKIP() << stick.error();
    const FileDescriptor folder = withLockFile(t.path("stick"));
    otherProbed = false;
    otherProbe.clear();
    FileSystemOwners::setAfterMakingProbeFolder(probeFromAnotherNamespace);
    const bool kept = FileSystemOwners::kept(folder.get());
    FileSystemOwners::setAfterMakingProbeFolder(nullptr);
    ASSERT_TRUE(otherProbed) << "no probe folder was made";
    if (!expectChildAnswer(otherProbe)) return;
    EXPECT_FALSE(kept);
    EXPECT_EQ(namesIn(t.path("stick")), std::vector<std::string>{});
}

void removeTheProbeFolder(int folder, const char* name) {
    FileSystemOwners::setAfterMakingProbeFolder(nullptr);
    (void)::unlinkat(folder, name, AT_REMOVEDIR);
}

// A probe folder gone before its prober examined it (taken for one left by a settle that could not
// see the probing lock held: the lock file made anew meanwhile, or one the prober could not open
// for writing) is made again, and the prober still learns that a stick showing files as made and
// every folder as 0755 keeps no owners.
TEST(FileSystemOwners, AProbeFolderGoneBeforeItIsExaminedIsMadeAgain) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE file system needs root";
    TempTree t;
    FuseStick stick(t.folder("stick"), 0, 0, FuseStick::Renames::plain, FuseStick::Modes::masked);
    if (!stick.error().empty()) GTEST_SKIP() << stick.error();
    const FileDescriptor folder = withLockFile(t.path("stick"));
    FileSystemOwners::setAfterMakingProbeFolder(removeTheProbeFolder);
    const bool kept = FileSystemOwners::kept(folder.get());
    FileSystemOwners::setAfterMakingProbeFolder(nullptr);
    EXPECT_FALSE(kept);
    EXPECT_EQ(namesIn(t.path("stick")), std::vector<std::string>{});
}

// A probing lock another holds for good (an account's own, against root's prober) holds the
// prober a moment only: it answers as where no probe can be made, and makes nothing there.
TEST(FileSystemOwners, AProbingLockHeldByAnotherHoldsTheProberAMomentOnly) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a FUSE file system needs root";
    TempTree t;
    FuseStick stick(t.folder("stick"), 0, 0, FuseStick::Renames::plain,
                    FuseStick::Modes::shown0755);
    if (!stick.error().empty()) GTEST_SKIP() << stick.error();
    (void)withLockFile(t.path("stick"));
    const LockFile::Held held = proberLockOf(t.path("stick"), true);
    ASSERT_EQ(held.lock, LockFile::Lock::taken);
    const std::string folder = t.path("stick");
    expectChildAnswer(runInChild(
        [&]() -> std::string {
            FileSystemOwners::setProbingPatience(std::chrono::milliseconds(1));
            const FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY));
            if (!FileSystemOwners::kept(fd.get())) return "probed under another's lock";
            return namesIn(folder).empty() ? "" : "made something under another's lock";
        },
        60));
}

}  // namespace
