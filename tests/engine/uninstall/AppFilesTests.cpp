/*
 * Checks what FootprintResolver::appFiles reads out of one application bundle: its executable
 * name, the identifiers of the code embedded in it and the groups in its entitlements. The fixture
 * builds an Editor bundle in a temporary tree, and read() asks for the answer afresh, so a test
 * can change the bundle or the fake entitlements between two calls and compare the results. The
 * identifiers and groups are expected in lower case, however they were written.
 */
#include <gtest/gtest.h>

#include "UninstallFixtures.h"
#include "engine/uninstall/FootprintResolver.h"

namespace lumora::engine {
namespace {

using namespace uninstall_tests;
using AppFiles = FootprintResolver::AppFiles;

class AppFilesTest : public ::testing::Test {
  protected:
    AppFilesTest() : editor_(mac_.app(MacTree::system, "Applications/Editor.app")) {
        editor_.id("com.example.editor");
    }
    std::string inside(const std::string& relative) {
        return "Applications/Editor.app/" + relative;
    }
    AppFiles read() { return FootprintResolver::appFiles(editor_.path(), signatures_); }

    // Members are built in this order, and the constructor makes editor_ out of mac_, so mac_ has
    // to come first.
    MacTree mac_;
    MacTree::Bundle editor_;
    FakeEntitlements signatures_;
};

TEST_F(AppFilesTest, TheExecutableOnlyWhenItIsAString) {
    EXPECT_EQ(read().executable, std::nullopt);
    // A value of the wrong type reads the same as a missing one.
    editor_.set("CFBundleExecutable", Plist::of(5));
    EXPECT_EQ(read().executable, std::nullopt);
    editor_.executable("Editor Main");
    EXPECT_EQ(read().executable, "Editor Main");
    // A path without a bundle yields an empty answer and not an error.
    EXPECT_EQ(FootprintResolver::appFiles(mac_.path(MacTree::system, "Applications/None.app")),
              AppFiles{});
}

TEST_F(AppFilesTest, EmbeddedIdentifiersByPropertyListOrName) {
    mac_.app(MacTree::system, inside("Contents/Library/LoginItems/Login.app"))
        .id("COM.Example.Login");
    // Same identifier as the login item apart from letter case, so the two give one entry.
    mac_.app(MacTree::system, inside("Contents/XPCServices/Again.xpc")).id("com.example.login");
    // Only the first of these four has a name that counts as an identifier.
    mac_.file(MacTree::system, inside("Contents/Library/LaunchServices/com.example.helpertool"))
        .folder(MacTree::system, inside("Contents/Helpers/Example Helper.app"))
        .file(MacTree::system, inside("Contents/Helpers/tool.bin"))
        .file(MacTree::system, inside("Contents/Helpers/.com.example.hidden"));
    // A flat bundle declares itself in its own Info.plist.
    mac_.plist(MacTree::system, inside("Contents/PlugIns/Flat.plugin/Info.plist"),
               Plist::dictionary({{"CFBundleIdentifier", Plist::of("com.example.Flat")}}));
    // A readable Contents/Info.plist without an identifier leaves the name to decide.
    mac_.app(MacTree::system, inside("Contents/PlugIns/com.example.named.appex"));
    mac_.plist(MacTree::system, inside("Contents/PlugIns/com.example.named.appex/Info.plist"),
               Plist::dictionary({{"CFBundleIdentifier", Plist::of("com.example.ignored")}}));
    mac_.app(MacTree::system, inside("Contents/PlugIns/Numbered.appex"))
        .set("CFBundleIdentifier", Plist::of(7));
    // System identifiers are dropped in any letter case, as IS.Workflow.y shows.
    for (const char* system : {"com.apple.Service", "SystemGroup.com.apple.x", "IS.Workflow.y"})
        mac_.app(MacTree::system, inside("Contents/Library/SystemExtensions/") + system + ".x")
            .id(system);
    mac_.app(MacTree::system, inside("Contents/Library/Helpers/Deep.app")).id("org.example.deep");
    EXPECT_EQ(
        read().embeddedIDs,
        (std::vector<std::string>{"com.example.flat", "com.example.helpertool", "com.example.login",
                                  "com.example.named.appex", "org.example.deep"}));
}

TEST_F(AppFilesTest, GroupsFromTheEntitlementsInOrder) {
    EXPECT_EQ(read().groups, std::vector<std::string>{});
    // The fake looks groups up by bundle path, so the key has to be the path read() passes.
    signatures_.groups[editor_.path()] = {"group.com.Example.Shared", "Team.Example.Data"};
    EXPECT_EQ(read().groups,
              (std::vector<std::string>{"group.com.example.shared", "team.example.data"}));
    // Without the fake, the groups set in it are not seen.
    EXPECT_EQ(FootprintResolver::appFiles(editor_.path()).groups, std::vector<std::string>{});
    EXPECT_EQ(platform::CodeEntitlements::system().entitlements(editor_.path()).keys()->size(), 0u);
}

}  // namespace
}  // namespace lumora::engine
