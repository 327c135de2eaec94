#include "platform/LockFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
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
