/*
 * Checks the value types a junk scan answers with: category names, entries with their ids, sizes
 * and flags, the order inside a category, and the merge of application caches into the user
 * caches. The entries carry made-up paths and small sizes that can be added by hand. A category
 * sorts its entries when it is constructed, and the expected lists count on that order. The merge
 * tests come last and compare the ids, summed sizes and flags that come out.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "JunkEntries.h"
#include "engine/junk/GrayHeuristics.h"
#include "engine/junk/JunkCategory.h"
#include "engine/junk/JunkCategoryID.h"

namespace lumora::engine {
namespace {

using namespace testing;

// The strings are pinned together with their order, so renaming, moving or adding a category fails
// here.
TEST(JunkCategoryID, RawValuesAreTheCaseNamesInScanOrder) {
    std::vector<std::string> raw;
    for (JunkCategoryID id : allJunkCategoryIDs) {
        raw.emplace_back(rawValue(id));
        EXPECT_EQ(junkCategoryID(rawValue(id)), id);
    }
    EXPECT_EQ(raw, (std::vector<std::string>{"userCaches", "appCaches", "installers", "xcode",
                                             "userLogs", "leftovers", "afterRemoval", "systemLogs",
                                             "systemCaches", "brokenLoginItems"}));
    // The lookup takes exact names only: another letter case, a trailing space or a near miss
    // gives no category.
    for (const char* other : {"UserCaches", "usercaches", "", "caches", "xcode "})
        EXPECT_EQ(junkCategoryID(other), std::nullopt) << other;
}

// A trailing slash is cut from the path before it enters the id, but the root stays "/". The
// prefix gives a group an id other than that of a leaf at the same path.
TEST(JunkEntry, IdIsThePlainPathOfALeafAndNamesTheTitleOfAGroup) {
    struct Case {
        JunkEntry entry;
        std::string id;
    } cases[] = {
        {leaf("/Users/a/Library/Caches/x/", 1), "/Users/a/Library/Caches/x"},
        {leaf("/", 1), "/"},
        {group("/Users/a/Caches/Acme/", "Acme", {leaf("/u/1", 1)}),
         "group:Acme:/Users/a/Caches/Acme"},
        // Without children a group is a leaf again, of size 0.
        {group("/a/b", "B", {leaf("/x", 3)}).withChildren({}), "/a/b"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.entry.id(), c.id);
    EXPECT_EQ(group("/a/b", "B", {leaf("/x", 3)}).withChildren({}).size, 0);
}

TEST(JunkEntry, WithChildrenSumsTheirSizesAndKeepsEverythingElse) {
    JunkEntry g = gray(group("/g", "G", {leaf("/a", 1)}, appKind("com.acme.app")));
    g.requiresQuit = "Acme";
    g.ownerNote = JunkOwnerNote::olderVersion;
    // The new children replace the old one: the size is 5 + 7 = 12, not 13 with the former child
    // of 1 still counted.
    JunkEntry changed = g.withChildren({leaf("/b", 5), leaf("/c", 7)});
    EXPECT_EQ(changed.size, 12);
    EXPECT_EQ(changed.url, "/g");
    EXPECT_EQ(changed.title, "G");
    EXPECT_EQ(changed.kind, appKind("com.acme.app"));
    EXPECT_TRUE(changed.isGray);
    EXPECT_EQ(changed.requiresQuit, "Acme");
    EXPECT_EQ(changed.ownerNote, JunkOwnerNote::olderVersion);
}

TEST(JunkEntry, LeavesAreDepthFirstAndEqualityCoversEveryField) {
    JunkEntry nested =
        group("/g", "G", {leaf("/a", 1), group("/h", "H", {leaf("/b", 2)}), leaf("/c", 3)});
    // Groups are walked through and not listed: the inner group stands between /a and /c, and its
    // child /b takes that place.
    EXPECT_EQ(ids(nested.leaves()), (std::vector<std::string>{"/a", "/b", "/c"}));
    EXPECT_EQ(ids(leaf("/x", 1).leaves()), (std::vector<std::string>{"/x"}));

    JunkEntry base = leaf("/x", 1);
    // Nine copies of base, each changed in one field. A field added to JunkEntry needs a copy of
    // its own here, or a comparison that ignores it goes unnoticed.
    std::vector<JunkEntry> changed(9, base);
    changed[0].title = "y";
    changed[1].size = 2;
    changed[2].kind = JunkEntryKind::file();
    changed[3].isGray = true;
    changed[4].requiresQuit = "App";
    changed[5].needsPrivileges = true;
    changed[6].action = CleanAction::unloadLaunchJob("x");
    changed[7].ownerBundleID = "com.x.y";
    changed[8].ownerNote = JunkOwnerNote::sharedComponent;
    // The set starts with base, so ten members mean that the nine copies differ from one another
    // as well as from base.
    std::unordered_set<JunkEntry> distinct{base};
    for (const JunkEntry& c : changed) {
        EXPECT_NE(c, base);
        distinct.insert(c);
    }
    EXPECT_EQ(distinct.size(), 10u);
    // Kinds compare their application paths too, not just the identifier or the vendor's name.
    EXPECT_NE(JunkEntryKind::app("a", "/A.app"), JunkEntryKind::app("a", std::nullopt));
    EXPECT_NE(JunkEntryKind::vendor("V", {"/A.app"}), JunkEntryKind::vendor("V", {}));
}

TEST(JunkCategory, SortsItsEntriesBySizeStablyAndSumsTheTopLevel) {
    // The group weighs 4 + 1 = 5, the same as /a and /c, so those three tie and must keep the
    // order given here.
    JunkCategory c(JunkCategoryID::userLogs, {leaf("/a", 5), leaf("/b", 9), leaf("/c", 5),
                                              group("/g", "G", {leaf("/d", 4), leaf("/e", 1)})});
    EXPECT_EQ(ids(c.entries), (std::vector<std::string>{"/b", "/a", "/c", "group:G:/g"}));
    // 9 + 5 + 5 + 5 = 24: the group counts once by its own size, and its children are not added
    // again.
    EXPECT_EQ(c.totalSize(), 24);
    EXPECT_EQ(ids(c.leaves()), (std::vector<std::string>{"/b", "/a", "/c", "/d", "/e"}));
}

TEST(GrayHeuristics, TheTwelveExpensiveCachesInAnyLetterCase) {
    for (const char* name :
         {"gradle", "CocoaPods", "org.swift.swiftpm", "org.carthage.CarthageKit", "Yarn", "pip",
          "pypoetry", "ms-playwright", "bazel", "go-build", "deno", "node-gyp", "GRADLE"})
        EXPECT_TRUE(GrayHeuristics::isExpensiveCache(name)) << name;
    // The whole name has to match: my-yarn and pip3 only contain a known name and are refused.
    for (const char* name : {"gradle-cache", "my-yarn", "pip3", "", "Caches", "npm"})
        EXPECT_FALSE(GrayHeuristics::isExpensiveCache(name)) << name;
}

// mergingCaches: one row per situation, with the categories that go in and the user caches that
// come out (ids, sizes) and the order of the categories.
struct MergeCase {
    const char* name;
    std::vector<JunkCategory> in;
    std::vector<std::string> categories;  // raw values, in order
    std::vector<std::string> userCaches;  // ids of the user-cache entries
    std::vector<std::int64_t> sizes;      // their sizes
};

TEST(JunkCategory, MergingCaches) {
    using enum JunkCategoryID;
    // This and the next entry name one application in different letter case. They have to match,
    // and 10 + 5 gives the 15 of the first row.
    const JunkEntry acmeUser = leaf("/u/Caches/com.acme.app", 10, appKind("com.acme.app"));
    const JunkEntry acmeApp = leaf("/u/Containers/com.acme.app/Caches", 5, appKind("COM.Acme.App"));
    // Maker and maker count as two vendors, so unlike the application pair these stay separate
    // entries of 3 and 2.
    const JunkEntry vendorUser = leaf("/u/Caches/Maker", 3, vendorKind("Maker"));
    const JunkEntry vendorApp = leaf("/u/Containers/maker.x/Caches", 2, vendorKind("maker"));
    const JunkEntry plain = leaf("/u/Caches/plain", 40);
    const JunkEntry plainApp = leaf("/u/Containers/plain/Caches", 1);
    // These two share an owner that has no user cache, so they form a group of 4 + 6 = 10. The
    // category sorts the larger one, Data, to the front, and the group takes its title and path.
    const JunkEntry loneApp1 = leaf("/u/Containers/com.solo.a/Caches", 4, appKind("com.solo.a"));
    const JunkEntry loneApp2 = leaf("/u/Containers/com.solo.a/Data", 6, appKind("com.solo.a"));

    // The appCaches category is gone from each result, even where it came in empty. A single
    // application cache without a partner moves over as the leaf it was and is sorted in by size,
    // as the 5 after the 40 in the row with four categories.
    MergeCase cases[] = {
        {"app entries join user entries of the same application, letter case aside",
         {JunkCategory(userCaches, {acmeUser, plain}), JunkCategory(appCaches, {acmeApp})},
         {"userCaches"},
         {"/u/Caches/plain", "group:com.acme.app:/u/Caches/com.acme.app"},
         {40, 15}},
        {"vendors match by exact name only; kinds without an owner never match",
         {JunkCategory(userCaches, {vendorUser, plain}),
          JunkCategory(appCaches, {vendorApp, plainApp})},
         {"userCaches"},
         {"/u/Caches/plain", "/u/Caches/Maker", "/u/Containers/maker.x/Caches",
          "/u/Containers/plain/Caches"},
         {40, 3, 2, 1}},
        {"two application caches of an owner without user caches form a group",
         {JunkCategory(userCaches, {plain}), JunkCategory(appCaches, {loneApp1, loneApp2})},
         {"userCaches"},
         {"/u/Caches/plain", "group:Data:/u/Containers/com.solo.a/Data"},
         {40, 10}},
        {"an empty appCaches and no userCaches give an empty userCaches at the front",
         {JunkCategory(installers, {leaf("/i", 1)}), JunkCategory(appCaches, {})},
         {"userCaches", "installers"},
         {},
         {}},
        {"the user caches keep their place among the other categories",
         {JunkCategory(installers, {leaf("/i", 1)}), JunkCategory(userCaches, {plain}),
          JunkCategory(appCaches, {acmeApp}), JunkCategory(userLogs, {leaf("/l", 1)})},
         {"installers", "userCaches", "userLogs"},
         {"/u/Caches/plain", "/u/Containers/com.acme.app/Caches"},
         {40, 5}},
        {"without userCaches the application caches become them, at the front",
         {JunkCategory(userLogs, {leaf("/l", 1)}), JunkCategory(appCaches, {acmeApp})},
         {"userCaches", "userLogs"},
         {"/u/Containers/com.acme.app/Caches"},
         {5}},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<JunkCategory> merged = JunkCategory::mergingCaches(c.in);
        EXPECT_EQ(ids(merged), c.categories);
        const JunkCategory* user = nullptr;
        for (const JunkCategory& m : merged)
            if (m.id == userCaches) user = &m;
        // Ends the test if no user caches came out, because the checks after it read through the
        // pointer.
        ASSERT_TRUE(user);
        EXPECT_EQ(ids(user->entries), c.userCaches);
        std::vector<std::int64_t> sizes;
        for (const JunkEntry& e : user->entries) sizes.push_back(e.size);
        EXPECT_EQ(sizes, c.sizes);
    }
}

TEST(JunkCategory, MergingCachesWithoutAppCachesChangesNothing) {
    JunkCategory unsorted(JunkCategoryID::userCaches, {});
    // Assigned after construction, because the constructor would sort them. With the small entry
    // still first and the empty userLogs still there, the merge is seen to hand its input back as
    // it was.
    unsorted.entries = {leaf("/small", 1), leaf("/big", 9)};
    std::vector<JunkCategory> in{unsorted, JunkCategory(JunkCategoryID::userLogs, {})};
    EXPECT_EQ(JunkCategory::mergingCaches(in), in);
}

TEST(JunkCategory, AMatchedLeafBecomesAGroupOfBothWithItsFlags) {
    // Gray on this side alone is not enough: the merged entry is not gray, because the application
    // group it meets is not.
    JunkEntry u = gray(leaf("/u/Caches/com.acme.app", 10, appKind("com.acme.app")));
    JunkEntry a = gray(leaf("/u/Containers/com.acme.app/Caches", 5, appKind("com.acme.app")));
    a.requiresQuit = "Acme";
    a.needsPrivileges = true;
    a.ownerBundleID = "com.acme.app";
    a.ownerNote = JunkOwnerNote::olderVersion;
    JunkEntry appGroup =
        group("/u/Containers/com.acme.app", "Acme", {a, leaf("/u/Containers/com.acme.app/Data", 1)},
              appKind("com.acme.app"));
    std::vector<JunkCategory> merged =
        JunkCategory::mergingCaches({JunkCategory(JunkCategoryID::userCaches, {u}),
                                     JunkCategory(JunkCategoryID::appCaches, {appGroup})});
    ASSERT_EQ(merged.size(), 1u);
    ASSERT_EQ(merged[0].entries.size(), 1u);
    const JunkEntry& g = merged[0].entries[0];
    // The user cache gives the title and the path, although the application group has a title of
    // its own.
    EXPECT_EQ(g.id(), "group:com.acme.app:/u/Caches/com.acme.app");
    EXPECT_EQ(g.size, 16);
    // The application group is dissolved into its children.
    EXPECT_EQ(ids(g.children), (std::vector<std::string>{"/u/Caches/com.acme.app",
                                                         "/u/Containers/com.acme.app/Caches",
                                                         "/u/Containers/com.acme.app/Data"}));
    // The application group's own flags count, not those of its children.
    EXPECT_FALSE(g.isGray);
    EXPECT_EQ(g.requiresQuit, std::nullopt);
    EXPECT_FALSE(g.needsPrivileges);
}

TEST(JunkCategory, AMatchedLeafTakesTheFlagsOfTheApplicationCacheItLacks) {
    // Gray like its partner, but given no quit, privilege or owner values, so the merged group can
    // only have those from the other side.
    JunkEntry u = gray(leaf("/u/Caches/com.acme.app", 10, appKind("com.acme.app")));
    JunkEntry a = gray(leaf("/u/Containers/com.acme.app/Caches", 5, appKind("com.acme.app")));
    a.requiresQuit = "Acme";
    a.needsPrivileges = true;
    a.ownerBundleID = "com.acme.app";
    a.ownerNote = JunkOwnerNote::olderVersion;
    std::vector<JunkCategory> merged =
        JunkCategory::mergingCaches({JunkCategory(JunkCategoryID::userCaches, {u}),
                                     JunkCategory(JunkCategoryID::appCaches, {a})});
    const JunkEntry& g = merged.at(0).entries.at(0);
    // The user cache comes first, and both children keep their own fields beside the flags the
    // group takes on.
    EXPECT_EQ(g.children, (std::vector<JunkEntry>{u, a}));
    EXPECT_TRUE(g.isGray);
    EXPECT_EQ(g.requiresQuit, "Acme");
    EXPECT_TRUE(g.needsPrivileges);
    EXPECT_EQ(g.ownerBundleID, "com.acme.app");
    EXPECT_EQ(g.ownerNote, JunkOwnerNote::olderVersion);
    EXPECT_EQ(g.action, CleanAction::removeItem());
}

}  // namespace
}  // namespace lumora::engine
