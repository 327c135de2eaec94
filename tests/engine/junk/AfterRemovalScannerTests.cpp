/*
 * Exercises AfterRemovalScanner on a Mac-like home and system root built in a MacTree. The fixture
 * collects applications and rules in a RulesBook, and scan() turns that book into the
 * environment's database just before calling the scanner, so a test may add rules until then. One
 * application is installed; the others are known by their leftovers alone. The tests check which
 * further known files of those missing applications are reported, how they are grouped and marked,
 * and when the result must be empty.
 */
#include "engine/junk/AfterRemovalScanner.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RulesBook.h"
#include "engine/core/FileSystem.h"
#include "support/MacTree.h"

namespace lumora::engine {
namespace {

using lumora::testing::MacTree;
using lumora::testing::Plist;
using testing::RulesBook;

// These ids tie each rule to an application registered in the fixture. Of the seven, acmeEditor
// alone stands for an application that is also in the inventory.
constexpr std::int64_t goneApp = 1, otherGone = 2, onlyLeftover = 3, acmeEditor = 4, acme = 5,
                       acmeSub = 6, zeroApp = 7;

class AfterRemovalScannerTest : public ::testing::Test {
  protected:
    AfterRemovalScannerTest() {
        mac_.libraries();
        env_.home = mac_.homeFolder();
        env_.systemRoot = mac_.root();
        env_.ownBundleID = "com.zelto.Lumora";
        env_.inventory =
            AppInventory({InstalledApp(mac_.path(MacTree::system, "Applications/Acme Editor.app"),
                                       "Acme Editor", "com.acme.editor")});
        // The identifiers com.acme and com.acme.editor.sub sit one step above and one step below
        // the installed com.acme.editor. They are there for the sharing cases, where a relative of
        // an installed application must protect a file.
        book_.app(goneApp, "Gone App", "com.goneapp.mac")
            .app(otherGone, "Other Gone", "com.othergone.app")
            .app(onlyLeftover, "Only Leftover", "com.onlyleftover.app")
            .app(acmeEditor, "Acme Editor", "com.acme.editor")
            .app(acme, "Acme", "com.acme")
            .app(acmeSub, "Acme Editor Sub", "com.acme.editor.sub")
            .app(zeroApp, "Zero App", "com.zero.app")
            // What the leftovers search finds, which names the removed applications.
            .rule("Gone App", RuleAction::app, {goneApp})
            .rule("com.othergone.app.plist", RuleAction::app, {otherGone})
            .rule("Only Leftover", RuleAction::app, {onlyLeftover})
            .rule("Zero App", RuleAction::app, {zeroApp});
        // Each file lies where one of the four rules above matches, so each of the four missing
        // applications has one leftover to be recognised by.
        mac_.file(MacTree::home, "Library/Application Support/Gone App/a", 4096)
            .file(MacTree::home, "Library/Preferences/com.othergone.app.plist", 4096)
            .file(MacTree::home, "Library/Application Support/Only Leftover/a", 4096)
            .file(MacTree::home, "Library/Application Support/Zero App/a", 4096);
    }

    // A file of the application's fingerprint, `size` bytes at a path below the home ("~/")
    // or the system root ("/"); one that exists already is only named.
    void known(std::int64_t app, const std::string& pattern, std::size_t size = 4096,
               std::vector<std::int64_t> sharers = {}, RuleScope scope = RuleScope::any) {
        // The application itself goes first in the rule's list: known(goneApp, ..., {acmeEditor})
        // gives {1, 4}.
        sharers.insert(sharers.begin(), app);
        book_.rule(pattern, RuleAction::app, sharers, scope);
        bool inHome = pattern.starts_with("~/");
        // The rule keeps its prefix but MacTree wants a relative path, so two characters go from
        // "~/Documents/X" and one from "/Library/X". A pattern without either prefix would lose
        // its first letter.
        std::string relative = pattern.substr(inHome ? 2 : 1);
        // Without this return, a second call for the same path would write the file again. It lets
        // two applications claim Common, and lets a rule name a folder the fixture has already
        // filled; the size argument is then unused.
        if (FileSystem::exists(mac_.path(inHome ? MacTree::home : MacTree::system, relative)))
            return;
        mac_.file(inHome ? MacTree::home : MacTree::system, relative, size);
    }

    JunkCategory scan(std::stop_token stop = {}) {
        // Rebuilt for each scan, so rules added since the last one count. A test that calls the
        // scanner directly has to set the database itself.
        env_.database = book_.database();
        JunkCategory category = AfterRemovalScanner().scan(env_, stop, {});
        EXPECT_EQ(category.id, JunkCategoryID::afterRemoval);
        return category;
    }

    std::string home(const std::string& relative) const {
        return mac_.path(MacTree::home, relative);
    }

    MacTree mac_;
    ScanEnvironment env_;
    RulesBook book_;
};

TEST_F(AfterRemovalScannerTest, TheOtherKnownFilesOfRemovedApplications) {
    known(goneApp, "~/Library/Application Support/Gone App");  // already a leftover
    known(goneApp, "~/Documents/Gone App Projects", 8192);
    // Known to two missing applications, Gone App here and Other Gone below, but expected once,
    // under Gone App.
    known(goneApp, "~/Library/Application Scripts/Common", 4096);
    // An empty file is no finding: it is absent from Gone App's children. Zero App, whose one
    // remaining known file is empty too, gets no entry at all.
    known(goneApp, "~/Library/Application Scripts/Empty", 0);
    known(otherGone, "~/Library/Application Scripts/Common");
    // This equals the 8192 + 4096 bytes of Gone App's group, so the two entries tie on size and
    // the indexes used below also rely on the order of ties.
    known(otherGone, "~/Library/Application Scripts/com.othergone.app", 12288);
    // The leftover folder is the one file known for this application, so nothing is left to report
    // and no entry is expected.
    known(onlyLeftover, "~/Library/Application Support/Only Leftover");
    known(zeroApp, "~/Library/Application Scripts/com.zero.app", 0);
    // Shared with an installed application: itself, its maker's identifier, or one of its parts
    // (rules of the user's Library, which the owner of a name is not judged by).
    known(goneApp, "~/Library/Application Scripts/Shared", 4096, {acmeEditor},
          RuleScope::userLibrary);
    known(goneApp, "~/Library/Application Scripts/Maker", 4096, {acme}, RuleScope::userLibrary);
    known(goneApp, "~/Library/Application Scripts/Child", 4096, {acmeSub}, RuleScope::userLibrary);

    std::vector<JunkEntry> entries = scan().entries;
    ASSERT_EQ(entries.size(), 2u);
    const JunkEntry& gone = entries[0];
    EXPECT_EQ(gone.title, "Gone App");
    // No item exists at this path. A group's path is the folder of its first child with the
    // application's name added, here Documents and "Gone App".
    EXPECT_EQ(gone.url, home("Documents/Gone App"));
    EXPECT_EQ(gone.kind, JunkEntryKind::folder());
    EXPECT_EQ(gone.size, 8192 + 4096);
    EXPECT_FALSE(gone.isGray);  // only one child may hold documents
    EXPECT_FALSE(gone.needsPrivileges);
    EXPECT_EQ(gone.ownerBundleID, std::nullopt);
    ASSERT_EQ(gone.children.size(), 2u);
    EXPECT_EQ(gone.children[0].url, home("Documents/Gone App Projects"));
    EXPECT_EQ(gone.children[0].title, "Gone App Projects");
    EXPECT_TRUE(gone.children[0].isGray);
    EXPECT_EQ(gone.children[0].kind, JunkEntryKind::file());
    EXPECT_EQ(gone.children[1].url, home("Library/Application Scripts/Common"));
    EXPECT_FALSE(gone.children[1].isGray);

    // A single file still forms a group under the application's name.
    const JunkEntry& other = entries[1];
    EXPECT_EQ(other.title, "Other Gone");
    EXPECT_EQ(other.url, home("Library/Application Scripts/Other Gone"));
    ASSERT_EQ(other.children.size(), 1u);
    EXPECT_EQ(other.children[0].url, home("Library/Application Scripts/com.othergone.app"));
    EXPECT_EQ(other.size, other.children[0].size);
}

TEST_F(AfterRemovalScannerTest, LaunchJobsUnloadAndSystemFilesNeedTheHelper) {
    std::string agent = "~/Library/LaunchAgents/com.goneapp.agent.plist";
    std::string daemon = "/Library/LaunchDaemons/com.goneapp.daemon.plist";
    std::string unlabelled = "/Library/LaunchDaemons/com.goneapp.unlabelled.plist";
    std::string preferences = "/Library/Preferences/com.goneapp.global.plist";
    // These rules go straight into the book because known() would create plain files, while the
    // scanner has to read labels from real property lists.
    book_.rule(agent, RuleAction::app, {goneApp})
        .rule(daemon, RuleAction::app, {goneApp})
        .rule(unlabelled, RuleAction::app, {goneApp})
        .rule(preferences, RuleAction::app, {goneApp});
    std::vector<std::string> gone = {"/Applications/Gone App.app/Contents/MacOS/helper"};
    mac_.launchJob(MacTree::home, agent.substr(2), "com.goneapp.agent", gone)
        .launchJob(MacTree::system, daemon.substr(1), "com.goneapp.daemon", gone)
        .plist(MacTree::system, unlabelled.substr(1),
               Plist::dictionary({{"Label", Plist::of(3)}, {"Program", Plist::of(gone[0])}}))
        .plist(MacTree::system, preferences.substr(1),
               Plist::dictionary({{"Label", Plist::of("com.goneapp.global")}}));

    std::vector<JunkEntry> entries = scan().entries;
    ASSERT_EQ(entries.size(), 1u);
    // One child that needs privileges is enough to mark the whole group, although the agent in the
    // home folder needs none.
    EXPECT_TRUE(entries[0].needsPrivileges);
    std::map<std::string, JunkEntry> byTitle;
    for (const JunkEntry& child : entries[0].children) byTitle.emplace(child.title, child);
    // Entries with equal titles would collapse in the map, so the count has to be checked before
    // the lookups.
    ASSERT_EQ(byTitle.size(), 4u);
    EXPECT_EQ(byTitle.at("com.goneapp.agent.plist").action,
              CleanAction::unloadLaunchJob("com.goneapp.agent"));
    EXPECT_FALSE(byTitle.at("com.goneapp.agent.plist").needsPrivileges);
    EXPECT_EQ(byTitle.at("com.goneapp.daemon.plist").action,
              CleanAction::unloadLaunchJob("com.goneapp.daemon"));
    EXPECT_TRUE(byTitle.at("com.goneapp.daemon.plist").needsPrivileges);
    // Its Label is the number 3, not a string, so there is no job name to unload and the file is
    // simply removed.
    EXPECT_EQ(byTitle.at("com.goneapp.unlabelled.plist").action, CleanAction::removeItem());
    // It has a proper Label but lies in Preferences, and a label outside the launch folders does
    // not make a file a job.
    EXPECT_EQ(byTitle.at("com.goneapp.global.plist").action, CleanAction::removeItem());
}

TEST_F(AfterRemovalScannerTest, NothingWithoutRemovedApplicationsOrAfterAStop) {
    known(goneApp, "~/Library/Application Scripts/com.goneapp.mac");
    std::stop_source stop;
    stop.request_stop();
    EXPECT_TRUE(scan(stop.get_token()).entries.empty());
    // The same tree yields one entry without the stop, which proves that the stop emptied the scan
    // before.
    EXPECT_EQ(scan().entries.size(), 1u);
    // A running application does not count as removed. The other two missing applications need no
    // mention, as they have no known files beyond their leftovers.
    env_.runningBundleIDs = {"com.goneapp.mac", "com.othergone.app"};
    env_.database = book_.database();
    EXPECT_TRUE(AfterRemovalScanner().scan(env_, {}, {}).entries.empty());
}

}  // namespace
}  // namespace lumora::engine
