#include "platform/LockFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "platform/FileDescriptor.h"
#include "support/ChildProcess.h"
#include "support/TempTree.h"

namespace LockFile = lumora::platform::LockFile;
using lumora::platform::FileDescriptor;
using lumora::testing::expectChildAnswer;
using lumora::testing::runAsNobody;
using lumora::testing::runningAsRoot;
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

// Shared, a part taken in a lock file removed meanwhile is taken again in the file now at its name,
// where the exclusive takers to come look for it: it is held there.
TEST(LockFile, APartTakenSharedInAFileRemovedMeanwhileIsTakenInTheOneNowAtItsName) {
    TempTree t;
    const FileDescriptor folder(
        ::open(t.folder("trash", 0700).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(LockFile::make(folder.get()));
    lockFolder = folder.get();
    othersLock = LockFile::take(folder.get(), part, true);
    ASSERT_EQ(othersLock.lock, LockFile::Lock::taken);
    LockFile::setAsItWaits(replaceTheFileAndLetGo);
    const LockFile::Held taken =
        LockFile::take(folder.get(), part, false, std::chrono::seconds(10));
    LockFile::setAsItWaits(nullptr);
    EXPECT_EQ(taken.lock, LockFile::Lock::taken);
    EXPECT_EQ(LockFile::take(folder.get(), part, true).lock, LockFile::Lock::heldByAnother);
}

// Where its owner may open the lock file for reading only (a stick showing files 0444), the
// process that made it holds a part on the open that made it, and another of the owner's learns
// whether anyone else holds that part by holding it shared alone: held while the maker holds it,
// and while a first such taker holds it; taken, not exclusively, once none does. Where the file
// opens for writing, it is taken exclusively.
TEST(LockFile, APartIsHeldOnTheOpenThatMadeTheFileAndJudgedAloneByAReader) {
    if (!runningAsRoot()) GTEST_SKIP() << "becoming another user needs root";
    constexpr uid_t nobody = 65534;
    TempTree t;
    ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
    const std::string trash = t.folder("trash", 0700);
    ASSERT_EQ(::chown(trash.c_str(), nobody, nobody), 0);
    expectChildAnswer(runAsNobody([&]() -> std::string {
        const FileDescriptor folder(::open(trash.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        const LockFile::At at{folder.get()};
        FileDescriptor made = LockFile::makeOpen(at);
        if (!made || ::fchmod(made.get(), 0444) != 0) return "the lock file could not be made";
        if (LockFile::makeOpen(at)) return "made again over the one standing";
        LockFile::Held maker = LockFile::take(std::move(made), at, LockFile::Part::whole, false);
        if (maker.lock != LockFile::Lock::taken) return "not held on its making open";
        if (LockFile::take(at, LockFile::Part::whole, true).lock != LockFile::Lock::notKept)
            return "taken exclusively with no open for writing";
        if (LockFile::takeAlone(at, LockFile::Part::whole).lock != LockFile::Lock::heldByAnother)
            return "the maker's lock was not found";
        maker = {};
        LockFile::Held first = LockFile::takeAlone(at, LockFile::Part::whole);
        if (first.lock != LockFile::Lock::taken || first.exclusive)
            return "not taken shared alone once the maker let go";
        if (LockFile::takeAlone(at, LockFile::Part::whole).lock != LockFile::Lock::heldByAnother)
            return "a second taken beside the first";
        first = {};
        if (::fchmodat(folder.get(), LockFile::name, 0600, 0) != 0) return "chmod failed";
        const LockFile::Held writer = LockFile::takeAlone(at, LockFile::Part::whole);
        if (writer.lock != LockFile::Lock::taken || !writer.exclusive)
            return "not taken exclusively where it opens for writing";
        return "";
    }));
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
