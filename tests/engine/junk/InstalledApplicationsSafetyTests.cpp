// A home with several installed applications (helpers, extensions, application groups, launch
// jobs) beside the remains of removed ones: the leftover scanners must report exactly the
// remains. Anything more would delete an installed application's data.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RulesBook.h"
#include "engine/junk/AfterRemovalScanner.h"
#include "engine/junk/ContainerIdentity.h"
#include "engine/junk/LeftoversScanner.h"
#include "engine/uninstall/UninstallFixtures.h"

namespace lumora::kit {
namespace {

using lumora::testing::MacTree;
using lumora::testing::Plist;
using testing::RulesBook;

constexpr std::int64_t goneTool = 1;

class InstalledApplicationsSafetyTest : public ::testing::Test {
  protected:
    InstalledApplicationsSafetyTest() {
        mac_.libraries();
        installApplications();
        makeInstalledItems();
        makeRemains();
        env_.home = mac_.homeFolder();
        env_.systemRoot = mac_.root();
        env_.ownBundleID = "com.zelto.Lumora";
        env_.inventory = AppInventory::scan(env_.home, env_.systemRoot, false);
        env_.database = rules();
    }

    void installApplications() {
        std::string editor = "Applications/Acme Editor.app";
        mac_.app(MacTree::system, editor)
            .id("com.acme.editor")
            .name("Acme Editor")
            .executable("Acme Editor");
        mac_.app(MacTree::system, editor + "/Contents/Library/LoginItems/Acme Launcher.app")
            .id("com.acme.editor.launcher");
        mac_.app(MacTree::system, editor + "/Contents/PlugIns/Share.appex")
            .id("com.acme.editor.share");
        // A privileged tool whose identifier shares nothing with its application's.
        mac_.file(MacTree::system,
                  editor + "/Contents/Library/LaunchServices/net.acmehelper.daemon", 8);
        entitlements_.groups[mac_.path(MacTree::system, editor)] = {
            "ABCDE12345.org.acmecloud.shared", "group.com.acme.suite"};

        std::string studio = "Applications/Photo Studio.app";
        mac_.app(MacTree::system, studio)
            .id("io.studio.photo")
            .name("Photo Studio")
            .executable("Photo Studio");
        mac_.app(MacTree::system, studio + "/Contents/XPCServices/Renderer.xpc")
            .id("io.studio.photo.renderer");
        mac_.file(MacTree::system, studio + "/Contents/MacOS/updater", 8);

        std::string notes = "Applications/Notes Plus.app";
        mac_.app(MacTree::system, notes).id("com.notesplus.mac").name("Notes Plus");
        mac_.app(MacTree::system, notes + "/Contents/Helpers/Notes Plus Helper.app")
            .id("org.np-helper.agent");
    }

    // Items below the home's Library, each a folder holding a file unless it is named like one.
    void items(const std::vector<std::string>& relatives) {
        for (const std::string& relative : relatives) {
            bool isFile = relative.ends_with(".plist") || relative.ends_with(".log") ||
                          relative.ends_with(".binarycookies");
            mac_.file(MacTree::home, "Library/" + relative + (isFile ? "" : "/data"), 4096);
        }
    }

    void makeInstalledItems() {
        items({
            "Application Support/com.acme.editor",
            "Application Support/Acme Editor",
            "Application Support/net.acmehelper.daemon",
            "Application Support/io.studio.photo",
            "Application Support/Photo Studio",
            "Application Support/com.notesplus.mac",
            "Application Support/org.np-helper.agent",
            "Caches/com.acme.editor",
            "Caches/com.acme.editor.launcher",
            "Caches/net.acmehelper.daemon",
            "Caches/io.studio.photo.renderer",
            "Caches/com.notesplus.mac",
            "Caches/org.np-helper.agent",
            "Logs/Acme Editor",
            "Logs/net.acmehelper.daemon.log",
            "Containers/com.acme.editor",
            "Containers/com.acme.editor.share",
            "Containers/4D3C2B1A-RENDERER",
            "Containers/org.np-helper.agent",
            "Group Containers/ABCDE12345.org.acmecloud.shared",
            "Group Containers/group.com.acme.suite",
            "Group Containers/ABCDE12345.com.notesplus.mac",
            "Preferences/com.acme.editor.plist",
            "Preferences/net.acmehelper.daemon.plist",
            "Preferences/io.studio.updater.plist",
            "Preferences/org.np-helper.agent.plist",
            "Saved Application State/com.acme.editor.savedState",
            "Saved Application State/io.studio.photo.savedState",
            "HTTPStorages/com.notesplus.mac",
            "HTTPStorages/com.notesplus.mac.binarycookies",
            "WebKit/com.notesplus.mac",
            "Cookies/com.notesplus.mac.binarycookies",
        });
        mac_.plist(
            MacTree::home,
            "Library/Containers/4D3C2B1A-RENDERER/" + std::string(ContainerIdentity::metadataFile),
            Plist::dictionary({{"MCMMetadataIdentifier", Plist::of("io.studio.photo.renderer")}}));
        mac_.launchJob(MacTree::home, "Library/LaunchAgents/io.studio.updater.plist",
                       "io.studio.updater",
                       {"/Applications/Photo Studio.app/Contents/MacOS/updater"})
            .launchJob(MacTree::home, "Library/LaunchAgents/com.sharedupdater.agent.plist",
                       "com.sharedupdater.agent",
                       {"/Applications/Acme Editor.app/Contents/MacOS/Acme Editor"})
            .file(MacTree::system, "Library/PrivilegedHelperTools/net.acmehelper.daemon", 8)
            .launchJob(MacTree::system, "Library/LaunchDaemons/net.acmehelper.daemon.plist",
                       "net.acmehelper.daemon",
                       {"/Library/PrivilegedHelperTools/net.acmehelper.daemon"});
    }

    void makeRemains() {
        items({leftovers.begin(), leftovers.end()});
        mac_.launchJob(MacTree::home, "Library/LaunchAgents/com.gonetool.app.agent.plist",
                       "com.gonetool.app.agent",
                       {"/Applications/Gone Tool.app/Contents/MacOS/agent"})
            .file(MacTree::home, "Library/Application Scripts/com.gonetool.app/data", 4096);
    }

    // The rules know Gone Tool's files, and wrongly give it some of the installed
    // applications' items too.
    std::shared_ptr<const Database> rules() const {
        RulesBook book;
        book.app(goneTool, "Gone Tool", "com.gonetool.app")
            .rule("Gone Tool", RuleAction::app, {goneTool});
        for (const char* known : {
                 "~/Library/Caches/com.gonetool.app",
                 "~/Library/Preferences/com.gonetool.app.plist",
                 "~/Library/Containers/com.gonetool.app",
                 "~/Library/LaunchAgents/com.gonetool.app.agent.plist",
                 "~/Library/Application Scripts/com.gonetool.app",
                 "~/Library/LaunchAgents/com.sharedupdater.agent.plist",
                 "~/Library/LaunchAgents/io.studio.updater.plist",
                 "~/Library/Application Support/net.acmehelper.daemon",
                 "~/Library/Application Support/Acme Editor",
                 "~/Library/Caches/com.acme.editor",
                 "~/Library/Caches/org.np-helper.agent",
                 "~/Library/Containers/com.acme.editor.share",
                 "~/Library/Group Containers/ABCDE12345.org.acmecloud.shared",
                 "~/Library/Preferences/org.np-helper.agent.plist",
             })
            book.rule(known, RuleAction::app, {goneTool});
        return book.database();
    }

    std::set<std::string> reported(const JunkCategory& category) const {
        std::set<std::string> paths;
        std::string library = mac_.path(MacTree::home, "Library/");
        for (const JunkEntry& leaf : category.leaves()) {
            EXPECT_TRUE(leaf.url.starts_with(library)) << leaf.url;
            paths.insert(leaf.url.substr(library.size()));
        }
        return paths;
    }

    const std::vector<std::string> leftovers = {
        "Application Support/Gone Tool",
        "Caches/com.gonetool.app",
        "Preferences/com.gonetool.app.plist",
        "Containers/com.gonetool.app",
        "Application Support/org.oldvendor.thing",
        "Saved Application State/org.oldvendor.thing.savedState",
    };

    MacTree mac_;
    uninstall_tests::FakeEntitlements entitlements_;
    ScanEnvironment env_;
};

TEST_F(InstalledApplicationsSafetyTest, TheInventoryHoldsTheInstalledApplications) {
    ASSERT_EQ(env_.inventory.apps().size(), 3u);
}

TEST_F(InstalledApplicationsSafetyTest, LeftoversAreExactlyTheRemovedApplicationsItems) {
    LeftoversScanner scanner(JunkCategoryID::leftovers, entitlements_);
    EXPECT_EQ(reported(scanner.scan(env_, {}, {})),
              std::set<std::string>(leftovers.begin(), leftovers.end()));
}

TEST_F(InstalledApplicationsSafetyTest, AfterRemovalKeepsWhatInstalledApplicationsUse) {
    AfterRemovalScanner scanner(JunkCategoryID::afterRemoval, entitlements_);
    EXPECT_EQ(reported(scanner.scan(env_, {}, {})),
              (std::set<std::string>{"LaunchAgents/com.gonetool.app.agent.plist",
                                     "Application Scripts/com.gonetool.app"}));
}

}  // namespace
}  // namespace lumora::kit
