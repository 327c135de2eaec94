/*
 * Builds applications with login helpers, agents and daemons in a temporary Mac-like tree and
 * checks which startup items StartupScanner makes of them. Most tests call appItems directly, with
 * no launchctl, so that the items depend on the tree, the inventory and the set of labels passed
 * in. That set works both ways: a label already in it suppresses an item, and the label of a new
 * item is added to it. The last test runs the whole scan, where jobs of a launch folder take part
 * too.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/startup/StartupScanner.h"
#include "engine/startup/SystemLaunchctl.h"
#include "support/MacTree.h"

namespace lumora::engine {
namespace {

using lumora::testing::MacTree;
using lumora::testing::Plist;

// The first entry of ProgramArguments is what the scanner reports as the program; the rest are
// arguments.
Plist job(const std::string& label, const std::string& program) {
    return Plist::dictionary(
        {{"Label", Plist::of(label)},
         {"ProgramArguments", Plist::array({Plist::of(program), Plist::of("--serve")})}});
}

// Tests write into the tree with install, helper and plist and then scan it with appItems. An
// application counts only once install has put it in the inventory list, so this has to come
// before the scan. GoogleTest makes a new fixture for each test, and nothing carries over.
class StartupAppItemsTest : public ::testing::Test {
  protected:
    // An application below /Applications of the test root; `isSystem` as the inventory says.
    std::string install(const std::string& name, const std::string& id, bool isSystem = false) {
        MacTree::Bundle bundle = mac_.app(MacTree::system, "Applications/" + name + ".app");
        bundle.id(id).name(name).executable(name);
        // Read back from the bundle on disk, so its identifier, name and executable have to be
        // written first.
        InstalledApp app = *InstalledApp::read(bundle.path(), false);
        // Set by hand after reading, so that an application in the ordinary folder can also stand
        // for a system one.
        app.isSystem = isSystem;
        apps_.push_back(app);
        return bundle.path();
    }
    // Here `app` is the path below the test root, such as Applications/Foo.app, and not the full
    // path that install returns. An empty `id` leaves the helper without an identifier.
    void helper(const std::string& app, const std::string& name, const std::string& id) {
        MacTree::Bundle bundle =
            mac_.app(MacTree::system, app + "/Contents/Library/LoginItems/" + name + ".app");
        bundle.name(name);
        if (!id.empty()) bundle.id(id);
    }
    // `folder` is LaunchAgents or LaunchDaemons, and `file` is the full file name with its
    // extension, since the extension decides whether the entry is read.
    void plist(const std::string& app, const std::string& folder, const std::string& file,
               const Plist& value) {
        mac_.plist(MacTree::system, app + "/Contents/Library/" + folder + "/" + file, value);
    }
    // Changes `labels`: the caller passes the labels already taken and finds those of the new
    // items added.
    std::vector<StartupItem> appItems(std::unordered_set<std::string>& labels) const {
        ScanEnvironment env;
        env.home = mac_.homeFolder();
        env.systemRoot = mac_.root();
        env.inventory = AppInventory(apps_);
        // The null pointer stands in the place of launchctl, so no item can come out as loaded or
        // with an override. 501 is the user whose domain is gui/501.
        return StartupScanner{env, nullptr, 501, {}}.appItems(labels);
    }
    std::vector<std::string> ids(const std::vector<StartupItem>& items) const {
        std::vector<std::string> out;
        for (const StartupItem& item : items) out.push_back(item.id);
        return out;
    }
    std::string path(const std::string& relative) const {
        return mac_.path(MacTree::system, relative);
    }

    MacTree mac_;
    std::vector<InstalledApp> apps_;
};

// The daemon is written before the agent, yet the items come as helper, agent, daemon: the order
// follows the kind of entry and not the order of creation.
TEST_F(StartupAppItemsTest, HelpersAgentsAndDaemonsOfAFixtureApplication) {
    std::string foo = install("Foo", "com.example.foo");
    const std::string app = "Applications/Foo.app";
    helper(app, "Foo Helper", "com.example.foo.helper");
    // BundleProgram is relative to the application, so Contents/MacOS/fooctl becomes the path of
    // Foo followed by /Contents/MacOS/fooctl.
    Plist daemon = Plist::dictionary({{"Label", Plist::of("com.example.foo.daemon")},
                                      {"BundleProgram", Plist::of("Contents/MacOS/fooctl")},
                                      {"KeepAlive", Plist::of(true)}});
    plist(app, "LaunchDaemons", "com.example.foo.daemon.plist", daemon);
    // This program lies outside the application, and the item still counts Foo as its programApp.
    Plist agent = job("com.example.foo.agent", "/usr/local/bin/tool");
    agent.set("Disabled", Plist::of(true)).set("RunAtLoad", Plist::of(true));
    plist(app, "LaunchAgents", "com.example.foo.agent.plist", agent);

    std::unordered_set<std::string> labels;
    std::vector<StartupItem> items = appItems(labels);
    ASSERT_EQ(items.size(), 3u);
    // The owner of all three items is the containing application, also for the helper, which is a
    // bundle with an identifier of its own.
    const StartupOwner owner{"Foo", foo, "com.example.foo", false};

    // A helper has no job plist: its identifier serves as the label, the bundle itself as
    // programApp, and it counts as run at load without a key that says so. There is no program
    // path to report.
    const StartupItem& login = items[0];
    std::string helperPath = path(app + "/Contents/Library/LoginItems/Foo Helper.app");
    EXPECT_EQ(login.id, "loginItem:" + helperPath);
    EXPECT_EQ(login.source, StartupSource::appLoginItem);
    EXPECT_EQ(login.label, "com.example.foo.helper");
    EXPECT_EQ(login.name, "Foo Helper");
    EXPECT_EQ(login.url, helperPath);
    EXPECT_EQ(login.programApp, helperPath);
    EXPECT_EQ(login.program, std::nullopt);
    EXPECT_TRUE(login.runAtLoad);

    const StartupItem& bundledAgent = items[1];
    EXPECT_EQ(bundledAgent.source, StartupSource::appAgent);
    EXPECT_EQ(bundledAgent.program, "/usr/local/bin/tool");
    // The agent, with its program outside Foo, is named by its label, while the daemon below,
    // whose program is inside Foo, takes the name of the application.
    EXPECT_EQ(bundledAgent.name, "com.example.foo.agent");
    EXPECT_EQ(bundledAgent.programApp, foo);
    EXPECT_TRUE(bundledAgent.runAtLoad);
    EXPECT_FALSE(bundledAgent.disabledInPlist);  // "Disabled" is not read here
    EXPECT_FALSE(bundledAgent.isEnabled());      // nothing loaded, no override
    EXPECT_EQ(bundledAgent.domain(501), "gui/501");

    const StartupItem& bundledDaemon = items[2];
    // The id of a bundled job is made from the path of its plist, with the same loginItem prefix
    // as a helper.
    EXPECT_EQ(bundledDaemon.id, "loginItem:" + path(app + "/Contents/Library/LaunchDaemons/"
                                                          "com.example.foo.daemon.plist"));
    EXPECT_EQ(bundledDaemon.source, StartupSource::appDaemon);
    EXPECT_EQ(bundledDaemon.program, foo + "/Contents/MacOS/fooctl");
    EXPECT_EQ(bundledDaemon.name, "Foo");
    EXPECT_EQ(bundledDaemon.programApp, foo);
    EXPECT_TRUE(bundledDaemon.keepAlive);
    // A daemon belongs to the system domain whatever user is passed, while the agent above follows
    // the user.
    EXPECT_EQ(bundledDaemon.domain(501), "system");

    for (const StartupItem& item : items) {
        EXPECT_EQ(item.kind, StartupKind::loginItem);
        EXPECT_EQ(item.owner, owner);
        EXPECT_EQ(item.toggleBlock, StartupToggleBlock::systemSettings);
        EXPECT_FALSE(item.isBroken);  // Foo's programs are never looked for
        EXPECT_FALSE(item.isLoaded);
        EXPECT_EQ(item.override, std::nullopt);
    }
    EXPECT_EQ(labels,
              (std::unordered_set<std::string>{"com.example.foo.helper", "com.example.foo.agent",
                                               "com.example.foo.daemon"}));
}

// Five entries leave one item. The helper Shared of First takes its label; the same label in
// Second and in the agent own.plist comes later and is dropped. Listed is already in the set, and
// Sys belongs to a system application, whose entries are not listed.
TEST_F(StartupAppItemsTest, ALabelGivesOneItemTheFirstFoundWins) {
    install("First", "com.example.first");
    install("Second", "com.example.second");
    install("System", "com.example.system", true);
    helper("Applications/First.app", "Shared", "com.example.shared");
    helper("Applications/Second.app", "Shared", "com.example.shared");
    helper("Applications/First.app", "Listed", "com.example.listed");
    helper("Applications/System.app", "Sys", "com.example.sys");
    plist("Applications/First.app", "LaunchAgents", "own.plist",
          job("com.example.shared", "/bin/true"));

    std::unordered_set<std::string> labels = {"com.example.listed"};  // a launch job found it
    std::vector<StartupItem> items = appItems(labels);
    EXPECT_EQ(ids(items), (std::vector<std::string>{"loginItem:" +
                                                    path("Applications/First.app/Contents/Library/"
                                                         "LoginItems/Shared.app")}));
}

// Each entry here fails for one reason, such as a missing or numeric label, a label beginning with
// com.apple, a root that is an array, or a hidden file. The extension is matched by letter case,
// so upper.PLIST is passed over although its content is a valid job.
TEST_F(StartupAppItemsTest, EntriesThatAreNoItemAreSkipped) {
    install("Foo", "com.example.foo");
    const std::string app = "Applications/Foo.app";
    helper(app, "Nameless", "");
    mac_.file(MacTree::system, app + "/Contents/Library/LoginItems/notes.txt", 3);
    plist(app, "LaunchAgents", "apple.plist", job("com.apple.something", "/bin/true"));
    plist(app, "LaunchAgents", "unlabelled.plist",
          Plist::dictionary({{"Program", Plist::of("/bin/true")}}));
    plist(app, "LaunchAgents", "numbered.plist", Plist::dictionary({{"Label", Plist::of(7)}}));
    plist(app, "LaunchAgents", "empty.plist", Plist::dictionary());
    plist(app, "LaunchAgents", "array.plist", Plist::array({Plist::of("Label")}));
    plist(app, "LaunchAgents", "upper.PLIST", job("com.example.upper", "/bin/true"));
    mac_.contents(MacTree::system, app + "/Contents/Library/LaunchAgents/README", "read me");
    mac_.contents(MacTree::system, app + "/Contents/Library/LaunchDaemons/broken.plist", "<plist");
    plist(app, "LaunchDaemons", ".hidden.plist", job("com.example.hidden", "/bin/true"));

    std::unordered_set<std::string> labels;
    EXPECT_TRUE(appItems(labels).empty());
    // A skipped entry must not leave its label behind either, or it would suppress a later item
    // with the same label.
    EXPECT_TRUE(labels.empty());
}

// Found by the whole scan: a launch job of the user's folder keeps its label from a helper of
// the same identifier in another letter case.
TEST_F(StartupAppItemsTest, TheScanListsALabelOfALaunchFolderOnlyThere) {
    // The two labels differ only in letter case, and the launch job wins because its label is
    // taken before the applications are looked at.
    install("Foo", "com.example.foo");
    helper("Applications/Foo.app", "Foo Helper", "com.example.helper");
    mac_.plist(MacTree::home, "Library/LaunchAgents/helper.plist",
               job("COM.EXAMPLE.HELPER", "/bin/true"));
    ScanEnvironment env;
    env.home = mac_.homeFolder();
    env.systemRoot = mac_.root();
    env.inventory = AppInventory(apps_);
    auto refusing = std::make_shared<SystemLaunchctl>(false);
    // With a tool path that does not exist, the scan cannot ask the launchctl of the machine
    // running the test, whose real jobs would otherwise affect the result.
    refusing->tool = "/nonexistent/launchctl";
    std::vector<StartupItem> items = StartupScanner{env, refusing, 501, {}}.scan({});
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].source, StartupSource::launchJob);
    // Labels are compared without regard to case, but the item keeps the spelling of its plist.
    EXPECT_EQ(items[0].label, "COM.EXAMPLE.HELPER");
}

}  // namespace
}  // namespace lumora::engine
