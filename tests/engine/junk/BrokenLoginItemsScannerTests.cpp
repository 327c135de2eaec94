/*
 * Exercises BrokenLoginItemsScanner, which reads launch jobs from the LaunchAgents and
 * LaunchDaemons folders and reports those whose program is gone. The fixture provides a tree with
 * one existing program; each test writes property lists into it, adjusts the environment and calls
 * scan(), which returns the entries by title. The tests vary the program's path, the label, the
 * rules, the exclusions and the kind of file, and compare which jobs are left.
 */
#include "engine/junk/BrokenLoginItemsScanner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/rules/RulesSource.h"
#include "support/MacTree.h"

namespace lumora::engine {
namespace {

using lumora::testing::MacTree;
using lumora::testing::Plist;
using lumora::testing::PlistFormat;

// Relative on purpose: the same folder is used below the home and below the system root, depending
// on the side given to MacTree.
constexpr const char* agents = "Library/LaunchAgents/";
constexpr const char* daemons = "Library/LaunchDaemons/";
// Nothing creates this program in the tree, so a job that points to it counts as broken unless
// something else rules it out.
constexpr const char* gone = "/Applications/Gone.app/Contents/MacOS/Gone";

// Rules of the launch-job scope that name files.
std::shared_ptr<const Database> rules(const std::vector<std::pair<std::string, RuleAction>>& named,
                                      RuleScope scope = RuleScope::launchJobs) {
    RulesSource source;
    std::int64_t id = 0;
    for (const auto& [name, action] : named) {
        // Ids start at 1 and serve both as the key in the map and as the rule's own id, so the two
        // must stay equal.
        ++id;
        source.rules[id] = {id, action, name, false, scope};
    }
    return std::make_shared<const Database>(Database::converting(std::move(source)));
}

class BrokenLoginItemsScannerTest : public ::testing::Test {
  protected:
    // The database is left at its default here; the two tests about rules set their own.
    BrokenLoginItemsScannerTest() {
        // Jobs name this program as /usr/local/bin/present, an absolute path that is looked up
        // below env_.systemRoot and not on the machine running the test.
        mac_.libraries().file(MacTree::system, "usr/local/bin/present", 8);
        env_.home = mac_.homeFolder();
        env_.systemRoot = mac_.root();
        env_.ownBundleID = "com.zelto.Lumora";
    }

    // A job whose only program argument is `program`.
    void job(MacTree::Side side, const std::string& relative, const std::string& label,
             const std::string& program) {
        mac_.launchJob(side, relative, label, {program});
    }

    // The entries by title.
    std::map<std::string, JunkEntry> scan() {
        JunkCategory category = BrokenLoginItemsScanner().scan(env_, {}, {});
        EXPECT_EQ(category.id, JunkCategoryID::brokenLoginItems);
        std::map<std::string, JunkEntry> byTitle;
        for (const JunkEntry& e : category.entries) byTitle.emplace(e.title, e);
        // Two entries with the same title would collapse in the map. This comparison makes such a
        // duplicate fail the test.
        EXPECT_EQ(byTitle.size(), category.entries.size());
        return byTitle;
    }

    MacTree mac_;
    ScanEnvironment env_;
};

TEST_F(BrokenLoginItemsScannerTest, ListsJobsWhoseProgramIsMissingOrADanglingLink) {
    // The first link points to a path that is never created, the second to the existing program. A
    // link is thus judged by what it leads to: dangling is reported, alias is not.
    mac_.link(MacTree::system, "usr/local/bin/dangling", mac_.path(MacTree::system, "removed"))
        .link(MacTree::system, "usr/local/bin/alias",
              mac_.path(MacTree::system, "usr/local/bin/present"));
    job(MacTree::home, std::string(agents) + "com.acme.missing.plist", "com.acme.missing", gone);
    job(MacTree::home, std::string(agents) + "com.acme.dangling.plist", "com.acme.dangling",
        "/usr/local/bin/dangling");
    job(MacTree::home, std::string(agents) + "com.acme.present.plist", "com.acme.present",
        "/usr/local/bin/present");
    job(MacTree::home, std::string(agents) + "com.acme.alias.plist", "com.acme.alias",
        "/usr/local/bin/alias");
    // A bare name gives no path at which the program could be missed, so the job is not reported.
    job(MacTree::home, std::string(agents) + "com.acme.relative.plist", "com.acme.relative",
        "acme-tool");
    // The volume may just not be mounted, so a missing program there does not prove the job
    // broken.
    job(MacTree::home, std::string(agents) + "com.acme.volume.plist", "com.acme.volume",
        "/Volumes/External/acme-tool");
    job(MacTree::system, std::string(daemons) + "com.acme.daemon.plist", "com.acme.daemon", gone);
    job(MacTree::system, std::string(agents) + "com.acme.agent.plist", "com.acme.agent", gone);
    job(MacTree::system, std::string(agents) + "com.acme.fine.plist", "com.acme.fine",
        "/usr/local/bin/present");

    std::map<std::string, JunkEntry> found = scan();
    std::vector<std::string> titles;
    // The map hands out its titles in sorted order, so the comparison does not depend on the order
    // of the scanner's entries.
    for (const auto& [title, entry] : found) titles.push_back(title);
    EXPECT_EQ(titles, (std::vector<std::string>{"com.acme.agent", "com.acme.daemon",
                                                "com.acme.dangling", "com.acme.missing"}));

    const JunkEntry& missing = found.at("com.acme.missing");
    EXPECT_EQ(missing.url,
              mac_.path(MacTree::home, std::string(agents) + "com.acme.missing.plist"));
    EXPECT_EQ(missing.kind, JunkEntryKind::file());
    EXPECT_FALSE(missing.needsPrivileges);
    // The action carries the job's label, because that is the name by which a launch job is
    // unloaded.
    EXPECT_EQ(missing.action, CleanAction::unloadLaunchJob("com.acme.missing"));
    // How much room the property list takes is not set by the test, so it asks just for a size
    // above zero.
    EXPECT_GE(missing.size, 1);
    EXPECT_FALSE(missing.isGray);
    EXPECT_TRUE(missing.children.empty());
    EXPECT_EQ(missing.ownerBundleID, std::nullopt);
    EXPECT_EQ(missing.requiresQuit, std::nullopt);
    EXPECT_TRUE(found.at("com.acme.daemon").needsPrivileges);
    EXPECT_TRUE(found.at("com.acme.agent").needsPrivileges);
}

TEST_F(BrokenLoginItemsScannerTest, AJobWithoutAStringLabelIsNamedAfterItsFile) {
    // The two files also cover both ways of naming a program, the Program key and the first of
    // ProgramArguments, the latter in the binary format. A numeric Label counts as none.
    mac_.plist(MacTree::home, std::string(agents) + "unlabelled.plist",
               Plist::dictionary({{"Program", Plist::of(gone)}}))
        .plist(MacTree::home, std::string(agents) + "numbered.plist",
               Plist::dictionary({{"Label", Plist::of(5)},
                                  {"ProgramArguments", Plist::array({Plist::of(gone)})}}),
               PlistFormat::binary);
    std::map<std::string, JunkEntry> found = scan();
    ASSERT_EQ(found.size(), 2u);
    // Without a label there is nothing to unload, so the file is just removed. The title is the
    // file name without ".plist".
    EXPECT_EQ(found.at("unlabelled").action, CleanAction::removeItem());
    EXPECT_EQ(found.at("numbered").action, CleanAction::removeItem());
}

TEST_F(BrokenLoginItemsScannerTest, PassesOverWhatIsNotABrokenJobOfItsOwn) {
    // The extension is matched with its case, so a file ending in ".PLIST" is not taken for a job.
    job(MacTree::home, std::string(agents) + "Job.PLIST", "com.acme.upper", gone);
    // Apple's prefix is in the file name and, with other capitals, in the label; such a job is
    // left alone.
    job(MacTree::home, std::string(agents) + "com.apple.x.plist", "COM.Apple.thing", gone);
    job(MacTree::home, std::string(agents) + "com.acme.kept.plist", "com.acme.kept", gone);
    job(MacTree::system, std::string(daemons) + "com.acme.core.plist", "com.acme.core", gone);
    job(MacTree::home, std::string(agents) + "com.acme.junk.plist", "com.acme.junk", gone);
    job(MacTree::home, std::string(agents) + "com.acme.excluded.plist", "com.acme.excluded", gone);
    job(MacTree::home, std::string(agents) + ".hidden.plist", "com.acme.hidden", gone);
    // One file has no contents to parse, and the other parses but has an array at the top where a
    // job needs a dictionary.
    mac_.contents(MacTree::home, std::string(agents) + "empty.plist", "")
        .plist(MacTree::home, std::string(agents) + "array.plist", Plist::array({Plist::of(gone)}));
    // The keep and system actions both protect a job, while junk does not. That makes
    // com.acme.junk the one job still reported.
    env_.database = rules({{"com.acme.kept.plist", RuleAction::keep},
                           {"com.acme.core.plist", RuleAction::system},
                           {"com.acme.junk.plist", RuleAction::junk}});
    env_.exclusions = {mac_.path(MacTree::home, std::string(agents) + "com.acme.excluded.plist")};

    std::map<std::string, JunkEntry> found = scan();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found.contains("com.acme.junk"));
}

TEST_F(BrokenLoginItemsScannerTest, RulesOfOtherScopesDoNotKeepAJob) {
    job(MacTree::home, std::string(agents) + "com.acme.kept.plist", "com.acme.kept", gone);
    // The rule names the same file but belongs to another scope, so the job is still reported.
    // With RuleScope::any the very same rule keeps it.
    env_.database = rules({{"com.acme.kept.plist", RuleAction::keep}}, RuleScope::userLibrary);
    EXPECT_EQ(scan().size(), 1u);
    env_.database = rules({{"com.acme.kept.plist", RuleAction::keep}}, RuleScope::any);
    EXPECT_TRUE(scan().empty());
}

TEST_F(BrokenLoginItemsScannerTest, ProgramsInConsentPlacesAreNotJudgedWhenTheScanSkipsThem) {
    job(MacTree::home, std::string(agents) + "com.acme.docs.plist", "com.acme.docs",
        "/Users/tester/Documents/acme-tool");
    EXPECT_EQ(scan().size(), 1u);
    // The program's folder is now a place the scan may not look into. Whether the program exists
    // cannot be told, so the job is left out and not called broken.
    env_.skipsConsentPlaces = true;
    EXPECT_TRUE(scan().empty());
}

TEST_F(BrokenLoginItemsScannerTest, APipeOrAHugeFileNamedLikeAJobIsNotRead) {
    const std::string pipe = mac_.path(MacTree::home, std::string(agents) + "com.acme.pipe.plist");
    // Opening a pipe to read it blocks until someone writes to it, and nobody does here. A scanner
    // that opened it like a plain file would hang this test, not just fail it.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // A job list that would read well but for its size: trailing space past the cap.
    job(MacTree::home, std::string(agents) + "com.acme.huge.plist", "com.acme.huge", gone);
    const std::string huge = mac_.path(MacTree::home, std::string(agents) + "com.acme.huge.plist");
    {
        // Appending keeps the valid job at the start of the file. The 1,048,576 spaces after it do
        // no harm to the format, so size is the one reason to refuse it.
        int fd = ::open(huge.c_str(), O_WRONLY | O_APPEND);
        ASSERT_GE(fd, 0);
        const std::string space(1 << 20, ' ');
        ASSERT_EQ(::write(fd, space.data(), space.size()), static_cast<ssize_t>(space.size()));
        ::close(fd);
    }
    // An ordinary broken job beside the two odd files shows that the scan carries on past them.
    job(MacTree::home, std::string(agents) + "com.acme.missing.plist", "com.acme.missing", gone);

    std::map<std::string, JunkEntry> found = scan();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found.contains("com.acme.missing"));
}

TEST_F(BrokenLoginItemsScannerTest, MissingPlacesGiveAnEmptyCategory) {
    // Built without libraries(), so the launch folders do not exist. It must live until scan()
    // returns, since the environment now points into it.
    MacTree bare;
    env_.home = bare.homeFolder();
    env_.systemRoot = bare.root();
    EXPECT_TRUE(scan().empty());
}

}  // namespace
}  // namespace lumora::engine
