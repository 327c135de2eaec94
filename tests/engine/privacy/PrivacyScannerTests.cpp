/*
 * Runs the scanner over a made-up Mac tree, from database files on disk to the finished report.
 * `forRoots` derives the two database paths, `scan` reads both stores into groups and notes a
 * failure for a store it cannot read, and `stillHolds` reads again later to see whether one item's
 * grant is still there. Reading works on private copies, which the fixture directs into its own
 * folder and expects to be gone after each test. The last test adds the resetter and a scripted
 * tool to cover a whole revoke.
 */
#include "engine/privacy/PrivacyScanner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/privacy/PrivacyResetter.h"
#include "engine/privacy/TCCFixture.h"
#include "support/ChildProcess.h"
#include "support/MacTree.h"

namespace lumora::engine {
namespace {

using testing::MacTree;
using testing::TCCRow;
using testing::TCCSchema;

class PrivacyScannerTest : public ::testing::Test {
  protected:
    PrivacyScannerTest() {
        mac.app(MacTree::system, "Applications/Acme Editor.app").id("com.acme.editor");
        // The folder has to exist before a scan, because the copies are made below it, and at the
        // end as well: `is_empty` throws for a missing path.
        std::filesystem::create_directories(copyBase());
    }
    // Holds for failing reads too: whatever a scan copied must be removed again, whether it
    // produced rows or a failure.
    ~PrivacyScannerTest() override { EXPECT_TRUE(std::filesystem::is_empty(copyBase())); }

    std::string copyBase() const { return mac.path(MacTree::home, "copies"); }
    std::string userDB() const { return TCCDatabase::userDatabase(mac.homeFolder()); }
    std::string systemDB() const { return TCCDatabase::systemDatabase(mac.root()); }
    // The application list is given here and not searched for, so the name "Acme Editor" does not
    // depend on a scan of the tree.
    PrivacyScanner scanner() const {
        auto locator = std::make_shared<InventoryAppLocator>(std::vector<InstalledApp>{
            InstalledApp(mac.path(MacTree::system, "Applications/Acme Editor.app"), "Acme Editor",
                         "com.acme.editor")});
        PrivacyScanner made = PrivacyScanner::forRoots(mac.homeFolder(), mac.root(), locator);
        // Replaces the default place for the copies; without it the destructor's check would look
        // at a folder that was never used.
        made.copyingBelow(copyBase());
        return made;
    }

    MacTree mac;
};

TEST_F(PrivacyScannerTest, BothStoresGroupedUserRowsFirst) {
    // A plain `TCCRow` is an allowed Camera grant for com.acme.editor, so the user's store gets
    // one camera and one accessibility row.
    testing::writeTCCDatabase(userDB(), TCCSchema::current,
                              {TCCRow{}, TCCRow{}.service("kTCCServiceAccessibility")});
    // In this older layout 1 means granted, whereas the current layout reads 1 as unknown and the
    // row would not be listed.
    testing::writeTCCDatabase(systemDB(), TCCSchema::allowedColumn,
                              {TCCRow{}.auth(std::int64_t{1})});
    PrivacyScanner made = scanner();
    EXPECT_EQ(made.database(TCCStore::user), userDB());
    EXPECT_EQ(made.database(TCCStore::system), systemDB());
    PrivacyScanner::Entries entries = made.entries();
    // Two user rows, then the system's one. The reader labels each row with the store it came
    // from, which is what keeps the two camera grants apart later.
    ASSERT_EQ(entries.entries.size(), 3u);
    EXPECT_EQ(entries.entries[0].store, TCCStore::user);
    EXPECT_EQ(entries.entries[2].store, TCCStore::system);

    PrivacyReport report = made.scan();
    EXPECT_TRUE(report.failures.empty());
    ASSERT_EQ(report.groups.size(), 2u);
    EXPECT_EQ(report.groups[0].id(), "camera");
    EXPECT_EQ(report.groups[0].items.size(), 2u);  // user and system rows of one client
    EXPECT_EQ(report.groups[0].appCount(), 1u);
    EXPECT_EQ(report.groups[0].items[0].client.name, "Acme Editor");
    EXPECT_EQ(report.groups[1].id(), "accessibility");
}

TEST_F(PrivacyScannerTest, UnreadableStoreIsRecordedAndTheOtherListed) {
    testing::writeTCCDatabase(systemDB(), TCCSchema::current, {TCCRow{}});
    // A folder where the file should be can be opened but not read as a database, so the failure
    // is `unreadable` and not a missing permission. The other store must still be listed in full.
    std::filesystem::create_directories(userDB());
    PrivacyReport report = scanner().scan();
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures.at(TCCStore::user).kind(), TCCDatabase::Failure::Kind::unreadable);
    EXPECT_FALSE(report.needsFullDiskAccess());
    ASSERT_EQ(report.groups.size(), 1u);
    EXPECT_EQ(report.groups[0].items[0].entry.store, TCCStore::system);
}

// The user's database closed to the reader (no Full Disk Access), the system's open to it.
TEST_F(PrivacyScannerTest, UserDatabaseNotPermitted) {
    testing::writeTCCDatabase(userDB(), TCCSchema::current, {TCCRow{}});
    // Of the modes set next, 0600 shuts other accounts out of the user's file and 0644 lets them
    // read the system's, while 0755 on the root and its parent lets the child walk down to them.
    testing::writeTCCDatabase(systemDB(), TCCSchema::current, {TCCRow{}});
    ::chmod(mac.root().c_str(), 0755);
    ::chmod(std::filesystem::path(mac.root()).parent_path().c_str(), 0755);
    ::chmod(userDB().c_str(), 0600);
    ::chmod(systemDB().c_str(), 0644);
    // The child writes its copies under another account, so it needs a folder that this account
    // owns. Giving a folder away takes root's rights, hence the assertion.
    std::string nobodyCopies = mac.path(MacTree::system, "nobody-copies");
    std::filesystem::create_directories(nobodyCopies);
    ASSERT_EQ(::chown(nobodyCopies.c_str(), 65534, 65534), 0);
    ::chmod(nobodyCopies.c_str(), 0700);
    PrivacyScanner made = scanner();
    made.copyingBelow(nobodyCopies);
    // The checks run in another process, where a recorded test failure would not reach this one.
    // So the child answers with text: empty for success, otherwise what went wrong.
    testing::expectChildAnswer(testing::runAsNobody([&]() -> std::string {
        PrivacyReport report = made.scan();
        if (!report.needsFullDiskAccess()) return "no Full Disk Access asked";
        if (report.failures.size() != 1 || report.groups.size() != 1) return "wrong report";
        if (report.groups[0].items[0].entry.store != TCCStore::system) return "wrong store";
        return std::filesystem::is_empty(nobodyCopies) ? "" : "copies left";
    }));
}

TEST_F(PrivacyScannerTest, StillHoldsUntilTheRowIsGoneOrDenied) {
    testing::writeTCCDatabase(userDB(), TCCSchema::current, {TCCRow{}});
    PrivacyScanner made = scanner();
    // Copied, because the report it comes from is a temporary. The item then stays as it was while
    // the database changes beneath it.
    PrivacyItem item = made.scan().groups.at(0).items.at(0);
    EXPECT_EQ(made.stillHolds(item), true);
    // The same row is still there but now denied; below, the row belongs to another client. Both
    // count as a grant that no longer holds.
    testing::writeTCCDatabase(userDB(), TCCSchema::current, {TCCRow{}.auth(std::int64_t{0})});
    EXPECT_EQ(made.stillHolds(item), false);
    testing::writeTCCDatabase(userDB(), TCCSchema::current, {TCCRow{}.client("com.acme.other")});
    EXPECT_EQ(made.stillHolds(item), false);
    std::filesystem::remove(userDB());
    std::filesystem::create_directories(userDB());
    // A database that cannot be read gives no answer rather than false, so a caller cannot take a
    // failed read for a successful revoke.
    EXPECT_EQ(made.stillHolds(item), std::nullopt);
}

// The whole road of a revoke with a stand-in for tccutil that drops the row, as the system's
// tool would: the runner reports the reset, and the database no longer holds the grant.
TEST_F(PrivacyScannerTest, ResetThroughAFakeToolDropsTheGrant) {
    testing::writeTCCDatabase(userDB(), TCCSchema::current,
                              {TCCRow{}, TCCRow{}.service("kTCCServiceMicrophone")});
    // The database as it should look after the reset, with the microphone row alone. The scripted
    // tool copies it over the live file.
    std::string after = mac.path(MacTree::home, "after.db");
    testing::writeTCCDatabase(after, TCCSchema::current,
                              {TCCRow{}.service("kTCCServiceMicrophone")});
    std::string log = mac.path(MacTree::home, "tccutil-arguments");
    std::string tool = mac.path(MacTree::system, "usr/bin/tccutil");
    // The script logs its arguments, exits with 1 unless they are exactly the expected ones, and
    // then swaps the database. The paths are in single quotes because the database path contains a
    // space.
    testing::writeFile(tool,
                       "#!/bin/sh\n"
                       "echo \"$@\" >> '" +
                           log +
                           "'\n"
                           "[ \"$1 $2 $3\" = 'reset Camera com.acme.editor' ] || exit 1\n"
                           "cp '" +
                           after + "' '" + userDB() +
                           "'\n"
                           "echo 'Successfully reset Camera'\n");
    ::chmod(tool.c_str(), 0755);

    PrivacyScanner made = scanner();
    PrivacyReport report = made.scan();
    // Refers into `report`, which must outlive it. The report is not refreshed by the reset, so
    // this item keeps describing the earlier state that `stillHolds` compares with the file.
    const PrivacyItem& camera = report.group("camera")->items.at(0);
    ASSERT_EQ(made.stillHolds(camera), true);
    PrivacyResetter resetter(
        std::make_shared<TCCUtilRunner>(std::make_shared<SystemProcessLauncher>(), tool));
    EXPECT_EQ(resetter.reset(camera), TCCResetOutcome::reset());
    EXPECT_EQ(made.stillHolds(camera), false);
    // The grant next to it must survive, which shows that the answer above comes from the row and
    // not from the database having been replaced.
    const PrivacyItem& microphone = report.group("microphone")->items.at(0);
    EXPECT_EQ(made.stillHolds(microphone), true);
    std::ifstream in(log);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "reset Camera com.acme.editor");
}

}  // namespace
}  // namespace lumora::engine
