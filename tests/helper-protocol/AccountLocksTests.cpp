#include "helper-protocol/AccountLocks.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/FileDescriptor.h"
#include "platform/LockFile.h"
#include "support/TempTree.h"

namespace AccountLocks = lumora::helper_protocol::AccountLocks;
namespace LockFile = lumora::platform::LockFile;
using lumora::platform::FileDescriptor;
using lumora::testing::runningAsRoot;
using lumora::testing::TempTree;

namespace {

constexpr uid_t user = 12345;
constexpr gid_t group = 12346;
constexpr uid_t otherAccount = 65534;

FileDescriptor openFolder(const std::string& path) {
    return FileDescriptor(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

}  // namespace

// Root's helper makes the user's lock folder acting as the user, born theirs and closed to everyone
// else, and a Trash folder's lock file in it, the user's, 0600. Whatever else stands on the way, or
// at the folder's name, serves as no lock folder, and nothing is made through it: a link (to a
// folder of the user's), a folder of another account, one of the user's that others may enter.
TEST(AccountLocks, OnlyAFolderOfTheUsersOwnClosedToOthersServesAndNothingIsMadeThroughALink) {
    if (!runningAsRoot()) GTEST_SKIP() << "acting as another user needs root";
    const std::string state = "home/.local/state";
    const std::string folder = state + "/lumora-locks";
    struct Case {
        const char* what;
        std::function<void(const TempTree&)> plant;
        bool serves;
    } cases[] = {
        {"nothing there", [](const TempTree&) {}, true},
        {"the user's own folder there already",
         [&](const TempTree& t) { ::chown(t.folder(folder, 0700).c_str(), user, group); }, true},
        {"a link to a folder of the user's",
         [&](const TempTree& t) {
             ::chown(t.folder(state).c_str(), user, group);
             ::chown(t.folder("elsewhere", 0700).c_str(), user, group);
             ::symlink(t.path("elsewhere").c_str(), t.path(folder).c_str());
         },
         false},
        {"\".local/state\" a link to a folder of the user's",
         [&](const TempTree& t) {
             ::chown(t.folder("home/.local").c_str(), user, group);
             ::chown(t.folder("elsewhere", 0700).c_str(), user, group);
             ::symlink(t.path("elsewhere").c_str(), t.path(state).c_str());
         },
         false},
        {"a folder of another account",
         [&](const TempTree& t) { ::chown(t.folder(folder, 0700).c_str(), otherAccount, group); },
         false},
        {"the user's folder open to others",
         [&](const TempTree& t) {
             const std::string made = t.folder(folder, 0755);
             ::chmod(made.c_str(), 0755);
             ::chown(made.c_str(), user, group);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
        ASSERT_EQ(::chown(t.folder("home").c_str(), user, group), 0);
        c.plant(t);
        const FileDescriptor home = openFolder(t.path("home"));
        const FileDescriptor locks = AccountLocks::open(home.get(), user, group, {});
        EXPECT_EQ(static_cast<bool>(locks), c.serves);
        if (t.exists("elsewhere")) {
            EXPECT_EQ(::access(t.path("elsewhere/lumora-locks").c_str(), F_OK), -1);
        }
        if (!locks) continue;
        struct stat st;
        ASSERT_EQ(::stat(t.path(folder).c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, user);
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        const FileDescriptor trash = openFolder(t.folder("trash"));
        const std::optional<LockFile::At> at =
            AccountLocks::lockFileOf(locks.get(), trash.get(), user, group, {});
        ASSERT_TRUE(at);
        EXPECT_TRUE(LockFile::asMade(*at));
        ASSERT_EQ(::stat(t.path(folder + "/" + at->name).c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, user);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        EXPECT_EQ(LockFile::take(*at, LockFile::Part::making, true).lock, LockFile::Lock::taken);
    }
}
