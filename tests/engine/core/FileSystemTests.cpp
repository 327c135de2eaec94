/*
 * Checks path queries, folder listings and on-disk size measurement against real temporary trees.
 * Expected sizes come from lstat and, for one tree, from du as a second opinion, so no block size
 * is assumed. Calls may carry a context whose counters and probe are shared pointers; the tests
 * keep the context and read from it how far a measurement got and which paths it asked for. The
 * last test drives the counters alone.
 */
#include "engine/core/FileSystem.h"

#include <fcntl.h>
#include <ftw.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "support/TempTree.h"

namespace engine = lumora::engine;
namespace FileSystem = lumora::engine::FileSystem;

namespace {

// st_blocks is in units of 512 bytes whatever the file system's own block size. lstat measures a
// link itself, not its target, and a failure gives -1, which no real size can equal.
std::int64_t onDisk(const std::string& p) {
    struct stat st;
    return lstat(p.c_str(), &st) == 0 ? static_cast<std::int64_t>(st.st_blocks) * 512 : -1;
}

// The on-disk bytes of every item below root that is not a folder, as du counts them.
std::int64_t duOfEverythingButFolders(const std::string& root) {
    // Names travel NUL-separated, so spaces or newlines in them do no harm. du prints bytes and
    // adds a grand total as its last line, which tail keeps.
    std::string command =
        "find '" + root + "' ! -type d -print0 | du -B1 -c --files0-from=- | tail -n1";
    // The deleter closes the pipe on each return; unique_ptr does not call it when popen gave
    // null.
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    long long total = -1;
    if (!pipe || fscanf(pipe.get(), "%lld", &total) != 1) return -1;
    return total;
}

std::vector<std::string> sorted(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST(FileSystem, ExistsAndIsDirectory) {
    lumora::testing::TempTree t;
    std::string folder = t.folder("a");
    std::string file = t.fileOfSize("a/f", 10);
    // Existence follows links but the folder question does not: a dangling link does not exist,
    // and a link to a folder exists without being a directory.
    std::string dangling = t.link("dangling", t.path("nowhere"));
    std::string toFolder = t.link("toFolder", folder);
    struct Case {
        std::string path;
        bool exists, isDirectory;
    } cases[] = {
        {folder, true, true},     {folder + "/", true, true},
        {file, true, false},      {t.path("missing"), false, false},
        {dangling, false, false}, {toFolder, true, false},
        {"/", true, true},        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileSystem::exists(c.path), c.exists);
        EXPECT_EQ(FileSystem::isDirectory(c.path), c.isDirectory);
    }
}

TEST(FileSystem, ChildrenSkipHiddenItemsAndNeverListFinderFiles) {
    lumora::testing::TempTree t;
    std::string f = t.folder("f");
    t.file("f/visible");
    t.folder("f/sub");
    t.file("f/.hidden");
    t.file("f/.DS_Store");
    t.file("f/.localized");

    EXPECT_EQ(sorted(FileSystem::children(f, false)),
              (std::vector<std::string>{f + "/sub", f + "/visible"}));
    // The trailing slash must not double up in the joined paths. Asking for hidden items adds
    // .hidden, yet .DS_Store and .localized stay out.
    EXPECT_EQ(sorted(FileSystem::children(f + "/", true)),
              (std::vector<std::string>{f + "/.hidden", f + "/sub", f + "/visible"}));
    EXPECT_TRUE(FileSystem::children(t.path("missing"), true).empty());
}

TEST(FileSystem, OperationsRecordTheirPathsInTheProbe) {
    lumora::testing::TempTree t;
    // One path is recorded per call, in call order, without its trailing slash and even when
    // nothing is there. Listing the root records the root, not its items.
    engine::TaskContext context{.probe = std::make_shared<engine::AccessProbe>()};
    FileSystem::exists(t.path("x/"), context);
    FileSystem::isDirectory(t.path("y"), context);
    FileSystem::children(t.root(), false, context);
    FileSystem::allocatedSize(t.path("z"), std::stop_token(), context);
    EXPECT_EQ(context.probe->recorded(),
              (std::vector<std::string>{t.path("x"), t.path("y"), t.root(), t.path("z")}));
}

TEST(FileSystem, AllocatedSizeOfAFolderIsWhatDuCountsForItsFilesAndLinks) {
    lumora::testing::TempTree t;
    t.fileOfSize("tree/one", 1);
    t.fileOfSize("tree/five-k", 5000);
    t.fileOfSize("tree/hundred-k", 100000);
    t.fileOfSize("tree/.hidden", 7000);
    t.fileOfSize("tree/a/b/c/deep", 20000);
    t.fileOfSize("tree/Some.app/Contents/Info.plist", 300);
    t.link("tree/link", t.path("tree/hundred-k"));
    // The pipe is missing from the sum below, so the equality holds only if it adds nothing.
    mkfifo(t.path("tree/pipe").c_str(), 0644);
    // Sparse: a large logical length with hardly anything on disk.
    std::string sparse = t.fileOfSize("tree/sparse", 0);
    // The logical length becomes 52,428,800 bytes. A measurement that added up lengths instead of
    // blocks would fail the upper bound below.
    ASSERT_EQ(truncate(sparse.c_str(), 50 << 20), 0);

    std::int64_t expected = 0;
    for (const char* p : {"one", "five-k", "hundred-k", ".hidden", "a/b/c/deep",
                          "Some.app/Contents/Info.plist", "link", "sparse"})
        expected += onDisk(t.path(std::string("tree/") + p));

    std::int64_t measured = FileSystem::allocatedSize(t.path("tree"), std::stop_token());
    EXPECT_EQ(measured, expected);
    EXPECT_EQ(measured, duOfEverythingButFolders(t.path("tree")));
    EXPECT_LT(measured, 50 << 20);
    EXPECT_EQ(FileSystem::allocatedSize(t.path("tree/five-k/"), std::stop_token()),
              onDisk(t.path("tree/five-k")));
}

TEST(FileSystem, ASymbolicLinkToAFolderCountsOnlyTheLink) {
    lumora::testing::TempTree t;
    // Four parts of 256 KiB make 1 MiB, far more than a link takes, so following the link could
    // not go unnoticed.
    for (int i = 0; i < 4; ++i) t.fileOfSize("big/part" + std::to_string(i), 256 * 1024);
    std::string link = t.link("link", t.path("big"));
    std::int64_t big = FileSystem::allocatedSize(t.path("big"), std::stop_token());
    EXPECT_GE(big, 1 << 20);
    EXPECT_EQ(FileSystem::allocatedSize(link, std::stop_token()), onDisk(link));
    // With a trailing slash the system would resolve the link to its folder, so the slash has to
    // go before the path is examined.
    EXPECT_EQ(FileSystem::allocatedSize(link + "/", std::stop_token()), onDisk(link));
}

// Holds 2400 one-byte files of equal disk size, so a byte sum can be read as a number of files.
// The count exceeds one progress batch of 2048 and leaves a remainder of 352 to be reported at the
// end.
class FlatFolder : public ::testing::Test {
  protected:
    static constexpr int files = 2400;
    void SetUp() override {
        for (int i = 0; i < files; ++i) t.fileOfSize("flat/f" + std::to_string(i), 1);
        each = onDisk(t.path("flat/f0"));
        // If such small files took no blocks, each expected sum would be zero and the tests would
        // prove nothing.
        ASSERT_GT(each, 0);
    }
    lumora::testing::TempTree t;
    std::int64_t each = 0;
};

TEST_F(FlatFolder, CancellationIsPolledEvery256ItemsAndAnswersThePartialSum) {
    int polls = 0;
    std::int64_t bytes =
        FileSystem::allocatedSize(t.path("flat"), [&polls] { return ++polls == 4; });
    EXPECT_EQ(polls, 4);
    EXPECT_EQ(bytes, 1023 * each);  // stopped on seeing item 1024
}

TEST_F(FlatFolder, ProgressIsReportedIn2048FileBatches) {
    engine::TaskContext context{.measured = std::make_shared<engine::MeasuredBytes>()};
    std::vector<std::int64_t> seen;
    std::int64_t bytes = FileSystem::allocatedSize(
        t.path("flat"),
        [&] {
            // The stop question doubles as a sampling point: it notes the reported total at each
            // poll and never cancels. 2400 / 256 gives nine full intervals, hence nine samples.
            seen.push_back(context.measured->total());
            return false;
        },
        context);
    EXPECT_EQ(bytes, files * each);
    ASSERT_EQ(seen.size(), 9u);  // items 256 .. 2304
    EXPECT_EQ(seen[7], 0);       // item 2048 seen, 2047 files counted
    EXPECT_EQ(seen[8], 2048 * each);
    EXPECT_EQ(context.measured->total(), bytes);
}

TEST(FileSystem, SizesMeasuresEveryPathOnceAndReportsProgress) {
    lumora::testing::TempTree t;
    t.fileOfSize("folder/a", 9000);
    t.fileOfSize("folder/b/c", 3000);
    std::string file = t.fileOfSize("file", 12000);
    // The file is listed twice on purpose. The result has one key for it, but progress counts its
    // bytes twice and the probe records all four paths in order. The missing path is kept with
    // size 0.
    std::vector<std::string> paths{t.path("folder"), file, t.path("missing"), file};
    engine::TaskContext context{.measured = std::make_shared<engine::MeasuredBytes>(),
                                .work = std::make_shared<engine::ScanWork>(),
                                .probe = std::make_shared<engine::AccessProbe>()};

    auto sizes = FileSystem::sizes(paths, std::stop_token(), context);
    std::int64_t folder = onDisk(t.path("folder/a")) + onDisk(t.path("folder/b/c"));
    EXPECT_EQ(sizes,
              (std::unordered_map<std::string, std::int64_t>{
                  {t.path("folder"), folder}, {file, onDisk(file)}, {t.path("missing"), 0}}));
    EXPECT_EQ(context.work->fraction(), 1.0);
    EXPECT_EQ(context.measured->total(), folder + 2 * onDisk(file));
    EXPECT_EQ(context.probe->recorded(), paths);
    EXPECT_EQ(FileSystem::size(file, std::stop_token()), onDisk(file));
}

TEST(FileSystem, ACancelledMeasurementIsMissingFromSizes) {
    lumora::testing::TempTree t;
    std::string file = t.fileOfSize("file", 5000);
    std::stop_source stop;
    // Stopping before the start leaves no entry at all, so in the map a cancelled path differs
    // from a missing one, which has 0. The single-path call answers 0 here.
    stop.request_stop();
    engine::TaskContext context{.work = std::make_shared<engine::ScanWork>()};
    EXPECT_TRUE(FileSystem::sizes({file, t.root()}, stop.get_token(), context).empty());
    EXPECT_EQ(context.work->fraction(), 1.0);  // cancelled measurements still finish their unit
    EXPECT_EQ(FileSystem::size(file, stop.get_token()), 0);
}

TEST(ProgressCounters, MeasuredBytesAndScanWork) {
    engine::MeasuredBytes bytes;
    bytes.add(10);
    bytes.add(0);
    // Negative amounts are subtracted: 10 + 0 - 5 = 5.
    bytes.add(-5);
    EXPECT_EQ(bytes.total(), 5);

    engine::ScanWork work;
    EXPECT_EQ(work.fraction(), std::nullopt);
    // Zero and negative plans are ignored, so there is still no fraction to give.
    work.plan(0);
    work.plan(-3);
    EXPECT_EQ(work.fraction(), std::nullopt);
    work.plan(2);
    work.finish();
    EXPECT_EQ(work.fraction(), 0.5);
    work.finish();
    // This third finish exceeds the two planned units; the fraction stays at 1.0 instead of
    // reaching 1.5.
    work.finish();
    EXPECT_EQ(work.fraction(), 1.0);
}

}  // namespace
