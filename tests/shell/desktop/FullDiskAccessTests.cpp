// The Full Disk Access probe and the settings links.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "app/shell/desktop/FullDiskAccess.h"
#include "shell/ShellFakes.h"
#include "support/SpawnedStep.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;
using lumora::testing::TempTree;

// Checks the verdict hasFullDiskAccess draws from what lies in a home folder, and the order in
// which settings links are offered to a workspace. Homes are built in temporary trees and judged
// by a spawned process under another user id, which sends its verdict back as a word. The link
// test uses fakes that list the links they open and record those they were asked for, then a
// DesktopWorkspace on which nothing opens.
const std::string tcc = "Library/Application Support/com.apple.TCC/TCC.db";

TEST(FullDiskAccess, ProbesThreePlacesBelowTheHome) {
    // The home ends in a slash here, and the expected paths hold no doubled one.
    EXPECT_EQ(
        fullDiskAccessProbePaths("/Users/a/"),
        (std::vector<std::string>{"/Users/a/" + tcc, "/Users/a/Library/Safari/Bookmarks.plist",
                                  "/Users/a/Library/Mail"}));
}

// Arguments: the home. Run apart from the test's process, whose Qt threads may be at work.
LUMORA_SPAWNED_STEP(fullDiskAccessIn) {
    // The verdict crosses the process boundary as text, so these two words must stay equal to
    // those the test below compares with.
    return hasFullDiskAccess(arguments.at(0)) ? "granted" : "denied";
}

TEST(FullDiskAccess, AnyExistingPlaceThatCannotBeReadDenies) {
    struct Case {
        std::string name;
        std::function<void(TempTree&)> make;
        bool granted;
    };
    // The first two cases show that a missing place does not count against access, even when all
    // three are missing. The last two show that one closed place outweighs a readable one,
    // whichever of them it is.
    const std::vector<Case> cases = {
        {"only the mail folder, listable", [](TempTree& t) { t.folder("home/Library/Mail", 0755); },
         true},
        {"nothing of the three (a Linux home)", [](TempTree& t) { t.folder("home"); }, true},
        {"the privacy database unreadable, the mail folder listable",
         [](TempTree& t) {
             ::chmod(t.file("home/" + tcc).c_str(), 0600);
             // Open to everybody, so the denial can come only from the database, whose mode 0600
             // shuts out all but its owner.
             t.folder("home/Library/Mail", 0755);
         },
         false},
        {"the bookmarks readable, the mail folder closed",
         [](TempTree& t) {
             ::chmod(t.file("home/Library/Safari/Bookmarks.plist").c_str(), 0644);
             // 0700 leaves listing to the owner alone, and the probing user is not the owner.
             t.folder("home/Library/Mail", 0700);
         },
         false},
    };
    for (const Case& c : cases) {
        // A new tree for each case, so no place made for one case is found by the next.
        TempTree tree;
        ::chmod(tree.root().c_str(), 0755);
        c.make(tree);
        // Root reads everything: the probe runs as an ordinary user.
        const std::string answer = lumora::testing::runSpawnedStep(
            "fullDiskAccessIn", {tree.path("home")}, {.user = lumora::testing::nobodyUID});
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix. The skip leaves the whole test, not just this case.
        if (answer.rfind("skip:", 0) == 0) GTEST_SKIP() << answer;
        EXPECT_EQ(answer, c.granted ? "granted" : "denied") << c.name;
    }
}

TEST(FullDiskAccess, SettingsLinksAreTriedInOrderUntilOneOpens) {
    const std::string older =
        "x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles";
    const std::string newer =
        "x-apple.systempreferences:com.apple.settings.PrivacySecurity.extension?Privacy_AllFiles";
    FakeWorkspace opensOlder;
    opensOlder.opens = {older, newer};
    EXPECT_TRUE(openFullDiskAccessSettings(opensOlder));
    // The newer link would open too, but it is not asked for once the older one has opened.
    EXPECT_EQ(opensOlder.asked, std::vector<std::string>{older});

    FakeWorkspace opensNewer;
    opensNewer.opens = {newer};
    EXPECT_TRUE(openFullDiskAccessSettings(opensNewer));
    // The refused link stays in the record, which shows that the older one was tried first.
    EXPECT_EQ(opensNewer.asked, (std::vector<std::string>{older, newer}));

    // This system has no such pane: nothing opens, and the caller hears so.
    DesktopWorkspace linux;
    EXPECT_FALSE(openFullDiskAccessSettings(linux));
    lumora::engine::PrivacyCategory camera{"camera", "Камера", "camera", "Privacy_Camera", 1};
    EXPECT_FALSE(openPrivacySettings(linux, camera));
}

}  // namespace
