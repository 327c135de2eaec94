// Test mode's executor removes only what lies strictly below its root, whatever the path's
// text or its links say.
#include <gtest/gtest.h>

#include "app/shell/helper/SandboxExecutor.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::app;
using lumora::testing::TempTree;

// Runs the executor on a real throwaway tree and checks both the failures it returns, keyed by
// path, and what is left on disk. SetUp lays out a root with caches, a sibling folder whose name
// starts with the root's, and a file outside which two links in the root lead to. gtest builds a
// new fixture for each test, so one test's removals are not seen by the next.
class SandboxExecutorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tree.file("sandbox/root/Library/Caches/a.cache");
        tree.file("sandbox/root/Library/Caches/deep/b.cache");
        tree.file("sandbox/rootling/c.cache");
        tree.file("outside/d.cache");
        // A link to a folder lets a path start with the root's text and still end outside:
        // root/escape/d.cache is outside/d.cache.
        tree.link("sandbox/root/escape", tree.path("outside"));
        tree.link("sandbox/root/toFile", tree.path("outside/d.cache"));
    }
    std::string root() const { return tree.path("sandbox/root"); }

    TempTree tree;
};

// A refusal is the policy's, as the helper's would be.
const SandboxExecutor::Failure outside(std::string(SandboxExecutor::outside),
                                       lumora::engine::FailureKind::protectedPath);

TEST_F(SandboxExecutorTest, RefusesWhatIsNotStrictlyBelowTheRoot) {
    struct Case {
        std::string name, path, survivor;
    };
    // Comparing prefixes would not be enough: the text sandbox/root also starts sandbox/rootling.
    // A path with a dot component is refused even where it resolves inside, as
    // root/Library/../Library/Caches/a.cache does.
    const std::vector<Case> cases = {
        {"the root itself", root(), "sandbox/root"},
        {"the root with a trailing slash", root() + "/", "sandbox/root"},
        {"a sibling whose name extends the root's", tree.path("sandbox/rootling/c.cache"),
         "sandbox/rootling/c.cache"},
        {"the sibling folder", tree.path("sandbox/rootling"), "sandbox/rootling"},
        {"a dot-dot leading out", root() + "/../../outside/d.cache", "outside/d.cache"},
        {"a dot-dot staying inside", root() + "/Library/../Library/Caches/a.cache",
         "sandbox/root/Library/Caches/a.cache"},
        {"a dot component", root() + "/./Library/Caches/a.cache",
         "sandbox/root/Library/Caches/a.cache"},
        {"through a link out of the root", root() + "/escape/d.cache", "outside/d.cache"},
        {"letter case differs", tree.path("sandbox/ROOT/Library/Caches/a.cache"),
         "sandbox/root/Library/Caches/a.cache"},
    };
    SandboxExecutor executor(root());
    for (const Case& c : cases) {
        auto failures = executor.removeItems({c.path}, {}, true);
        EXPECT_EQ(failures, (SandboxExecutor::Failures{{c.path, outside}})) << c.name;
        EXPECT_TRUE(tree.exists(c.survivor)) << c.name;
    }
}

TEST_F(SandboxExecutorTest, SlashAsRootRefusesEveryPath) {
    SandboxExecutor executor("/");
    std::string victim = tree.path("outside/d.cache");
    // By its text every absolute path is below "/". The second spelling starts with two slashes,
    // which is what that root with a slash appended would match.
    for (const std::string& p : {victim, "/" + victim}) {
        EXPECT_EQ(executor.removeItems({p}, {}, false), (SandboxExecutor::Failures{{p, outside}}));
    }
    EXPECT_TRUE(tree.exists("outside/d.cache"));
}

TEST_F(SandboxExecutorTest, RemovesInsideItemsForGoodAndReportsTheRest) {
    SandboxExecutor executor(root() + "/");  // one trailing slash is the same root
    std::string missing = root() + "/Library/none";
    auto failures =
        executor.removeChosen({root() + "/Library/Caches/deep", root() + "/Library/Caches/a.cache",
                               root() + "/toFile", missing, tree.path("outside/d.cache")},
                              {}, true);
    // The count comes before the lookups, as operator[] adds an entry for a path it does not find.
    // Three of the five items went; the missing and the outside one are left.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[tree.path("outside/d.cache")], outside);
    EXPECT_NE(failures[missing].reason.find("No such file"), std::string::npos)
        << failures[missing].reason;
    // Each failure has its kind, so the interface says it in its own words.
    EXPECT_EQ(failures[missing].kind, lumora::engine::FailureKind::gone);
    EXPECT_FALSE(tree.exists("sandbox/root/Library/Caches/deep"));
    EXPECT_FALSE(tree.exists("sandbox/root/Library/Caches/a.cache"));
    // A link is removed as the link; nothing reaches the Trash.
    EXPECT_FALSE(tree.exists("sandbox/root/toFile"));
    EXPECT_TRUE(tree.exists("outside/d.cache"));
    EXPECT_TRUE(executor.removeItems({}, {}, true).empty());
}

TEST_F(SandboxExecutorTest, AnItemGivenTwiceKeepsItsLastReason) {
    SandboxExecutor executor(root());
    std::string cache = root() + "/Library/Caches/a.cache";
    auto failures = executor.removeItems({cache, cache}, {}, false);
    // The first pass removes the file and the second finds nothing there. Failures are keyed by
    // path, so one entry remains although one removal succeeded.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[cache].reason.find("No such file"), std::string::npos);
}

TEST_F(SandboxExecutorTest, UnloadingRemovesOnlyThePropertyList) {
    std::string plist = tree.file("sandbox/root/Library/LaunchDaemons/com.x.plist");
    SandboxExecutor executor(root());
    EXPECT_EQ(executor.unloadLaunchDaemon("com.x", plist, std::nullopt, true), std::nullopt);
    EXPECT_FALSE(tree.exists("sandbox/root/Library/LaunchDaemons/com.x.plist"));
    // The property list is held to the same bound, but its refusal comes back as plain text, not
    // in a map of failures.
    EXPECT_EQ(
        executor.unloadLaunchDaemon("com.y", tree.path("outside/d.cache"), std::nullopt, false),
        "Outside the sandbox");
}

}  // namespace
