/*
 * Feeds hand-made items to OwnerGrouping and checks the entries that come out. presentation()
 * turns an owner into a title, kind, note and application identifier; group() gathers items by
 * owner, or by folder if they have no owner, and leaves those with neither loose. One leaf of an
 * owner keeps its path and takes on the owner's looks, while several get a parent whose size and
 * flags are worked out from them.
 */
#include "engine/junk/OwnerGrouping.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "JunkEntries.h"

namespace lumora::engine {
namespace {

using namespace testing;
using OwnerGrouping::Item;

// The path is made from the name, so two applications with one name but different identifiers have
// the same url.
InstalledApp app(const std::string& name, const std::string& id) {
    return InstalledApp("/Applications/" + name + ".app", name, id, "1");
}

const InstalledApp editor = app("Acme Editor", "com.acme.editor");
const InstalledApp paint = app("Acme Paint", "com.acme.paint");
const InstalledApp draw = app("Acme Draw", "com.acme.draw");
const InstalledApp sketch = app("Acme Sketch", "com.acme.sketch");

// No folder is set, so only the owner can decide the item's group.
Item owned(JunkEntry entry, FolderOwner owner) {
    return {std::move(entry), std::move(owner), std::nullopt};
}

// The counterpart of owned(): without an owner, the folder decides the group.
Item inFolder(JunkEntry entry, const std::string& folder) {
    return {std::move(entry), std::nullopt, folder};
}

TEST(OwnerGrouping, PresentationOfEachOwner) {
    // Removed, but with an installed application in its place: it is shown under that
    // application's name and icon with the olderVersion note, and without an identifier.
    FolderOwner::Removed older{"Acme Editor 1", "com.acme.editor1", editor, true};
    // Nothing installed stands in for this one, so its own name and a plain folder are all there
    // is to show.
    FolderOwner::Removed gone{"Old Tool", std::nullopt, std::nullopt, false};
    // Four applications, of which the vendor's kind is expected to carry only the first three.
    Vendor acme{"com.acme", "Acme", {editor, paint, draw, sketch}};
    struct Case {
        FolderOwner owner;
        OwnerGrouping::Presentation shown;
    } cases[] = {
        {FolderOwner::app(editor),
         {"Acme Editor", JunkEntryKind::app("com.acme.editor", editor.url), std::nullopt,
          "com.acme.editor"}},
        {FolderOwner::vendor(acme),
         {"Acme", JunkEntryKind::vendor("Acme", {editor.url, paint.url, draw.url}), std::nullopt,
          std::nullopt}},
        {FolderOwner::removed(older),
         {"Acme Editor", JunkEntryKind::app("com.acme.editor", editor.url),
          JunkOwnerNote::olderVersion, std::nullopt}},
        {FolderOwner::removed(gone),
         {"Old Tool", JunkEntryKind::folder(), std::nullopt, std::nullopt}},
        {FolderOwner::shared("Sparkle"),
         {"Sparkle", JunkEntryKind::folder(), JunkOwnerNote::sharedComponent, std::nullopt}},
        {FolderOwner::developerTool("Xcode"),
         {"Developer Tools", JunkEntryKind::developerTools(), std::nullopt, std::nullopt}},
        {FolderOwner::macOS(), {"macOS", JunkEntryKind::system(), std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OwnerGrouping::presentation(c.owner), c.shown) << c.owner.groupKey();
}

// group(): one row per situation, with the ids, titles and sizes of the result.
struct GroupCase {
    const char* name;
    std::vector<Item> items;
    // A single finding's id is its path. A group's is "group:", its title and its url, where the
    // url joins the folder of its leaves and the title.
    std::vector<std::string> ids;
    std::vector<std::string> titles;
    std::vector<std::int64_t> sizes;
};

// Compares ids, titles and sizes position by position, so the order of the result counts too. In
// the first row the sizes come out as 1, 40, 5: group() keeps the order in which owners were met
// and does not sort its top level by size.
TEST(OwnerGrouping, Group) {
    const std::string caches = "/Users/t/Library/Caches";
    // Different sizes make the sums telling: a1 and a2 together give 40, which neither has alone.
    const JunkEntry a1 = leaf(caches + "/com.acme.editor", 10);
    const JunkEntry a2 = leaf(caches + "/com.acme.editor.helper", 30);
    const JunkEntry b1 = leaf(caches + "/com.acme.paint", 5);
    const JunkEntry x = leaf(caches + "/loose", 1);
    // The same application as editor except for the letter case of its identifier. The two vendors
    // below differ in the same way, but stay apart.
    const FolderOwner upper = FolderOwner::app(app("Acme Editor", "COM.ACME.EDITOR"));
    const FolderOwner vendorLower = FolderOwner::vendor({"com.acme", "Acme", {editor}});
    const FolderOwner vendorUpper = FolderOwner::vendor({"Com.Acme", "Acme", {editor}});

    GroupCase cases[] = {
        {"loose items first, then owners in the order first met; a single finding relabelled",
         {owned(a1, FolderOwner::app(editor)),
          owned(b1, FolderOwner::app(paint)),
          owned(a2, FolderOwner::app(editor)),
          {x, std::nullopt, std::nullopt}},
         {caches + "/loose", "group:Acme Editor:" + caches + "/Acme Editor",
          caches + "/com.acme.paint"},
         {"loose", "Acme Editor", "Acme Paint"},
         {1, 40, 5}},
        {"application identifiers that differ in letter case share a group",
         {owned(a1, FolderOwner::app(editor)), owned(a2, upper)},
         {"group:Acme Editor:" + caches + "/Acme Editor"},
         {"Acme Editor"},
         {40}},
        {"vendor prefixes that differ in letter case do not",
         {owned(a1, vendorLower), owned(a2, vendorUpper)},
         {caches + "/com.acme.editor", caches + "/com.acme.editor.helper"},
         {"Acme", "Acme"},
         {10, 30}},
        {"two developer tools share one group; a single tool finding keeps its title",
         {owned(a1, FolderOwner::developerTool("Xcode")),
          owned(a2, FolderOwner::developerTool("CocoaPods")),
          owned(b1, FolderOwner::shared("Sparkle"))},
         {"group:Developer Tools:" + caches + "/Developer Tools", caches + "/com.acme.paint"},
         {"Developer Tools", "com.acme.paint"},
         {40, 5}},
        {"a folder of listed contents wraps even a single item",
         {inFolder(leaf(caches + "/Stuff/one", 4), caches + "/Stuff/")},
         {"group:Stuff:" + caches + "/Stuff"},
         {"Stuff"},
         {4}},
        {"an empty input gives nothing", {}, {}, {}, {}},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<JunkEntry> result = OwnerGrouping::group(c.items);
        EXPECT_EQ(ids(result), c.ids);
        std::vector<std::string> titles;
        std::vector<std::int64_t> sizes;
        for (const JunkEntry& e : result) {
            titles.push_back(e.title);
            sizes.push_back(e.size);
        }
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(sizes, c.sizes);
    }
}

// With one leaf there is no parent: the owner supplies title, kind and note, and the entry keeps
// its path, gray state and privileges.
TEST(OwnerGrouping, ASingleLeafOfAnApplicationKeepsItsPathAndFlags) {
    JunkEntry e = gray(leaf("/Users/t/Library/Caches/com.acme.editor", 10));
    e.needsPrivileges = true;
    e.ownerNote = JunkOwnerNote::sharedComponent;
    std::vector<JunkEntry> result = OwnerGrouping::group({owned(e, FolderOwner::app(editor))});
    ASSERT_EQ(result.size(), 1u);
    const JunkEntry& single = result[0];
    EXPECT_EQ(single.id(), e.url);
    EXPECT_EQ(single.title, "Acme Editor");
    EXPECT_EQ(single.kind, JunkEntryKind::app("com.acme.editor", editor.url));
    EXPECT_EQ(single.ownerBundleID, "com.acme.editor");
    EXPECT_EQ(single.ownerNote, std::nullopt);  // the owner's note replaces the entry's
    EXPECT_TRUE(single.isGray);
    EXPECT_TRUE(single.needsPrivileges);
    EXPECT_TRUE(single.children.empty());

    // An identifier already on the entry wins over the owner's, which only fills an empty one.
    JunkEntry own = leaf("/Users/t/Library/Caches/x", 1);
    own.ownerBundleID = "com.other";
    EXPECT_EQ(OwnerGrouping::group({owned(own, FolderOwner::app(editor))})[0].ownerBundleID,
              "com.other");
}

// The number of leaves decides, not the number of items: this one item holds two leaves and so
// becomes a group.
TEST(OwnerGrouping, AGroupOfOneOwnerIsRebuiltOverItsLeaves) {
    JunkEntry inner = group("/c/Acme", "Inner", {leaf("/c/Acme/a", 2), leaf("/c/Acme/b", 7)});
    inner.needsPrivileges = true;  // a member group's own flags are dropped with it
    std::vector<JunkEntry> result = OwnerGrouping::group({owned(inner, FolderOwner::app(editor))});
    ASSERT_EQ(result.size(), 1u);
    const JunkEntry& g = result[0];
    // Made from the leaves' folder and the new title; the title Inner and the old group's url are
    // gone.
    EXPECT_EQ(g.url, "/c/Acme/Acme Editor");
    EXPECT_EQ(g.title, "Acme Editor");
    // Largest first, 7 before 2, although they were given the other way round.
    EXPECT_EQ(ids(g.children), (std::vector<std::string>{"/c/Acme/b", "/c/Acme/a"}));
    EXPECT_EQ(g.size, 9);
    EXPECT_FALSE(g.needsPrivileges);
    EXPECT_EQ(g.action, CleanAction::removeItem());
}

// A parent is gray only if all its children are, needs privileges as soon as one child does, and
// takes requiresQuit from the child that has it. In the third row one gray child of three is not
// enough, but one privileged child is.
TEST(OwnerGrouping, ParentFlagsComeFromTheChildren) {
    const FolderOwner owner = FolderOwner::removed({"Gone", "com.gone.app", std::nullopt, true});
    JunkEntry quit = leaf("/c/b", 2);
    quit.requiresQuit = "Gone";
    JunkEntry privileged = gray(leaf("/c/c", 1));
    privileged.needsPrivileges = true;
    struct Case {
        std::vector<JunkEntry> children;
        bool isGray;
        std::optional<std::string> requiresQuit;
        bool needsPrivileges;
    } cases[] = {
        {{gray(leaf("/c/a", 3)), gray(leaf("/c/d", 4))}, true, std::nullopt, false},
        {{gray(leaf("/c/a", 3)), quit}, false, "Gone", false},
        {{leaf("/c/a", 3), privileged, quit}, false, "Gone", true},
    };
    for (const Case& c : cases) {
        std::vector<Item> items;
        for (const JunkEntry& e : c.children) items.push_back(owned(e, owner));
        JunkEntry g = OwnerGrouping::group(items).at(0);
        EXPECT_EQ(g.isGray, c.isGray);
        EXPECT_EQ(g.requiresQuit, c.requiresQuit);
        EXPECT_EQ(g.needsPrivileges, c.needsPrivileges);
        EXPECT_EQ(g.title, "Gone");
        EXPECT_EQ(g.kind, JunkEntryKind::folder());
        // The removed owner does have an identifier, com.gone.app, but presentation() does not
        // pass it on, and so the group has none.
        EXPECT_EQ(g.ownerBundleID, std::nullopt);
    }
}

// Inside a folder group the last part of the path replaces the title, so both "Sub" and "Something
// else" disappear.
TEST(OwnerGrouping, AFolderGroupTitlesChildrenByTheirOwnNames) {
    JunkEntry kept = group("/c/Stuff/sub", "Sub", {leaf("/c/Stuff/sub/x", 2)});
    JunkEntry named = leaf("/c/Stuff/file.log", 5);
    named.title = "Something else";
    // One folder is written with a slash at the end and one without; both must lead to the same
    // group.
    std::vector<JunkEntry> result =
        OwnerGrouping::group({inFolder(kept, "/c/Stuff"), inFolder(named, "/c/Stuff/")});
    ASSERT_EQ(result.size(), 1u);
    const JunkEntry& g = result[0];
    EXPECT_EQ(g.url, "/c/Stuff");
    EXPECT_EQ(g.title, "Stuff");
    EXPECT_EQ(g.kind, JunkEntryKind::folder());
    ASSERT_EQ(g.children.size(), 2u);
    EXPECT_EQ(g.children[0].title, "file.log");
    EXPECT_EQ(g.children[1].title, "sub");
    // Unlike a group under an owner, which is rebuilt over its leaves.
    EXPECT_EQ(g.children[1].children.size(), 1u);  // a group among them keeps its children
    // The file's 5 and the 2 of the leaf within sub.
    EXPECT_EQ(g.size, 7);
}

}  // namespace
}  // namespace lumora::engine
