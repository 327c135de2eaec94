#include "helper-protocol/ActingAs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "support/TempTree.h"

using lumora::helper_protocol::ActingAs;
using lumora::testing::runningAsRoot;
using lumora::testing::TempTree;

namespace {

constexpr uid_t user = 12345;
constexpr gid_t group = 12346;
constexpr gid_t otherGroup = 12347;

// What root makes while it acts as an account is that account's, made with that account's rights
// (its supplementary groups included); the thread is root again afterwards, and no other thread
// ever acts as the account.
TEST(ActingAs, WhatIsMadeIsTheAccountsWithItsRightsAndOnlyOnThisThread) {
    if (!runningAsRoot()) GTEST_SKIP() << "acting as another account needs root";
    TempTree t;
    ::chmod(t.root().c_str(), 0755);
    ASSERT_EQ(::chown(t.folder("users", 0700).c_str(), user, group), 0);
    ASSERT_EQ(::chown(t.folder("shared", 0770).c_str(), 0, otherGroup), 0);
    t.folder("roots", 0700);
    struct stat other {};
    {
        ActingAs as(user, group, {otherGroup});
        ASSERT_TRUE(as.acting());
        EXPECT_EQ(::mkdir(t.path("users/made").c_str(), 0700), 0);
        EXPECT_EQ(::mkdir(t.path("shared/made").c_str(), 0700), 0);
        EXPECT_NE(::mkdir(t.path("roots/made").c_str(), 0700), 0);
        EXPECT_EQ(errno, EACCES);
        std::thread([&] {
            ::mkdir(t.path("roots/byAnother").c_str(), 0700);
            ::stat(t.path("roots/byAnother").c_str(), &other);
        }).join();
    }
    for (const char* made : {"users/made", "shared/made"}) {
        EXPECT_EQ(t.status(made).st_uid, user) << made;
        EXPECT_EQ(t.status(made).st_gid, group) << made;
    }
    EXPECT_EQ(other.st_uid, 0u);
    EXPECT_EQ(::mkdir(t.path("roots/after").c_str(), 0700), 0);
    EXPECT_EQ(t.status("roots/after").st_uid, 0u);
    EXPECT_EQ(t.status("roots/after").st_gid, ::getegid());
    gid_t groups[64];
    const int count = ::getgroups(64, groups);
    EXPECT_EQ(std::count(groups, groups + std::max(count, 0), otherGroup), 0);
}

}  // namespace
