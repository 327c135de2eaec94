#include "helper-protocol/ResolvedFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "support/TempTree.h"

namespace AnchoredFiles = lumora::helper_protocol::AnchoredFiles;
using AnchoredFiles::Failure;
using lumora::helper_protocol::ResolvedFolder;
using lumora::helper_protocol::resolveFolder;
using lumora::helper_protocol::UntrustedLink;
using lumora::testing::runningAsRoot;
using lumora::testing::TempTree;

namespace {

constexpr uid_t user = 12345;
constexpr uid_t stranger = 4242;

// The failure of resolving `path` for `user`, none when it resolved.
std::optional<Failure> failureOf(const std::string& path, uid_t forUser = user) {
    try {
        resolveFolder(path, forUser);
    } catch (const Failure& f) {
        return f;
    }
    return std::nullopt;
}

bool isFolderAt(const ResolvedFolder& resolved, const std::string& path) {
    struct stat opened, named;
    return ::fstat(resolved.folder.get(), &opened) == 0 && ::stat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

TEST(ResolvedFolder, FollowsLinksToTheRealFolderAndOpensIt) {
    TempTree t;
    t.folder("real/a/b");
    const std::string tmp = t.root().substr(t.root().rfind('/') + 1);
    t.link("relative", "real/a");
    t.link("absolute", t.path("real/a"));
    t.link("climbing", "../" + tmp + "/real");
    t.link("chain", "relative");
    t.link("real/a/b/up", "../..");
    struct Case {
        std::string path;
        std::string real;
    } cases[] = {
        {t.path("real/a/b"), "real/a/b"},        {t.path("real/a/b/"), "real/a/b"},
        {t.path("relative/b"), "real/a/b"},      {t.path("absolute/b"), "real/a/b"},
        {t.path("climbing/a"), "real/a"},        {t.path("chain/b"), "real/a/b"},
        {t.path("real/a/b/up/a/b"), "real/a/b"}, {t.path("real/a/../a/./b"), "real/a/b"},
        {t.path("relative/.."), "real"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ResolvedFolder resolved = resolveFolder(c.path, user);
        EXPECT_EQ(resolved.path, t.path(c.real));
        EXPECT_TRUE(isFolderAt(resolved, t.path(c.real)));
    }
    ResolvedFolder root = resolveFolder("/", user);
    EXPECT_EQ(root.path, "/");
    EXPECT_TRUE(isFolderAt(root, "/"));
}

TEST(ResolvedFolder, WhatCannotBeResolvedFailsWithTheAskedPath) {
    TempTree t;
    t.file("file");
    t.folder("real");
    t.link("loop-a", "loop-b");
    t.link("loop-b", "loop-a");
    t.link("dangling", t.path("nowhere"));
    t.link("to-file", "file");
    struct Case {
        std::string path;
        Failure failure;
    } cases[] = {
        {"relative/path", Failure("open", EINVAL)},
        {"", Failure("open", EINVAL)},
        {std::string("/tmp\0/x", 7), Failure("open", EINVAL)},
        {t.path("missing/x"), Failure("open " + t.path("missing/x"), ENOENT)},
        {t.path("file"), Failure("open " + t.path("file"), ENOTDIR)},
        {t.path("to-file"), Failure("open " + t.path("to-file"), ENOTDIR)},
        {t.path("dangling"), Failure("open " + t.path("dangling"), ENOENT)},
        {t.path("loop-a/x"), Failure("open " + t.path("loop-a/x"), ELOOP)},
    };
    for (const Case& c : cases) EXPECT_EQ(failureOf(c.path), c.failure) << c.path;
}

TEST(ResolvedFolder, OnlyLinksOfRootOrTheUserAreFollowed) {
    if (!runningAsRoot()) GTEST_SKIP() << "links of other users need root";
    TempTree t;
    t.folder("real/inner");
    std::string link = t.link("link", t.path("real"));
    // Owned by root, as made: followed for anyone.
    EXPECT_EQ(resolveFolder(t.path("link/inner"), user).path, t.path("real/inner"));

    ASSERT_EQ(::lchown(link.c_str(), user, user), 0);
    EXPECT_EQ(resolveFolder(t.path("link/inner"), user).path, t.path("real/inner"));

    // Anyone else's link refuses, wherever it lies on the way, also reached through a link.
    ASSERT_EQ(::lchown(link.c_str(), stranger, stranger), 0);
    t.link("via", "link");
    for (const std::string& path : {t.path("link/inner"), t.path("link"), t.path("via/inner")}) {
        SCOPED_TRACE(path);
        try {
            resolveFolder(path, user);
            ADD_FAILURE() << "resolved";
        } catch (const UntrustedLink& f) {
            EXPECT_EQ(f, Failure("follow " + link, EPERM));
        }
    }
    EXPECT_EQ(resolveFolder(t.path("link/inner"), stranger).path, t.path("real/inner"));
}

}  // namespace
