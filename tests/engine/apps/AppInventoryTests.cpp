/*
 * Checks how an inventory of applications is gathered from disk and how it then answers questions
 * about names and identifiers. The scan tests lay out a Mac folder tree with MacTree, run
 * AppInventory::scan over its home and root, and compare what was found, what was left out and
 * which lookups reach an application register. The remaining tests build inventories from made-up
 * applications, so nothing has to exist on disk. Those use tables of texts with the expected
 * answers, and the boundary rows there fix where a match begins and ends.
 */
#include "engine/apps/AppInventory.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "FakePlatform.h"
#include "support/MacTree.h"

namespace lumora::engine {
namespace {

using lumora::testing::MacTree;

// Keeps the order of the inventory. Tests that compare the result directly therefore check the
// order too, while the others sort it first.
std::vector<std::string> namesOf(const AppInventory& inventory) {
    std::vector<std::string> names;
    for (const InstalledApp& app : inventory.apps()) names.push_back(app.name);
    return names;
}

// Derives the path from the name, so "Go" becomes "/Applications/Go.app", with version "1" and no
// vendor. The bundle is not created on disk.
InstalledApp made(const std::string& name, const std::string& bundleID, bool isSystem = false) {
    return InstalledApp("/Applications/" + name + ".app", name, bundleID, "1", std::nullopt,
                        isSystem);
}

TEST(AppInventoryScan, FoldersInOrderWithTheirSystemFlags) {
    MacTree mac;
    mac.app(MacTree::system, "Applications/Root.app").id("com.acme.root");
    mac.app(MacTree::home, "Applications/Home.app").id("com.acme.home");
    mac.app(MacTree::system, "System/Applications/Calendar.app").id("com.apple.iCal");
    mac.app(MacTree::system, "Library/PreferencePanes/Pane.prefPane").id("com.acme.pane");
    // The extension is spelled in lower case here, unlike the pane above, and the pane must still
    // be found.
    mac.app(MacTree::home, "Library/PreferencePanes/Mine.prefpane").id("com.acme.mine");
    mac.app(MacTree::system, "Applications/Nameless.app");  // no identifier: no application
    // Has a proper identifier, so only the leading dot of its name can keep it out of the expected
    // list.
    mac.app(MacTree::system, "Applications/.Hidden.app").id("com.acme.hidden");
    AppInventory inventory = AppInventory::scan(mac.homeFolder(), mac.root(), false);
    // Compared unsorted, because the order is part of the result: the root's Applications, the
    // home's Applications, System/Applications, then the preference panes of the root and of the
    // home.
    EXPECT_EQ(namesOf(inventory),
              (std::vector<std::string>{"Root", "Home", "Calendar", "Pane", "Mine"}));
    std::vector<bool> system;
    for (const InstalledApp& app : inventory.apps()) system.push_back(app.isSystem);
    // Only Calendar, which lies under System/Applications, counts as a system application.
    EXPECT_EQ(system, (std::vector<bool>{false, false, true, false, false}));
    // Passing false as the third argument of scan leaves both external lookups unset, so answers
    // come from the scanned folders alone.
    EXPECT_FALSE(inventory.externalLookup());
    EXPECT_FALSE(inventory.externalAppFunction());
}

TEST(AppInventoryScan, BundlesUpToTheDepthAndNeverInside) {
    MacTree mac;
    mac.app(MacTree::system, "Applications/Utilities/Disk.app").id("com.acme.disk");
    // The bundle itself counts as a level: Vendor is 1, Suite 2, Tools 3 and Deep.app 4, which
    // just fits the limit of 4. TooDeep.app below would be level 5.
    mac.app(MacTree::system, "Applications/Vendor/Suite/Tools/Deep.app").id("com.acme.deep");
    mac.app(MacTree::system, "Applications/Vendor/Suite/Tools/More/TooDeep.app")
        .id("com.acme.toodeep");
    mac.app(MacTree::system, "Applications/Outer.app").id("com.acme.outer");
    // Outer.app is level 1, Contents 2, Helpers 3 and Inner.app 4. The depth would allow it, so
    // its absence shows that the search does not enter a bundle it has found.
    mac.app(MacTree::system, "Applications/Outer.app/Contents/Helpers/Inner.app")
        .id("com.acme.inner");
    std::vector<std::string> found =
        AppInventory::bundles(mac.path(MacTree::system, "Applications"), 4);
    // Sorted because only the set of paths matters here, not the order in which folders are
    // listed.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::string>{
                         mac.path(MacTree::system, "Applications/Outer.app"),
                         mac.path(MacTree::system, "Applications/Utilities/Disk.app"),
                         mac.path(MacTree::system, "Applications/Vendor/Suite/Tools/Deep.app"),
                     }));
    // A folder that does not exist gives an empty list, not a failure.
    EXPECT_TRUE(AppInventory::bundles(mac.path(MacTree::system, "Missing"), 4).empty());
}

// Unity Hub installs each editor five folders below Applications; six are searched, and still
// nothing inside a bundle.
TEST(AppInventoryScan, ApplicationsSixFoldersDeepAreFound) {
    MacTree mac;
    mac.app(MacTree::system, "Applications/Unity/Hub/Editor/2022.3.10f1/Unity.app")
        .id("com.unity3d.UnityEditor5.x");
    // A to E are levels 1 to 5 and Six.app is level 6, the last one searched. Seven.app has one
    // more folder above it and lands on level 7.
    mac.app(MacTree::home, "Applications/A/B/C/D/E/Six.app").id("com.acme.six");
    mac.app(MacTree::system, "Applications/A/B/C/D/E/F/Seven.app").id("com.acme.seven");
    mac.app(MacTree::system, "Applications/Unity Hub.app").id("com.unity3d.unityhub");
    // Inner.app is only at level 5, so the depth limit does not exclude it; being inside Unity
    // Hub.app does.
    mac.app(MacTree::system, "Applications/Unity Hub.app/Contents/A/B/Inner.app")
        .id("com.unity3d.inner");
    AppInventory inventory = AppInventory::scan(mac.homeFolder(), mac.root(), false);
    std::vector<std::string> names = namesOf(inventory);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Six", "Unity", "Unity Hub"}));
    EXPECT_TRUE(inventory.isInstalledBundleID("com.unity3d.UnityEditor5.x"));
}

// A bundle whose Info.plist cannot be read as an application's is installed all the same, under
// its folder's name; it is no application the uninstaller could offer.
TEST(AppInventoryScan, ABundleThatCannotBeReadIsInstalledUnderItsName) {
    MacTree mac;
    mac.app(MacTree::system, "Applications/Readable.app").id("com.acme.readable");
    // An unclosed element is not a complete property list, so no identifier can be read from it.
    mac.contents(MacTree::system, "Applications/KeePassXC.app/Contents/Info.plist", "<plist>");
    mac.app(MacTree::system, "Applications/Nameless.app");      // no identifier
    mac.folder(MacTree::home, "Applications/Empty Shell.app");  // no Info.plist at all
    // As shipped: the build version given twice, which the system reads as its last value.
    mac.contents(MacTree::system, "Applications/Visual Studio Code.app/Contents/Info.plist",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                 "<key>CFBundleIdentifier</key><string>com.microsoft.VSCode</string>"
                 "<key>CFBundleVersion</key><string>1.85.0</string>"
                 "<key>CFBundleVersion</key><string>1.85.1</string></dict></plist>\n");
    AppInventory inventory = AppInventory::scan(mac.homeFolder(), mac.root(), false);
    std::vector<std::string> names = namesOf(inventory);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Readable", "Visual Studio Code"}));
    EXPECT_TRUE(inventory.isInstalledBundleID("com.microsoft.VSCode"));
    // The names are kept in lower case and without the extension: "Empty Shell.app" becomes "empty
    // shell".
    EXPECT_EQ(inventory.unreadableBundles(),
              (std::unordered_set<std::string>{"keepassxc", "nameless", "empty shell"}));
    // Questions about names cover the unreadable bundles as well, and ignore case. "keepass" is
    // only the beginning of "keepassxc", so it passes the looser test below.
    EXPECT_TRUE(inventory.isInstalledName("KeePassXC"));
    EXPECT_TRUE(inventory.isInstalledNameLike("keepass"));
    EXPECT_TRUE(inventory.isUnreadableBundleNameLike("KeePassXC"));
    // Readable is installed, but this question looks only at the bundles that could not be read.
    EXPECT_FALSE(inventory.isUnreadableBundleNameLike("Readable"));
    // No identifier could be read from the bundle, so a question by identifier stays negative
    // although the name is known to be installed.
    EXPECT_FALSE(inventory.isInstalledBundleID("org.keepassxc.keepassxc"));
}

TEST(AppInventoryScan, SameHomeAndRootListsEachApplicationOnce) {
    MacTree mac;
    mac.app(MacTree::system, "Applications/One.app").id("com.acme.one");
    mac.app(MacTree::system, "Library/PreferencePanes/Two.prefPane").id("com.acme.two");
    // With one folder given as both home and root, the home's and the root's folders are the same
    // directories. Without a guard against repeats, One and Two would each be listed twice.
    AppInventory inventory = AppInventory::scan(mac.root(), mac.root(), false);
    EXPECT_EQ(namesOf(inventory), (std::vector<std::string>{"One", "Two"}));
}

TEST(AppInventoryScan, RegisterAnswersOutsideTheFolders) {
    MacTree mac;
    // The opt folder is not among the scanned ones, so this bundle can only be found through the
    // register.
    auto outside = mac.app(MacTree::system, "opt/Outside.app").id("com.acme.outside");
    auto trashed = mac.app(MacTree::home, ".Trash/Gone.app").id("com.acme.gone");
    // Shares its identifier with Second.app below, but lies inside another bundle. The register
    // lists it first, so taking the first path blindly would give the wrong answer.
    auto nested = mac.app(MacTree::system, "opt/Host.app/Contents/Nested.app").id("com.acme.nest");
    auto second = mac.app(MacTree::system, "opt/Second.app").id("com.acme.nest");
    fakes::ApplicationRegistry registry;
    registry.paths["com.acme.outside"] = {outside.path()};
    registry.paths["com.acme.gone"] = {trashed.path()};
    registry.paths["com.acme.nest"] = {nested.path(), second.path()};
    InventorySources sources{{}, registry};

    // The register is supplied but external lookup is switched off, so its entry for
    // com.acme.outside must have no effect.
    AppInventory without = AppInventory::scan(mac.homeFolder(), mac.root(), false, sources);
    EXPECT_FALSE(without.isInstalledBundleID("com.acme.outside"));
    EXPECT_EQ(without.externalApp("com.acme.outside", {}), std::nullopt);

    AppInventory with = AppInventory::scan(mac.homeFolder(), mac.root(), true, sources);
    // Applications known only to the register are not listed. They are looked up one identifier at
    // a time, when someone asks.
    EXPECT_TRUE(with.apps().empty());
    EXPECT_TRUE(with.isInstalledBundleID("com.acme.outside"));
    EXPECT_FALSE(with.isInstalledBundleID("com.acme.gone"));  // only in a Trash
    EXPECT_FALSE(with.isInstalledBundleID("com.acme.unknown"));
    EXPECT_EQ(with.externalApp("com.acme.outside", {})->name, "Outside");
    EXPECT_EQ(with.externalApp("com.acme.gone", {}), std::nullopt);
    EXPECT_EQ(with.externalApp("com.acme.nest", {})->url, second.path());  // not nested
    auto avoidSecond = [&](const std::string& p) { return p == second.path(); };
    // The predicate rejects Second.app, and the nested bundle does not step in as a substitute, so
    // nothing is left to return.
    EXPECT_EQ(with.externalApp("com.acme.nest", avoidSecond), std::nullopt);
}

TEST(AppInventory, LookupFromTheFinderAlone) {
    std::vector<std::string> asked;
    // The lookup is passed in directly as the third argument, with no applications and no scan. It
    // records each identifier it is asked for and checks that the predicate it receives can be
    // called and does not reject the path.
    AppInventory inventory({}, {}, [&](const std::string& id, const AppInventory::Avoiding& avoid) {
        asked.push_back(id);
        EXPECT_FALSE(avoid("/anything"));
        return id == "com.x.y" ? std::optional<InstalledApp>(made("Y", id)) : std::nullopt;
    });
    EXPECT_TRUE(inventory.isInstalledBundleID("com.x.y"));
    EXPECT_FALSE(inventory.isInstalledBundleID("com.x.z"));
    // Each question about an identifier that is not listed reaches the lookup once, in order and
    // with its text unchanged.
    EXPECT_EQ(asked, (std::vector<std::string>{"com.x.y", "com.x.z"}));
    EXPECT_TRUE(AppInventory::empty().apps().empty());
    EXPECT_FALSE(AppInventory::empty().isInstalledBundleID("com.x.y"));
}

TEST(AppInventory, Lookups) {
    AppInventory inventory({made("Visual Studio Code", "com.microsoft.VSCode"),
                            made("Go", "com.x.app"), made("Single", "single")});
    EXPECT_EQ(inventory.bundleIDs(),
              (std::unordered_set<std::string>{"com.microsoft.vscode", "com.x.app", "single"}));
    EXPECT_EQ(inventory.names(),
              (std::unordered_set<std::string>{"visual studio code", "go", "single"}));
    // A vendor is the first two pieces of an identifier, so "com.x.app" gives "com.x". "single"
    // has only one piece and adds no vendor.
    EXPECT_EQ(inventory.vendors(), (std::unordered_set<std::string>{"com.microsoft", "com.x"}));
    struct Case {
        const char* text;
        bool byID, byName, byNameLike, vendor;
    } cases[] = {
        {"COM.MICROSOFT.VSCODE", true, false, false, true},
        {"com.x.app.agent", true, false, false, true},  // extends an installed identifier
        {"com.x", true, false, false, true},            // extended by one
        {"com.x.apple", false, false, false, true},
        {"com.y.app", false, false, false, false},
        {"Visual", false, false, true, false},
        {"visual studio code", false, true, true, false},
        {"go", false, true, true, false},
        {"g", false, false, false, false},  // short texts must equal a name
        {"vis", false, false, true, false},
        {"sin", false, false, true, false},
    };
    // Every row puts the same text to four questions. An identifier may extend an installed one or
    // be extended by it, but only at a dot: "com.x.apple" begins with the letters of "com.x.app"
    // and still fails, while its vendor "com.x" is known. For loose names, "vis" is long enough to
    // match a beginning, whereas "g" is not, although "go" is installed.
    for (const Case& c : cases) {
        EXPECT_EQ(inventory.isInstalledBundleID(c.text), c.byID) << c.text;
        EXPECT_EQ(inventory.isInstalledName(c.text), c.byName) << c.text;
        EXPECT_EQ(inventory.isInstalledNameLike(c.text), c.byNameLike) << c.text;
        EXPECT_EQ(inventory.hasVendorOf(c.text), c.vendor) << c.text;
    }
}

TEST(AppInventory, OwnerMatch) {
    // The four applications overlap on purpose: the identifier of Editor Pro extends that of Acme
    // Editor, and the name Acme equals the maker piece of "com.acme.editor".
    InstalledApp editor = made("Acme Editor", "com.acme.editor");
    InstalledApp editorPro = made("Editor Pro", "com.acme.editor.pro");
    InstalledApp tools = made("Tools", "org.tools.kit");
    InstalledApp acme = made("Acme", "net.other.acme");
    using Match = std::optional<AppInventory::OwnerMatch>;
    struct Case {
        std::vector<InstalledApp> apps;
        const char* name;
        Match match;
    } cases[] = {
        {{editor}, "COM.ACME.EDITOR", AppInventory::OwnerMatch{editor, false}},
        {{editor}, "com.acme.Editor.agent", AppInventory::OwnerMatch{editor, false}},
        {{editor, editorPro},
         "com.acme.editor.pro.helper",
         AppInventory::OwnerMatch{editorPro, false}},  // the longest identifier wins
        {{editorPro}, "com.acme.editor", AppInventory::OwnerMatch{editorPro, false}},
        {{editor}, "com.acme.editors", std::nullopt},
        {{editor}, "acme editor", AppInventory::OwnerMatch{editor, false}},
        {{editor}, "acme", AppInventory::OwnerMatch{editor, true}},
        {{editor, acme}, "acme", AppInventory::OwnerMatch{acme, false}},  // a name beats a maker
        {{tools}, "tools", AppInventory::OwnerMatch{tools, false}},
        {{tools}, "kit", std::nullopt},
        {{editor}, "acme.editor", std::nullopt},  // two pieces: no identifier shape
    };
    // The flag in a match is true only when the name fits nothing but the maker, as "acme" does
    // with Acme Editor alone. "com.acme.editors" finds no owner because the extra letter does not
    // start a new piece, and "kit" finds none because a last piece alone is not enough.
    for (const Case& c : cases) {
        AppInventory inventory(c.apps);
        EXPECT_EQ(inventory.ownerMatch(c.name), c.match) << c.name;
        // owner gives the same application as ownerMatch but drops the flag, so a match by maker
        // also counts as an owner.
        EXPECT_EQ(inventory.owner(c.name),
                  c.match ? std::optional<InstalledApp>(c.match->app) : std::nullopt);
    }
}

}  // namespace
}  // namespace lumora::engine
