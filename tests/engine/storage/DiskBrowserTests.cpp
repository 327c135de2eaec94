/*
 * Checks listing, sorting, the path bar and the removal rules of DiskBrowser against real folders,
 * real mounts and rows built by hand. Tests that need a mount or another user skip themselves
 * without root and hand their checks to a helper as a function; it answers an empty string when
 * all holds, or a message naming the first thing that does not. Order matters in those tests:
 * folders, mounts and links are in place before the call under test, and expected values are often
 * taken from a first listing or from the disk rather than written down. The sorting and path bar
 * tests touch no disk.
 */
#include "engine/storage/DiskBrowser.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <unordered_set>
#include <vector>

#include "support/ChildProcess.h"
#include "support/ListedNames.h"
#include "support/PrivateMount.h"
#include "support/TempTree.h"

namespace engine = lumora::engine;
namespace DiskBrowser = lumora::engine::DiskBrowser;
using engine::DiskEntry;
using engine::DiskRemoval;
using engine::DiskRow;
using engine::DiskSize;
using engine::DiskSort;
using Kind = engine::DiskEntry::Kind;
using lumora::testing::expectChildAnswer;
using lumora::testing::onDisk;
using lumora::testing::runAsNobody;
using lumora::testing::runningAsRoot;
using lumora::testing::TempTree;
using lumora::testing::withMountAt;

namespace {

// An entry whose name was seen before would replace the earlier one, so the map's size is not a
// count of the entries; tests that care about the number check the vector instead.
std::map<std::string, DiskEntry> byName(const std::vector<DiskEntry>& entries) {
    std::map<std::string, DiskEntry> out;
    for (const DiskEntry& e : entries) out[e.name] = e;
    return out;
}

// The names in the order of their ranks.
std::vector<std::string> rankedNames(const std::vector<DiskEntry>& entries) {
    // The input keeps its listing order because only a copy is sorted. std::sort is not stable, so
    // comparing the result with an expected order makes sense only when no two names share a rank.
    std::vector<DiskEntry> copy = entries;
    std::sort(copy.begin(), copy.end(),
              [](const DiskEntry& a, const DiskEntry& b) { return a.nameRank < b.nameRank; });
    std::vector<std::string> out;
    for (const DiskEntry& e : copy) out.push_back(e.name);
    return out;
}

// Builds one folder with an item for each rule and checks the listing against a table. The package
// rule shows in the names: the ending counts in either letter case (Tool.APP), only for a folder
// (x.photoslibrary stays a file), and only after a stem (.photoslibrary is a plain hidden folder).
TEST(DiskBrowserList, ReadsKindSizeAndRankOfEachItem) {
    TempTree t;
    std::string file = t.file("f/file 10.txt", std::string(9000, 'x'));
    t.file("f/file 2.txt", "x");
    t.folder("f/Photos Library.photoslibrary");
    t.folder("f/.photoslibrary");
    t.file("f/x.photoslibrary", "x");
    t.folder("f/Tool.APP");
    t.folder("f/dev");
    std::string link = t.link("f/toFolder", t.path("f/dev"));
    t.file("f/.hidden", "x");

    // The added slash must not show up in the results: each path is expected with a single slash
    // between the folder and the name.
    std::vector<DiskEntry> entries = DiskBrowser::list(t.path("f") + "/");
    // Nine items were made above, so this also proves that hidden items are listed and that "."
    // and ".." are not.
    ASSERT_EQ(entries.size(), 9u);
    std::map<std::string, DiskEntry> e = byName(entries);
    struct Case {
        const char* name;
        Kind kind;
        bool hidden;
        std::int64_t size;
    } cases[] = {
        {"file 10.txt", Kind::file, false, onDisk(file)},
        {"Photos Library.photoslibrary", Kind::package, false, 0},
        {".photoslibrary", Kind::folder, true, 0},
        {"x.photoslibrary", Kind::file, false, onDisk(t.path("f/x.photoslibrary"))},
        {"Tool.APP", Kind::package, false, 0},
        {"dev", Kind::folder, false, 0},
        {"toFolder", Kind::symlink, false, onDisk(link)},
        {".hidden", Kind::file, true, onDisk(t.path("f/.hidden"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // at() throws for a name that was not listed, which fails the test instead of comparing an
        // empty entry.
        const DiskEntry& entry = e.at(c.name);
        EXPECT_EQ(entry.path, t.path("f/") + c.name);
        EXPECT_EQ(entry.kind, c.kind);
        EXPECT_EQ(entry.isHidden, c.hidden);
        EXPECT_EQ(entry.size, c.size);
        EXPECT_FALSE(entry.isVolume);
        EXPECT_FALSE(entry.isSpecial) << "only the root folder has special entries";
        // Only a lower bound, since the exact time is not known beforehand; a time left at zero
        // would fail.
        EXPECT_GT(entry.modified, 1.0e9);
    }
    // The same name in the root folder is not measurable, as the next test shows; here it is an
    // ordinary folder.
    EXPECT_TRUE(e.at("dev").isMeasurable());
    EXPECT_FALSE(e.at("toFolder").isMeasurable());
    std::vector<std::string> names = rankedNames(entries);
    // Gives a name's position. A missing name gives end(), which is past every other position, so
    // a missing right-hand name would pass the checks below; the table above has already required
    // both of those names.
    auto at = [&names](const std::string& n) { return std::find(names.begin(), names.end(), n); };
    // Compared character by character, "file 10.txt" would come first, because '1' is less than
    // '2'.
    EXPECT_LT(at("file 2.txt"), at("file 10.txt")) << "numbers compare by value";
    // Compared by bytes, 'P' (0x50) would come before 'd' (0x64).
    EXPECT_LT(at("dev"), at("Photos Library.photoslibrary")) << "letter case does not come first";
}

// Lists the machine's real root folder, so it relies only on dev, which a Unix system has there.
// The assertion comes first because at() would throw without it.
TEST(DiskBrowserList, TheRootsSpecialEntriesAndFailures) {
    std::map<std::string, DiskEntry> root = byName(DiskBrowser::list("/"));
    ASSERT_TRUE(root.count("dev"));
    EXPECT_TRUE(root.at("dev").isSpecial);
    EXPECT_FALSE(root.at("dev").isMeasurable());
    // Joining the root folder and a name must not double the slash, as in "//dev".
    EXPECT_EQ(root.at("dev").path, "/dev");

    TempTree t;
    std::string file = t.file("file");
    // A missing folder and a path that is no folder both throw, so a caller can tell them from an
    // empty folder, which gives an empty list.
    EXPECT_THROW(DiskBrowser::list(t.path("missing")), std::system_error);
    EXPECT_THROW(DiskBrowser::list(file), std::system_error);
}

// Root passes permission checks, so the listing has to run as another user, and switching to that
// user needs root.
TEST(DiskBrowserList, ItemsThatCannotBeExaminedAreLeftOut) {
    if (!runningAsRoot()) GTEST_SKIP() << "a folder nobody may search needs another user";
    TempTree t;
    // The other user has to pass through the tree's root to reach the folder; if that were barred,
    // opening the folder itself would fail and the test would not reach its items.
    ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
    t.file("listed/a");
    t.file("listed/b");
    t.folder("listed", 0744);  // names readable, items not reachable by others
    expectChildAnswer(runAsNobody([&]() -> std::string {
        // Reading the names a and b works, but examining either needs search permission on the
        // folder, which mode 0744 gives to the owner alone. The expected result is therefore an
        // empty list and no exception.
        std::vector<DiskEntry> entries = DiskBrowser::list(t.path("listed"));
        return entries.empty() ? "" : "an item without status was listed";
    }));
}

// Names rank in the interface language's order, and names the collator finds equal («Uyg 2» and
// «Uyg ２») by their code points, whichever the folder lists first: a tmpfs lists in the order
// the names were made (or its reverse), and names made in either order rank alike.
TEST(DiskBrowserList, NamesRankInTheInterfaceLanguagesOrder) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a tmpfs needs root";
    TempTree t;
    t.folder("m");
    expectChildAnswer(withMountAt(t.path("m"), [&]() -> std::string {
        std::vector<std::string> names = lumora::testing::namesAsFound();
        const std::string folders[] = {"m/asFound", "m/reversed"};
        // The reversal after each round makes the second folder's files in the opposite order to
        // the first's, so a rank that leaned on listing order would differ between the two.
        for (const std::string& folder : folders) {
            for (const std::string& name : names) t.file(folder + "/" + name);
            std::reverse(names.begin(), names.end());
        }
        for (const lumora::testing::ListedNames& c : lumora::testing::listedNames()) {
            // The language has to be set before list() runs, because the ranks come with the
            // entries that list() returns.
            lumora::testing::SortLanguage language(c.locale);
            for (const std::string& folder : folders)
                if (rankedNames(DiskBrowser::list(t.path(folder))) != c.ordered)
                    return std::string(c.locale) + ": " + folder + " ranks otherwise";
        }
        return "";
    }));
}

// A tmpfs mounted in the listed folder is a volume and not measurable. When the mount-root
// test says no, a folder on another device is an ordinary folder. Items that vanish while the
// folder is examined are left out, and the others keep the ranks of the whole listing.
TEST(DiskBrowserList, MountPointsAndVanishedItems) {
    // Three listings of one folder: the first with the built-in mount-root test, the second with a
    // test that says no, and the third with one that deletes files while the listing is under way.
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a tmpfs needs root";
    TempTree t;
    for (const char* name : {"a", "b", "c", "d", "e"}) t.file(std::string("l/") + name);
    t.folder("l/vol");
    expectChildAnswer(withMountAt(t.path("l/vol"), [&]() -> std::string {
        std::vector<DiskEntry> all = DiskBrowser::list(t.path("l"));
        std::map<std::string, DiskEntry> e = byName(all);
        // Five files and the mount point.
        if (all.size() != 6) return "not every item was listed";
        if (!e.at("vol").isVolume || e.at("vol").isMeasurable()) return "the mount is no volume";
        if (e.at("a").isVolume) return "a file is a volume";

        // Recording each question shows that the test is put once, for vol alone; the five files
        // share the folder's device and are settled without it.
        std::vector<std::string> asked;
        std::vector<DiskEntry> plain = DiskBrowser::list(t.path("l"), [&](const std::string& p) {
            asked.push_back(p);
            return false;
        });
        if (byName(plain).at("vol").isVolume) return "not a mount root, yet a volume";
        if (asked != std::vector<std::string>{t.path("l/vol")})
            return "the mount-root test was asked about items on the folder's own device";

        // Every item after the mount point in listing order vanishes when it is reached.
        std::vector<std::string> order;
        // Reads the raw directory order, as the next step has to know which names follow vol.
        // Skipping names with a leading dot drops "." and ".."; no item made here starts with one.
        DIR* dir = ::opendir(t.path("l").c_str());
        while (dirent* d = ::readdir(dir))
            if (d->d_name[0] != '.') order.push_back(d->d_name);
        ::closedir(dir);
        auto mount = std::find(order.begin(), order.end(), "vol");
        // The mount-root test is called while list() is examining vol, after the names were read
        // but before the later items are examined. Deleting them at that moment makes them vanish
        // halfway through. The checks above proved that vol is listed, so mount + 1 is a valid
        // position.
        std::vector<DiskEntry> gaps = DiskBrowser::list(t.path("l"), [&](const std::string&) {
            for (auto later = mount + 1; later != order.end(); ++later)
                ::unlink(t.path("l/" + *later).c_str());
            return true;
        });
        // What is left is vol and whatever came before it. With the order c, vol, a, b, d, e the
        // position of vol is 1, so 2 entries are expected; if vol comes last nothing is deleted
        // and all 6 remain.
        if (gaps.size() != static_cast<std::size_t>(mount - order.begin() + 1))
            return "vanished items were listed";
        // Ranks are compared with those of the first, full listing, so the ranks of a listing may
        // have gaps and must not be used as positions in it.
        for (const DiskEntry& g : gaps)
            if (g.nameRank != e.at(g.name).nameRank) return "a rank moved: " + g.name;
        return "";
    }));
}

// Builds a row without touching the disk; the path under /f is only text. Without bytes the row
// has no size at all, which differs from a size of 0, and as its kind is folder it then counts as
// pending. A given size is marked complete.
DiskRow row(const std::string& name, int rank, std::optional<std::int64_t> bytes,
            double modified = 0) {
    DiskEntry e;
    e.path = "/f/" + name;
    e.name = name;
    e.kind = Kind::folder;
    e.nameRank = rank;
    e.modified = modified;
    std::optional<DiskSize> size;
    if (bytes) size = DiskSize{*bytes, true};
    return DiskRow{e, size};
}

std::vector<std::string> names(const std::vector<DiskRow>& rows) {
    std::vector<std::string> out;
    for (const DiskRow& r : rows) out.push_back(r.name());
    return out;
}

// A folder's read-only state is its own mount's, whatever holds the mount or names its path: a
// read-only tmpfs in a writable folder, and a link into it, are read-only; the folder around it
// is not.
TEST(DiskBrowserReadOnly, IsTheMountThePathLeadsTo) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a tmpfs needs root";
    TempTree t;
    // The link made next points to sub before sub exists. That works because symlink does not
    // check its target; sub appears once the tmpfs is mounted and filled.
    t.folder("home/TR");
    ::symlink(t.path("home/TR/sub").c_str(), t.path("home/link").c_str());
    const std::string mountPoint = t.path("home/TR");
    expectChildAnswer(lumora::testing::withPrivateMounts(
        [&]() -> std::string {
            if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=1m") != 0)
                return "tmpfs cannot be mounted";
            ::mkdir((mountPoint + "/sub").c_str(), 0755);
            // This has to follow the mkdir, which a read-only file system would refuse. A remount
            // changes the flags of the mount already there, so it needs no source or type.
            if (::mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                return "tmpfs cannot be made read-only";
            return "";
        },
        mountPoint,
        [&]() -> std::string {
            const std::pair<std::string, bool> cases[] = {
                {"home/TR", true}, {"home/TR/sub", true}, {"home/link", true}, {"home", false}};
            for (const auto& [relative, readOnly] : cases)
                if (DiskBrowser::readOnlyOnItsMount(t.path(relative)) != readOnly)
                    return relative + " is judged otherwise";
            // A path that leads nowhere answers false and does not throw.
            if (DiskBrowser::readOnlyOnItsMount(t.path("home/none")))
                return "a missing folder is judged";
            return "";
        }));
}

// Ranks follow the names a, b, c, d, pending as 0 to 4, and the rows start out of order so that no
// case passes untouched. Sizes tie at 100 for b and c, and the tie goes by rank in both
// directions: largest first gives d, b, c, a. A row without a size comes last whichever way sizes
// run, while name and date treat it like any other.
TEST(DiskBrowserSorted, KeysTiesAndUnmeasuredRows) {
    // In milliseconds a (10000.1) and c (10000.4) both become 10000, while d (10000.6) rounds up
    // to 10001. Were the fraction cut off, d would tie with them and, by rank, come after c in the
    // newest-first case.
    std::vector<DiskRow> rows = {
        row("c", 2, 100, 10.0004), row("pending", 4, std::nullopt, 5), row("a", 0, 0, 10.0001),
        row("b", 1, 100, 9),       row("d", 3, 500, 10.0006),
    };
    struct Case {
        DiskSort sort;
        std::vector<std::string> expected;
    } cases[] = {
        {{DiskSort::Key::size, false}, {"d", "b", "c", "a", "pending"}},
        {{DiskSort::Key::size, true}, {"a", "b", "c", "d", "pending"}},
        {{DiskSort::Key::name, true}, {"a", "b", "c", "d", "pending"}},
        {{DiskSort::Key::name, false}, {"pending", "d", "c", "b", "a"}},
        // Dates compare in whole milliseconds: a and c tie and go by rank.
        {{DiskSort::Key::modified, true}, {"pending", "b", "a", "c", "d"}},
        {{DiskSort::Key::modified, false}, {"d", "a", "c", "b", "pending"}},
    };
    for (const Case& c : cases) {
        // Gives each key and direction a number of its own, so a failure names its case.
        SCOPED_TRACE(static_cast<int>(c.sort.key) * 2 + (c.sort.ascending ? 1 : 0));
        EXPECT_EQ(names(DiskBrowser::sorted(rows, c.sort)), c.expected);
    }
    EXPECT_EQ(DiskSort::byDefault(), (DiskSort{DiskSort::Key::size, false}));
    // Uses the hash and equality of DiskSort together: three keys in two directions must stay six
    // separate members.
    std::unordered_set<DiskSort> choices;
    for (const Case& c : cases) choices.insert(c.sort);
    EXPECT_EQ(choices.size(), 6u) << "every key and direction is a choice of its own";

    // Rows equal in both keys keep their order.
    std::vector<DiskRow> twins = {row("x", 7, 5), row("y", 7, 5)};
    EXPECT_EQ(names(DiskBrowser::sorted(twins, {DiskSort::Key::size, true})),
              (std::vector<std::string>{"x", "y"}));
}

// A row is pending when it has no size and could get one. The file row is a copy of the pending
// row with only its kind changed, which shows that a missing size alone is not enough.
TEST(DiskBrowserRows, PendingAndBytes) {
    DiskRow measured = row("m", 0, 42);
    DiskRow pending = row("p", 1, std::nullopt);
    DiskRow file = pending;
    file.entry.kind = Kind::file;
    EXPECT_EQ(measured.bytes(), 42);
    // The -1 keeps an unmeasured row apart from one measured as 0 bytes.
    EXPECT_EQ(pending.bytes(), -1);
    EXPECT_TRUE(pending.isPending());
    EXPECT_FALSE(measured.isPending());
    EXPECT_FALSE(file.isPending());
    const DiskEntry& up = DiskEntry::parentLink();
    EXPECT_TRUE(up.isParentLink());
    EXPECT_TRUE(up.isSpecial);
    EXPECT_FALSE(up.isMeasurable());
    // An exact comparison is fine here, as a double holds a whole number of this size without
    // rounding.
    EXPECT_EQ(up.modified, -62135596800.0);
}

TEST(DiskBrowserPathBar, TrailAndVariants) {
    using Crumbs = std::vector<std::string>;
    // Inside the given folder the trail starts at that folder, not at the root, and adds one full
    // path per level.
    EXPECT_EQ(DiskBrowser::trail("/Users/x/Documents/Work", "/Users/x"),
              (Crumbs{"/Users/x", "/Users/x/Documents", "/Users/x/Documents/Work"}));
    EXPECT_EQ(DiskBrowser::trail("/Users/x", "/Users/x"), (Crumbs{"/Users/x"}));
    // "/Users/xy" begins with the same characters as "/Users/x" but is not inside it, so the match
    // has to end at a slash. A path outside the folder gives a single crumb, itself.
    EXPECT_EQ(DiskBrowser::trail("/Users/xy/a", "/Users/x"), (Crumbs{"/Users/xy/a"}));
    // With "/" as the folder, the first crumb is "/" and the next is "/a", with no empty crumb and
    // no doubled slash.
    EXPECT_EQ(DiskBrowser::trail("/a/b", "/"), (Crumbs{"/", "/a", "/a/b"}));

    using V = std::vector<std::vector<std::optional<int>>>;
    // An empty value marks the place where crumbs were left out.
    std::optional<int> gap;
    // Variants run from the fullest to the shortest. Crumbs vanish from the left behind the first
    // one, then the first goes too, and the last crumb stays in each. Five crumbs give 5 variants
    // and three give 3; two have no middle to drop and go straight to the gap and the last crumb.
    EXPECT_EQ(DiskBrowser::pathVariants(5),
              (V{{0, 1, 2, 3, 4}, {0, gap, 2, 3, 4}, {0, gap, 3, 4}, {0, gap, 4}, {gap, 4}}));
    EXPECT_EQ(DiskBrowser::pathVariants(3), (V{{0, 1, 2}, {0, gap, 2}, {gap, 2}}));
    EXPECT_EQ(DiskBrowser::pathVariants(2), (V{{0, 1}, {gap, 1}}));
    EXPECT_EQ(DiskBrowser::pathVariants(1), (V{{0}}));
    EXPECT_TRUE(DiskBrowser::pathVariants(0).empty());
}

// A path is judged by its place under the given root, so opt/tool inside the sandbox takes the
// same route as /opt/tool on the system. A path outside the root is refused. Where the table gives
// no parent, removal() has to resolve the item's folder itself, and a folder that does not resolve
// means refusal.
TEST(DiskBrowserRemoval, RoutesOnTheSystemAndInASandbox) {
    TempTree t;
    std::string sandbox = t.folder("sandbox");
    std::string home = t.folder("sandbox/Users/me");
    t.folder("sandbox/Users/me/Projects");
    t.folder("sandbox/opt/tool");
    // An empty answer means that removal is refused.
    std::optional<DiskRemoval> none;
    struct Case {
        std::string path;
        std::string root;
        std::optional<std::string> parent;
        std::optional<DiskRemoval> expected;
    } cases[] = {
        {home + "/Projects/old", sandbox, std::nullopt, DiskRemoval::user},
        {home + "/Projects", sandbox, std::nullopt, DiskRemoval::user},
        {sandbox + "/opt/tool/x", sandbox, std::nullopt, DiskRemoval::privileged},
        {sandbox + "/System/Library/x", sandbox, std::string("/System/Library"), none},
        {"/elsewhere/x", sandbox, std::string("/elsewhere"), none},
        {home + "/gone/x", sandbox, std::nullopt, none},  // its folder does not resolve
        {"/opt/tool/x", "/", std::string("/opt/tool"), DiskRemoval::privileged},
        {"/etc/passwd", "/", std::string("/etc"), none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " in " + c.root);
        EXPECT_EQ(DiskBrowser::removal(c.path, home, c.root, c.parent, {}), c.expected);
    }
    // The first table case allowed this very path. Naming its folder in the last argument is what
    // refuses it, so protection reaches the items inside a protected folder.
    EXPECT_EQ(DiskBrowser::removal(home + "/Projects/old", home, sandbox, std::nullopt,
                                   {home + "/Projects"}),
              none);
    // Steps through ".." are worked out, and a path that does not exist gives no value instead of
    // an error.
    EXPECT_EQ(DiskBrowser::resolved(t.path("sandbox/Users/me/../me/Projects")), home + "/Projects");
    EXPECT_FALSE(DiskBrowser::resolved(t.path("missing")));
}

// A folder's items judged together take, one by one, the routes each takes judged alone: items
// of a home, its Library, a folder holding a mount point and protected paths, a stick and its
// Trash, a file system shown twice, folders reached through links, system folders, folders whose
// items are judged by name, paths the policy refuses to read, and names that need folding or
// normalising to match what the policy names.
TEST(DiskBrowserRemoval, AFoldersItemsJudgedTogetherTakeTheRoutesEachTakesAlone) {
    // Joins each name below to each folder and asks twice, once for the whole list and once per
    // path. The single answer is the reference, so a change to the rules needs no new table here,
    // but a shortcut taken only by the joint call shows up as a difference.
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a stick and a home needs root";
    const std::string home = "/home/me";
    // Several names are one text in two spellings: Cafe with a combining accent and with a single
    // character, the Kelvin sign and a plain k, Greek words whose final sigma has its own
    // lower-case form. One name is not valid UTF-8. Most are only text and are never made on disk.
    const std::vector<std::string> names = {"a.txt",
                                            "b",
                                            "entry-1.txt",
                                            "Report 2024.pdf",
                                            ".hidden",
                                            "..hidden",
                                            "...",
                                            "ΟΔΟΣ",
                                            "οδος",
                                            "Cafe\u0301",
                                            "Caf\u00e9",
                                            "\u212Aelvin",
                                            "kelvin",
                                            "\u0130nfo",
                                            "\xff\xfe bad",
                                            ".Trash",
                                            ".Trash-1000",
                                            ".trashes",
                                            "files",
                                            "info",
                                            "FILES",
                                            "Trash",
                                            "Desktop",
                                            "DESKTOP",
                                            "Library",
                                            "Keychains",
                                            "\u212Aeychains",
                                            "com.apple.x",
                                            "com.zelto.lumora.data",
                                            "vol",
                                            "VOL",
                                            "Keep",
                                            "Stick",
                                            "Mobile Documents",
                                            "com~apple~CloudDocs",
                                            "Applications",
                                            "Utilities",
                                            "etc",
                                            "1000",
                                            "me",
                                            "other",
                                            "Shared",
                                            "Again",
                                            "app.app"};
    // Each protected name is written in one spelling while the list above also holds another. The
    // last path lies two levels below Keep, so Keep itself is an item that contains something
    // protected.
    const std::vector<std::string> guarded = {home + "/Work/Caf\u00e9", home + "/Work/kelvin",
                                              home + "/Work/ΟΔΟΣ", home + "/Work/Keep/deep/er"};
    struct Folder {
        std::string path;
        std::optional<std::string> resolved;  // the listing's resolved folder; none: each its own
        std::string root = "/";
    };
    // Some folders appear twice, once with the resolved folder given and once without, so that the
    // joint call is also compared when each item has to be resolved by itself.
    const std::vector<Folder> folders = {
        {home, home},
        {home + "/Library", home + "/Library"},
        {home + "/Library/Mobile Documents", home + "/Library/Mobile Documents"},
        {home + "/Work", home + "/Work"},
        {home + "/Work", std::nullopt},
        {home + "/Work/vol", home + "/Work/vol"},
        {home + "/.local/share", home + "/.local/share"},
        {home + "/.local/share/Trash", home + "/.local/share/Trash"},
        {home + "/Via", "/etc"},                   // a link to a system folder
        {home + "/Via", std::nullopt},             //
        {home + "/ToLibrary", home + "/Library"},  // a link into the home's Library
        {home + "/ToLibrary", std::nullopt},
        {"/mnt/Stick", "/mnt/Stick"},
        {"/mnt/Stick/.Trash-1000", "/mnt/Stick/.Trash-1000"},
        {"/mnt/Stick/.Trash", "/mnt/Stick/.Trash"},
        {"/mnt/Stick/Shared", "/mnt/Stick/Shared"},
        {"/mnt/Again", "/mnt/Again"},  // the stick's folder shown a second time
        {"/mnt", "/mnt"},
        {"/home", "/home"},
        {"/", "/"},
        {"/opt/tool", "/opt/tool"},
        {"/usr/local", "/usr/local"},
        {"/Users/Shared", "/Users/Shared"},
        {"/Volumes/Disk", "/Volumes/Disk"},
        {"/Applications", "/Applications"},
        {"/Library/Application Support", "/Library/Application Support"},
        {"/private/tmp", "/private/tmp"},
        {"/var/tmp", "/var/tmp"},
        {"/sandbox/opt/tool", "/sandbox/opt/tool", "/sandbox"},
        {"/sandbox", "/sandbox", "/sandbox"},
        {home + "/Work", home + "/Work", "/sandbox"},
    };
    // Answers an empty string, or the name of the step that failed. The order is fixed: a mount
    // point has to exist before something is mounted on it, and a folder made before the mount
    // would be hidden beneath it.
    auto made = [] {
        // Fresh file systems cover /mnt and /home first, so the folders made below land in them
        // and not in the system's own.
        for (const char* point : {"/mnt", "/home"})
            if (::mount("tmpfs", point, "tmpfs", 0, "size=1m") != 0) return std::string(point);
        for (const char* folder : {"/home/me", "/home/me/Work", "/home/me/Work/vol",
                                   "/home/me/Library", "/mnt/Stick", "/mnt/Again"})
            ::mkdir(folder, 0755);
        if (::mount("tmpfs", "/home/me/Work/vol", "tmpfs", 0, "size=1m") != 0 ||
            ::mount("tmpfs", "/mnt/Stick", "tmpfs", 0, "size=1m") != 0)
            return std::string("a stick");
        for (const char* folder : {"/mnt/Stick/.Trash-1000", "/mnt/Stick/Shared"})
            ::mkdir(folder, 0755);
        // A bind mount shows the same folder under a second path, which gives one file system two
        // places.
        if (::mount("/mnt/Stick/Shared", "/mnt/Again", nullptr, MS_BIND, nullptr) != 0)
            return std::string("a bind mount");
        if (::symlink("/etc", "/home/me/Via") != 0 ||
            ::symlink("/home/me/Library", "/home/me/ToLibrary") != 0)
            return std::string("links");
        return std::string();
    };
    auto text = [](const std::optional<DiskRemoval>& r) -> std::string {
        if (!r) return "refused";
        return *r == DiskRemoval::user ? "user" : "helper";
    };
    expectChildAnswer(lumora::testing::withPrivateMounts(
        [&] {
            std::string failed = made();
            return failed.empty() ? failed : "cannot mount or make " + failed;
        },
        "/mnt",
        [&]() -> std::string {
            // Differences are collected instead of returned at the first one, so a single run
            // shows each mismatch.
            std::string differences;
            // Guards against an empty success: two functions that refused everything would agree
            // on every path.
            std::set<std::string> answers;
            auto compare = [&](const std::vector<std::string>& paths, const Folder& f) {
                // The joint call has to answer in the order of the paths and with one answer for
                // each, as the loop pairs them by index.
                const auto together =
                    DiskBrowser::removals(paths, home, f.root, f.resolved, guarded);
                for (std::size_t i = 0; i < paths.size(); ++i) {
                    const auto alone =
                        DiskBrowser::removal(paths[i], home, f.root, f.resolved, guarded);
                    answers.insert(text(alone));
                    if (together[i] != alone)
                        differences += paths[i] + " in " + f.root + ": " + text(together[i]) +
                                       " together, " + text(alone) + " alone\n";
                }
            };
            // This loop builds ordinary paths, with the root folder handled apart to avoid
            // "//name". The odd paths follow in one call with ordinary ones among them, so they
            // can show whether one disturbs its neighbours. The path holding a null byte is given
            // its length, 4, since a bare literal would end at "/x".
            for (const Folder& f : folders) {
                std::vector<std::string> paths;
                for (const std::string& name : names)
                    paths.push_back(f.path == "/" ? "/" + name : f.path + "/" + name);
                compare(paths, f);
            }
            // Paths the policy does not read as written, among items of one folder.
            compare({home + "/Work/a", home + "/Work/", home + "//Work/b", home + "/Work/./c",
                     home + "/Work/..", "relative/d", home + "/Work/e", std::string("/x\0y", 4),
                     home + "/Work/f"},
                    {home + "/Work", home + "/Work"});
            if (answers != std::set<std::string>{"user", "helper", "refused"})
                differences += "the table does not reach every route\n";
            return differences;
        }));
}

}  // namespace
