// The privacy model's access check, scan, reload, selection and search.
#include <filesystem>
#include <fstream>

#include "PrivacyFixture.h"
#include "support/TempTree.h"

namespace lumora::app::testing {
namespace {

using Phase = PrivacyModel::Phase;
using engine::TCCStore;

// Runs the privacy model's scan from the access check to the list, then its reload, selection and
// search, against a fake engine and a clock that moves only when told. A scan reads the stores in
// the background, groups what it found and stays in the loading phase until a minimum time has
// passed. Tests step it by running GUI work until a condition holds and then advancing the clock.
// Stopping a scan must make its late results harmless, and reloads that overlap are folded
// together.
class PrivacyScanTest : public PrivacyFixture {
  protected:
    void SetUp() override {
        // The groups are prepared apart from the store's entries: the fake engine returns both
        // groups although only a camera entry is read.
        engine->setStore(TCCStore::user, std::vector{entryOf("Camera", "com.zoom.us")});
        engine->setGroups({groupOf({camera}), groupOf({microphone})});
    }
    engine::PrivacyItem camera = itemOf("Camera", "com.zoom.us", "Zoom");
    engine::PrivacyItem microphone = itemOf("Microphone", "com.skype.skype", "Skype");
};

TEST_F(PrivacyScanTest, ScanReadsUserThenSystemShowsProgressAndEndsOnTheList) {
    // One failing store does not end the scan: it still counts as read in the progress and turns
    // up in failures() beside the groups.
    engine->setStore(TCCStore::system, engine::TCCDatabase::Failure::notPermitted());
    PrivacyModel& m = privacy();
    m.start();
    EXPECT_EQ(m.currentPhase(), Phase::loading);
    EXPECT_TRUE(m.isBusy());
    EXPECT_EQ(sound->cues, std::vector{SoundCue::scanStarted});

    // Connecting after start() misses nothing, since the reads report through GUI work, which
    // first runs in runUntil.
    std::vector<std::set<TCCStore>> progress;
    QObject::connect(&m, &PrivacyModel::readStoresChanged,
                     [&] { progress.push_back(m.readStores()); });
    // A pending sleep means that reading and grouping are over and only the minimum loading time
    // is left.
    runUntil([&] { return clock->pending() > 0; });
    EXPECT_EQ(progress, (std::vector<std::set<TCCStore>>{{TCCStore::user},
                                                         {TCCStore::user, TCCStore::system}}));
    const std::vector<std::string> calls = engine->calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], "read user " + m.userDatabase());
    EXPECT_EQ(calls[1], "read system " + m.systemDatabase());
    EXPECT_EQ(calls[2], "build 1");
    EXPECT_EQ(m.systemDatabase(), "/Library/Application Support/com.apple.TCC/TCC.db");

    EXPECT_EQ(m.currentPhase(), Phase::loading);  // held for the minimum
    clock->advance(PrivacyModel::minimumLoadingSeconds);
    EXPECT_EQ(m.currentPhase(), Phase::list);
    EXPECT_EQ(sound->cues, (std::vector{SoundCue::scanStarted, SoundCue::scanFinished}));
    EXPECT_EQ(m.groups().size(), 2u);
    EXPECT_EQ(m.failures().count(TCCStore::system), 1u);
    // Nothing was selected before, so the scan chose the first group.
    EXPECT_EQ(m.selectedID(), std::optional<std::string>("camera"));
}

TEST_F(PrivacyScanTest, MinimumLoadingTimeHoldsAFastScanOnly) {
    struct Case {
        double readTakes;
        std::vector<double> sleeps;
    };
    // A read of 0.1 s leaves 0.7 s to sleep, which makes 0.8 s in all. A read of 2.0 s is already
    // past the minimum, so no sleep is asked for and the list shows directly.
    for (const Case& c : {Case{0.1, {0.7}}, Case{2.0, {}}}) {
        SCOPED_TRACE(c.readTakes);
        privacy_.reset();
        model_.reset();
        PrivacyModel& m = privacy();
        // The clock outlives the models rebuilt for each case and keeps its earlier sleeps, so
        // only those after this index belong to the case.
        const std::size_t before = clock->sleeps().size();
        m.start();
        // The clock moves while the stores are read.
        runUntil([&] { return m.readStores().size() == 2; });
        // Moved before more GUI work runs, so the model counts this time as part of the scan when
        // it works out the rest to wait.
        clock->advance(c.readTakes);
        // Waiting for either end lets one loop serve both cases: the fast scan stops at a sleep,
        // the slow one at the list.
        runUntil([&] { return clock->pending() > 0 || m.currentPhase() == Phase::list; });
        ASSERT_EQ(clock->sleeps().size() - before, c.sleeps.size());
        if (!c.sleeps.empty()) {
            EXPECT_NEAR(clock->sleeps()[before], c.sleeps[0], 1e-6);
            EXPECT_EQ(m.currentPhase(), Phase::loading);
            clock->advance(c.sleeps[0]);
        }
        EXPECT_EQ(m.currentPhase(), Phase::list);
    }
}

TEST_F(PrivacyScanTest, AStoppedScanChangesNothingWhenItEnds) {
    PrivacyModel& m = privacy();
    m.start();
    runUntil([&] { return clock->pending() > 0; });  // read and grouped, held for the minimum
    m.resetToIntro();
    EXPECT_EQ(m.currentPhase(), Phase::intro);
    EXPECT_FALSE(m.isBusy());
    // Lets the sleep of the stopped scan run out; its continuation must not show the list, store
    // the groups or play the finishing cue.
    clock->advance(5);
    EXPECT_EQ(m.currentPhase(), Phase::intro);
    EXPECT_TRUE(m.groups().empty());
    EXPECT_FALSE(m.selectedID());
    EXPECT_EQ(sound->cues, std::vector{SoundCue::scanStarted});

    // Stopped while a store is read: that read is dropped too.
    m.start();
    m.resetToIntro();
    // Gives the abandoned read the chance to deliver its result, without which the checks below
    // would pass too early to prove anything.
    ASSERT_TRUE(dispatcher.awaitMain());
    EXPECT_TRUE(m.readStores().empty());
    EXPECT_EQ(m.currentPhase(), Phase::intro);
}

TEST_F(PrivacyScanTest, BothStoresFailingStillReachTheListOnLocation) {
    engine->setStore(TCCStore::user, engine::TCCDatabase::Failure::unreadable("broken"));
    engine->setStore(TCCStore::system, engine::TCCDatabase::Failure::notPermitted());
    engine->setGroups({});
    scanToList();
    PrivacyModel& m = privacy();
    EXPECT_TRUE(m.groups().empty());
    EXPECT_EQ(m.failures().size(), 2u);
    // The location entry belongs to no store, so it is there to select even when there are no
    // groups at all.
    EXPECT_EQ(m.currentSelection(), "location");
    EXPECT_EQ(m.selectedID(), std::optional<std::string>("location"));
}

TEST_F(PrivacyScanTest, WithoutAccessStartOpensTheSettingsAndStaysOnTheIntro) {
    access = false;
    PrivacyModel& m = privacy();
    EXPECT_FALSE(m.hasAccess());
    // Without access the start turns into a request for it: no loading phase and no scan cue, only
    // the settings link.
    m.start();
    EXPECT_EQ(m.currentPhase(), Phase::intro);
    EXPECT_TRUE(sound->cues.empty());
    ASSERT_FALSE(workspace.asked.empty());
    EXPECT_EQ(workspace.asked.front(),
              "x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles");

    // Access granted: one click, then nothing on further checks.
    access = true;
    // The click marks the change from no access to access, so the second check, which finds access
    // unchanged, adds none.
    m.recheckAccess();
    m.recheckAccess();
    EXPECT_TRUE(m.hasAccess());
    EXPECT_EQ(sound->cues, std::vector{SoundCue::click});
    // Losing it again plays nothing.
    access = false;
    m.recheckAccess();
    EXPECT_FALSE(m.hasAccess());
    EXPECT_EQ(sound->cues, std::vector{SoundCue::click});
}

TEST_F(PrivacyScanTest, TestModeAccessIsTheSandboxUserStoreBeingThereAndReadable) {
    lumora::testing::TempTree tree;
    // Only the paths are named here; neither folder is created, so the first answer has to be no
    // access.
    sandbox = Sandbox{tree.path("home"), tree.path("root")};
    access = true;  // the real probe is not asked in test mode
    const std::string store = tree.path("home") + "/Library/Application Support/com.apple.TCC";
    // The store is read off the GUI thread: access follows its answers.
    PrivacyModel& m = privacy();
    // Both steps are needed in this order: the first waits for the background check of the store,
    // the second delivers its answer to the model.
    dispatcher.joinBackground();
    dispatcher.runMain();
    EXPECT_FALSE(m.hasAccess());
    std::filesystem::create_directories(store);
    // The temporary stream closes at the end of the statement, so the file is complete before
    // access is checked again.
    std::ofstream(store + "/TCC.db") << "x";
    m.recheckAccess();
    // The check has only been started, so the old answer still stands until the GUI work below has
    // run.
    EXPECT_FALSE(m.hasAccess());
    dispatcher.joinBackground();
    dispatcher.runMain();
    EXPECT_TRUE(m.hasAccess());
    EXPECT_EQ(sound->cues, std::vector{SoundCue::click});
    EXPECT_EQ(m.userDatabase(), store + "/TCC.db");
    EXPECT_EQ(m.systemDatabase(),
              tree.path("root") + "/Library/Application Support/com.apple.TCC/TCC.db");
}

TEST_F(PrivacyScanTest, SelectionAndSearch) {
    PrivacyModel& m = privacy();
    // Puts the groups in directly, so no scan, clock or access is involved.
    m.apply({groupOf({camera}), groupOf({microphone})}, {});
    struct Case {
        const char* search;
        std::optional<std::string> selected;
        std::vector<std::string> visible;
        std::string current;
    };
    // The cases share one model, and one without a selection keeps what the case before left. For
    // " skype\t" the blanks are trimmed and the client Skype matches, so only the microphone group
    // stays visible. A stored selection that is hidden or unknown gives way to the first visible
    // group, and with none visible to "location", which no search hides.
    const Case cases[] = {
        {"", std::nullopt, {"camera", "microphone"}, "camera"},
        {"", "microphone", {"camera", "microphone"}, "microphone"},
        {"  \t ", "microphone", {"camera", "microphone"}, "microphone"},
        {" skype\t", "microphone", {"microphone"}, "microphone"},
        {"zoom", "microphone", {"camera"}, "camera"},  // hidden selection: first visible
        {"nothing", "microphone", {}, "location"},
        {"nothing", "location", {}, "location"},
        {"", "location", {"camera", "microphone"}, "location"},
        {"\nzoom", std::nullopt, {}, "location"},  // a line break is not trimmed
        {"", "gone", {"camera", "microphone"}, "camera"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.search) + " / " + c.selected.value_or("-"));
        if (c.selected) m.select(*c.selected);
        m.setSearch(c.search);
        std::vector<std::string> visible;
        for (const auto& g : m.visibleGroups()) visible.push_back(g.id());
        EXPECT_EQ(visible, c.visible);
        EXPECT_EQ(m.currentSelection(), c.current);
        // Location has no group behind it, so the selected group is empty for it and present for
        // any other current selection.
        EXPECT_EQ(m.selectedGroup().has_value(), c.current != "location");
        // Filtering never changes the stored selection.
        if (c.selected) {
            EXPECT_EQ(m.selectedID(), c.selected);
        }
    }
}

TEST_F(PrivacyScanTest, SelectingClearsTheNotice) {
    PrivacyModel& m = privacy();
    m.apply({groupOf({camera})}, {});
    // The tool cannot be started, so the revoke fails and leaves the notice that the selection has
    // to clear.
    launcher->answer(std::nullopt);
    m.requestReset(camera);
    m.confirmReset();
    runUntil([&] { return m.resetting().empty(); });
    ASSERT_TRUE(m.notice());
    m.select("camera");
    EXPECT_FALSE(m.notice());
}

TEST_F(PrivacyScanTest, ReloadOutsideTheListDoesNothing) {
    PrivacyModel& m = privacy();
    bool done = false;
    // The callback runs even though nothing is read, so a caller waiting for the end of a reload
    // is not left hanging.
    m.reload([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(m.reloading());
    EXPECT_TRUE(engine->calls().empty());
}

TEST_F(PrivacyScanTest, ASecondReloadReturnsAtOnceAndLeavesOneFollowUpPass) {
    scanToList();
    PrivacyModel& m = privacy();
    // The first scan has recorded calls already; only those after this index come from the
    // reloads.
    const std::size_t before = engine->calls().size();
    bool first = false, second = false, third = false;
    m.reload([&] { first = true; });
    EXPECT_TRUE(m.reloading());
    m.reload([&] { second = true; });
    m.reload([&] { third = true; });
    // Requests made during a reload are finished for their callers at once, before the data they
    // asked for is read. Only the first callback waits.
    EXPECT_TRUE(second);
    EXPECT_TRUE(third);
    EXPECT_FALSE(first);
    // The follow-up pass reads what changed meanwhile.
    engine->setGroups({groupOf({microphone})});
    runUntil([&] { return !m.reloading(); });
    EXPECT_TRUE(first);
    const std::vector<std::string> calls = engine->calls();
    // Three requests give two passes: the first one, and a single follow-up that stands for both
    // later requests.
    EXPECT_EQ(std::vector<std::string>(calls.begin() + before, calls.end()),
              (std::vector<std::string>{"scan", "scan"}));
    ASSERT_EQ(m.groups().size(), 1u);
    EXPECT_EQ(m.groups()[0].id(), "microphone");
    // A reload plays nothing and keeps the phase and the selection.
    EXPECT_EQ(m.currentPhase(), Phase::list);
    EXPECT_EQ(m.selectedID(), std::optional<std::string>("camera"));
    // The stored choice "camera" no longer has a group, so the view falls back to the first
    // visible one without overwriting the choice.
    EXPECT_EQ(m.currentSelection(), "microphone");
    EXPECT_EQ(sound->cues.back(), SoundCue::scanFinished);
}

TEST_F(PrivacyScanTest, ReloadReplacesTheFailures) {
    engine->setStore(TCCStore::system, engine::TCCDatabase::Failure::notPermitted());
    scanToList();
    PrivacyModel& m = privacy();
    ASSERT_EQ(m.failures().size(), 1u);
    // The empty second argument leaves the next scan without failures. A reload takes groups and
    // failures together, so the earlier system store failure must not linger.
    engine->setGroups({groupOf({camera})}, {});
    m.reload();
    runUntil([&] { return !m.reloading(); });
    EXPECT_TRUE(m.failures().empty());
}

}  // namespace
}  // namespace lumora::app::testing
