#include "helper-protocol/ActingAs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <future>
#include <thread>
#include <vector>

#include "support/TempTree.h"

using lumora::helper_protocol::ActingAs;
using lumora::testing::runningAsRoot;
using lumora::testing::TempTree;

namespace {

constexpr uid_t user = 12345;
constexpr gid_t group = 12346;
constexpr gid_t otherGroup = 12347;

std::vector<gid_t> groupsOfThisThread() {
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    groups.resize(static_cast<std::size_t>(
        std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    return groups;
}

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
    const std::vector<gid_t> rootsGroups = groupsOfThisThread();
    // Another thread, at work while this one acts as the account, stays root.
    struct stat other {};
    int otherMade = -1;
    std::vector<gid_t> otherGroups;
    std::promise<void> acting;
    std::thread another([&, started = acting.get_future()] {
        started.wait();
        otherMade = ::mkdir(t.path("roots/byAnother").c_str(), 0700);
        ::stat(t.path("roots/byAnother").c_str(), &other);
        otherGroups = groupsOfThisThread();
    });
    {
        ActingAs as(user, group, {otherGroup});
        acting.set_value();
        another.join();
        ASSERT_TRUE(as.acting());
        EXPECT_EQ(::mkdir(t.path("users/made").c_str(), 0700), 0);
        EXPECT_EQ(::mkdir(t.path("shared/made").c_str(), 0700), 0);
        EXPECT_NE(::mkdir(t.path("roots/made").c_str(), 0700), 0);
        EXPECT_EQ(errno, EACCES);
    }
    EXPECT_EQ(otherMade, 0);
    EXPECT_EQ(other.st_uid, 0u);
    EXPECT_EQ(otherGroups, rootsGroups);
    for (const char* made : {"users/made", "shared/made"}) {
        EXPECT_EQ(t.status(made).st_uid, user) << made;
        EXPECT_EQ(t.status(made).st_gid, group) << made;
    }
    EXPECT_EQ(::mkdir(t.path("roots/after").c_str(), 0700), 0);
    EXPECT_EQ(t.status("roots/after").st_uid, 0u);
    EXPECT_EQ(t.status("roots/after").st_gid, ::getegid());
    EXPECT_EQ(groupsOfThisThread(), rootsGroups);
}

}  // namespace
