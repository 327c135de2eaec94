#include "helper-protocol/ResolvedFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "support/LinkChains.h"
#include "support/TempTree.h"

namespace AnchoredFiles = lumora::helper_protocol::AnchoredFiles;
using AnchoredFiles::Failure;
using lumora::helper_protocol::LookupBudget;
using lumora::helper_protocol::ResolvedFolder;
using lumora::helper_protocol::resolveFolder;
using lumora::helper_protocol::UntrustedLink;
using lumora::testing::makeClimbingChain;
using lumora::testing::makeLinkedDeepFolder;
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

// The longest path a system call takes, its closing NUL aside.
constexpr std::size_t pathLimit = PATH_MAX - 1;

// The errno of resolving `path` for the user, 0 when it resolved; the path reached in `reached`.
int errorOf(const std::string& path, LookupBudget& budget, std::string* reached = nullptr) {
    try {
        ResolvedFolder resolved = resolveFolder(path, user, budget);
        if (reached) *reached = resolved.path;
        return 0;
    } catch (const Failure& f) {
        return f.code();
    }
}

int errorOf(const std::string& path, std::string* reached = nullptr) {
    LookupBudget budget;
    return errorOf(path, budget, reached);
}

// A folder whose path is longer than a path may be could be neither shown nor opened by its path:
// it is refused wherever it lies on the way, even where the walk climbs out of it again.
TEST(ResolvedFolder, AFolderWhosePathIsLongerThanAPathMayBeIsRefused) {
    TempTree t;
    // Folders of 200-byte names under "fit" up to a path of exactly the longest length, and one
    // more byte under "over".
    const std::string name(200, 'n');
    auto deepFolder = [&](const std::string& top, std::size_t length) {
        std::string made = t.folder(top), body;
        int at = ::open(made.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        while (at >= 0 && made.size() < length) {
            const std::string next = made.size() + 1 + name.size() < length
                                         ? name
                                         : std::string(length - made.size() - 1, 'e');
            int inner = ::mkdirat(at, next.c_str(), 0755) == 0
                            ? ::openat(at, next.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                            : -1;
            ::close(at);
            at = inner;
            made += "/" + next;
            body += next + "/";
        }
        if (at >= 0) ::close(at);
        return body;
    };
    t.link("fit-link", "fit/" + deepFolder("fit", pathLimit));
    t.link("over-link", "over/" + deepFolder("over", pathLimit + 1));
    // 40 levels of 250-byte names through 4 links.
    ::close(makeLinkedDeepFolder(t.folder("chain"), 40, std::string(250, 'n'), 10, user));
    struct Case {
        std::string what, path;
        int error;
    } cases[] = {
        {"as long as a path may be", t.path("fit-link"), 0},
        {"a byte longer", t.path("over-link"), ENAMETOOLONG},
        {"far deeper, through links", t.path("chain/L"), ENAMETOOLONG},
        {"deeper on the way only", t.path("chain/L") + lumora::testing::repeated("/..", 30),
         ENAMETOOLONG},
        {"a path asked longer than a path may be", "/" + std::string(pathLimit, 'x'), ENAMETOOLONG},
    };
    for (const Case& c : cases) {
        std::string reached;
        EXPECT_EQ(errorOf(c.path, &reached), c.error) << c.what;
        if (c.error == 0) {
            EXPECT_EQ(reached.size(), pathLimit) << c.what;
        }
    }
}

// Within its bounds the walk reaches what the kernel reaches: 40 links of "d/../" a few hundred
// times each lead on, a 41st is one too many.
TEST(ResolvedFolder, LinksAreCountedAsTheKernelCountsThem) {
    for (int links : {40, 41}) {
        TempTree t;
        t.folder("end");
        ASSERT_TRUE(makeClimbingChain(t.root(), links, 400, "end", user));
        const int kernel = ::open(t.path("c1").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        const int kernelError = kernel < 0 ? errno : 0;
        if (kernel >= 0) ::close(kernel);
        std::string reached;
        EXPECT_EQ(errorOf(t.path("c1"), &reached), links == 40 ? 0 : ELOOP) << links;
        EXPECT_EQ(kernelError, links == 40 ? 0 : ELOOP) << links;
        if (links == 40) {
            EXPECT_EQ(reached, t.path("end"));
        }
    }
}

// The steps of one request are shared by its paths: once spent, nothing more is looked up; and
// once its caller is gone, the walk stops at the next time it asks.
TEST(ResolvedFolder, ARequestsLookUpEndsWhenItsStepsAreSpentOrItsCallerHasGone) {
    TempTree t;
    t.folder("end/a");
    t.folder("end/b");
    // About 2 × 3 × 300 steps each, more than the budget takes between two questions.
    ASSERT_TRUE(makeClimbingChain(t.root(), 3, 300, "end", user));
    LookupBudget roomForOne(2500);
    EXPECT_EQ(errorOf(t.path("c1/a"), roomForOne), 0);
    EXPECT_EQ(errorOf(t.path("c1/b"), roomForOne), ELOOP);
    EXPECT_EQ(errorOf(t.path("end/b"), roomForOne), ELOOP);
    EXPECT_TRUE(roomForOne.spent());

    int asked = 0;
    LookupBudget hungUp(LookupBudget::requestSteps, [&asked] { return ++asked == 0; });
    EXPECT_EQ(errorOf(t.path("c1/a"), hungUp), ECANCELED);
    EXPECT_EQ(errorOf(t.path("end/a"), hungUp), ECANCELED);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(hungUp.givenUp());
}

// Every name a look-up takes from a text costs a step, also where it moves nowhere: 40 links
// whose bodies are "./" two thousand times, or ".." climbing out of the root as often, cost
// what the kernel would walk, far more than a budget of 20 000 steps.
TEST(ResolvedFolder, EveryNameTakenFromATextCostsAStep) {
    TempTree t;
    t.folder("end");
    struct Case {
        const char* what;
        std::string body;  // of each link, before the next link's name
    } cases[] = {
        {"\"./\" over and over", lumora::testing::repeated("./", 2030)},
        {"\"..\" at the root",
         "/" + lumora::testing::repeated("../", 1300) + t.root().substr(1) + "/"},
    };
    for (std::size_t c = 0; c < std::size(cases); ++c) {
        SCOPED_TRACE(cases[c].what);
        const std::string chain = "chain" + std::to_string(c) + "-";
        for (int i = 1; i <= 40; ++i) {
            const std::string next = i == 40 ? "end" : chain + std::to_string(i + 1);
            t.link(chain + std::to_string(i), cases[c].body + next);
        }
        LookupBudget enough(200'000);
        std::string reached;
        EXPECT_EQ(errorOf(t.path(chain + "1"), enough, &reached), 0);
        EXPECT_EQ(reached, t.path("end"));
        LookupBudget budget(20'000);
        EXPECT_EQ(errorOf(t.path(chain + "1"), budget), ELOOP);
        EXPECT_TRUE(budget.spent());
    }
}

// The walk holds one folder open at a time and climbs back by "..": a folder moved elsewhere
// meanwhile is not climbed out of into its new parent under its old path.
TEST(ResolvedFolder, AFolderMovedWhileItIsWalkedIsNotClimbedOutOfIntoAnother) {
    TempTree t;
    t.folder("a/b/c");
    t.folder("z");
    t.folder("a/x");
    t.folder("z/x");
    // Stays in "b" for more steps than the budget takes between two questions, then climbs.
    t.link("via", "a/b/" + lumora::testing::repeated("c/../", 700) + "../x");
    bool moved = false;
    LookupBudget budget(LookupBudget::requestSteps, [&] {
        if (!moved) moved = ::rename(t.path("a/b").c_str(), t.path("z/b").c_str()) == 0;
        return true;
    });
    try {
        ResolvedFolder resolved = resolveFolder(t.path("via"), user, budget);
        EXPECT_TRUE(isFolderAt(resolved, resolved.path)) << resolved.path;
    } catch (const Failure& f) {
        EXPECT_EQ(f.code(), EAGAIN);
    }
    EXPECT_TRUE(moved);
}

}  // namespace
