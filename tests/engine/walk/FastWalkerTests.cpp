/*
 * Runs the disk walks over real trees in temporary folders and compares their answers with block
 * counts taken from the same files. Three entry points are driven: FastWalker::measure, which
 * totals a tree and records subfolders to a depth, FastWalker::walk, which puts large files and
 * packages into a ScanState, and TreeWalk::run with a visitor of the test's own. Several tests
 * repeat a walk with and without helper threads and expect equal answers. Tests that need a mount,
 * another user or a lowered limit work in a child process, whose lambda returns an empty string
 * for success and otherwise the reason.
 */
#include "engine/walk/FastWalker.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/DeepTree.h"
#include "support/PrivateMount.h"
#include "support/TempTree.h"

namespace engine = lumora::engine;
namespace FastWalker = lumora::engine::FastWalker;
using engine::CancellationFlag;
using engine::DiskSize;
using engine::WalkSpread;
using lumora::testing::expectChildAnswer;
using lumora::testing::onDisk;
using lumora::testing::runAsNobody;
using lumora::testing::runningAsRoot;
using lumora::testing::TempTree;
using lumora::testing::withBindMountAt;
using lumora::testing::withMountAt;

namespace {

// The length sets the apparent size of a file. Expected values come from onDisk instead, because a
// file system hands out whole blocks and a file of 100 bytes can take up far more.
std::string bytes(std::size_t n) {
    return std::string(n, 'x');
}

// A tree three levels deep with files at every level:
//   f0, a/f1, a/b/f2, a/b/c/f3, a/b/c/d/f4, e/f5, and the empty folder g.
struct MeasuredTree {
    // Has to stay the first member: root, files and empty are initialised in the order of
    // declaration and call into it.
    TempTree t;
    std::string root = t.folder("m");
    std::vector<std::string> files = {
        t.file("m/f0", bytes(5000)),         t.file("m/a/f1", bytes(9000)),
        t.file("m/a/b/f2", bytes(100)),      t.file("m/a/b/c/f3", bytes(20000)),
        t.file("m/a/b/c/d/f4", bytes(3000)), t.file("m/e/f5", bytes(7000)),
    };
    std::string empty = t.folder("m/g");

    // Sums the files at any level below the folder. For root + "/a/b" that is f2, f3 and f4, while
    // f1 beside it stays out. The "/" added to the prefix keeps a folder from matching a sibling
    // whose name merely begins the same way.
    std::int64_t under(const std::string& folder) const {
        std::int64_t sum = 0;
        for (const std::string& f : files)
            if (f.rfind(folder + "/", 0) == 0) sum += onDisk(f);
        return sum;
    }
};

// Copied into an ordered map so that a comparison does not depend on the order in which the walk
// recorded the folders.
std::map<std::string, DiskSize> sortedFolders(const engine::DiskMeasurement& m) {
    return {m.folders.begin(), m.folders.end()};
}

// A walk by the calling thread alone, and one that takes helpers from a lane.
const WalkSpread spreads[] = {
    {},
    {engine::BlockingWork::Lane::browse, engine::BlockingWork::width()},
};

std::string describe(const WalkSpread& spread) {
    return spread.lane ? "spread over a lane" : "one thread";
}

// The depth limits which folders are listed, not what is counted. At depth 0 the list is empty and
// the total is still whole; at depth 3 a/b/c is the deepest entry, and f4 in a/b/c/d shows up in
// the sizes of a, a/b and a/b/c. The empty folder g is listed with 0 bytes, so the blocks of
// folders themselves do not count.
TEST(FastWalkerMeasure, RecordsSubfoldersDownToTheDepth) {
    MeasuredTree tree;
    const std::string& r = tree.root;
    std::map<std::string, DiskSize> level1 = {
        {r + "/a", {tree.under(r + "/a"), true}},
        {r + "/e", {tree.under(r + "/e"), true}},
        {r + "/g", {0, true}},
    };
    std::map<std::string, DiskSize> level3 = level1;
    level3[r + "/a/b"] = {tree.under(r + "/a/b"), true};
    level3[r + "/a/b/c"] = {tree.under(r + "/a/b/c"), true};

    struct Case {
        int depth;
        std::map<std::string, DiskSize> folders;
    } cases[] = {{0, {}}, {1, level1}, {3, level3}};
    for (const WalkSpread& spread : spreads)
        for (const Case& c : cases) {
            SCOPED_TRACE(describe(spread) + " depth " + std::to_string(c.depth));
            CancellationFlag flag;
            std::optional<engine::DiskMeasurement> m =
                FastWalker::measure(r, c.depth, flag, spread);
            ASSERT_TRUE(m);
            EXPECT_EQ(m->path, r);
            EXPECT_EQ(m->size, (DiskSize{onDisk(tree.files), true}));
            EXPECT_EQ(sortedFolders(*m), c.folders);
        }
}

// Paths are built from the names below the root as it was given, a trailing "/" not doubled.
TEST(FastWalkerMeasure, SubfolderPathsFollowTheRootAsGiven) {
    MeasuredTree tree;
    const std::string& r = tree.root;
    CancellationFlag flag;
    std::optional<engine::DiskMeasurement> m = FastWalker::measure(r + "/", 2, flag);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->path, r + "/");
    std::vector<std::string> paths;
    for (const auto& [path, size] : sortedFolders(*m)) paths.push_back(path);
    // Depth 2 ends at a/b, so a/b/c is absent although it exists.
    EXPECT_EQ(paths, (std::vector<std::string>{r + "/a", r + "/a/b", r + "/e", r + "/g"}));
}

// Two kinds of failure are kept apart. A root that does not exist still gives a measurement, of 0
// bytes and marked incomplete, while an empty path gives none. An empty folder also has 0 bytes
// but is complete, so callers must look at the flag and not at the size.
TEST(FastWalkerMeasure, RootsThatAreMissingEmptyOrAFile) {
    TempTree t;
    std::string empty = t.folder("empty");
    std::string file = t.file("file", bytes(10000));
    std::string link = t.link("link", file);
    struct Case {
        std::string path;
        DiskSize size;
    } cases[] = {
        {t.path("missing"), {0, false}},
        {empty, {0, true}},
        {file, {onDisk(file), true}},
        {link, {onDisk(link), true}},  // the link itself, never its target
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        CancellationFlag flag;
        std::optional<engine::DiskMeasurement> m = FastWalker::measure(c.path, 2, flag);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->size, c.size);
        EXPECT_TRUE(m->folders.empty());
    }
    CancellationFlag flag;
    EXPECT_FALSE(FastWalker::measure("", 1, flag));
}

// The walk does not look for inodes it has already counted: big and twin share one set of blocks
// and are expected to add them twice. The two links add their own blocks, so nothing of /usr gets
// into the sum.
TEST(FastWalkerMeasure, LinksCountThemselvesAndHardLinksCountPerName) {
    TempTree t;
    std::string big = t.file("m/big", bytes(40000));
    t.link("m/toBig", big);
    t.link("m/toOutside", "/usr");
    ASSERT_EQ(::link(big.c_str(), t.path("m/twin").c_str()), 0);
    CancellationFlag flag;
    std::optional<engine::DiskMeasurement> m = FastWalker::measure(t.path("m"), 1, flag);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->size.bytes,
              2 * onDisk(big) + onDisk(t.path("m/toBig")) + onDisk(t.path("m/toOutside")));
}

TEST(FastWalkerMeasure, ACancelledMeasurementAnswersNothing) {
    TempTree t;
    for (int i = 0; i < 2100; ++i) t.file("m/f" + std::to_string(i), "");
    CancellationFlag flag;
    flag.cancel();
    EXPECT_FALSE(FastWalker::measure(t.path("m"), 1, flag));
    // The same tree with a flag that is not set does give an answer, which shows that the missing
    // one above came from the cancellation and not from the tree.
    CancellationFlag fresh;
    EXPECT_TRUE(FastWalker::measure(t.path("m"), 1, fresh));
}

// A folder that cannot be read taints the way up to the root and nothing beside it: locked, a/b, a
// and the total are incomplete, while side stays complete. The bytes that could be read are still
// reported.
TEST(FastWalkerMeasure, AnUnreadableFolderMakesItsAncestorsAndTheTotalIncomplete) {
    if (!runningAsRoot()) GTEST_SKIP() << "an unreadable folder for another user needs root";
    TempTree t;
    // The child runs as another user and has to pass through the temporary root to reach the tree.
    ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
    std::string r = t.folder("m");
    std::vector<std::string> readable = {t.file("m/f0", bytes(5000)), t.file("m/a/f1", bytes(9000)),
                                         t.file("m/a/b/f2", bytes(3000)),
                                         t.file("m/side/f3", bytes(6000))};
    t.file("m/a/b/locked/hidden", bytes(50000));
    // The file above already brought this folder into being, and the call now gives it mode 0700,
    // which shuts out the child. The hidden file has to be made first.
    t.folder("m/a/b/locked", 0700);

    expectChildAnswer(runAsNobody([&]() -> std::string {
        CancellationFlag flag;
        std::optional<engine::DiskMeasurement> m = FastWalker::measure(r, 3, flag);
        if (!m) return "no measurement";
        // The sizes are built from readable by index: a holds entries 1 and 2, which are f1 and
        // f2, and a/b holds entry 2 alone. The 50000 bytes of the hidden file must appear nowhere.
        std::map<std::string, DiskSize> expected = {
            {r + "/a", {onDisk(readable[1]) + onDisk(readable[2]), false}},
            {r + "/a/b", {onDisk(readable[2]), false}},
            {r + "/a/b/locked", {0, false}},
            {r + "/side", {onDisk(readable[3]), true}},
        };
        if (!(m->size == DiskSize{onDisk(readable), false}))
            return "total " + std::to_string(m->size.bytes) + (m->size.complete ? " complete" : "");
        if (sortedFolders(*m) != expected) return "folders differ";
        return "";
    }));
}

TEST(FastWalkerMeasure, AnotherFileSystemMountedInsideIsNotEntered) {
    if (!runningAsRoot()) GTEST_SKIP() << "mounting a tmpfs needs root";
    TempTree t;
    std::string r = t.folder("m");
    std::string outside = t.file("m/f", bytes(8000));
    t.folder("m/mnt");
    expectChildAnswer(withMountAt(t.path("m/mnt"), [&]() -> std::string {
        // Written once the mount is in place, so it lies on the mounted file system and not in the
        // folder underneath. Depth 2 is deep enough for mnt/inside to be listed if the walk went
        // in.
        t.file("m/mnt/inside/big", bytes(100000));
        CancellationFlag flag;
        std::optional<engine::DiskMeasurement> m = FastWalker::measure(r, 2, flag);
        if (!m) return "no measurement";
        if (!(m->size == DiskSize{onDisk(outside), true})) return "the mount was counted";
        if (m->folders.count(r + "/mnt/inside")) return "the mount was entered";
        // The mount point is still listed as a subfolder, with no bytes and marked complete:
        // passing over a mount is a choice of the walk and does not count as a failure to read.
        if (!(m->folders[r + "/mnt"] == DiskSize{0, true})) return "the mount point is wrong";
        return "";
    }));
}

// ---- the large-file walk ----

constexpr std::int64_t threshold = 40000;

// The settings, result and spread of one large-file walk. Tests adjust the fields between
// construction and run(), and make a new Search for a further walk, so the findings in state
// belong to a single one.
struct Search {
    engine::FastWalker::LargeFileWalk settings;
    engine::ScanState state;
    WalkSpread spread;

    explicit Search(std::string root) {
        settings.root = std::move(root);
        settings.volumeID = "/Volumes/Test";
        settings.threshold = threshold;
        settings.skipNames = {".Trash", ".git", "Backups.backupdb"};
    }

    // Path -> (size, isPackage), from the findings.
    std::map<std::string, std::pair<std::int64_t, bool>> run() {
        CancellationFlag flag;
        FastWalker::walk(settings, flag, state, spread);
        std::map<std::string, std::pair<std::int64_t, bool>> found;
        for (const engine::LargeFile& f : state.values.load().files) {
            // Checked before the entry is stored, because the map would otherwise fold two reports
            // of the same path into one and hide the mistake.
            EXPECT_FALSE(found.count(f.url)) << f.url << " reported twice";
            found[f.url] = {f.size, f.isPackage};
        }
        return found;
    }
};

TEST(FastWalkerLargeFiles, ReportsLargeFilesAndPackagesOnce) {
    TempTree t;
    std::string r = t.folder("w");
    std::string big = t.file("w/docs/big.mov", bytes(60000));
    t.file("w/docs/small.txt", bytes(100));
    t.file("w/.DS_Store", bytes(60000));               // hidden: never reported
    t.file("w/.hidden/big", bytes(60000));             // hidden folder: pruned
    t.file("w/code/.git/objects/pack", bytes(60000));  // pruned
    t.file("w/Backups.backupdb/big", bytes(60000));    // pruned by name
    t.link("w/toBig", big);                            // a link is never a finding

    // What the package must add up to: twelve small files, a hidden file and a large one. Inside a
    // package hidden files count, unlike outside it, but the .git folder is still left out. The
    // file named large is over the threshold on its own and must not be reported beside its
    // package.
    std::vector<std::string> library;
    for (int i = 0; i < 12; ++i)
        library.push_back(
            t.file("w/Pictures/My.photoslibrary/originals/p" + std::to_string(i), bytes(4000)));
    library.push_back(t.file("w/Pictures/My.photoslibrary/.index", bytes(3000)));
    library.push_back(t.file("w/Pictures/My.photoslibrary/large", bytes(60000)));
    t.file("w/Pictures/My.photoslibrary/.git/big", bytes(60000));  // pruned inside too
    t.file("w/Tiny.app/Contents/x", bytes(100));                   // a package under threshold

    std::map<std::string, std::pair<std::int64_t, bool>> expected = {
        {big, {onDisk(big), false}},
        {r + "/Pictures/My.photoslibrary", {onDisk(library), true}},
    };
    for (const WalkSpread& spread : spreads) {
        SCOPED_TRACE(describe(spread));
        Search search(r);
        search.spread = spread;
        EXPECT_EQ(search.run(), expected);

        std::vector<engine::LargeFile> files = search.state.values.load().files;
        ASSERT_EQ(files.size(), 2u);
        std::int64_t total = 0;
        for (const engine::LargeFile& f : files) {
            total += f.size;
            EXPECT_EQ(f.volumeID, "/Volumes/Test");
            EXPECT_TRUE(f.lastOpened.has_value());
            // Each of the two findings has its own kind: the photo library, a package, counts as
            // an image and the .mov file as a movie.
            EXPECT_EQ(f.kind, f.isPackage ? engine::FileKind::image : engine::FileKind::movie);
        }
        // The running total in the state has to agree with the sum of the reported findings.
        EXPECT_EQ(search.state.values.load().bytes, total);
    }
}

// Many folders at several levels, so that the helpers really share the work: the spread walks
// must answer exactly what the walks by one thread answer.
TEST(FastWalkerSpread, AgreesWithAWalkByOneThread) {
    TempTree t;
    std::string r = t.folder("wide");
    for (int a = 0; a < 24; ++a)
        for (int b = 0; b < 6; ++b) {
            std::string folder = "wide/a" + std::to_string(a) + "/b" + std::to_string(b);
            for (int f = 0; f < 5; ++f)
                t.file(folder + "/c/f" + std::to_string(f), bytes(100 * (a + b + f + 1)));
            // Each of the 24 outer folders gets one file over the threshold of 40000 and, in its
            // second subfolder, one bundle over it. That makes the 48 findings expected below, as
            // the files under c have at most 3300 bytes.
            if (b == 0) t.file(folder + "/big" + std::to_string(a), bytes(41000 + a));
            if (b == 1) t.file(folder + "/Set" + std::to_string(a) + ".bundle/x", bytes(45000));
        }
    CancellationFlag flag;
    // Depth 3 reaches the c folders and the bundles, the lowest level here, so the comparison
    // covers the whole tree: 24 times 14, or 336 folders. A bundle is an ordinary folder to
    // measure and a single finding to walk.
    std::optional<engine::DiskMeasurement> alone = FastWalker::measure(r, 3, flag);
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->folders.size(), 24u * (1 + 6 + 6 + 1));  // a, b, c and each bundle
    Search byOne(r);
    std::map<std::string, std::pair<std::int64_t, bool>> foundByOne = byOne.run();
    EXPECT_EQ(foundByOne.size(), 48u);

    // How the threads divide the work can differ from run to run, so a single matching round would
    // say little.
    for (int round = 0; round < 5; ++round) {
        std::optional<engine::DiskMeasurement> spread = FastWalker::measure(r, 3, flag, spreads[1]);
        ASSERT_TRUE(spread);
        EXPECT_EQ(spread->size, alone->size);
        EXPECT_EQ(sortedFolders(*spread), sortedFolders(*alone));
        Search search(r);
        search.spread = spreads[1];
        EXPECT_EQ(search.run(), foundByOne);
    }
}

// Cancelled from inside the walk, while a package is open: the package is never reported.
TEST(FastWalkerSpread, ACancelInsideAPackageDropsThePackage) {
    TempTree t;
    t.file("w/Open.custom/inside/big", bytes(60000));
    for (int i = 0; i < 30; ++i) t.file("w/f" + std::to_string(i) + "/small", bytes(10));
    for (const WalkSpread& spread : spreads) {
        SCOPED_TRACE(describe(spread));
        CancellationFlag flag;
        Search search(t.path("w"));
        // Returning true after the cancel matters: the folder is then opened as a package, and its
        // 60000 bytes would be enough for a finding if the walk went on to close it.
        search.settings.isPackage = [&flag](const std::string&) {
            flag.cancel();
            return true;
        };
        FastWalker::walk(search.settings, flag, search.state, spread);
        EXPECT_TRUE(search.state.values.load().files.empty());
        // The flag is still set from the walk above, so the measurement has to answer nothing.
        EXPECT_FALSE(FastWalker::measure(t.path("w"), 1, flag, spread));
    }
}

// A bind mount of a folder above itself turns the tree into a loop; the walk passes it over.
// The forked child walks alone: lane threads do not survive a fork.
TEST(FastWalkerMeasure, AFolderThatIsItsOwnAncestorIsPassedOver) {
    if (!runningAsRoot()) GTEST_SKIP() << "a bind mount needs root";
    TempTree t;
    std::string r = t.folder("loop");
    std::string file = t.file("loop/a/f", bytes(9000));
    t.folder("loop/a/back");
    expectChildAnswer(lumora::testing::runInChild(
        [&]() -> std::string {
            if (::unshare(CLONE_NEWNS) != 0) return "skip: no private mount namespace";
            // A new namespace can still pass mounts on to the one it was copied from. Making
            // everything private first keeps the bind mount below inside the child, and it goes
            // away when the child ends.
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return "skip: mounts cannot be made private";
            if (::mount(r.c_str(), t.path("loop/a/back").c_str(), nullptr, MS_BIND, nullptr) != 0)
                return "skip: no bind mount";
            CancellationFlag flag;
            std::optional<engine::DiskMeasurement> m = FastWalker::measure(r, 2, flag);
            // The file counts once and the total stays complete, so the repeated folder is passed
            // over without being treated as an error.
            if (!m || !(m->size == DiskSize{onDisk(file), true})) return "the loop was walked";
            Search search(r);
            // With a threshold of 0 the file qualifies whatever its size, and a second trip round
            // the loop would show as a second finding.
            search.settings.threshold = 0;
            if (search.run().size() != 1) return "the loop was searched";
            return "";
        },
        20));
}

// A folder met during the walk is pruned for being hidden, but a root is not, since the caller
// asked for it by path. The skip names do apply to a root, as the .git case shows.
TEST(FastWalkerLargeFiles, PrunesTheRootOnlyByNameOrPath) {
    TempTree t;
    std::string hiddenRoot = t.folder(".app");  // hidden, and no package: its dot comes first
    std::string big = t.file(".app/big", bytes(60000));
    Search search(hiddenRoot);
    std::map<std::string, std::pair<std::int64_t, bool>> hidden = {{big, {onDisk(big), false}}};
    EXPECT_EQ(search.run(), hidden);

    Search skipped(t.folder(".git"));
    t.file(".git/big", bytes(60000));
    EXPECT_TRUE(skipped.run().empty()) << "a root named in the skip names is pruned";

    std::string keep = t.file("tree/keep/big", bytes(60000));
    t.file("tree/skip/big", bytes(60000));
    Search byPath(t.path("tree"));
    // Skip paths are compared with full paths, not names, so the setting holds the whole path of
    // the folder inside the tree.
    byPath.settings.skipPaths = {t.path("tree/skip")};
    std::map<std::string, std::pair<std::int64_t, bool>> found = byPath.run();
    EXPECT_EQ(found.size(), 1u);
    EXPECT_EQ(found.count(keep), 1u);
}

TEST(FastWalkerLargeFiles, TheCallersPackageTestDecidesForUnknownExtensions) {
    TempTree t;
    // Neither file reaches the threshold of 40000 alone, but together they do, so a finding can
    // come only from treating the folder as a package. The same size in Other.custom, which the
    // callback turns down, yields nothing.
    std::vector<std::string> inside = {t.file("w/Project.custom/a", bytes(30000)),
                                       t.file("w/Project.custom/b", bytes(30000))};
    t.file("w/Other.custom/c", bytes(30000));
    t.file("w/NoExtension/d", bytes(30000));
    std::vector<std::string> asked;
    Search search(t.path("w"));
    search.settings.isPackage = [&](const std::string& folder) {
        // The vector needs no lock because this Search keeps the default spread, which walks on
        // the calling thread alone. A spread over a lane could call back from several threads.
        asked.push_back(folder);
        return folder.ends_with("/Project.custom");
    };
    std::map<std::string, std::pair<std::int64_t, bool>> expected = {
        {t.path("w/Project.custom"), {onDisk(inside), true}},
    };
    EXPECT_EQ(search.run(), expected);
    // A folder is listed in whatever order the file system gives, so the questions may come either
    // way round.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked,
              (std::vector<std::string>{t.path("w/Other.custom"), t.path("w/Project.custom")}))
        << "folders without an extension are never asked about";
}

TEST(FastWalkerLargeFiles, AnUnreadablePackageClosesEmptyAndTheWalkGoesOn) {
    if (!runningAsRoot()) GTEST_SKIP() << "an unreadable folder for another user needs root";
    TempTree t;
    ASSERT_EQ(::chmod(t.root().c_str(), 0755), 0);
    t.file("w/Locked.app/Contents/big", bytes(60000));
    t.folder("w/Locked.app", 0700);
    std::string after = t.file("w/zz/big", bytes(60000));
    Search search(t.path("w"));
    search.settings.threshold = 0;  // a closed package of 0 bytes is then reported
    expectChildAnswer(runAsNobody([&]() -> std::string {
        std::map<std::string, std::pair<std::int64_t, bool>> found = search.run();
        auto package = found.find(t.path("w/Locked.app"));
        if (package == found.end()) return "the unreadable package was not closed";
        // Closed with 0 bytes and still flagged as a package. The other findings must not suffer
        // from it, which the large file in zz checks next.
        if (package->second != std::make_pair<std::int64_t, bool>(0, true))
            return "the unreadable package counted bytes";
        if (!found.count(after)) return "the walk stopped after the package";
        return "";
    }));
}

TEST(FastWalkerLargeFiles, ACancelledWalkStopsAndKeepsWhatItReported) {
    TempTree t;
    std::string first = t.file("w/a/big", bytes(60000));
    for (int i = 0; i < 2100; ++i) t.file("w/b/f" + std::to_string(i), "");
    Search search(t.path("w"));
    CancellationFlag flag;
    flag.cancel();
    FastWalker::walk(search.settings, flag, search.state);
    engine::ScanState::Values values = search.state.values.load();
    // Either no finding or one passes, so the test does not fix how soon after the start the walk
    // notices a flag that was already set.
    EXPECT_LE(values.files.size(), 1u);
    EXPECT_TRUE(values.path.empty()) << "a cancelled walk does not report progress";
}

// With 2100 files the walk passes the 2000 mark once, so a path must have been reported. Which
// file it names depends on the listing order, hence the test of the prefix alone.
TEST(FastWalkerLargeFiles, ProgressNamesAnEntryEvery2000) {
    TempTree t;
    for (int i = 0; i < 2100; ++i) t.file("w/f" + std::to_string(i), "");
    Search search(t.path("w"));
    search.run();
    std::string path = search.state.values.load().path;
    EXPECT_EQ(path.rfind(t.path("w/f"), 0), 0u) << path;
}

// ---- deep and changing trees ----

// A package 10 000 folders deep: its paths run far past PATH_MAX, and it holds more folders
// than a process may have open.
struct DeepPackage {
    lumora::testing::DeepScratch t;
    // The .bundle extension makes the root itself a package, so the large-file walk has to answer
    // with a single finding for the whole chain. The root must be declared before bytes, whose
    // initialiser builds the chain in it.
    std::string root = t.folder("Deep.bundle");
    std::int64_t bytes = lumora::testing::makeDeepChain(root, 10000, 1);

    // What the two walks answer, "" when both are right.
    std::string check(const WalkSpread& spread) const {
        CancellationFlag flag;
        std::optional<engine::DiskMeasurement> m = FastWalker::measure(root, 1, flag, spread);
        if (!m) return "no measurement";
        if (!(m->size == DiskSize{bytes, true}))
            return "measured " + std::to_string(m->size.bytes) + " of " + std::to_string(bytes) +
                   (m->size.complete ? ", complete" : ", incomplete");
        // At depth 1 the one subfolder listed is d, and it carries the full total: everything in
        // the chain lies below it, and the sizes have to travel up through all the levels.
        if (sortedFolders(*m) != std::map<std::string, DiskSize>{{root + "/d", {bytes, true}}})
            return "wrong subfolders";
        Search search(root);
        search.spread = spread;
        if (search.run() !=
            std::map<std::string, std::pair<std::int64_t, bool>>{{root, {bytes, true}}})
            return "the package was not found whole";
        return "";
    }
};

TEST(FastWalkerDeep, ATreeTenThousandLevelsDeepIsWalkedWhole) {
    DeepPackage deep;
    ASSERT_GT(deep.bytes, 0);
    // With 64 descriptors at most, walking alone: lane threads do not survive a fork. Forked
    // before the walk on the lanes, while they have no work.
    const std::string alone = lumora::testing::runInChild(
        [&]() -> std::string {
            if (!lumora::testing::limitOpenFiles(64)) return "skip: the limit cannot be lowered";
            // The empty spread means no helpers. The answer goes back as text, so the same check
            // serves the child and, further down, the walk on the lanes.
            return deep.check({});
        },
        120);
    EXPECT_EQ(deep.check(spreads[1]), "");
    expectChildAnswer(alone);
}

// Each of 300 levels holds two subfolders besides the one going deeper, named differently at
// each level so that at many levels the listing gives one of them after it: the walk comes
// back up to folders whose descriptors it had to give up and opens them again.
TEST(FastWalkerDeep, FoldersGivenUpOnTheWayDownAreOpenedAgainForTheirOtherSubfolders) {
    TempTree t;
    std::string root = t.folder("comb");
    std::string level = "comb";
    std::vector<std::string> files;
    for (int i = 0; i < 300; ++i) {
        // Round 0 makes comb/x0/f and comb/y0/f, round 1 makes comb/n/x1/f and comb/n/y1/f, and so
        // on, for 600 files in all.
        for (const char* side : {"/x", "/y"})
            files.push_back(t.file(level + side + std::to_string(i) + "/f", bytes(100)));
        level += "/n";
    }
    t.folder(level);
    for (const WalkSpread& spread : spreads) {
        SCOPED_TRACE(describe(spread));
        CancellationFlag flag;
        // Depth 0 is enough because the total tells: a side folder that could not be opened again
        // would leave its file out or mark the result incomplete.
        std::optional<engine::DiskMeasurement> m = FastWalker::measure(root, 0, flag, spread);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->size, (DiskSize{onDisk(files), true}));
    }
}

// Sums what a walk reads, and changes the tree once, just before the walk opens the folder
// named `when` (its parent's listing has just examined it).
class ChangingTree final : public engine::TreeWalk::Visitor {
  public:
    ChangingTree(std::string when, std::function<void()> change)
        : when_(std::move(when)), change_(std::move(change)) {}

    bool enter(const engine::TreeWalk::Folder&, engine::TreeWalk::Folder&, std::string_view name,
               const struct stat&) override {
        // The exchange empties change_ before the function runs, so a later folder of the same
        // name changes nothing. Returning true below lets the walk go into every folder.
        if (name == when_ && change_) std::exchange(change_, nullptr)();
        return true;
    }
    std::int64_t item(const engine::TreeWalk::Folder&, std::string_view,
                      const struct stat& st) override {
        // st_blocks counts units of 512 bytes whatever the block size of the file system. The walk
        // adds up what is returned here, and the test reads the sum from the root folder after the
        // run.
        return static_cast<std::int64_t>(st.st_blocks) * 512;
    }
    void finished(const engine::TreeWalk::Folder&, bool) override {}

  private:
    std::string when_;
    std::function<void()> change_;
};

TEST(TreeWalkChanges, AFolderSwappedDuringTheWalkIsNeverReadWhereItNowLeads) {
    struct Case {
        const char* what;
        std::function<void(TempTree&)> swap;
        bool readsB;  // the folder examined is still read, through its parent's descriptor
    } cases[] = {
        {"b swapped for a link",
         [](TempTree& t) {
             ASSERT_EQ(std::rename(t.path("w/a/b").c_str(), t.path("w/b-moved").c_str()), 0);
             t.link("w/a/b", t.path("elsewhere/b"));
         },
         false},
        {"b swapped for another folder",
         [](TempTree& t) {
             ASSERT_EQ(std::rename(t.path("w/a/b").c_str(), t.path("w/b-moved").c_str()), 0);
             // The new b is a real folder, so refusing to follow links would not be enough here.
             // What gives it away is that its inode is not the one the listing examined.
             ASSERT_EQ(std::rename(t.path("elsewhere/b").c_str(), t.path("w/a/b").c_str()), 0);
         },
         false},
        {"a, above b, swapped for a link",
         [](TempTree& t) {
             // By path, w/a/b now leads to the 50000 bytes of the secret file. Opened from the
             // descriptor of the old a, b is still the folder that was examined, so its own file
             // is counted and the result is complete.
             ASSERT_EQ(std::rename(t.path("w/a").c_str(), t.path("w/a-moved").c_str()), 0);
             t.link("w/a", t.path("elsewhere"));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempTree t;
        std::int64_t inB = onDisk(t.file("w/a/b/f", bytes(9000)));
        t.file("elsewhere/b/secret", bytes(50000));
        ChangingTree visitor("b", [&] { c.swap(t); });
        // The root is described by hand: name holds its full path, and device and inode come from
        // lstat, taken before the walk begins.
        engine::TreeWalk::Folder root;
        struct stat st;
        ASSERT_EQ(::lstat(t.path("w").c_str(), &st), 0);
        root.name = t.path("w");
        root.pathLength = root.name.size();
        root.device = st.st_dev;
        root.inode = st.st_ino;
        CancellationFlag flag;
        ASSERT_TRUE(engine::TreeWalk::run(root, visitor, flag, {}));
        // A swapped b adds nothing and leaves the root incomplete, yet run still returns true: a
        // changed folder spoils the result without ending the walk.
        EXPECT_EQ(root.bytes.load(), c.readsB ? inB : 0);
        EXPECT_EQ(root.complete.load(), c.readsB);
    }
}

// A bind mount shows a folder of the same file system, with the same device, a second time:
// only its mount id tells it apart.
TEST(FastWalkerMeasure, ABindMountOfAnotherFolderIsNotEntered) {
    if (!runningAsRoot()) GTEST_SKIP() << "a bind mount needs root";
    TempTree t;
    std::string r = t.folder("m");
    std::string own = t.file("m/f", bytes(8000));
    t.file("elsewhere/big", bytes(100000));
    t.folder("m/mnt");
    expectChildAnswer(withBindMountAt(t.path("elsewhere"), t.path("m/mnt"), [&]() -> std::string {
        CancellationFlag flag;
        std::optional<engine::DiskMeasurement> m = FastWalker::measure(r, 1, flag);
        if (!m) return "no measurement";
        if (!(m->size == DiskSize{onDisk(own), true})) return "the bind mount was counted";
        if (!(m->folders[r + "/mnt"] == DiskSize{0, true})) return "the mount point is wrong";
        Search search(r);
        // Low enough for both files, so the 100000 bytes behind the mount would give a second
        // finding if the walk went in.
        search.settings.threshold = 1;
        std::vector<std::string> mounts;
        // Collects the mount points that the walk passes over. Exactly one is expected, under its
        // path in the walked tree and not under that of the folder it shows.
        search.settings.onMount = [&mounts](std::string mount) { mounts.push_back(mount); };
        if (search.run().size() != 1) return "the bind mount was searched";
        // Left to the caller, which walks it as a root of its own.
        if (mounts != std::vector<std::string>{r + "/mnt"})
            return "the bind mount was not handed on";
        return "";
    }));
}

}  // namespace
