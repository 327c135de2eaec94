// The move to Applications: when it is offered, where the copy goes, the copy itself with the
// older copy in the Trash, and the relaunch.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/shell/window/MoveToApplications.h"
#include "engine/process/ProcessRunner.h"
#include "shell/ShellFakes.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;
using lumora::testing::TempTree;
namespace ProcessRunner = lumora::engine::ProcessRunner;

// Checks the move in two layers: the path rules and the offer on tables of invented paths, then
// the copy and the relaunch on files in a TempTree. An offer carries the destination, the mount
// point if there is one and the program's path inside the bundle; accept takes that offer, copies,
// and asks the workspace to start a shell that outlives this process. FakeWorkspace only records
// that request, so the relaunch script gets a test of its own that really runs it.
TEST(MoveToApplications, OnlyAProgramInsideAnAppBundleHasABundle) {
    // The bundle is what remains once Contents/MacOS and the program's name are taken off, and it
    // must be a named .app: a folder called just .app does not count, nor does a program under
    // Contents/Resources.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"/Applications/Lumora.app/Contents/MacOS/lumora", "/Applications/Lumora.app"},
        {"/home/ann/Downloads/My Lumora.app/Contents/MacOS/lumora",
         "/home/ann/Downloads/My Lumora.app"},
        {"/usr/local/bin/lumora", std::nullopt},
        {"/work/build/app/lumora", std::nullopt},
        {"/opt/Lumora/Contents/MacOS/lumora", std::nullopt},
        {"/opt/.app/Contents/MacOS/lumora", std::nullopt},
        {"/opt/Lumora.app/Contents/Resources/lumora", std::nullopt},
    };
    for (const auto& [program, bundle] : cases)
        EXPECT_EQ(MoveToApplications::bundleOf(program), bundle) << program;
}

TEST(MoveToApplications, MountPointsLieDirectlyBelowVolumes) {
    // The match is case-sensitive and needs a name below /Volumes: /volumes/Lumora and /Volumes
    // alone give nothing, while the mount point itself gives itself.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"/Volumes/Lumora 2.1/Lumora.app", "/Volumes/Lumora 2.1"},
        {"/Volumes/Lumora", "/Volumes/Lumora"},
        {"/Volumes", std::nullopt},
        {"/volumes/Lumora/Lumora.app", std::nullopt},
        {"/media/ann/Lumora/Lumora.app", std::nullopt},
    };
    for (const auto& [p, mount] : cases) EXPECT_EQ(MoveToApplications::mountPoint(p), mount) << p;
}

TEST(MoveToApplications, TheOfferAndItsDestination) {
    struct Case {
        std::string program;
        bool systemWritable;
        std::optional<std::string> destination, mount;
    };
    // A bundle already in an Applications folder gets no offer, in the home folder and in other
    // letter case too. Otherwise systemWritable picks the target: the same Downloads path goes to
    // /Applications when true and to /home/ann/Applications when false.
    const std::vector<Case> cases = {
        {"/Applications/Lumora.app/Contents/MacOS/lumora", true, std::nullopt, std::nullopt},
        {"/home/ann/APPLICATIONS/Lumora.app/Contents/MacOS/lumora", false, std::nullopt,
         std::nullopt},
        {"/usr/local/bin/lumora", true, std::nullopt, std::nullopt},
        {"/home/ann/Downloads/Lumora.app/Contents/MacOS/lumora", true, "/Applications/Lumora.app",
         std::nullopt},
        {"/home/ann/Downloads/Lumora.app/Contents/MacOS/lumora", false,
         "/home/ann/Applications/Lumora.app", std::nullopt},
        {"/Volumes/Lumora/Lumora.app/Contents/MacOS/lumora", false,
         "/home/ann/Applications/Lumora.app", "/Volumes/Lumora"},
    };
    FakeWorkspace workspace;
    RecordingLog log;
    for (const Case& c : cases) {
        // The lambda refers to the loop's c, so the system and its mover must not outlive this
        // round.
        MoveToApplications::System system{"/home/ann", [&] { return c.systemWritable; }};
        MoveToApplications mover(c.program, system, workspace, log);
        auto offer = mover.offer();
        // An assertion, not an expectation: past this line an offer implies that c.destination
        // holds a value, which is dereferenced below.
        ASSERT_EQ(offer.has_value(), c.destination.has_value()) << c.program;
        if (!offer) continue;
        EXPECT_EQ(offer->destination, *c.destination);
        EXPECT_EQ(offer->mountPoint, c.mount);
        EXPECT_EQ(offer->program, "Contents/MacOS/lumora");
    }
}

class MoveTest : public ::testing::Test {
  protected:
    MoveToApplications::System system() {
        // Answering false for the system folder sends the copy to Applications in the tree's home,
        // so these tests never write to the machine's own /Applications.
        MoveToApplications::System s{tree.folder("home"), [] { return false; }};
        // Nothing is created at this path; the accepted move below still succeeds and logs
        // nothing.
        s.xattr = tree.path("no-xattr");
        // A fixed number, so that the relaunch command can be compared as a whole string.
        s.processID = 4242;
        return s;
    }
    std::string bundleProgram() {
        // The text "new" tells this bundle from the older copy, whose Info.plist says "old".
        tree.file("home/Downloads/Lumora.app/Contents/Info.plist", "new");
        return tree.file("home/Downloads/Lumora.app/Contents/MacOS/lumora", "program");
    }
    TempTree tree;
    FakeWorkspace workspace;
    RecordingLog log;
};

TEST_F(MoveTest, AcceptingCopiesOverTheTrashedOlderCopyAndRelaunches) {
    tree.file("home/Applications/Lumora.app/Contents/Info.plist", "old");
    MoveToApplications mover(bundleProgram(), system(), workspace, log);
    auto offer = mover.offer();
    ASSERT_TRUE(offer);
    ASSERT_TRUE(mover.accept(*offer));
    EXPECT_EQ(tree.read("home/Applications/Lumora.app/Contents/Info.plist"), "new");
    EXPECT_EQ(tree.read("home/Applications/Lumora.app/Contents/MacOS/lumora"), "program");
    EXPECT_EQ(tree.read("home/.local/share/Trash/files/Lumora.app/Contents/Info.plist"), "old");
    std::string destination = tree.path("home/Applications/Lumora.app/Contents/MacOS/lumora");
    ASSERT_EQ(workspace.asked.size(), 1u);
    // After -c and the script, sh takes "relaunch" as $0, so the process number is $1 and the
    // program $2. kill -0 sends no signal and only asks whether the process still exists. The last
    // argument is empty because this bundle is not on a mounted volume.
    EXPECT_EQ(workspace.asked[0],
              "/bin/sh [-c] [while kill -0 \"$1\" 2>/dev/null; do sleep 0.1; done; "
              "/usr/bin/setsid -f \"$2\"] [relaunch] [4242] [" +
                  destination + "] []");
    EXPECT_EQ(workspace.terminations, 1);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(MoveTest, AFailedCopyIsLoggedAndTheApplicationStays) {
    // With a plain file in the way no Applications folder can exist there. The offer is still
    // made; only accept runs into it.
    tree.file("home/Applications", "a file where the folder should be");
    MoveToApplications mover(bundleProgram(), system(), workspace, log);
    ASSERT_FALSE(mover.accept(*mover.offer()));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].category, LogCategory::location);
    EXPECT_TRUE(log.lines()[0].message.starts_with("move to Applications failed: "));
    EXPECT_TRUE(workspace.asked.empty());
    EXPECT_EQ(workspace.terminations, 0);
}

TEST_F(MoveTest, AShellThatDoesNotStartIsOnlyLogged) {
    workspace.launches = false;
    MoveToApplications mover(bundleProgram(), system(), workspace, log);
    // The result tells whether the copy was made, not whether the relaunch began. The application
    // must not quit here, as nothing would start the copy.
    EXPECT_TRUE(mover.accept(*mover.offer()));  // the copy stays where it was made
    EXPECT_TRUE(tree.exists("home/Applications/Lumora.app/Contents/MacOS/lumora"));
    EXPECT_EQ(log.lines(), (std::vector<LogLine>{{LogCategory::location, LogLevel::error,
                                                  "relaunch after the move failed: /bin/sh "
                                                  "could not be started"}}));
    EXPECT_EQ(workspace.terminations, 0);
}

TEST_F(MoveTest, TheRelaunchScriptStartsTheCopyOnceTheOldProcessIsGoneAndDetachesTheImage) {
    std::string marker = tree.path("ran");
    std::string program = tree.tool("copy/lumora", "echo started >> " + marker);
    MoveToApplications::System s = system();
    s.hdiutil = tree.tool("hdiutil", "echo \"$@\" >> " + marker);
    s.processID = 999'999'999;  // no such process: the wait ends at once
    std::vector<std::string> arguments =
        MoveToApplications::relaunchArguments(s, program, "/Volumes/Lumora");
    ASSERT_EQ(arguments.back(), "/Volumes/Lumora");
    auto result = ProcessRunner::run("/bin/sh", arguments, ProcessRunner::Seconds(20),
                                     ProcessRunner::ErrorOutput::capture, false, {});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 0);
    // The copy runs in a session of its own; wait for it to have written.
    for (int i = 0; i < 200 && tree.read("ran").find("started") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The wait above gives up after 200 rounds of 50 ms, about 10 seconds; a copy that never
    // started then fails below with the file's text printed. No order between the two lines is
    // required.
    std::string ran = tree.read("ran");
    EXPECT_NE(ran.find("detach -quiet /Volumes/Lumora"), std::string::npos) << ran;
    EXPECT_NE(ran.find("started"), std::string::npos) << ran;
}

}  // namespace
