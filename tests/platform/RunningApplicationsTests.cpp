// Running applications from the process table: a process runs a bundle when its program lies
// in the bundle's Contents/MacOS folder.
#include <gtest/gtest.h>

#include "platform/RunningApplications.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::platform;
using lumora::testing::TempTree;

TEST(RunningApplications, TheBundleOfAProgram) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"/Applications/Safari.app/Contents/MacOS/Safari", "/Applications/Safari.app"},
        {"/A/Outer.app/Contents/Frameworks/In.app/Contents/MacOS/In",
         "/A/Outer.app/Contents/Frameworks/In.app"},
        {"/Applications/Safari.app/Contents/MacOS/sub/tool", std::nullopt},
        {"/Applications/Safari.app/Contents/Resources/x", std::nullopt},
        {"/usr/bin/bash", std::nullopt},
        {"/.app/Contents/MacOS/x", std::nullopt},
    };
    for (const auto& [program, bundle] : cases)
        EXPECT_EQ(RunningApplications::bundleOfExecutable(program), bundle) << program;
}

TEST(RunningApplications, ListsTheUsersBundleProcesses) {
    TempTree tree;
    tree.file("Apps/Notes.app/Contents/MacOS/Notes");
    tree.file("Apps/Notes.app/Contents/Info.plist",
              "<plist><dict><key>CFBundleIdentifier</key><string>com.x.notes</string>"
              "<key>CFBundleName</key><string>Заметки</string></dict></plist>");
    tree.file("Apps/Bare.app/Contents/MacOS/Bare");
    // Stands in for the process table: a folder per process ID with an exe link to the program.
    // self links to a bundle as well but is no number, so it must not add a third entry.
    tree.folder("proc/101");
    tree.link("proc/101/exe", tree.path("Apps/Notes.app/Contents/MacOS/Notes"));
    tree.folder("proc/102");
    // Linux adds this suffix to the link's target once the program file has been removed; the
    // bundle must still be recognised.
    tree.link("proc/102/exe", tree.path("Apps/Bare.app/Contents/MacOS/Bare") + " (deleted)");
    tree.folder("proc/103");
    tree.link("proc/103/exe", "/usr/bin/bash");
    tree.folder("proc/self");
    tree.link("proc/self/exe", tree.path("Apps/Notes.app/Contents/MacOS/Notes"));

    auto apps = RunningApplications::list(::geteuid(), tree.path("proc"));
    // The test relies on no particular listing order, so the result is sorted by process ID first.
    std::sort(apps.begin(), apps.end(), [](auto& a, auto& b) { return a.pid < b.pid; });
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_EQ(apps[0],
              (RunningApplication{101, tree.path("Apps/Notes.app"), "com.x.notes", "Заметки"}));
    EXPECT_EQ(apps[1], (RunningApplication{102, tree.path("Apps/Bare.app"), std::nullopt, "Bare"}));
    // The folders made here belong to the test's effective user, so asking for another user ID
    // finds nothing.
    EXPECT_TRUE(RunningApplications::list(::geteuid() + 1, tree.path("proc")).empty());
}

TEST(RunningApplications, QuittingChecksTheProcessFirst) {
    // This test program runs no bundle: it is never signalled, whatever the record claims.
    RunningApplication self{::getpid(), "/Applications/Test.app", std::nullopt, "Test"};
    EXPECT_FALSE(RunningApplications::quit(self, ::geteuid()));
    EXPECT_FALSE(RunningApplications::forceQuit(self, ::geteuid()));
}

}  // namespace
