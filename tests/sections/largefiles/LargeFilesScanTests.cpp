// The scan: the minimum showing time of the progress screen, the walk's merge, and every way out
// at every moment.
#include "LargeFilesFixture.h"

namespace lumora::app::testing {
namespace {

using Phase = LargeFilesModel::Phase;

// Only the path, size and volume are set; the other fields keep their defaults. The path names no
// file made here, which is enough where a test only lists files.
engine::LargeFile found(const std::string& path, std::int64_t size) {
    engine::LargeFile f;
    f.url = path;
    f.size = size;
    f.volumeID = "/";
    return f;
}

using Scan = LargeFilesFixture;

// The stored setting says delete while the model's switch is turned to the Trash by hand. Starting
// a scan takes the setting again, so the switch is back on delete afterwards.
TEST_F(Scan, StartingShowsTheProgressScreenAndRenewsTheRemovalMode) {
    settings.set("otherRemoval", std::string("delete"));
    large().setDeleteImmediately(false);
    // With the quick pass held, the scan cannot move on while its first state is read.
    passes.holdQuick(true);
    large().startScan();
    EXPECT_EQ(large().currentPhase(), Phase::scanning);
    EXPECT_TRUE(large().deleteImmediately());
    EXPECT_EQ(large().progress(), LargeFilesModel::quickProgress);
    EXPECT_EQ(large().foundCount(), 0);
    EXPECT_EQ(cues(), (std::vector<SoundCue>{SoundCue::scanStarted}));
    EXPECT_TRUE(large().isBusy());
    large().stop();
}

TEST_F(Scan, TheQuickPassShowsNoSoonerThanItsMinimumTime) {
    struct Row {
        double passSeconds;
        std::vector<double> sleeps;
    };
    // A pass of 0.3 s leaves 1.4 - 0.3 = 1.1 s to wait; one of 3.0 s has outlasted the minimum, so
    // no sleep may be asked for.
    for (const Row& row : std::vector<Row>{{0.3, {1.4 - 0.3}}, {3.0, {}}}) {
        SCOPED_TRACE(row.passSeconds);
        LargeFilesCase t;
        t.passes.quick = {found("/Users/al/a.mov", 80'000'000)};
        t.passes.holdQuick(true);
        // The walk stays held so that refining() is still true when the results are checked.
        t.passes.holdDeep(true);
        // The volumes' reading keeps a bound of its own before the scan starts.
        t.large();
        const std::size_t before = t.clock->sleeps().size();
        t.large().startScan();
        // The clock moves only once the pass is running, so the advance counts as time the pass
        // took.
        t.awaitQuickStarted(1);
        t.clock->advance(row.passSeconds);
        t.passes.holdQuick(false);
        // The two rows end this wait differently: the short pass leaves a sleep pending on the
        // clock, the long one goes straight to the results.
        t.runUntil(
            [&] { return t.clock->pending() > 0 || t.large().currentPhase() == Phase::results; });
        std::vector<double> sleeps = t.clock->sleeps();
        sleeps.erase(sleeps.begin(), sleeps.begin() + std::ptrdiff_t(before));
        ASSERT_EQ(sleeps.size(), row.sleeps.size());
        for (std::size_t i = 0; i < row.sleeps.size(); ++i)
            EXPECT_NEAR(sleeps[i], row.sleeps[i], 1e-6);
        // 1.4 s covers the 1.1 s still owed in the first row. The sleep's end takes effect through
        // the main queue, hence runMain before the checks.
        t.clock->advance(1.4);
        t.dispatcher.runMain();
        EXPECT_EQ(t.large().currentPhase(), Phase::results);
        EXPECT_TRUE(t.large().refining());
        EXPECT_EQ(t.large().files().size(), 1u);
        EXPECT_EQ(t.large().progress(), 1.0);
        EXPECT_EQ(t.count(SoundCue::scanFinished), 1);
        t.large().cancelScan();
    }
}

TEST_F(Scan, TheWalkAddsOnlyNewFilesSortedAndNeverOnesRemovedMeanwhile) {
    sandbox = Sandbox{mac.homeFolder(), mac.root()};
    engine::LargeFile a = found(mac.homeFolder() + "/a.mov", 300'000'000);
    engine::LargeFile b = found(mac.homeFolder() + "/b.mov", 100'000'000);
    // Both passes list this file, so the walk would bring it back if the model did not remember
    // what was removed while refining.
    engine::LargeFile gone = file("gone.iso", 90'000'000);
    passes.quick = {a, b, gone};
    engine::LargeFile aAgain = a;
    aAgain.kind = engine::FileKind::other;  // the walk's own view of the same file
    engine::LargeFile c = found(mac.homeFolder() + "/c.mov", 200'000'000);
    engine::LargeFile tie = found(mac.homeFolder() + "/tie.mov", 100'000'000);
    passes.deep = {aAgain, c, tie, gone};
    scanToResults();

    // Removed while the walk runs.
    large().toggle(large().files()[2]);
    // Without the confirmation, requestRemoval goes straight on to delete the ticked file. That is
    // gone.iso: by size the list is 300, 100 and 90 MB, which puts it at index 2.
    model().setConfirmBeforeDelete(false);
    large().requestRemoval();
    runUntil([this] { return !large().deleting(); });
    EXPECT_TRUE(large().removedDuringRefine(gone.id()));

    sound->cues.clear();
    finishWalk();
    std::vector<std::string> names;
    for (const engine::LargeFile& f : large().files()) names.push_back(f.name());
    // The walk's 200 MB file goes between the two already listed. Of the two at 100 MB, b.mov from
    // the quick pass comes before tie.mov.
    EXPECT_EQ(names, (std::vector<std::string>{"a.mov", "c.mov", "b.mov", "tie.mov"}));
    // The walk's copy of a.mov differs in kind, so equality shows that the quick pass's entry was
    // kept and not overwritten.
    EXPECT_EQ(large().files()[0], a);
    EXPECT_EQ(cues(), (std::vector<SoundCue>{SoundCue::bubble}));
    EXPECT_FALSE(large().hasTask());
}

// The walk returns just what is already listed, so the list keeps its one entry and the bubble cue
// for added files is not played.
TEST_F(Scan, AWalkWithNothingNewEndsRefiningQuietly) {
    passes.quick = {found("/Users/al/a.mov", 300'000'000)};
    passes.deep = passes.quick;
    scanToResults();
    sound->cues.clear();
    finishWalk();
    EXPECT_EQ(large().files().size(), 1u);
    EXPECT_TRUE(cues().empty());
}

// Both passes return no files here, so the count and bytes can come only from the walk's report,
// and they stay after the walk ends.
TEST_F(Scan, TheWalksProgressShowsWithTheHomeWrittenAsTilde) {
    passes.reports = {{mac.homeFolder() + "/Movies", 2, 150'000'000}};
    scanToResults();
    finishWalk();
    EXPECT_EQ(large().currentPath(), "~/Movies");
    EXPECT_EQ(large().foundCount(), 2);
    EXPECT_EQ(large().foundBytes(), 150'000'000);
}

// Each way out at each moment of a scan.
TEST_F(Scan, WaysOut) {
    // refiningEmpty: the quick pass found nothing (no file index) and the walk runs.
    enum class Moment { scanning, refining, refiningEmpty, finished };
    // The ways map to stop(), resetToIntro() and cancelScan(). Each sounds different: a failure, a
    // tap, or nothing.
    enum class Way { stop, reset, leave };
    struct Row {
        Moment moment;
        Way way;
        Phase phase;
        std::vector<SoundCue> cues;
        // Whether hasTask() still holds right after the way out. Stop and reset leave the running
        // task in place to wind down; cancelScan leaves none.
        bool keepsTask;
    };
    // Leaving during the walk keeps the results when the quick pass listed something, but falls
    // back to the intro when the list is empty.
    const std::vector<Row> rows{
        {Moment::scanning, Way::stop, Phase::intro, {SoundCue::failure}, true},
        {Moment::scanning, Way::reset, Phase::intro, {SoundCue::tap}, true},
        {Moment::scanning, Way::leave, Phase::intro, {}, false},
        {Moment::refining, Way::reset, Phase::intro, {SoundCue::tap}, true},
        {Moment::refining, Way::leave, Phase::results, {}, false},
        {Moment::refiningEmpty, Way::leave, Phase::intro, {}, false},
        {Moment::finished, Way::reset, Phase::intro, {SoundCue::tap}, false},
        {Moment::finished, Way::leave, Phase::results, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(row.moment) << "/" << static_cast<int>(row.way));
        LargeFilesCase t;
        const engine::LargeFile old = found("/Users/al/old.mov", 70'000'000);
        if (row.moment != Moment::refiningEmpty)
            t.passes.quick = {found("/Users/al/quick.mov", 90'000'000)};
        t.passes.deep = {found("/Users/al/walked.mov", 80'000'000)};
        t.passes.reports = {{"/Users/al/Movies", 5, 400'000'000}};
        if (row.moment == Moment::scanning) {
            t.passes.holdQuick(true);
            t.large().startScan();
            t.awaitQuickStarted(1);
        } else {
            t.scanToResults();
            if (row.moment == Moment::finished) t.finishWalk();
        }
        // The cues of the scan itself are dropped, so only those of the way out are compared.
        t.sound->cues.clear();
        if (row.way == Way::stop) t.large().stop();
        if (row.way == Way::reset) t.large().resetToIntro();
        if (row.way == Way::leave) t.large().cancelScan();
        EXPECT_EQ(t.large().currentPhase(), row.phase);
        EXPECT_FALSE(t.large().refining());
        EXPECT_EQ(t.cues(), row.cues);
        EXPECT_EQ(t.large().hasTask(), row.keepsTask);

        // Whatever the stopped passes still send is dropped.
        const std::vector<engine::LargeFile> before = t.large().files();
        // A scan stopped in its quick pass never started a walk, so zero finished walks are
        // awaited there. The clock then goes 2 s on, past the 1.4 s minimum, and the main queue
        // runs again, so a continuation waiting on either would show itself.
        t.passes.holdQuick(false);
        t.passes.holdDeep(false);
        t.passes.awaitFinished(1, row.moment == Moment::scanning ? 0 : 1);
        t.dispatcher.runMain();
        t.clock->advance(2);
        t.dispatcher.runMain();
        EXPECT_EQ(t.large().files(), before);
        EXPECT_EQ(t.large().currentPhase(), row.phase);
        // A finished walk delivered its report before the way out, so its count is not held to
        // zero.
        if (row.moment != Moment::finished) {
            EXPECT_EQ(t.large().foundCount(), 0);
        }
    }
}

TEST_F(Scan, LeavingTheSectionStopsItsScanQuietly) {
    large();
    model().select(AppSection::largeFiles);
    passes.holdQuick(true);
    large().startScan();
    EXPECT_TRUE(model().isBusy());
    sound->cues.clear();
    model().select(AppSection::junk);
    EXPECT_EQ(large().currentPhase(), Phase::intro);
    EXPECT_FALSE(model().isBusy());
    // Only the failure cue is ruled out; a sound of the section switch itself would not fail the
    // test.
    EXPECT_EQ(count(SoundCue::failure), 0);
}

TEST_F(Scan, LateProgressOfAStoppedWalkNeverReachesTheNextScan) {
    passes.reports = {{"/Users/al/Movies", 7, 700'000'000}};
    scanToResults();
    large().resetToIntro();
    // The stopped walk sends its last report now, while the next scan's progress screen shows.
    passes.holdQuick(true);
    large().startScan();
    passes.holdDeep(false);
    // One quick pass and one walk, both of the first scan; the second scan's quick pass is still
    // held.
    passes.awaitFinished(1, 1);
    dispatcher.runMain();
    EXPECT_EQ(large().currentPhase(), Phase::scanning);
    EXPECT_EQ(large().foundCount(), 0);
    EXPECT_EQ(large().foundBytes(), 0);
    large().stop();
}

TEST_F(Scan, AStoppedScanKeepsItsListUntilTheNextQuickPassReplacesIt) {
    passes.quick = {found("/Users/al/first.mov", 90'000'000)};
    scanToResults();
    finishWalk();
    large().toggle(large().files()[0]);
    large().resetToIntro();
    passes.quick = {found("/Users/al/second.mov", 95'000'000)};
    passes.holdQuick(true);
    large().startScan();
    large().stop();
    EXPECT_EQ(large().files().size(), 1u);
    EXPECT_EQ(large().files()[0].name(), "first.mov");

    passes.holdQuick(false);
    // Two quick passes have run, the finished scan's and the stopped one's, but just one walk.
    // Waiting for them keeps the stopped pass from overlapping the next scan.
    passes.awaitFinished(2, 1);
    scanToResults();
    EXPECT_EQ(large().files()[0].name(), "second.mov");
    // first.mov was ticked before the reset; the new list must not carry that tick over.
    EXPECT_TRUE(large().checked().empty());
    EXPECT_EQ(large().filter(), LargeFilesFilter());
}

// The home is replaced wherever it occurs, not only at the start, provided a slash or the end of
// the text follows. So /home/alice/x stays whole, while /mnt/home/al becomes /mnt~.
TEST(LargeFilesHome, TildeReplacesTheHomeOnlyAtAPathBoundary) {
    struct Row {
        std::string path, shown;
    };
    for (const Row& row : std::vector<Row>{{"/home/al/x", "~/x"},
                                           {"/home/al", "~"},
                                           {"/home/alice/x", "/home/alice/x"},
                                           {"/home/al/b/home/al/c", "~/b~/c"},
                                           {"/mnt/home/al", "/mnt~"},
                                           {"/data/y", "/data/y"}}) {
        SCOPED_TRACE(row.path);
        LargeFilesCase t;
        t.sandbox = Sandbox{"/home/al", "/"};
        EXPECT_EQ(t.large().homeRelative(row.path), row.shown);
    }
}

}  // namespace
}  // namespace lumora::app::testing
