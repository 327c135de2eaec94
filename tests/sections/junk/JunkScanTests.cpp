// The junk model's phases and scan: the Full Disk Access question, progress applied in order
// and never backwards, the results, stopping, and going back.
#include <cmath>

#include "JunkFixture.h"

namespace lumora::app::testing {
namespace {

using engine::JunkCategoryID;
using Phase = JunkModel::Phase;
using Status = JunkStep::Status;
using Progress = engine::JunkScanEngine::Progress;

class JunkScan : public JunkFixture {};

// Without access the first press starts no scan: it raises the question, plays the notice sound
// and stays on the intro. Each case then gives one answer, with access either granted in the
// meantime or not, and checks whether a scan ran and what it was told to skip.
TEST_F(JunkScan, WithoutAccessTheButtonOnlyAsksAndEachAnswerActsAsItSays) {
    // The answer is a pointer to the model's method, so one loop can run them all. The skips hold
    // one flag per scan started: true if it had to leave out the places that need consent, and an
    // empty list if no scan began.
    struct Case {
        const char* name;
        bool grantedMeanwhile;
        void (JunkModel::*answer)();
        bool scans;
        std::vector<bool> skips;
        SoundCue lastCue;
    };
    const Case cases[] = {
        {"skip, still no access",
         false,
         &JunkModel::continueAfterConsent,
         true,
         {true},
         SoundCue::scanFinished},
        {"skip, access granted",
         true,
         &JunkModel::continueAfterConsent,
         true,
         {false},
         SoundCue::scanFinished},
        {"back from settings, granted",
         true,
         &JunkModel::recheckConsent,
         true,
         {false},
         SoundCue::scanFinished},
        {"back from settings, not granted",
         false,
         &JunkModel::recheckConsent,
         false,
         {},
         SoundCue::notice},
        {"escape", true, &JunkModel::cancelConsent, false, {}, SoundCue::failure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JunkCase t;
        t.access = false;
        t.junk().scanTapped();
        EXPECT_TRUE(t.junk().askingConsent());
        EXPECT_EQ(t.junk().currentPhase(), Phase::intro);
        EXPECT_EQ(t.cues(), std::vector<SoundCue>{SoundCue::notice});
        t.junk().scanTapped();  // a second press while asked does nothing
        EXPECT_EQ(t.cues().size(), 1u);

        // Access changes while the question is still open, so the answer has to look at it again
        // and not rely on what was known at the press.
        t.access = c.grantedMeanwhile;
        (t.junk().*c.answer)();
        // Waits only where a scan is expected; in the other cases the results phase would never
        // come.
        if (c.scans) t.runUntil([&] { return t.junk().currentPhase() == Phase::results; });
        // Just one combination keeps the question open: coming back from settings without access.
        // Continuing or cancelling closes it in either case.
        EXPECT_EQ(t.junk().askingConsent(), !c.scans && c.answer == &JunkModel::recheckConsent);
        EXPECT_EQ(t.scan.skipsConsentPlaces(), c.skips);
        EXPECT_EQ(t.cues().back(), c.lastCue);
    }
}

// In the sandbox a missing access neither raises the question nor narrows the scan: the single
// flag recorded is false, so no places are left out.
TEST_F(JunkScan, TestModeScansAtOnceWithoutAsking) {
    sandbox = Sandbox{mac.homeFolder(), mac.root()};
    access = false;
    scanToResults();
    EXPECT_FALSE(junk().askingConsent());
    EXPECT_EQ(scan.skipsConsentPlaces(), std::vector<bool>{false});
}

TEST_F(JunkScan, ReportsApplyInOrderStepsFinishOnceAndTheResultsComeAfterTheLastReport) {
    engine::JunkEntry cache = leaf("Library/Caches/a/big", 5000);
    engine::JunkEntry log = leaf("Library/Logs/a.log", 700);
    engine::JunkCategory caches(JunkCategoryID::userCaches, {cache});
    engine::JunkCategory logs(JunkCategoryID::userLogs, {log});
    // The third report repeats the second. A finished step must not be finished again by it, which
    // the sounds show: two bubbles for two finished steps, not three.
    scan.reports = {
        {{}, JunkCategoryID::userCaches, 0, 0, 1.0 / 3, 0.5},
        {{caches}, JunkCategoryID::userLogs, 1.0 / 3, 5000, 1.0 / 3, std::nullopt},
        {{caches}, JunkCategoryID::userLogs, 1.0 / 3, 5000, 1.0 / 3, std::nullopt},
        {{caches, logs}, std::nullopt, 1, 5700, 0, std::nullopt},
    };
    scan.result = {caches, logs};
    std::vector<std::string> seen;
    // Keeps one line per visible change: the progress, the path and the status of each step. Equal
    // neighbours are dropped, so the repeated report leaves no trace unless it changes something.
    QObject::connect(&junk(), &JunkModel::progressChanged, [&] {
        std::string line = std::to_string(junk().progress()) + " " + junk().currentPath();
        for (const JunkStep& step : junk().steps())
            line += " " + std::to_string(static_cast<int>(step.status));
        if (seen.empty() || seen.back() != line) seen.push_back(line);
    });
    bool busySeen = false;
    // Stores the latest value and not merely the fact that it changed, so it reads true after the
    // start and false once the results are in.
    QObject::connect(&junk(), &SectionModel::busyChanged, [&] { busySeen = junk().isBusy(); });

    junk().scanTapped();
    EXPECT_EQ(junk().currentPhase(), Phase::scanning);
    EXPECT_TRUE(busySeen);
    ASSERT_EQ(junk().steps().size(), 3u);
    for (const JunkStep& step : junk().steps()) EXPECT_EQ(step.status, Status::waiting);
    runUntil([&] { return junk().currentPhase() == Phase::results; });

    EXPECT_EQ(seen.front(), "0.000000  0 0 0");
    // The measured step fills 95 % of its share by half: 0.5 × 1/3 × 0.95.
    EXPECT_EQ(seen[1], std::to_string(0.5 / 3 * 0.95) + " ~/Library/Caches 1 0 0");
    // When the next category begins, the one before it is complete and the progress stands at the
    // reported 1/3. The new step is unmeasured and no time has passed on the clock, so nothing is
    // added yet.
    EXPECT_EQ(seen[2], std::to_string(1.0 / 3) + " ~/Library/Logs 2 1 0");
    // The last report names no category, so the path of the last one stays. The third step was
    // never reported and remains waiting even at full progress.
    EXPECT_EQ(seen.back(), "1.000000 ~/Library/Logs 2 2 0");
    EXPECT_EQ(junk().steps()[0].size, 5000);
    EXPECT_EQ(junk().steps()[1].size, 700);
    EXPECT_EQ(junk().foundBytes(), 5700);
    EXPECT_EQ(cues(), (std::vector<SoundCue>{SoundCue::scanStarted, SoundCue::bubble,
                                             SoundCue::bubble, SoundCue::scanFinished}));
    EXPECT_FALSE(busySeen);
    EXPECT_FALSE(junk().isRunning());
}

// Reports are handed to the model directly, with the clock set by hand, so the creep can be
// checked to the digit. A step without a measured fraction approaches 95 % of its share as time
// passes but never reaches it.
TEST_F(JunkScan, AnUnmeasuredStepCreepsAndNothingShownGoesBack) {
    struct Case {
        const char* name;
        double seconds;      // since the step began
        double fraction;     // of the report
        std::int64_t found;  // of the report
        double progress;     // shown after it
        std::int64_t shown;  // bytes shown after it
    };
    // Ten scanners; the first report starts the third step with 0.2 done and 900 bytes found.
    const double share = 0.1 * 0.95;
    // After 4 s the step has covered 1 − e^(−1) ≈ 0.632 of 0.095, which gives 0.2 + 0.060 = 0.260.
    // The lower report comes at the same moment with 0.1 and 100 bytes, and both shown values
    // stay. After 10 s the exponent is 2.5 and the progress about 0.287.
    const Case cases[] = {
        {"at its start", 0, 0.2, 900, 0.2, 900},
        {"after 4 s", 4, 0.2, 900, 0.2 + share * (1 - std::exp(-1.0)), 900},
        {"a lower report", 4, 0.1, 100, 0.2 + share * (1 - std::exp(-1.0)), 900},
        {"after 10 s", 10, 0.2, 1000, 0.2 + share * (1 - std::exp(-2.5)), 1000},
    };
    junk().scanTapped();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock->setNow(1'700'000'000 + c.seconds);
        junk().applyProgress({{}, JunkCategoryID::installers, c.fraction, c.found, 0.1, {}});
        EXPECT_NEAR(junk().progress(), c.progress, 1e-9);
        EXPECT_EQ(junk().foundBytes(), c.shown);
    }
    // Ties the formula to a plain number, as the expected values above are computed with the same
    // expression.
    EXPECT_NEAR(0.2 + share * (1 - std::exp(-1.0)), 0.260, 0.001);
}

TEST_F(JunkScan, FindingsBecomeResultsWithTheNormalLeavesCheckedAndTheCachesMerged) {
    struct Case {
        const char* name;
        std::vector<engine::JunkCategory> found;
        std::set<std::string> checked;
        std::optional<JunkCategoryID> focus;
        std::size_t categories;
    };
    // The entries come from this case, while every pass of the loop scans with a model of its own
    // and is simply handed them as its result. No selection can carry over from one pass to the
    // next.
    JunkCase t;
    engine::JunkEntry normal = t.leaf("Library/Logs/n.log", 10);
    engine::JunkEntry gray = t.leaf("Library/Logs/g.log", 20, std::nullopt, true);
    engine::JunkEntry appCache = t.leaf("Library/Application Support/x/Cache", 30);
    // Gray leaves are listed but start unchecked, so a scan with nothing else still has a category
    // and a focus. In the last case the application caches arrive under their own category and
    // come out under the user caches, so the focus is one the scan never reported.
    const Case cases[] = {
        {"nothing found", {}, {}, std::nullopt, 0},
        {"all gray", {{JunkCategoryID::userLogs, {gray}}}, {}, JunkCategoryID::userLogs, 1},
        {"mixed",
         {{JunkCategoryID::userLogs, {normal, gray}}},
         {normal.id()},
         JunkCategoryID::userLogs,
         1},
        {"application caches fold into the user caches",
         {{JunkCategoryID::userLogs, {normal}}, {JunkCategoryID::appCaches, {appCache}}},
         {normal.id(), appCache.id()},
         JunkCategoryID::userCaches,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JunkCase s;
        s.scan.result = c.found;
        s.scanToResults();
        EXPECT_EQ(s.junk().checked(), c.checked);
        EXPECT_EQ(s.junk().focusedCategory(), c.focus);
        EXPECT_EQ(s.junk().categories().size(), c.categories);
        EXPECT_TRUE(s.junk().expanded().empty());
    }
}

// Runs one full scan first, so there are results to keep, and then stops a second one whose report
// would be easy to notice if it got through.
TEST_F(JunkScan, StopReturnsToTheIntroAtOnceAndNothingOfTheStoppedScanArrivesLater) {
    engine::JunkCategory first(JunkCategoryID::userCaches, {leaf("Library/Caches/a/x", 100)});
    scan.result = {first};
    scanToResults();
    const auto earlier = junk().categories();
    const auto checkedBefore = junk().checked();
    // Drops the sounds of the first scan, so the comparison below covers the second one alone.
    sound->cues.clear();

    scan.hold();
    scan.reports = {{{first}, std::nullopt, 1, 900000, 0, std::nullopt}};
    scan.result = {};
    junk().scanTapped();
    // Waits until the second scan is really running; a stop before that would not test a scan
    // interrupted in its work.
    ASSERT_TRUE(scan.awaitStarted(2));
    junk().stop();
    EXPECT_EQ(junk().currentPhase(), Phase::intro);
    EXPECT_FALSE(junk().isBusy());
    // The stop has already returned to the intro. The test now lets the stopped scan end and runs
    // what is queued for the main thread, because a late report could only do harm at that point;
    // checking earlier would prove nothing.
    ASSERT_TRUE(scan.awaitFinished(2));
    dispatcher.runMain();
    EXPECT_EQ(cues(), (std::vector<SoundCue>{SoundCue::scanStarted, SoundCue::failure}));
    EXPECT_EQ(junk().currentPhase(), Phase::intro);
    EXPECT_EQ(junk().categories(), earlier);
    EXPECT_EQ(junk().checked(), checkedBefore);

    // A new scan starts from nothing; the stopped scan's report never raised it.
    scan.release();
    scan.reports = {};
    junk().scanTapped();
    EXPECT_EQ(junk().progress(), 0);
    EXPECT_EQ(junk().foundBytes(), 0);
}

// Two ways back to the intro with different effects. Going back from the results clears the search
// and keeps the findings and their checks; finishing after a clean clears the findings, the checks
// and the report.
TEST_F(JunkScan, BackKeepsTheResultsAndFinishClearsThemOnlyWhenDone) {
    engine::JunkCategory found(JunkCategoryID::userLogs, {leaf("Library/Logs/a.log", 100)});
    scan.result = {found};
    scanToResults();
    junk().setSearch("a");
    junk().reset();  // not done: nothing
    EXPECT_EQ(junk().currentPhase(), Phase::results);
    junk().resetToIntro();
    EXPECT_EQ(junk().currentPhase(), Phase::intro);
    EXPECT_EQ(junk().search(), "");
    EXPECT_EQ(junk().categories().size(), 1u);
    EXPECT_EQ(junk().checked().size(), 1u);
    EXPECT_EQ(cues().back(), SoundCue::tap);

    // The model is on the intro again, so it needs another scan before the clean can bring it to
    // the done phase, where reset takes effect.
    scanToResults();
    cleanThrough();
    ASSERT_EQ(junk().currentPhase(), Phase::done);
    junk().reset();
    EXPECT_EQ(junk().currentPhase(), Phase::intro);
    EXPECT_TRUE(junk().categories().empty());
    EXPECT_TRUE(junk().checked().empty());
    EXPECT_FALSE(junk().report().has_value());
}

}  // namespace
}  // namespace lumora::app::testing
