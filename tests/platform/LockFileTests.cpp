#include "platform/LockFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "platform/FileDescriptor.h"
#include "support/TempTree.h"

namespace LockFile = lumora::platform::LockFile;
using lumora::platform::FileDescriptor;
using lumora::testing::TempTree;

namespace {

constexpr off_t part = 7;

// The folder of the lock file, and the lock another holds on its part, for the step below.
int lockFolder = -1;
LockFile::Held othersLock;

// As the taker waits for the part: the lock file goes and a fresh one takes its name, and the other
// lets its lock go, in the file removed.
void replaceTheFileAndLetGo() {
    ::unlinkat(lockFolder, LockFile::name, 0);
    LockFile::make(lockFolder);
    othersLock = {};
}

}  // namespace

// A part taken in a lock file that was removed meanwhile (the user clearing their Trash folder) is
// held by another, who may hold it in the file now at its name; the next take, in that file, takes
// it.
TEST(LockFile, APartTakenInAFileRemovedMeanwhileIsHeldByAnother) {
    TempTree t;
    const FileDescriptor folder(
        ::open(t.folder("trash", 0700).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(LockFile::make(folder.get()));
    lockFolder = folder.get();
    othersLock = LockFile::take(folder.get(), part, true);
    ASSERT_EQ(othersLock.lock, LockFile::Lock::taken);
    LockFile::setAsItWaits(replaceTheFileAndLetGo);
    const LockFile::Held taken = LockFile::take(folder.get(), part, true, std::chrono::seconds(10));
    LockFile::setAsItWaits(nullptr);
    EXPECT_EQ(taken.lock, LockFile::Lock::heldByAnother);
    EXPECT_FALSE(taken.fd);
    EXPECT_EQ(LockFile::take(folder.get(), part, true).lock, LockFile::Lock::taken);
}

namespace {

std::string fileOfMode(const TempTree& t, const std::string& relative, mode_t mode) {
    const std::string path = t.file(relative, "");
    (void)::chmod(path.c_str(), mode);
    return path;
}

}  // namespace

// What stands at the lock file's name is trusted by its kind alone, whatever its mode shows: a
// file others may read or write (a stick's masks show every file so) is the one place every
// process of the owner finds from the folder and keeps its locks, and only one closed to others
// says so; a second link, a link or a folder is never as made and keeps none.
TEST(LockFile, AFileOthersMayOpenKeepsItsLocksAndOnlyOneAsMadeIsTrusted) {
    struct Case {
        const char* what;
        void (*make)(const TempTree& t);
        LockFile::Lock lock;
        bool closed;
    } cases[] = {
        {"closed to others", [](const TempTree& t) { fileOfMode(t, "trash/.lumora-lock", 0600); },
         LockFile::Lock::taken, true},
        {"readable by all", [](const TempTree& t) { fileOfMode(t, "trash/.lumora-lock", 0644); },
         LockFile::Lock::taken, false},
        {"writable by all", [](const TempTree& t) { fileOfMode(t, "trash/.lumora-lock", 0666); },
         LockFile::Lock::taken, false},
        {"a second link",
         [](const TempTree& t) {
             (void)::link(fileOfMode(t, "trash/.lumora-lock", 0600).c_str(),
                          t.path("trash/other").c_str());
         },
         LockFile::Lock::notKept, false},
        {"a link",
         [](const TempTree& t) {
             (void)::symlink(fileOfMode(t, "elsewhere", 0600).c_str(),
                             t.path("trash/.lumora-lock").c_str());
         },
         LockFile::Lock::notKept, false},
        {"a folder", [](const TempTree& t) { t.folder("trash/.lumora-lock", 0700); },
         LockFile::Lock::notKept, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        const FileDescriptor folder(
            ::open(t.folder("trash", 0700).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        c.make(t);
        EXPECT_EQ(LockFile::take(folder.get(), part, true).lock, c.lock);
        EXPECT_EQ(LockFile::asMade({folder.get()}), c.lock == LockFile::Lock::taken);
        EXPECT_EQ(LockFile::closedToOthers({folder.get()}), c.closed);
    }
}
