/*
 * Builds small folder trees with MacTree and checks what the scanners of user and system caches
 * and logs list from them. A test fills the tree, sets rules, exclusions or running applications
 * in the shared env_, and only then scans, because the const scanners take their settings from
 * that environment. Results are read at two levels: items() gives the ungrouped findings with
 * their owners, and leaves() the finished category flattened to its leaves. Both are keyed by
 * path, so tests that care about the order or shape of groups call scan() themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <vector>

#include "RulesBook.h"
#include "engine/junk/LibraryCategoryScanners.h"
#include "engine/junk/UserCachesScanner.h"
#include "platform/PathRules.h"
#include "support/MacTree.h"

namespace lumora::engine {
namespace {

namespace path = platform::path;
using lumora::testing::MacTree;
using testing::RulesBook;
using Item = OwnerGrouping::Item;

// The whole inventory: editor owns folders named after its identifier, and the second application
// is the program itself, with the same identifier as env_.ownBundleID.
const InstalledApp editor("/Applications/Acme Editor.app", "Acme Editor", "com.acme.editor", "1");
const InstalledApp lumora("/Applications/Lumora.app", "Lumora", "com.zelto.Lumora", "1");

// GoogleTest constructs the fixture anew for each TEST_F, so files, rules and exclusions added by
// one test do not reach the next.
class LibraryFolderScannersTest : public ::testing::Test {
  protected:
    // Home and system root both come from mac_, so user and system scans read the same tree. Tests
    // replace single fields of env_ afterwards.
    LibraryFolderScannersTest() {
        mac_.libraries();
        env_.home = mac_.homeFolder();
        env_.systemRoot = mac_.root();
        env_.ownBundleID = "com.zelto.Lumora";
        env_.inventory = AppInventory({editor, lumora});
    }

    // The form is the same for both sides; the side given to MacTree decides whether it lies below
    // the home or the system root.
    static std::string relative(const std::string& library, const std::string& item) {
        return "Library/" + library + "/" + item;
    }
    // The absolute path of an item, in the form findings carry in url. Expectations and map
    // lookups are built with it.
    std::string at(MacTree::Side side, const std::string& library, const std::string& item) const {
        return mac_.path(side, relative(library, item));
    }
    // A folder in Library/<library> holding one file of `size` bytes.
    void folder(MacTree::Side side, const std::string& library, const std::string& name,
                std::size_t size = 4096) {
        // The folder comes into being as the parent of data. The file also gives it a size, since
        // a folder without content is not listed.
        mac_.file(side, relative(library, name + "/data"), size);
    }

    // The leaves of a scanner's category, by path.
    std::map<std::string, JunkEntry> leaves(const JunkScanner& scanner,
                                            std::stop_token stop = {}) const {
        // Each call also checks the category's id and order, so tests that use leaves() need not
        // repeat that.
        JunkCategory category = scanner.scan(env_, stop, {});
        EXPECT_EQ(category.id, scanner.category());
        // The comparison is strict, so entries of equal size may stand in either order.
        EXPECT_TRUE(
            std::is_sorted(category.entries.begin(), category.entries.end(),
                           [](const JunkEntry& a, const JunkEntry& b) { return a.size > b.size; }));
        std::map<std::string, JunkEntry> byPath;
        // Leaves are keyed by their own path, so an item is found whether it stands alone or
        // inside a group. emplace keeps the first leaf of a path.
        for (const JunkEntry& leaf : category.leaves()) byPath.emplace(leaf.url, leaf);
        return byPath;
    }
    // The items of the folder scanner of a category, by path.
    std::map<std::string, Item> items(const LibraryCategoryScanner& scanner) const {
        std::map<std::string, Item> byPath;
        // The folder scanner is asked directly, before grouping, so titles, owners and folders are
        // still those of the single items. Moving the item does not spoil its key: std::move is
        // only a cast, and the map's pair builds its path before it takes over the item.
        for (Item& item : scanner.folderScanner(env_).scan(env_, {}, {}))
            byPath.emplace(item.entry.url, std::move(item));
        return byPath;
    }

    MacTree mac_;
    ScanEnvironment env_;
};

// Ties a scanner to the place it searches. Side and library must fit the scanner, as the files are
// made and the expected paths built from them.
struct Place {
    // A reference, so that its address can be compared with that of a scanner below.
    const LibraryCategoryScanner& scanner;
    MacTree::Side side;
    const char* library;
};

const UserCachesScanner userCaches;
const SystemCachesScanner systemCaches;
const UserLogsScanner userLogs;
const SystemLogsScanner systemLogs;
// The order is that of the columns of Case::listed in the next test; changing one means changing
// the other.
const Place places[] = {{userCaches, MacTree::home, "Caches"},
                        {systemCaches, MacTree::system, "Caches"},
                        {userLogs, MacTree::home, "Logs"},
                        {systemLogs, MacTree::system, "Logs"}};

// Puts the same names into all four libraries and compares each scanner's findings with its own
// column. com.gone.tool, for example, is expected from both system scanners and from neither user
// scanner.
TEST_F(LibraryFolderScannersTest, EachCategoryListsOnlyWhatIsItsOwn) {
    struct Case {
        const char* name;
        bool listed[4];  // user caches, system caches, user logs, system logs
    } cases[] = {
        {"plain-folder", {true, true, true, true}},
        {"com.acme.editor", {true, true, true, true}},
        // The program's own items, its helper's included, in any letter case.
        {"com.zelto.Lumora.Helper", {false, false, false, false}},
        {"COM.ZELTO.LUMORA", {false, false, false, false}},
        {"Lumora", {false, false, false, false}},
        // The maker's items are skipped among caches unless the rules call them junk.
        {"com.apple.Safari", {false, false, true, true}},
        {"com.apple.junked", {true, true, true, true}},
        {"kept-user", {false, false, false, true}},
        {"kept-system", {false, false, true, false}},
        {"core", {false, false, false, false}},
        // A removed application's: the leftovers scanner lists the user's.
        {"com.gone.tool", {false, true, false, true}},
        {"excluded", {false, false, false, false}},
        {"empty", {false, false, false, false}},
    };
    for (const Place& place : places) {
        for (const Case& c : cases)
            if (std::string(c.name) != "empty") folder(place.side, place.library, c.name);
        // Made without folder(), which would put a file into it and so give it a size.
        mac_.folder(place.side, relative(place.library, "empty"));
        // Exclusions are full paths, so each of the four libraries needs its own.
        env_.exclusions.push_back(at(place.side, place.library, "excluded"));
    }
    env_.database = RulesBook()
                        .rule("com.apple.junked", RuleAction::junk)
                        .rule("kept-user", RuleAction::keep, {}, RuleScope::userLibrary)
                        .rule("kept-system", RuleAction::keep, {}, RuleScope::systemLibrary)
                        .rule("core", RuleAction::system)
                        .database();

    // p selects both the place and the column of listed.
    for (std::size_t p = 0; p < std::size(places); ++p) {
        const Place& place = places[p];
        SCOPED_TRACE(std::string(rawValue(place.scanner.category())));
        std::map<std::string, JunkEntry> found = leaves(place.scanner);
        // Checks both directions: a listed name must be found and an unlisted one must be absent.
        for (const Case& c : cases)
            EXPECT_EQ(found.contains(at(place.side, place.library, c.name)), c.listed[p]) << c.name;
        // The need for privileges follows the side alone: findings below the system root have it,
        // those below the home do not.
        for (const auto& [url, entry] : found)
            EXPECT_EQ(entry.needsPrivileges, place.side == MacTree::system) << url;
    }
}

// Follows owner and running application through to the finding, for a folder of an installed
// application, folders named after identifiers that are not installed, and names without an
// identifier.
TEST_F(LibraryFolderScannersTest, FindingsNameTheirOwnerAndTheApplicationToQuit) {
    folder(MacTree::home, "Caches", "com.acme.editor", 8192);
    folder(MacTree::home, "Caches", "Gradle");
    mac_.file(MacTree::home, relative("Logs", "zeta.log"), 4096);
    folder(MacTree::system, "Caches", "org.example.tool.savedState");
    folder(MacTree::system, "Caches", "org.example.idle");
    // One of these is installed and one is not. For the first, requiresQuit gives the
    // application's name, for the second the bare identifier.
    env_.runningBundleIDs = {"com.acme.editor", "org.example.tool"};

    std::map<std::string, Item> user = items(userCaches);
    ASSERT_EQ(user.size(), 2u);
    const Item& owned = user.at(at(MacTree::home, "Caches", "com.acme.editor"));
    EXPECT_EQ(owned.owner, FolderOwner::app(editor));
    EXPECT_EQ(owned.entry.title, "com.acme.editor");
    EXPECT_EQ(owned.entry.kind, JunkEntryKind::folder());
    EXPECT_EQ(owned.entry.requiresQuit, "Acme Editor");
    EXPECT_EQ(owned.entry.ownerBundleID, "com.acme.editor");
    EXPECT_EQ(owned.entry.action, CleanAction::removeItem());
    EXPECT_FALSE(owned.entry.isGray);
    // Set only for an item listed from inside an opened folder; this one is the folder itself.
    EXPECT_EQ(owned.folder, std::nullopt);
    // The name matches no installed or running application, so there is nothing to quit and no
    // identifier to report.
    const Item& gradle = user.at(at(MacTree::home, "Caches", "Gradle"));
    EXPECT_TRUE(gradle.entry.isGray);
    EXPECT_EQ(gradle.entry.requiresQuit, std::nullopt);
    EXPECT_EQ(gradle.entry.ownerBundleID, std::nullopt);

    // A file lying directly in the library is a finding of its own, with the kind file instead of
    // folder.
    std::map<std::string, Item> logs = items(userLogs);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs.begin()->second.entry.kind, JunkEntryKind::file());

    // Named after a running application that nothing installed owns: its identifier, from the
    // name without the suffix the owner resolver drops.
    std::map<std::string, Item> system = items(systemCaches);
    const JunkEntry& running =
        system.at(at(MacTree::system, "Caches", "org.example.tool.savedState")).entry;
    EXPECT_EQ(running.requiresQuit, "org.example.tool");
    EXPECT_EQ(running.ownerBundleID, "org.example.tool");
    EXPECT_TRUE(running.needsPrivileges);
    // Not running, so nothing has to quit, yet the identifier is still taken from the name. An
    // ownerBundleID therefore does not mean that the application runs.
    const JunkEntry& idle = system.at(at(MacTree::system, "Caches", "org.example.idle")).entry;
    EXPECT_EQ(idle.requiresQuit, std::nullopt);
    EXPECT_EQ(idle.ownerBundleID, "org.example.idle");

    // Grouped for the owner: the application's single finding takes its name and kind.
    std::map<std::string, JunkEntry> grouped = leaves(userCaches);
    // Still found under the folder's own path, because a single finding is relabelled and not
    // wrapped in a group.
    const JunkEntry& shown = grouped.at(at(MacTree::home, "Caches", "com.acme.editor"));
    EXPECT_EQ(shown.title, "Acme Editor");
    EXPECT_EQ(shown.kind, JunkEntryKind::app("com.acme.editor", editor.url));
}

// Rules with contents or expand replace a folder by what lies in it. The test checks which
// children remain, whose they are and how they are grouped.
TEST_F(LibraryFolderScannersTest, FoldersTheRulesOpenGiveTheirContents) {
    const std::string bundle = at(MacTree::home, "Caches", "Bundle");
    // Of the nine entries directly in Bundle, three are listed: a.db, b and com.apple.thing. The
    // others drop out for having no size, a hidden name, a keep rule, an exclusion, or one of the
    // program's own names (two of them). Hollow is opened but has nothing to give.
    mac_.file(MacTree::home, relative("Caches", "Bundle/a.db"), 4096)
        .file(MacTree::home, relative("Caches", "Bundle/b/blob"), 8192)
        .file(MacTree::home, relative("Caches", "Bundle/zero"), 0)
        .file(MacTree::home, relative("Caches", "Bundle/.hidden"), 4096)
        .file(MacTree::home, relative("Caches", "Bundle/keepme"), 4096)
        .file(MacTree::home, relative("Caches", "Bundle/excluded"), 4096)
        .file(MacTree::home, relative("Caches", "Bundle/com.apple.thing"), 4096)
        .file(MacTree::home, relative("Caches", "Bundle/com.zelto.Lumora.cache"), 4096)
        .file(MacTree::home, relative("Caches", "Bundle/Lumora"), 4096)
        .folder(MacTree::home, relative("Caches", "Hollow"))
        .file(MacTree::home, relative("Caches", "expanded.bin"), 4096)
        .file(MacTree::home, relative("Caches", "com.acme.editor/data.bin"), 4096)
        .file(MacTree::home, relative("Caches", "com.gone.cache/x"), 4096)
        .file(MacTree::home, relative("Caches", "com.gone.other/x"), 4096);
    env_.exclusions = {bundle + "/excluded"};
    // Both removed applications' folders lie in the user's caches. The one with a contents rule is
    // opened and its x listed; com.gone.other has no rule and stays out.
    env_.database = RulesBook()
                        .rule("Bundle", RuleAction::contents, {}, RuleScope::userLibrary)
                        .rule("Hollow", RuleAction::contents)
                        .rule("keepme", RuleAction::keep)
                        .rule("expanded.bin", RuleAction::expand)
                        .rule("com.acme.editor", RuleAction::expand)
                        .rule("com.gone.cache", RuleAction::contents)
                        .database();

    std::map<std::string, Item> found = items(userCaches);
    std::set<std::string> paths;
    for (const auto& [url, item] : found) paths.insert(url);
    // Whole sets are compared, so an unexpected item fails the test as well as a missing one.
    // com.apple.thing is listed here although such a name is skipped directly in Caches without a
    // junk rule.
    EXPECT_EQ(paths,
              (std::set<std::string>{bundle + "/a.db", bundle + "/b", bundle + "/com.apple.thing",
                                     at(MacTree::home, "Caches", "expanded.bin"),
                                     at(MacTree::home, "Caches", "com.acme.editor/data.bin"),
                                     at(MacTree::home, "Caches", "com.gone.cache/x")}));

    const Item& a = found.at(bundle + "/a.db");
    // Before grouping, the title carries the folder's name, since the item may be shown without
    // its folder around it.
    EXPECT_EQ(a.entry.title, "Bundle/a.db");
    EXPECT_EQ(a.entry.kind, JunkEntryKind::file());
    // The opened folder is recorded with the item; grouping uses it to put ownerless items back
    // together.
    EXPECT_EQ(a.folder, bundle);
    EXPECT_EQ(found.at(bundle + "/b").entry.kind, JunkEntryKind::folder());
    EXPECT_EQ(found.at(bundle + "/com.apple.thing").owner, FolderOwner::macOS());
    // A regular file the rules would open is listed itself.
    const Item& file = found.at(at(MacTree::home, "Caches", "expanded.bin"));
    EXPECT_EQ(file.entry.title, "expanded.bin");
    EXPECT_EQ(file.folder, std::nullopt);
    // An item without an owner of its own is its folder's owner's.
    const Item& inside = found.at(at(MacTree::home, "Caches", "com.acme.editor/data.bin"));
    EXPECT_EQ(inside.owner, FolderOwner::app(editor));
    EXPECT_EQ(inside.entry.ownerBundleID, "com.acme.editor");
    EXPECT_EQ(inside.entry.title, "com.acme.editor/data.bin");

    // The folder without an owner is shown as a group of its contents, titled by their names.
    std::map<std::string, JunkEntry> shown;
    // Keyed by id() and not by path, because a group has an id of its own, made of its title and
    // url.
    for (const JunkEntry& entry : userCaches.scan(env_, {}, {}).entries)
        shown.emplace(entry.id(), entry);
    const JunkEntry& group = shown.at("group:Bundle:" + bundle);
    // Ordered by size: b with 8192 bytes, then a.db with 4096. com.apple.thing comes from the same
    // folder but has an owner, which goes before the folder when items are grouped.
    ASSERT_EQ(group.children.size(), 2u);
    EXPECT_EQ(group.children[0].title, "b");
    EXPECT_EQ(group.children[1].title, "a.db");
}

// Developer caches lie at known places below the home, outside Library. Each row changes the
// environment and compares the titles found in the same tree.
TEST_F(LibraryFolderScannersTest, DeveloperCachesAreTheirToolsUnlessTheScanMayNotTouchThem) {
    // Neither of the last two shows up in any row: .cache/zig has no size, and
    // .gradle/nothing-listed is not among the places searched.
    mac_.file(MacTree::home, ".m2/repository/lib.jar", 8192)
        .file(MacTree::home, ".m2/wrapper/dists/maven.zip", 4096)
        .file(MacTree::home, ".cache/uv/wheel", 4096)
        .file(MacTree::home, ".npm/_npx/x", 4096)
        .file(MacTree::home, ".cache/zig", 0)
        .file(MacTree::home, ".gradle/nothing-listed/x", 4096);
    // Users/other has to exist for the path of the policy row to resolve. Otherwise that row could
    // come out empty merely because its path leads nowhere.
    mac_.folder(MacTree::system, "Users/other")
        .file(MacTree::system, "Volumes/Ext/tester/.cache/uv/wheel", 4096);
    const std::string home = mac_.homeFolder();
    const std::string onVolume = mac_.path(MacTree::system, "Volumes/Ext/tester");
    struct Case {
        const char* label;
        std::string home;
        bool skipsConsentPlaces;
        // An exclusion covers what lies below it, so .m2 removes both of its places. A slash at
        // the end makes no difference, as the one for .npm/_npx shows.
        std::vector<std::string> exclusions;
        // Titles begin with ~ whatever the home is, so the rows on the other volume expect the
        // same form.
        std::set<std::string> titles;
    } cases[] = {
        {"all",
         home,
         false,
         {},
         {"~/.m2/repository", "~/.m2/wrapper/dists", "~/.cache/uv", "~/.npm/_npx"}},
        {"excluded", home, false, {home + "/.m2", home + "/.npm/_npx/"}, {"~/.cache/uv"}},
        // Consent places do not hold these caches: skipping them changes nothing, unless the
        // home lies on another volume.
        {"consent",
         home,
         true,
         {},
         {"~/.m2/repository", "~/.m2/wrapper/dists", "~/.cache/uv", "~/.npm/_npx"}},
        {"volume", onVolume, false, {}, {"~/.cache/uv"}},
        {"volume, consent", onVolume, true, {}, {}},
        // A home path the removal policy does not take as written is not searched.
        {"policy", mac_.path(MacTree::system, "Users/other/../tester"), false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // All three fields are set for each row, so no row depends on the one before.
        env_.home = c.home;
        env_.skipsConsentPlaces = c.skipsConsentPlaces;
        env_.exclusions = c.exclusions;
        std::set<std::string> titles;
        for (const Item& item : UserCachesScanner::developerCacheItems(env_, {}, {})) {
            titles.insert(item.entry.title);
            EXPECT_EQ(item.folder, std::nullopt);
            EXPECT_FALSE(item.entry.needsPrivileges);
        }
        EXPECT_EQ(titles, c.titles);
    }

    // The last row leaves behind a home that is not searched, so it must be put back before
    // scanning again. skipsConsentPlaces is already false.
    env_.home = home;
    env_.exclusions.clear();
    std::map<std::string, Item> byTitle;
    for (Item& item : UserCachesScanner::developerCacheItems(env_, {}, {}))
        byTitle.emplace(item.entry.title, std::move(item));
    const Item& repository = byTitle.at("~/.m2/repository");
    EXPECT_EQ(repository.entry.url, home + "/.m2/repository");
    EXPECT_TRUE(repository.entry.isGray);
    EXPECT_EQ(repository.owner, FolderOwner::developerTool("Maven"));
    EXPECT_EQ(repository.entry.kind, JunkEntryKind::folder());
    // Gray is decided for each place, not for each tool: both Maven places have the same owner,
    // but only the repository is gray.
    EXPECT_FALSE(byTitle.at("~/.m2/wrapper/dists").entry.isGray);
    EXPECT_EQ(byTitle.at("~/.m2/wrapper/dists").owner, FolderOwner::developerTool("Maven"));
    EXPECT_EQ(byTitle.at("~/.npm/_npx").owner, FolderOwner::developerTool("npm"));
}

// Findings from two sources end up in one group: places below the home, and a folder in Caches
// that belongs to a developer tool.
TEST_F(LibraryFolderScannersTest, UserCachesShowDeveloperToolsAsOneGroup) {
    mac_.file(MacTree::home, ".m2/repository/lib.jar", 8192)
        .file(MacTree::home, ".cache/uv/wheel", 4096);
    folder(MacTree::home, "Caches", "Homebrew");
    // 32768 bytes, more than the 16384 of the whole tools group (8192 + 4096 + 4096), so this
    // folder comes first.
    folder(MacTree::home, "Caches", "plain-folder", 4096 * 8);

    JunkCategory category = userCaches.scan(env_, {}, {});
    ASSERT_EQ(category.entries.size(), 2u);
    EXPECT_EQ(category.entries[0].url, at(MacTree::home, "Caches", "plain-folder"));
    const JunkEntry& tools = category.entries[1];
    EXPECT_EQ(tools.title, "Developer Tools");
    EXPECT_EQ(tools.kind, JunkEntryKind::developerTools());
    std::vector<std::string> titles;
    for (const JunkEntry& child : tools.children) titles.push_back(child.title);
    // Largest first. Homebrew and uv both have 4096 bytes, and this expectation fixes their order
    // too.
    EXPECT_EQ(titles, (std::vector<std::string>{"~/.m2/repository", "Homebrew", "~/.cache/uv"}));
}

// Covers two ways to an empty category: a stop requested before the scan begins, and a tree
// without the folders.
TEST_F(LibraryFolderScannersTest, AStoppedScanListsNothingAndMissingFoldersGiveEmptyCategories) {
    for (const Place& place : places) folder(place.side, place.library, "plain-folder");
    mac_.file(MacTree::home, ".cache/uv/wheel", 4096);
    std::stop_source stopped;
    stopped.request_stop();
    for (const Place& place : places) {
        SCOPED_TRACE(std::string(rawValue(place.scanner.category())));
        // The comparison adds one for the user caches, which also list .cache/uv: two leaves
        // there, one in each other category. This shows that there was something to find before
        // the stopped scan gives nothing.
        EXPECT_EQ(leaves(place.scanner).size(), 1u + (&place.scanner == &userCaches));
        EXPECT_TRUE(leaves(place.scanner, stopped.get_token()).empty());
    }

    // A second tree on which libraries() is not called. Both roots must move to it, or the system
    // scanners would still find the folders made above.
    MacTree bare;
    env_.home = bare.homeFolder();
    env_.systemRoot = bare.root();
    for (const Place& place : places) EXPECT_TRUE(leaves(place.scanner).empty());
}

}  // namespace
}  // namespace lumora::engine
