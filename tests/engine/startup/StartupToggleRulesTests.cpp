/*
 * Checks which launch jobs may be switched on or off, in two layers that work on the same kinds of
 * rule. The first test feeds hand-made facts to the privileged check and touches no disk. The
 * fixture tests build real property lists in a temporary tree and ask for the block an item gets
 * from its source, place, ownership and declared label. The last test joins both: facts gathered
 * from a file by an unprivileged child are passed on to the privileged check, and the same file is
 * then read as root.
 */
#include "engine/startup/StartupToggleRules.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "engine/startup/StartupFixtures.h"
#include "support/ChildProcess.h"

namespace lumora::engine {
namespace {

using lumora::testing::MacTree;
using startupfixtures::jobItem;
namespace Rules = StartupToggleRules;

// The facts of a root-owned daemon list at its real place.
helper_protocol::LaunchJobFacts daemonFacts(
    const std::string& plist = "/Library/LaunchDaemons/a.plist") {
    // Both paths are equal, as for a list that is not reached through a link, and the job is one
    // the check accepts at the root "/". Fields not set here, such as writableByOthers, keep their
    // defaults, so a case changes only the fact it is about.
    helper_protocol::LaunchJobFacts facts;
    facts.plistPath = plist;
    facts.resolvedPath = plist;
    facts.isRegularFile = true;
    facts.ownerUID = 0;
    facts.label = "com.example.a";
    facts.program = "/usr/local/bin/a";
    facts.resolvedProgram = "/usr/local/bin/a";
    return facts;
}

// The root decides how strict the owner rule is: owner 501 is refused at "/" but accepted below a
// test root, where the files belong to whoever runs the tests.
TEST(StartupToggleRules, PrivilegedJobsAtTheRealRootAndBelowATestRoot) {
    const std::string r = "/tmp/test-root";
    // Takes the facts by value, so a change stays within its own row.
    auto changed = [](helper_protocol::LaunchJobFacts facts, auto change) {
        change(facts);
        return facts;
    };
    // Each root must match as a folder and not as a mere text prefix. With root "/tmp/test-root",
    // the list "/tmp/test-rootx/Library/LaunchDaemons/a.plist" starts with the same characters but
    // lies beside the root, so it is refused. The path as given is not enough either: one row
    // keeps a good plistPath and only its resolvedPath leaves the root.
    struct Case {
        const char* what;
        std::string root;
        helper_protocol::LaunchJobFacts facts;
        bool allowed;
    } cases[] = {
        {"a root-owned daemon", "/", daemonFacts(), true},
        {"owned by a user", "/", changed(daemonFacts(), [](auto& f) { f.ownerUID = 501; }), false},
        {"writable by others", "/",
         changed(daemonFacts(), [](auto& f) { f.writableByOthers = true; }), false},
        {"another label", "/", changed(daemonFacts(), [](auto& f) { f.label = "com.example.b"; }),
         false},
        {"a program of the system", "/",
         changed(daemonFacts(), [](auto& f) { f.program = "/System/Library/x"; }), false},
        {"below a test root, owned by the user", r,
         changed(daemonFacts(r + "/Library/LaunchDaemons/a.plist"),
                 [](auto& f) { f.ownerUID = 501; }),
         true},
        {"below a test root given with a trailing slash", r + "/",
         daemonFacts(r + "/Library/LaunchDaemons/a.plist"), true},
        {"an agent below a test root", r, daemonFacts(r + "/Library/LaunchAgents/a.plist"), true},
        {"outside the test root", r, daemonFacts("/Library/LaunchDaemons/a.plist"), false},
        {"beside the test root's name", r, daemonFacts(r + "x/Library/LaunchDaemons/a.plist"),
         false},
        {"resolved outside the test root", r,
         changed(daemonFacts(r + "/Library/LaunchDaemons/a.plist"),
                 [](auto& f) { f.resolvedPath = "/elsewhere/Library/LaunchDaemons/a.plist"; }),
         false},
        {"below a test root, not in a launch folder", r, daemonFacts(r + "/Library/Other/a.plist"),
         false},
    };
    // The requested label is the same for all rows, so the row declaring "com.example.b" fails on
    // the comparison of the two labels.
    for (const Case& c : cases)
        EXPECT_EQ(Rules::privilegedToggleAllowed("com.example.a", c.facts, c.root), c.allowed)
            << c.what;
}

// Holds a temporary home and system side with one list for each outcome, so that the rules read
// real files with real modes.
class StartupToggleBlockTest : public ::testing::Test {
  protected:
    // The file names matter: com.example.named.plist declares "com.example.other", and the list
    // under Elsewhere is a correct agent in the wrong folder. The mode 0664 is set last because
    // the file has to exist first; it adds write permission for the group, which is enough to have
    // that daemon refused.
    StartupToggleBlockTest() {
        mac_.launchJob(MacTree::home, "Library/LaunchAgents/com.example.agent.plist",
                       "com.example.agent", {"/usr/local/bin/agent"})
            .launchJob(MacTree::home, "Library/LaunchAgents/com.example.named.plist",
                       "com.example.other", {"/usr/local/bin/agent"})
            .launchJob(MacTree::home, "Library/Elsewhere/com.example.agent.plist",
                       "com.example.agent", {"/usr/local/bin/agent"})
            .launchJob(MacTree::system, "Library/LaunchDaemons/com.example.daemon.plist",
                       "com.example.daemon", {"/usr/local/bin/daemon"})
            .launchJob(MacTree::system, "Library/LaunchDaemons/com.example.open.plist",
                       "com.example.open", {"/usr/local/bin/daemon"})
            .launchJob(MacTree::system, "Library/LaunchAgents/com.example.shared.plist",
                       "com.example.shared", {"/usr/local/bin/shared"});
        ::chmod(path(MacTree::system, "LaunchDaemons/com.example.open.plist").c_str(), 0664);
    }

    // Adds the "Library/" part, so callers pass paths such as
    // "LaunchAgents/com.example.agent.plist".
    std::string path(MacTree::Side side, const std::string& inLibrary) const {
        return mac_.path(side, "Library/" + inLibrary);
    }
    // Hands over the tree's own home and root, so places are judged against the temporary folders
    // and not those of the machine running the test.
    std::optional<StartupToggleBlock> block(const StartupItem& item) const {
        return Rules::toggleBlock(item, mac_.homeFolder(), mac_.root());
    }

    MacTree mac_;
};

// An empty optional means that the item may be switched. The other two answers differ in kind:
// systemSettings goes by where the item comes from, protectedJob by what is wrong with its list.
TEST_F(StartupToggleBlockTest, BlocksByPlaceOwnershipAndDeclaredLabel) {
    const auto none = std::optional<StartupToggleBlock>();
    const auto settings = std::optional(StartupToggleBlock::systemSettings);
    const auto protectedJob = std::optional(StartupToggleBlock::protected_);
    StartupItem helper = jobItem(StartupKind::loginItem, "/Applications/A.app", "com.example.a");
    helper.source = StartupSource::appLoginItem;
    StartupItem bundledDaemon = helper;
    bundledDaemon.source = StartupSource::appDaemon;
    // Has no label at all and still expects systemSettings, so a missing label must not turn this
    // item into a protected one.
    StartupItem legacy = helper;
    legacy.source = StartupSource::legacyLoginItem;
    legacy.label.reset();

    struct Case {
        const char* what;
        StartupItem item;
        std::optional<StartupToggleBlock> block;
    } cases[] = {
        {"a helper application", helper, settings},
        {"a daemon inside an application", bundledDaemon, settings},
        {"a login item", legacy, settings},
        {"a user agent",
         jobItem(StartupKind::userAgent,
                 path(MacTree::home, "LaunchAgents/com.example.agent.plist"), "com.example.agent"),
         none},
        {"a user agent whose list declares another label",
         jobItem(StartupKind::userAgent,
                 path(MacTree::home, "LaunchAgents/com.example.named.plist"), "com.example.named"),
         protectedJob},
        {"a user agent outside LaunchAgents",
         jobItem(StartupKind::userAgent, path(MacTree::home, "Elsewhere/com.example.agent.plist"),
                 "com.example.agent"),
         protectedJob},
        {"a system daemon",
         jobItem(StartupKind::systemDaemon,
                 path(MacTree::system, "LaunchDaemons/com.example.daemon.plist"),
                 "com.example.daemon"),
         none},
        {"a system daemon its group may write",
         jobItem(StartupKind::systemDaemon,
                 path(MacTree::system, "LaunchDaemons/com.example.open.plist"), "com.example.open"),
         protectedJob},
        {"a system agent",
         jobItem(StartupKind::systemAgent,
                 path(MacTree::system, "LaunchAgents/com.example.shared.plist"),
                 "com.example.shared"),
         none},
        {"an Apple label",
         jobItem(StartupKind::systemDaemon,
                 path(MacTree::system, "LaunchDaemons/com.example.daemon.plist"),
                 "com.apple.daemon"),
         protectedJob},
    };
    for (const Case& c : cases) EXPECT_EQ(block(c.item), c.block) << c.what;
}

// A list only root may read: filled with the listed label and without program facts, so that
// its place and ownership decide; unfilled it has no label and is refused.
TEST_F(StartupToggleBlockTest, AListOnlyRootMayReadIsJudgedByTheListedLabel) {
    // Root has to own the list for two reasons: ownership is part of the rule, and mode 0600 then
    // shuts out the unprivileged child.
    if (!lumora::testing::runningAsRoot()) GTEST_SKIP() << "needs root to own the list";
    std::string plist = path(MacTree::system, "LaunchDaemons/com.example.daemon.plist");
    ::chmod(plist.c_str(), 0600);
    // The child must be able to reach the list to learn its type and owner, although it cannot
    // read what is inside.
    startupfixtures::openToEveryone(mac_);
    std::string root = mac_.root();
    // The checks return a text instead of using EXPECT, because a failure recorded in a child
    // process would not reach the parent's test result.
    if (!lumora::testing::expectChildAnswer(lumora::testing::runAsNobody([&]() -> std::string {
            helper_protocol::LaunchJobFacts filled =
                Rules::toggleFacts(plist, "com.example.listed", true);
            if (filled.label != "com.example.listed" || filled.program || filled.resolvedProgram ||
                filled.programIntegrity || !filled.isRegularFile || filled.ownerUID != 0u)
                return "the unreadable list was not filled";
            // The same call without filling: the label stays unset, and the privileged check then
            // refuses the same path and owner it accepted above.
            helper_protocol::LaunchJobFacts read =
                Rules::toggleFacts(plist, "com.example.listed", false);
            if (read.label || read.program) return "an unreadable list gave a label";
            if (!Rules::privilegedToggleAllowed("com.example.listed", filled, root))
                return "the filled facts were refused";
            if (Rules::privilegedToggleAllowed("com.example.listed", read, root))
                return "the facts as read were allowed";
            return "";
        })))
        return;
    // Whoever may read the list gets its facts as they are, whatever is asked.
    helper_protocol::LaunchJobFacts asRoot = Rules::toggleFacts(plist, "com.example.listed", true);
    // Filling was asked for here too, yet the declared label wins over "com.example.listed", since
    // root can read the file. The listed label only stands in where reading fails.
    EXPECT_EQ(asRoot.label, "com.example.daemon");
    EXPECT_EQ(asRoot.program, "/usr/local/bin/daemon");
}

}  // namespace
}  // namespace lumora::engine
