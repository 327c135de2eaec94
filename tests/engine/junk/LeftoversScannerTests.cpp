/*
 * Checks how remains of removed applications are found in a home's Library, from the owner read
 * off an item's name to the finished category of entries. The fixture lists two installed
 * applications in an inventory and points the environment at a temporary home and system root. A
 * test adds jobs, rules, running applications or exclusions and lays out items before it searches,
 * because a search works from the environment and the tree as they are then. Several tests hand a
 * table to expectOwners, which makes the items, searches once and compares owners. The later ones
 * turn findings and sizes into one entry per owner, and the last runs the whole scan.
 */
#include "engine/junk/LeftoversScanner.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RulesBook.h"
#include "engine/junk/ContainerIdentity.h"
#include "support/MacTree.h"

namespace lumora::engine {
namespace {

using lumora::testing::MacTree;
using lumora::testing::Plist;
using testing::RulesBook;
using Found = LeftoversScanner::Found;
using Place = LeftoversScanner::Place;

class LeftoversScannerTest : public ::testing::Test {
  protected:
    LeftoversScannerTest()
        : editor_(app("Acme Editor", "com.acme.editor")),
          browser_(app("Web Browser", "org.web.browser")) {
        mac_.libraries();
        env_.home = mac_.homeFolder();
        env_.systemRoot = mac_.root();
        env_.ownBundleID = "com.zelto.Lumora";
        env_.inventory = AppInventory({editor_, browser_});
    }

    // The name serves as title and as bundle name, so "Acme Editor" gets the path
    // Applications/Acme Editor.app on the system side.
    InstalledApp app(const std::string& name, const std::string& id) const {
        return InstalledApp(mac_.path(MacTree::system, "Applications/" + name + ".app"), name, id);
    }

    std::string library(const std::string& relative) const {
        return mac_.path(MacTree::home, "Library/" + relative);
    }

    // A folder holding `size` bytes, or a file when the name ends like one of the places' files.
    void item(const std::string& relative, std::size_t size = 4096) {
        // The endings are compared with case. A name such as com.gone.state.savedState has none of
        // them and becomes a folder, whose bytes go into a file called data so that there is
        // something to measure.
        bool isFile = relative.ends_with(".plist") || relative.ends_with(".binarycookies") ||
                      relative.ends_with(".log");
        mac_.file(MacTree::home, "Library/" + relative + (isFile ? "" : "/data"), size);
    }

    // The program is written as the job names it, seen from the scan's root:
    // /usr/local/bin/vendortool stands for the file made at usr/local/bin/vendortool on the system
    // side.
    void job(MacTree::Side side, const std::string& relative, const std::string& label,
             const std::string& program) {
        mac_.launchJob(side, relative, label, {program});
    }

    // The findings by path below the home's Library.
    std::map<std::string, Found> found(std::stop_token stop = {}) const {
        std::map<std::string, Found> byPath;
        // Ends in a slash, so cutting it off leaves "Caches/com.gone.tool", the same form item()
        // takes. This relies on findings lying below the home's Library.
        std::string prefix = library("");
        // A map keeps the first finding of a path, so a path reported twice shows up once here.
        for (const Found& f : LeftoversScanner().search(env_, stop, {}))
            byPath.emplace(f.url.substr(prefix.size()), f);
        return byPath;
    }

    struct Case {
        const char* item;
        const char* owner;  // null: not reported
    };

    // Makes every item, searches once and compares each item's owner text.
    void expectOwners(const std::vector<Case>& cases) {
        for (const Case& c : cases) item(c.item);
        // The items stay in the tree afterwards, so a test can call found() again and look at the
        // other fields of the same findings.
        std::map<std::string, Found> byPath = found();
        for (const Case& c : cases) {
            auto hit = byPath.find(c.item);
            // The message reads hit->second, which is valid because gtest evaluates it after a
            // failure alone, and a failure here means that hit is not the end.
            if (!c.owner)
                EXPECT_TRUE(hit == byPath.end())
                    << c.item << " reported under " << hit->second.owner;
            else if (hit == byPath.end())
                ADD_FAILURE() << c.item << " not reported";
            else
                EXPECT_EQ(hit->second.owner, c.owner) << c.item;
        }
        // Comparing the totals catches findings that no case names. Items are counted, not owners,
        // since two items may share one owner.
        std::size_t reported = 0;
        for (const Case& c : cases) reported += c.owner ? 1 : 0;
        EXPECT_EQ(byPath.size(), reported);
    }

    // Has to stay above the two applications: members are initialised in the order of their
    // declaration, and app() already asks this tree for paths.
    MacTree mac_;
    InstalledApp editor_;
    InstalledApp browser_;
    ScanEnvironment env_;
};

TEST_F(LeftoversScannerTest, OwnerTextOfEachPlace) {
    // Three containers with names that say nothing. The first has an identifier in its metadata,
    // the second a number where text belongs, and the third a file that cannot be parsed, so the
    // last two are expected under their folder names.
    mac_.plist(MacTree::home,
               "Library/Containers/5A5A/" + std::string(ContainerIdentity::metadataFile),
               Plist::dictionary({{"MCMMetadataIdentifier", Plist::of("com.vendor.tool")}}))
        .plist(MacTree::home,
               "Library/Containers/6B6B/" + std::string(ContainerIdentity::metadataFile),
               Plist::dictionary({{"MCMMetadataIdentifier", Plist::of(5)}}))
        .contents(MacTree::home,
                  "Library/Containers/7C7C/" + std::string(ContainerIdentity::metadataFile),
                  "not a property list");
    // No owner means that the place does not take a name of that form: Preferences wants the
    // ending .plist in small letters, Saved Application State wants .savedState. In Group
    // Containers the prefixes "ABCDE12345." and "group." are cut off, while the same ten
    // characters with small letters stay part of the name.
    struct KeyCase {
        Place place;
        std::string name;
        std::optional<std::string> owner;
    } cases[] = {
        {Place::applicationSupport, "com.vendor.tool.plist", "com.vendor.tool"},
        {Place::applicationSupport, "Vendor Tool", "Vendor Tool"},
        {Place::containers, "5A5A", "com.vendor.tool"},
        {Place::containers, "6B6B", "6B6B"},
        {Place::containers, "7C7C", "7C7C"},
        {Place::containers, "com.vendor.box", "com.vendor.box"},
        {Place::groupContainers, "ABCDE12345.com.vendor.tool", "com.vendor.tool"},
        {Place::groupContainers, "group.com.vendor.tool", "com.vendor.tool"},
        {Place::groupContainers, "abcde12345.com.vendor.tool", "abcde12345.com.vendor.tool"},
        {Place::preferences, "com.vendor.tool.plist", "com.vendor.tool"},
        {Place::preferences, "com.vendor.tool.PLIST", std::nullopt},
        {Place::preferences, "com.vendor.tool", std::nullopt},
        {Place::savedApplicationState, "com.vendor.tool.savedState", "com.vendor.tool"},
        {Place::savedApplicationState, "com.vendor.tool", std::nullopt},
        {Place::httpStorages, "com.vendor.tool.binarycookies", "com.vendor.tool"},
        {Place::httpStorages, "com.vendor.tool", "com.vendor.tool"},
        {Place::webKit, "com.vendor.tool", "com.vendor.tool"},
        {Place::cookies, "com.vendor.tool.binarycookies", "com.vendor.tool"},
        {Place::cookies, "Cookies.plist", std::nullopt},
        {Place::caches, "com.vendor.tool", "com.vendor.tool"},
        {Place::logs, "com.vendor.tool.log", "com.vendor.tool"},
    };
    // The three containers with metadata are the only items written for this test. The other names
    // are judged from the path.
    for (const KeyCase& c : cases) {
        std::string folder(LeftoversScanner::folder(c.place));
        EXPECT_EQ(LeftoversScanner::ownerKey(library(folder + "/" + c.name), c.place), c.owner)
            << folder << "/" << c.name;
    }
}

TEST_F(LeftoversScannerTest, LaunchJobIdentifiersComeFromJobsWhoseProgramIsThere) {
    mac_.file(MacTree::system, "usr/local/bin/vendortool", 8);
    // Gives two identifiers, both in lower case: the label com.vendor.tool.daemon and the same
    // without its last part, com.vendor.tool.
    job(MacTree::home, "Library/LaunchAgents/com.vendor.tool.daemon.plist",
        "com.Vendor.Tool.Daemon", "/usr/local/bin/vendortool");
    // The label has three parts, and no shortened com.short is expected from it.
    job(MacTree::system, "Library/LaunchDaemons/com.short.job.plist", "com.short.job",
        "/usr/local/bin/vendortool");
    // Nothing was made at this path, so the job is left over itself and its label must not appear
    // in the result.
    job(MacTree::system, "Library/LaunchDaemons/com.gone.daemon.plist", "com.gone.daemon",
        "/Applications/Gone.app/Contents/MacOS/gone");
    // The program exists on this machine but not below the scan's root: the job is broken there.
    job(MacTree::system, "Library/LaunchAgents/com.machine.agent.plist", "com.machine.agent",
        "/bin/sh");
    // A program without an absolute path is not taken as missing: the label is expected although
    // no relative-tool was made.
    job(MacTree::system, "Library/LaunchAgents/com.relative.agent.plist", "com.relative.agent",
        "relative-tool");
    // Without a usable label the job's file name stands in, in lower case and without .plist: a
    // numeric label gives numbered.label, a broken list gives broken.job. The .txt file is passed
    // over, and a privileged helper counts by its own file name.
    mac_.plist(MacTree::system, "Library/LaunchAgents/Numbered.Label.plist",
               Plist::dictionary({{"Label", Plist::of(7)}}))
        .contents(MacTree::system, "Library/LaunchAgents/Broken.Job.plist", "garbage")
        .contents(MacTree::system, "Library/LaunchAgents/com.not.a.plist.txt", "x")
        .file(MacTree::system, "Library/PrivilegedHelperTools/com.Helper.Tool", 8);

    std::unordered_set<std::string> expected = {
        "com.vendor.tool.daemon", "com.vendor.tool", "com.short.job",  "com.relative.agent",
        "numbered.label",         "broken.job",      "com.helper.tool"};
    EXPECT_EQ(LeftoversScanner::launchJobIdentifiers(env_), expected);
}

TEST_F(LeftoversScannerTest, ItemsJudgedFromTheirName) {
    mac_.file(MacTree::system, "usr/local/bin/vendortool", 8)
        .file(MacTree::system, "Library/PrivilegedHelperTools/com.helper.tool", 8);
    job(MacTree::system, "Library/LaunchDaemons/com.vendor.tool.daemon.plist",
        "com.vendor.tool.daemon", "/usr/local/bin/vendortool");
    // This program does not exist, so the job protects nothing and com.broken.tool is reported
    // below.
    job(MacTree::system, "Library/LaunchDaemons/com.broken.tool.plist", "com.broken.tool",
        "/usr/local/bin/missing");
    // Running applications are compared with case: com.run.app is spared and COM.RUN.APP is not.
    env_.runningBundleIDs = {"com.run.app"};
    // com.acme.oldtool is spared because it shares com.acme with the installed editor, com.gone
    // has too few parts and GoneTool is no identifier. The live job spares com.vendor.tool and
    // names that begin with it, com.vendor.toolbox among them, but not its whole vendor:
    // com.vendor.other is reported. The helper tool spares com.helper.tool.data in the same way.
    expectOwners({
        {"Application Support/com.gone.tool", "com.gone.tool"},
        {"Application Support/com.acme.editor", nullptr},
        {"Application Support/COM.ACME.EDITOR.helper", nullptr},
        {"Application Support/com.acme.oldtool", nullptr},
        {"Application Support/com.gone", nullptr},
        {"Application Support/GoneTool", nullptr},
        {"Application Support/com.vendor.tool", nullptr},
        {"Application Support/com.vendor.toolbox", nullptr},
        {"Application Support/com.vendor.tool.daemon", nullptr},
        {"Application Support/com.vendor.other", "com.vendor.other"},
        {"Application Support/com.helper.tool.data", nullptr},
        {"Application Support/com.broken.tool", "com.broken.tool"},
        {"Application Support/com.run.app", nullptr},
        {"Application Support/COM.RUN.APP", "COM.RUN.APP"},
        {"Application Support/io.sentry.cache", nullptr},
        {"Containers/com.gone.box", "com.gone.box"},
        {"Containers/com.acme.editor.Share", nullptr},
        {"Group Containers/ABCDE12345.com.gone.group", "com.gone.group"},
        {"Group Containers/group.com.gone.group2", "com.gone.group2"},
        {"Preferences/com.gone.prefs.plist", "com.gone.prefs"},
        {"Preferences/com.gone.folder", nullptr},
        {"Saved Application State/com.gone.state.savedState", "com.gone.state"},
        {"Cookies/com.gone.cookie.binarycookies", "com.gone.cookie"},
        {"Cookies/com.gone.cookie2", nullptr},
        {"HTTPStorages/com.gone.http", "com.gone.http"},
        {"HTTPStorages/com.gone.http.binarycookies", "com.gone.http"},
        {"WebKit/com.gone.web", "com.gone.web"},
        // Another version of an installed application goes under that application's name.
        {"Application Support/com.acme.Editor5", "Acme Editor"},
    });

    std::map<std::string, Found> byPath = found();
    // The values stand for path, owner, confirmed, user data, known application, cache and the
    // installed application it is an older version of. An item judged by its name alone is
    // unconfirmed and has no known application.
    EXPECT_EQ(byPath.at("Application Support/com.gone.tool"),
              (Found{library("Application Support/com.gone.tool"), "com.gone.tool", false, true,
                     std::nullopt, false, std::nullopt}));
    EXPECT_FALSE(byPath.at("Preferences/com.gone.prefs.plist").isUserData);
    // com.acme.Editor5 is the installed com.acme.editor, case aside, with a number added. The
    // finding points to that application and stays unconfirmed.
    EXPECT_EQ(byPath.at("Application Support/com.acme.Editor5").olderVersionOf, editor_);
    EXPECT_FALSE(byPath.at("Application Support/com.acme.Editor5").confirmed);
}

// An installed application whose Info.plist cannot be read is installed all the same: what the
// rules say is its own is not offered, ticked or not, while other remains still are.
TEST_F(LeftoversScannerTest, AnUnreadableBundleKeepsItsData) {
    // The list breaks off right after the key, so the bundle is there but its identifier cannot be
    // read.
    mac_.contents(MacTree::system, "Applications/KeePassXC.app/Contents/Info.plist",
                  "<plist><dict><key>CFBundleIdentifier</key>");
    // Replaces the fixture's inventory with one read from the tree, so that the unreadable bundle
    // gets in the way a scan would list it.
    env_.inventory = AppInventory::scan(mac_.homeFolder(), mac_.root(), false);
    // With no identifier to read, the bundle's name is what ties it to application 1 of the rules,
    // and through that to the items these rules name.
    env_.database = RulesBook()
                        .app(1, "KeePassXC", "org.keepassxc.keepassxc")
                        .rule("org.keepassxc.keepassxc.plist", RuleAction::app, {1})
                        .rule("org.keepassxc.keepassxc.savedState", RuleAction::app, {1})
                        .rule("org.keepassxc.keepassxc", RuleAction::app, {1})
                        .rule("keepassxc", RuleAction::data, {1})
                        .database();
    // The last case belongs to nobody installed and shows that the search still reports other
    // remains.
    expectOwners({
        {"Preferences/org.keepassxc.keepassxc.plist", nullptr},
        {"Saved Application State/org.keepassxc.keepassxc.savedState", nullptr},
        {"Containers/org.keepassxc.keepassxc", nullptr},
        {"Application Support/keepassxc", nullptr},
        {"Caches/org.keepassxc.keepassxc", nullptr},
        {"Preferences/com.gone.prefs.plist", "com.gone.prefs"},
    });
}

TEST_F(LeftoversScannerTest, ItemsTheRulesName) {
    mac_.file(MacTree::system, "usr/local/bin/vendortool", 8);
    job(MacTree::system, "Library/LaunchDaemons/com.vendor.tool.daemon.plist",
        "com.vendor.tool.daemon", "/usr/local/bin/vendortool");
    env_.runningBundleIDs = {"com.run.app"};
    // The numbers in braces tie a rule to the applications above it. Application 2 has another
    // name but an installed identifier, 3 has no identifier and is matched by its name, 4 belongs
    // to the live job, 6 is running and 7 shares its vendor with the editor, so their data is
    // spared.
    env_.database = RulesBook()
                        .app(1, "Gone App", "com.goneapp.mac")
                        .app(2, "Renamed Tool", "com.acme.editor")
                        .app(3, "Web Browser", "")
                        .app(4, "Old Daemon App", "com.vendor.tool")
                        .app(5, "Toolbox", "com.vendor.toolbox")
                        .app(6, "Run App", "com.run.app")
                        .app(7, "Acme Sync", "com.acme.sync")
                        .rule("Gone App", RuleAction::app, {1})
                        .rule("com.goneapp.mac.plist", RuleAction::app, {1})
                        .rule("Gone Web Data", RuleAction::data, {1})
                        .rule("Renamed Data", RuleAction::app, {2})
                        .rule("WB Data", RuleAction::app, {3})
                        .rule("VT Data", RuleAction::app, {4})
                        .rule("Toolbox Data", RuleAction::app, {5})
                        .rule("Run Data", RuleAction::app, {6})
                        .rule("Sync Data", RuleAction::app, {7})
                        .rule("Acme Editor", RuleAction::app, {1})
                        .rule("Gone Kept", RuleAction::app, {1})
                        .rule("Gone Kept", RuleAction::keep)
                        .rule("com.gone.expand", RuleAction::expand)
                        .database();
    // Toolbox Data is reported although com.vendor.toolbox begins with the job's com.vendor.tool:
    // for an application the rules know, that likeness is not enough. Acme Editor bears an
    // installed application's name and is kept despite a rule giving it to the removed one. For
    // Gone Kept the keep rule wins over the application rule, and an expand rule names no owner,
    // so com.gone.expand is judged by its name.
    expectOwners({
        {"Application Support/Gone App", "Gone App"},
        {"Preferences/com.goneapp.mac.plist", "Gone App"},
        {"WebKit/Gone Web Data", "Gone App"},
        {"Application Support/Renamed Data", nullptr},
        {"Application Support/WB Data", nullptr},
        {"Application Support/VT Data", nullptr},
        {"Application Support/Toolbox Data", "Toolbox"},
        {"Application Support/Run Data", nullptr},
        {"Application Support/Sync Data", nullptr},
        {"Application Support/Acme Editor", nullptr},
        {"Application Support/Gone Kept", nullptr},
        {"Application Support/com.gone.expand", "com.gone.expand"},
    });

    std::map<std::string, Found> byPath = found();
    KnownApp gone{1, "Gone App", "com.goneapp.mac"};
    // Confirmed, because a rule names the item, and therefore with the rules' record of the
    // application attached.
    EXPECT_EQ(byPath.at("Application Support/Gone App"),
              (Found{library("Application Support/Gone App"), "Gone App", true, true, gone, false,
                     std::nullopt}));
    EXPECT_FALSE(byPath.at("Preferences/com.goneapp.mac.plist").isUserData);
    EXPECT_TRUE(byPath.at("WebKit/Gone Web Data").isUserData);  // a data rule names it
}

TEST_F(LeftoversScannerTest, CachesAndLogsOfRemovedOwners) {
    // The scope decides whether a rule reaches an item. The keep rule for the user's library
    // spares com.gone.kept, while the one for launch jobs does not spare com.gone.launch. A junk
    // rule does not hold an item back either.
    env_.database = RulesBook()
                        .app(1, "Gone App", "com.goneapp.mac")
                        .rule("Gone App", RuleAction::app, {1})
                        .rule("com.gone.kept", RuleAction::keep, {}, RuleScope::userLibrary)
                        .rule("com.gone.system", RuleAction::system, {}, RuleScope::systemLibrary)
                        .rule("com.gone.syslog", RuleAction::keep, {}, RuleScope::systemLibrary)
                        .rule("com.gone.junk", RuleAction::junk, {}, RuleScope::userLibrary)
                        .rule("com.gone.launch", RuleAction::keep, {}, RuleScope::launchJobs)
                        .database();
    // Homebrew, SentryCrash and Some Folder are not identifiers and no rule names them, so they
    // stay. Gone App is no identifier either, but a rule gives it an owner.
    expectOwners({
        {"Caches/com.gone.tool", "com.gone.tool"},
        {"Caches/com.acme.editor", nullptr},
        {"Caches/com.acme.oldtool", nullptr},
        {"Caches/Homebrew", nullptr},
        {"Caches/SentryCrash", nullptr},
        {"Caches/Some Folder", nullptr},
        {"Caches/com.gone.kept", nullptr},
        {"Caches/com.gone.system", nullptr},
        {"Caches/com.gone.junk", "com.gone.junk"},
        {"Caches/com.gone.launch", "com.gone.launch"},
        {"Caches/Gone App", "Gone App"},
        {"Caches/com.acme.editor5", "Acme Editor"},
        {"Logs/com.gone.tool.log", "com.gone.tool"},
        {"Logs/com.gone.syslog", "com.gone.syslog"},
    });

    std::map<std::string, Found> byPath = found();
    // Compared with the same name in Application Support, the user data flag is off and the cache
    // flag is on.
    EXPECT_EQ(byPath.at("Caches/com.gone.tool"),
              (Found{library("Caches/com.gone.tool"), "com.gone.tool", false, false, std::nullopt,
                     true, std::nullopt}));
    // The known application has number 0 here, not the 1 it has in the rules and in the finding
    // from Application Support. Code that uses a cache finding has to go by name and identifier.
    EXPECT_EQ(byPath.at("Caches/Gone App"),
              (Found{library("Caches/Gone App"), "Gone App", true, false,
                     KnownApp{0, "Gone App", "com.goneapp.mac"}, true, std::nullopt}));
    // For an older version the installed application is set and the known one is not.
    const Found& older = byPath.at("Caches/com.acme.editor5");
    EXPECT_EQ(older.olderVersionOf, editor_);
    EXPECT_EQ(older.app, std::nullopt);
}

TEST_F(LeftoversScannerTest, AppleOwnExcludedAndSkippedItemsAreNeverReported) {
    // Stored with a trailing slash, while the item's path has none, and it must match all the
    // same.
    env_.exclusions = {library("Application Support/com.gone.excluded/")};
    // The system's own prefixes and the environment's ownBundleID are matched without regard to
    // case, also when more parts follow, as in the Helper item. The three com.gone.box items are
    // ordinary remains that the second half needs.
    expectOwners({
        {"Application Support/com.apple.thing", nullptr},
        {"Application Support/Com.Apple.Other", nullptr},
        {"Application Support/systemgroup.com.apple.x", nullptr},
        {"Application Support/IS.WORKFLOW.mine", nullptr},
        {"Preferences/COM.APPLE.x.plist", nullptr},
        {"Application Support/com.zelto.Lumora.Helper", nullptr},
        {"Preferences/COM.ZELTO.LUMORA.plist", nullptr},
        {"Application Support/com.gone.excluded", nullptr},
        {"Containers/com.gone.box", "com.gone.box"},
        {"Group Containers/group.com.gone.box", "com.gone.box"},
        {"Preferences/com.gone.box.plist", "com.gone.box"},
    });

    // Same tree, one setting changed: the items in Containers and Group Containers are no longer
    // found, and the one in Preferences still is.
    env_.skipsConsentPlaces = true;
    std::map<std::string, Found> byPath = found();
    ASSERT_EQ(byPath.size(), 1u);
    EXPECT_TRUE(byPath.contains("Preferences/com.gone.box.plist"));
}

TEST_F(LeftoversScannerTest, AStoppedSearchFindsNothing) {
    // Would be reported by a search that runs, so the empty results come from the stop.
    item("Application Support/com.gone.tool");
    std::stop_source stop;
    stop.request_stop();
    EXPECT_TRUE(found(stop.get_token()).empty());
    EXPECT_TRUE(LeftoversScanner().scan(env_, stop.get_token(), {}).entries.empty());
}

// --- Entries ---

Found leftover(std::string url, std::string owner, bool confirmed, bool isUserData,
               bool isCache = false, std::optional<InstalledApp> older = std::nullopt) {
    return Found{std::move(url), std::move(owner), confirmed,       isUserData,
                 std::nullopt,   isCache,          std::move(older)};
}

// The table amounts to this: user data is gray, and so is an unconfirmed item that is not a cache.
// A confirmed item that is not user data is clear, and so is an unconfirmed cache.
TEST_F(LeftoversScannerTest, GrayMarkOfAnItem) {
    struct GrayCase {
        bool confirmed, isUserData, isCache, gray;
    } cases[] = {
        {true, true, false, true},   {true, false, false, false}, {true, false, true, false},
        {false, false, true, false}, {false, false, false, true}, {false, true, false, true},
    };
    item("Application Support/x");
    std::string url = library("Application Support/x");
    for (const GrayCase& c : cases) {
        // The size is handed over by hand and must not be zero, because an item without a size
        // gives no entry.
        auto e = LeftoversScanner::entry(
            "x", {leftover(url, "x", c.confirmed, c.isUserData, c.isCache)}, {{url, 4096}});
        ASSERT_TRUE(e);
        EXPECT_EQ(e->isGray, c.gray) << c.confirmed << c.isUserData << c.isCache;
    }
}

TEST_F(LeftoversScannerTest, OneEntryPerOwner) {
    item("Application Support/com.gone.tool", 8192);
    item("Caches/com.gone.tool.plist");
    item("Preferences/com.gone.one.plist");
    item("Preferences/com.gone.none.plist");
    item("Caches/com.acme.editor5");
    std::string support = library("Application Support/com.gone.tool");
    std::string cache = library("Caches/com.gone.tool.plist");
    std::string one = library("Preferences/com.gone.one.plist");
    std::string none = library("Preferences/com.gone.none.plist");
    std::string older = library("Caches/com.acme.editor5");
    // Entries are expected in the order in which their owners first appear here: com.gone.one,
    // com.gone.tool, Acme Editor. com.gone.none has size 0 and drops out, which leaves three.
    std::vector<Found> found = {
        leftover(one, "com.gone.one", false, false),
        leftover(cache, "com.gone.tool", false, false, true),
        leftover(none, "com.gone.none", false, false),
        leftover(support, "com.gone.tool", false, true),
        leftover(older, "Acme Editor", false, false, true, editor_),
    };
    LeftoversScanner::Sizes sizes = {
        {support, 8192}, {cache, 4096}, {one, 4096}, {none, 0}, {older, 4096}};

    std::vector<JunkEntry> entries = LeftoversScanner::entries(found, sizes);
    ASSERT_EQ(entries.size(), 3u);
    // An owner with one item gets that item itself as a leaf, not a group with a single child.
    const JunkEntry& single = entries[0];
    EXPECT_EQ(single.url, one);
    EXPECT_EQ(single.title, "com.gone.one");
    EXPECT_EQ(single.kind, JunkEntryKind::file());
    EXPECT_TRUE(single.isGray);
    EXPECT_TRUE(single.isLeaf());

    const JunkEntry& group = entries[1];
    // The group takes the path and kind of its largest item, 8192 bytes against 4096, although the
    // cache came first in the findings. The children are sorted the same way.
    EXPECT_EQ(group.url, library("Application Support/com.gone.tool"));
    EXPECT_EQ(group.title, "com.gone.tool");
    EXPECT_EQ(group.size, 8192 + 4096);
    EXPECT_EQ(group.kind, JunkEntryKind::folder());
    // The support folder is gray as user data, but one child that is not gray is enough to clear
    // the group.
    EXPECT_FALSE(group.isGray);  // the cache is not gray
    ASSERT_EQ(group.children.size(), 2u);
    EXPECT_EQ(group.children[0].url, support);
    EXPECT_EQ(group.children[0].title, "com.gone.tool");
    EXPECT_EQ(group.children[0].kind, JunkEntryKind::folder());
    EXPECT_EQ(group.children[1].title, "com.gone.tool.plist");
    EXPECT_EQ(group.action, CleanAction::removeItem());
    EXPECT_FALSE(group.needsPrivileges);

    const JunkEntry& other = entries[2];
    EXPECT_EQ(other.title, "Acme Editor");
    // The kind carries the installed editor's identifier and path, yet ownerBundleID stays empty:
    // the note about an older version is what ties this entry to the application.
    EXPECT_EQ(other.kind, JunkEntryKind::app("com.acme.editor", editor_.url));
    EXPECT_EQ(other.ownerNote, JunkOwnerNote::olderVersion);
    EXPECT_EQ(other.ownerBundleID, std::nullopt);

    // A measured size of zero and a path missing from the sizes have the same outcome, no entry.
    EXPECT_EQ(LeftoversScanner::entry("com.gone.none", {found[2]}, sizes), std::nullopt);
    EXPECT_EQ(LeftoversScanner::entry("com.gone.one", {found[0]}, {}), std::nullopt);
}

// Goes the whole way from search through measuring and grouping to sorting. com.gone.small adds up
// to 4096 + 8192 = 12288 bytes and so comes after com.gone.big with 16384. The empty folder yields
// no entry.
TEST_F(LeftoversScannerTest, AScanMeasuresGroupsAndSortsItsFindings) {
    item("Application Support/com.gone.small", 4096);
    item("Application Support/com.gone.big", 16384);
    item("Caches/com.gone.small", 8192);
    mac_.folder(MacTree::home, "Library/Application Support/com.gone.empty");
    JunkCategory category = LeftoversScanner().scan(env_, {}, {});
    EXPECT_EQ(category.id, JunkCategoryID::leftovers);
    ASSERT_EQ(category.entries.size(), 2u);
    EXPECT_EQ(category.entries[0].title, "com.gone.big");
    EXPECT_EQ(category.entries[1].title, "com.gone.small");
    EXPECT_EQ(category.entries[1].children.size(), 2u);
    // The cache is the larger of the two items, so here it gives the group its path, where the
    // support folder did in the test before.
    EXPECT_EQ(category.entries[1].url, library("Caches/com.gone.small"));
}

}  // namespace
}  // namespace lumora::engine
