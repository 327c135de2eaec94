/*
 * Exercises AppCachesScanner, which gathers caches from two sources: files with the cache role in
 * application fingerprints, and the Caches, Logs and tmp folders inside containers and group
 * containers. Each test fills a MacTree, builds an environment from the installed applications and
 * any rules, and scans it. Results are checked either as top-level entries, where grouping and
 * order matter, or through leaves(), which looks findings up by path whatever group they fell
 * into.
 */
#include "engine/junk/AppCachesScanner.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/FileSystem.h"
#include "engine/junk/ContainerIdentity.h"
#include "engine/uninstall/UninstallFixtures.h"

namespace lumora::engine {
namespace {

using namespace uninstall_tests;

// Fingerprint patterns carry the "~/", while the paths given to MacTree are relative to the home
// folder.
constexpr const char* support = "~/Library/Application Support/";

AppFingerprint files(std::vector<AppFingerprint::File> list) {
    return {std::move(list), {}, std::nullopt};
}

// A cache role item below ~/Library/Application Support.
AppFingerprint::File supportCache(const std::string& relative) {
    // The role is what makes a file a candidate. In the first test Local State is named without it
    // and is not reported.
    return literal(std::string(support) + relative, std::nullopt, Role::cache);
}

class AppCachesScannerTest : public ::testing::Test {
  protected:
    AppCachesScannerTest()
        : editor_(app("Acme Editor", "com.acme.editor")),
          paint_(app("Acme Paint", "com.acme.paint")),
          browser_(app("Web Browser", "org.web.browser")) {
        mac_.libraries();
    }

    // Only describes an application and puts no bundle on disk. The constructor's initializers
    // already call it, so it may use nothing declared after mac_.
    InstalledApp app(const std::string& name, const std::string& id, bool isSystem = false) {
        return InstalledApp(mac_.path(MacTree::system, "Applications/" + name + ".app"), name, id,
                            "1", std::nullopt, isSystem);
    }

    // A cache file of `size` bytes at a path relative to the home folder.
    void cache(const std::string& relative, std::size_t size = 4096) {
        mac_.file(MacTree::home, relative, size);
    }

    // Writes the metadata that says whose container this is, so that a folder with any name can
    // belong to a given application.
    void container(const std::string& folder, const std::string& identifier) {
        mac_.plist(
            MacTree::home,
            "Library/Containers/" + folder + "/" + std::string(ContainerIdentity::metadataFile),
            Plist::dictionary(
                {{std::string(ContainerIdentity::identifierKey), Plist::of(identifier)}}));
    }

    JunkCategory scan(const ScanEnvironment& env) const {
        JunkCategory category = AppCachesScanner().scan(env, {}, {});
        EXPECT_EQ(category.id, JunkCategoryID::appCaches);
        return category;
    }

    // Every leaf by path.
    std::map<std::string, JunkEntry> leaves(const ScanEnvironment& env) const {
        // Entries are copied into the map, so they outlive the category made by the scan. A second
        // leaf with the same path would be dropped without notice.
        std::map<std::string, JunkEntry> byPath;
        for (const JunkEntry& e : scan(env).leaves()) byPath.emplace(e.url, e);
        return byPath;
    }

    std::string home(const std::string& relative) const {
        return mac_.path(MacTree::home, relative);
    }

    // Must stay declared before the applications: members are built in this order, and their
    // initializers call app(), which asks mac_ for a path.
    MacTree mac_;
    InstalledApp editor_;
    InstalledApp paint_;
    InstalledApp browser_;
};

TEST_F(AppCachesScannerTest, FingerprintCachesOutsideTheCachesFolders) {
    cache("Library/Application Support/Web Browser/Default/Service Worker/CacheStorage/a");
    cache("Library/Application Support/Web Browser/GPUCache/b", 8192);
    cache("Library/Application Support/Web Browser/Local State");
    // Has the cache role in the rules, but lies in a Caches folder and so is not expected here.
    // The same holds for the system-wide one below.
    cache("Library/Caches/org.web.browser/c");
    // Both Acme Editor and Acme Paint claim this folder. It is reported once, under the editor,
    // which comes first in the environment's list.
    cache("Library/Application Support/Shared Cache/d");
    cache("Library/Application Support/Sys/Cache/e");
    cache("Library/Application Support/Lumora Cache/f");
    mac_.file(MacTree::system, "Library/Caches/org.web.browser/g", 4096);
    // Marked as a system application, so its cache is passed over although the rules name it.
    InstalledApp systemApp = app("Sys", "com.sys.app", true);
    InstalledApp own = app("Lumora", "com.zelto.Lumora");
    auto rules = rulesWith({
        {"org.web.browser",
         files({supportCache("Web Browser/Default/Service Worker/CacheStorage"),
                supportCache("Web Browser/GPUCache"),
                literal(std::string(support) + "Web Browser/Local State"),
                literal("~/Library/Caches/org.web.browser", std::nullopt, Role::cache),
                literal("/Library/Caches/org.web.browser", std::nullopt, Role::cache)})},
        {"com.acme.editor", files({supportCache("Shared Cache")})},
        {"com.acme.paint", files({supportCache("Shared Cache")})},
        {"com.sys.app", files({supportCache("Sys/Cache")})},
        {"com.zelto.lumora", files({supportCache("Lumora Cache")})},
    });
    ScanEnvironment env =
        environment(mac_, {systemApp, own, browser_, editor_, paint_}, std::move(rules));

    // At this stage the folders are still in the order of the rules, with CacheStorage before
    // GPUCache. Ordering by size comes later, in scan().
    EXPECT_EQ(AppCachesScanner::fingerprintCaches(env),
              (std::vector<AppCachesScanner::AppCaches>{
                  {browser_,
                   {home("Library/Application Support/Web Browser/Default/Service "
                         "Worker/CacheStorage"),
                    home("Library/Application Support/Web Browser/GPUCache")}},
                  {editor_, {home("Library/Application Support/Shared Cache")}}}));

    std::vector<JunkEntry> entries = scan(env).entries;
    ASSERT_EQ(entries.size(), 2u);
    const JunkEntry& web = entries[0];
    EXPECT_EQ(web.title, "Web Browser");
    EXPECT_EQ(web.kind, JunkEntryKind::app("org.web.browser", browser_.url));
    EXPECT_EQ(web.ownerBundleID, "org.web.browser");
    EXPECT_FALSE(web.isGray);
    ASSERT_EQ(web.children.size(), 2u);
    // The title is the last two parts of the path. GPUCache moved to the front because its 8192
    // bytes outweigh the 4096 of CacheStorage.
    EXPECT_EQ(web.children[0].title, "Web Browser/GPUCache");
    EXPECT_FALSE(web.children[0].isGray);
    EXPECT_EQ(web.children[1].title, "Service Worker/CacheStorage");
    // A gray child beside one that is not gray leaves the group itself unmarked.
    EXPECT_TRUE(web.children[1].isGray);
    EXPECT_EQ(web.children[1].kind, JunkEntryKind::folder());
    EXPECT_EQ(web.children[1].ownerBundleID, "org.web.browser");

    // A single finding is the application's own entry, not a group of one.
    const JunkEntry& shared = entries[1];
    EXPECT_TRUE(shared.isLeaf());
    EXPECT_EQ(shared.url, home("Library/Application Support/Shared Cache"));
    EXPECT_EQ(shared.title, "Acme Editor");
    EXPECT_FALSE(shared.needsPrivileges);
}

TEST_F(AppCachesScannerTest, ContainerAndGroupContainerFolders) {
    // Twice the size of the editor's other findings, which fixes its place at the head of the
    // group.
    cache("Library/Containers/com.acme.editor/Data/Library/Caches/a", 8192);
    // An empty folder, so no tmp entry is expected for the editor.
    mac_.folder(MacTree::home, "Library/Containers/com.acme.editor/Data/tmp");
    cache("Library/Containers/com.acme.editor/Data/Library/Logs/b.log");
    // Named by its metadata, whatever the folder is called; a hidden file counts.
    container("2F0C-UUID", "com.acme.paint");
    cache("Library/Containers/2F0C-UUID/Data/Library/Caches/.hidden");
    // No installed application in this environment has this identifier, yet the container is
    // reported, gray and without an owner.
    cache("Library/Containers/com.apple.Notes/Data/Library/Caches/c");
    // No installed application owns this container or the Sentry one below, so neither is expected
    // in the result.
    cache("Library/Containers/com.gone.tool/Data/Library/Caches/d");
    cache("Library/Containers/Sentry/Data/Library/Caches/d");
    // Three things that look like findings and are none: a tmp folder holding just .DS_Store, a
    // plain file called Caches, and a Logs link to a folder that does have contents. Web Browser
    // therefore gets no entry.
    mac_.file(MacTree::home, "Library/Containers/org.web.browser/Data/tmp/.DS_Store", 4096)
        .file(MacTree::home, "Library/Containers/org.web.browser/Data/Library/Caches", 4096)
        .folder(MacTree::home, "Library/Containers/org.web.browser/Data/Real")
        .file(MacTree::home, "Library/Containers/org.web.browser/Data/Real/e", 4096)
        .link(MacTree::home, "Library/Containers/org.web.browser/Data/Library/Logs",
              home("Library/Containers/org.web.browser/Data/Real"));
    // The team prefix is cut from the title, and com.acme.editor.shared still belongs to the
    // editor because it extends com.acme.editor. The "group." prefix below is cut in the same way.
    cache("Library/Group Containers/ABCDE12345.com.acme.editor.shared/Library/Caches/f");
    cache("Library/Group Containers/group.com.gone.tool/Library/Caches/g");
    cache("Library/Group Containers/group.com.apple.notes/Library/Caches/h");
    ScanEnvironment env = environment(mac_, {editor_, paint_, browser_});

    std::map<std::string, JunkEntry> found = leaves(env);
    std::map<std::string, std::string> titles;
    for (const auto& [url, entry] : found) titles[url] = entry.title;
    // Comparing the whole map checks the set of paths and each title at once. Acme Paint has one
    // finding, which takes the application's name; the editor has several, which are told apart as
    // "com.acme.editor/Caches" and "com.acme.editor/Logs".
    EXPECT_EQ(
        titles,
        (std::map<std::string, std::string>{
            {home("Library/Containers/2F0C-UUID/Data/Library/Caches"), "Acme Paint"},
            {home("Library/Containers/com.acme.editor/Data/Library/Caches"),
             "com.acme.editor/Caches"},
            {home("Library/Containers/com.acme.editor/Data/Library/Logs"), "com.acme.editor/Logs"},
            {home("Library/Containers/com.apple.Notes/Data/Library/Caches"),
             "com.apple.Notes/Caches"},
            {home("Library/Group Containers/ABCDE12345.com.acme.editor.shared/"
                  "Library/Caches"),
             "com.acme.editor.shared/Caches"},
            {home("Library/Group Containers/group.com.apple.notes/Library/Caches"),
             "com.apple.notes/Caches"},
        }));

    const JunkEntry& notes =
        found.at(home("Library/Containers/com.apple.Notes/Data/Library/Caches"));
    EXPECT_TRUE(notes.isGray);
    EXPECT_EQ(notes.ownerBundleID, std::nullopt);
    EXPECT_FALSE(found.at(home("Library/Containers/com.acme.editor/Data/Library/Logs")).isGray);

    // The editor's three folders form one group, largest first.
    std::vector<JunkEntry> entries = scan(env).entries;
    auto group = std::find_if(entries.begin(), entries.end(),
                              [](const JunkEntry& e) { return e.title == "Acme Editor"; });
    ASSERT_NE(group, entries.end());
    // Caches has 8192 bytes, while Logs and the group container have 4096 each. Since those two
    // tie, only the first place is checked.
    ASSERT_EQ(group->children.size(), 3u);
    EXPECT_EQ(group->children[0].title, "com.acme.editor/Caches");
    EXPECT_EQ(group->kind, JunkEntryKind::app("com.acme.editor", editor_.url));
}

TEST_F(AppCachesScannerTest, PassesOverTheProgramsOwnAndExcludedContainers) {
    // The program's own identifier with a suffix, as a helper would have, is passed over as well.
    cache("Library/Containers/com.zelto.Lumora.Helper/Data/Library/Caches/a");
    // The folder name says nothing here; the metadata does, and it must match the program's
    // identifier whatever the case of its letters.
    container("0A1B-UUID", "COM.ZELTO.LUMORA");
    cache("Library/Containers/0A1B-UUID/Data/Library/Caches/b");
    // The reverse case: the metadata names an installed application but the folder carries the
    // program's name. Either one is enough to leave the container alone.
    container("com.zelto.lumora.widget", "com.acme.editor");
    cache("Library/Containers/com.zelto.lumora.widget/Data/Library/Caches/c");
    cache("Library/Group Containers/ABCDE12345.com.zelto.Lumora/Library/Caches/d");
    cache("Library/Containers/com.acme.editor/Data/Library/Caches/e");
    cache("Library/Containers/com.acme.paint/Data/Library/Caches/f");
    cache("Library/Containers/com.acme.paint/Data/Library/Logs/g");
    ScanEnvironment env = environment(mac_, {editor_, paint_});
    // The first exclusion ends in a slash and covers a whole container; the second names one
    // folder exactly. Acme Paint therefore loses its Logs but keeps its Caches.
    env.exclusions = {home("Library/Containers/com.acme.editor/"),
                      home("Library/Containers/com.acme.paint/Data/Library/Logs")};

    std::map<std::string, JunkEntry> found = leaves(env);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found.contains(home("Library/Containers/com.acme.paint/Data/Library/Caches")));
}

TEST_F(AppCachesScannerTest, RunningOwnersVendorsAndEmptyFindings) {
    InstalledApp sync = app("Acme Sync", "com.acme.sync");
    cache("Library/Containers/com.acme.editor/Data/Library/Caches/a");
    // This identifier extends none of the three installed ones but shares com.acme with them, so
    // the finding goes to the maker and not to one application.
    cache("Library/Containers/com.acme.helper/Data/Library/Caches/b");
    // The folder has a file in it, but zero bytes in all, so Acme Paint gets no entry.
    mac_.file(MacTree::home, "Library/Containers/com.acme.paint/Data/Library/Caches/empty", 0);
    ScanEnvironment env = environment(mac_, {editor_, paint_, sync});
    env.runningBundleIDs = {"com.acme.editor", "com.acme.Paint"};

    std::vector<JunkEntry> entries = scan(env).entries;
    ASSERT_EQ(entries.size(), 2u);
    std::map<std::string, JunkEntry> byTitle;
    for (const JunkEntry& e : entries) byTitle.emplace(e.title, e);
    const JunkEntry& editor = byTitle.at("Acme Editor");
    // What has to quit is given by the application's name, not by its identifier.
    EXPECT_EQ(editor.requiresQuit, "Acme Editor");
    EXPECT_EQ(editor.ownerBundleID, "com.acme.editor");
    // A maker's folder: no single application to quit or to name.
    ASSERT_EQ(byTitle.count("Acme"), 1u) << entries[1].title;
    const JunkEntry& maker = byTitle.at("Acme");
    EXPECT_EQ(maker.kind.kind(), JunkEntryKind::Case::vendor);
    EXPECT_EQ(maker.requiresQuit, std::nullopt);
    EXPECT_EQ(maker.ownerBundleID, std::nullopt);
}

TEST_F(AppCachesScannerTest, SkippedConsentPlacesLeaveOnlyTheRulesCaches) {
    cache("Library/Containers/com.acme.editor/Data/Library/Caches/a");
    cache("Library/Group Containers/group.com.acme.editor/Library/Caches/b");
    cache("Library/Application Support/Acme/Cache/c");
    auto rules = rulesWith({{"com.acme.editor", files({supportCache("Acme/Cache")})}});
    ScanEnvironment env = environment(mac_, {editor_}, std::move(rules));
    // The full count comes first, to show that the flag alone accounts for the two findings that
    // disappear.
    EXPECT_EQ(leaves(env).size(), 3u);
    // With this set, containers and group containers are not searched. The folder below
    // Application Support comes from the rules and stays.
    env.skipsConsentPlaces = true;
    std::map<std::string, JunkEntry> found = leaves(env);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_TRUE(found.contains(home("Library/Application Support/Acme/Cache")));
}

}  // namespace
}  // namespace lumora::engine
