// A NUL ends the path every C call reads, so "/Users/bob/Documents\0.txt" would act on
// "/Users/bob/Documents": every decision that takes a path refuses one that holds a NUL.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "helper-protocol/FakeVolumes.h"
#include "helper-protocol/LaunchJobFacts.h"
#include "helper-protocol/LaunchJobPolicy.h"
#include "helper-protocol/OwnFiles.h"
#include "helper-protocol/RemovalChecks.h"
#include "helper-protocol/SafetyPolicy.h"
#include "helper-protocol/StorageRemovalPolicy.h"
#include "helper-protocol/TCCResetPolicy.h"
#include "support/TempTree.h"

namespace SafetyPolicy = lumora::helper_protocol::SafetyPolicy;
namespace Storage = lumora::helper_protocol::StorageRemovalPolicy;
namespace OwnFiles = lumora::helper_protocol::OwnFiles;
namespace TCC = lumora::helper_protocol::TCCResetPolicy;
using lumora::helper_protocol::LaunchJobFacts;
using lumora::helper_protocol::ProgramIntegrity;
using lumora::testing::FakeVolumes;
using lumora::testing::TempTree;

namespace {

using namespace std::string_literals;

// Each path is allowed on its route without the NUL and its tail.
struct Case {
    // These are std::string, not const char*, because a C string would lose the NUL and everything
    // after it before the policy saw the path.
    std::string path, parent;
};

TEST(PathsWithNul, RefusedOnEveryRemovalRoute) {
    // The last user case lies in this volume, so it needs the entry to be a path that would be
    // allowed without its NUL.
    FakeVolumes volumes;
    volumes.entry("Backup", "/Volumes/Backup");
    const std::string bob = "/Users/bob";
    // The s suffix takes the literal's full length, so the NUL and its tail stay in the string. A
    // digit right after "\0" would be read as part of the octal escape, so the tails begin with
    // other characters.
    const Case user[] = {
        {"/Users/bob/Documents\0.txt"s, bob},
        {"/Users/bob/notes.txt\0"s, bob},
        {"/Applications/Example.app\0/x"s, "/Applications"},
        {"/Volumes/Backup/file\0"s, "/Volumes/Backup"},
    };
    for (const auto& c : user) {
        // The part before the NUL is what a C call would act on: "/Users/bob/Documents" in the
        // first case. It also labels failures without writing a NUL to the output.
        std::string cut = c.path.substr(0, c.path.find('\0'));
        EXPECT_FALSE(SafetyPolicy::userRemovalAllowed(c.path, bob, volumes)) << cut;
        EXPECT_FALSE(Storage::route(c.path, c.parent, bob, {}, volumes)) << cut;
        // This entry point takes no resolved parent, so it has to refuse the NUL from the path
        // alone.
        EXPECT_FALSE(Storage::targetAllowed(c.path, bob, {}, volumes)) << cut;
    }
    const Case privileged[] = {
        {"/Library/Caches/x\0/y"s, "/Library/Caches"},
        {"/Users/bob/Library/Caches/x\0"s, "/Users/bob/Library/Caches"},
        {"/Applications/Example.app\0"s, "/Applications"},
    };
    for (const auto& c : privileged) {
        std::string cut = c.path.substr(0, c.path.find('\0'));
        // The shortened path must pass first; otherwise the refusal on the next line could come
        // from some other rule and prove nothing about the NUL.
        ASSERT_TRUE(SafetyPolicy::privilegedRemovalAllowed(cut, c.parent, bob)) << cut;
        EXPECT_FALSE(SafetyPolicy::privilegedRemovalAllowed(c.path, c.parent, bob)) << cut;
        EXPECT_FALSE(Storage::route(c.path, c.parent, bob, {}, volumes)) << cut;
        // The general check also answers true for such a path, though the same path without its
        // NUL is allowed above.
        EXPECT_TRUE(SafetyPolicy::isForbidden(c.path)) << cut;
    }
    // A NUL in the resolved parent hides where the item really lies.
    EXPECT_FALSE(
        SafetyPolicy::privilegedRemovalAllowed("/Library/Caches/x", "/Library/Caches\0/y"s, bob));
    // The path itself is clean of NULs here, so checking only the first argument would let this
    // through.
    EXPECT_FALSE(
        Storage::route("/Users/bob/Downloads/x", "/Users/bob/Downloads\0/y"s, bob, {}, volumes));
    // The storage route's own normal form has none.
    EXPECT_EQ(Storage::normalized("/Users/bob/x\0"s), std::nullopt);
    EXPECT_FALSE(SafetyPolicy::isNormalized("/a\0b"s));
    // With the suffix this is a string of one character, the NUL; a plain "\0" converted from a C
    // string would be empty.
    EXPECT_TRUE(SafetyPolicy::holdsNul("\0"s));
    EXPECT_FALSE(SafetyPolicy::holdsNul("/a/b"));
}

TEST(PathsWithNul, OwnFilesAreKept) {
    const auto guarded = OwnFiles::protectedPaths("/Applications/Lumora.app");
    EXPECT_TRUE(OwnFiles::isProtected("/Applications/Lumora.app\0x"s, "/Applications", guarded));
    // For this check the cautious answer is true, since it means the item is kept. "/tmp/x" is
    // unprotected without a NUL, as the last line of the test shows, so a NUL in either the path
    // or its parent is what turns the answer.
    EXPECT_TRUE(OwnFiles::isProtected("/tmp/x\0"s, "/tmp", guarded));
    EXPECT_TRUE(OwnFiles::isProtected("/tmp/x", "/tmp\0"s, guarded));
    EXPECT_FALSE(OwnFiles::isProtected("/tmp/x", "/tmp", guarded));
}

TEST(PathsWithNul, LaunchJobRules) {
    const std::string home = "/Users/bob";
    const std::string agent = home + "/Library/LaunchAgents/com.example.agent.plist";
    const std::string daemon = "/Library/LaunchDaemons/com.example.daemon.plist";
    // Adding a plain "\0" literal would append nothing, so the suffix is needed for the NUL to
    // reach the check.
    EXPECT_EQ(SafetyPolicy::privilegedLaunchFolder(daemon + "\0"s), std::nullopt);
    EXPECT_EQ(SafetyPolicy::privilegedLaunchFolder("/Library/LaunchDaemons/x\0.plist"s),
              std::nullopt);

    auto facts = [](const std::string& path, const std::string& label,
                    std::optional<std::string> program) {
        // The path fills two members and the program two others, so a NUL given once reaches both
        // copies. The remaining values stay fixed, which leaves path, label and program as the
        // only differences between the calls.
        return LaunchJobFacts{path,    path,    true,
                              0u,      false,   label,
                              program, program, ProgramIntegrity{true, 0, false, 0, false, false}};
    };
    // Sound without the NUL; each NUL makes it refused.
    ASSERT_TRUE(SafetyPolicy::privilegedLaunchJobToggleAllowed(
        "com.example.daemon", facts(daemon, "com.example.daemon", "/usr/local/bin/d")));
    ASSERT_TRUE(SafetyPolicy::userLaunchJobToggleAllowed(
        "com.example.agent", facts(agent, "com.example.agent", "/usr/local/bin/a"), home));
    // No program is given, so the NUL at the end of the plist path is the only one in these facts.
    EXPECT_FALSE(SafetyPolicy::privilegedLaunchJobUnloadAllowed(
        "com.example.daemon", facts(daemon + "\0"s, "com.example.daemon", std::nullopt)));
    EXPECT_FALSE(SafetyPolicy::privilegedLaunchJobToggleAllowed(
        "com.example.daemon", facts(daemon, "com.example.daemon", "/System\0/x"s)));
    EXPECT_FALSE(SafetyPolicy::userLaunchJobToggleAllowed(
        "com.example.agent", facts(agent + "\0"s, "com.example.agent", std::nullopt), home));
    // The plist path is the one accepted above; only the home carries the NUL, so the home has to
    // be checked as well.
    EXPECT_FALSE(SafetyPolicy::userLaunchJobToggleAllowed(
        "com.example.agent", facts(agent, "com.example.agent", std::nullopt), home + "\0"s));
    EXPECT_FALSE(SafetyPolicy::userLaunchJobToggleAllowed(
        "com.example.agent", facts(agent, "com.example.agent", "/usr/bin/x\0"s), home));
    EXPECT_FALSE(SafetyPolicy::launchLabelAllowed("com.example\0"s));
    // The NUL sits in the second argument while the first is absent, so a missing value must not
    // end the check early.
    EXPECT_FALSE(SafetyPolicy::launchProgramAllowed(std::nullopt, "/System\0"s));
}

TEST(PathsWithNul, NothingIsReadThroughTheShorterPath) {
    TempTree t;
    std::string tool = t.tool("bin/tool", "true");
    std::string list =
        t.file("job.plist",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
               "<key>Label</key><string>com.example.job</string></dict></plist>\n");
    // Shows that the file exists and parses. A reader that passed the longer path on as a C string
    // would open this same file and return its label.
    ASSERT_EQ(LaunchJobFacts::read(list).label, "com.example.job");
    LaunchJobFacts cut = LaunchJobFacts::read(list + "\0.other"s);
    // The path is reported whole, NUL included, while the facts that would come from the file stay
    // empty.
    EXPECT_EQ(cut.plistPath, list + "\0.other"s);
    EXPECT_FALSE(cut.isRegularFile);
    EXPECT_EQ(cut.label, std::nullopt);
    EXPECT_EQ(cut.resolvedPath, std::nullopt);
    EXPECT_EQ(ProgramIntegrity::read(tool + "\0x"s), std::nullopt);
    // The tool can be read under its real path, so the empty result above is due to the NUL and
    // not to a missing file.
    EXPECT_NE(ProgramIntegrity::read(tool), std::nullopt);
}

TEST(PathsWithNul, PermissionResets) {
    // The reason tells which argument was refused: the service here, the bundle identifier in the
    // next two calls, with the NUL at its end and then in its middle.
    EXPECT_EQ(TCC::validate("Camera\0"s, "com.example.app"), TCC::Rejection::unknownService);
    EXPECT_EQ(TCC::validate("Camera", "com.example.app\0"s), TCC::Rejection::invalidBundleID);
    EXPECT_EQ(TCC::validate("Camera", "com.example\0.app"s), TCC::Rejection::invalidBundleID);
    // Building the arguments refuses the NUL too, so a caller that skips validate still gets none.
    EXPECT_EQ(TCC::arguments("Camera", "com.example.app\0"s), std::nullopt);
}

}  // namespace
