// The startup model: the scan with its progress and shortest showing, dropped results, counts,
// state passes, and switching with its confirmation, helper check and feedback.
#include <gtest/gtest.h>

#include <filesystem>

#include "StartupFixture.h"
#include "engine/startup/SystemLaunchctl.h"
#include "support/TempTree.h"

namespace lumora::app::testing {
namespace {

using engine::StartupFilter;
using engine::StartupKind;
using Phase = StartupModel::Phase;
using Kind = HelperStatus::Kind;

// These tests drive the startup model by hand: a test fills the script, load() starts a scan, and
// the fake dispatcher and clock let its steps and its wait go on when the test says so. Once the
// list is showing, reloads and switches run against the script's own small launchd, and the test
// reads back the phase, items, cues, toast and notice. The script, the sandbox and the helper's
// state are set ahead of the work that uses them. Tables make a fresh StartupCase for each case,
// so no clock, cue or pass count carries over.
class StartupModelTest : public StartupFixture {};

TEST_F(StartupModelTest, EachStepIsAppliedOnTheGuiThreadBeforeTheScannerGoesOn) {
    script.result = {job("com.a.agent", StartupKind::userAgent)};
    startup().load();
    EXPECT_EQ(startup().currentPhase(), Phase::loading);
    EXPECT_EQ(cues(), std::vector<SoundCue>{SoundCue::scanStarted});

    std::vector<std::pair<std::size_t, bool>> progress;
    // Connecting after load() misses no step, since they are applied while runUntil runs the GUI
    // thread's work. Each pair holds the number of kinds read and whether the state has been read.
    QObject::connect(&startup(), &StartupModel::progressChanged, [&] {
        progress.emplace_back(startup().readKinds().size(), startup().stateRead());
    });
    // A pending sleep marks the end of the scan: the model now waits out the rest of the loading
    // screen's shortest showing.
    runUntil([this] { return clock->pending() > 0; });
    // The four kinds arrive one by one, and the last step, which has no kind, leaves their number
    // at 4 and sets the state flag.
    EXPECT_EQ(progress, (std::vector<std::pair<std::size_t, bool>>{
                            {1, false}, {2, false}, {3, false}, {4, false}, {4, true}}));
    // The scanner notes the count of applied steps right after each step call returns. It reads 1
    // after the first and 5 after the fifth; a step that returned before the GUI thread had
    // applied it could leave a smaller number.
    EXPECT_EQ(script.appliedAfterStep, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(startup().currentPhase(), Phase::loading);
    clock->advance(StartupModel::minimumLoadingSeconds);
    EXPECT_EQ(startup().currentPhase(), Phase::list);
    EXPECT_EQ(startup().items(), script.result);
    EXPECT_EQ(cues(), (std::vector<SoundCue>{SoundCue::scanStarted, SoundCue::scanFinished}));
}

TEST_F(StartupModelTest, AFastScanIsHeldToTheShortestShowingAndASlowOneIsNot) {
    struct Case {
        double takes;
        std::vector<double> sleeps;
    };
    // The wait is what the scan left of the shortest showing: a scan of 0.2 s sleeps 0.6 s more,
    // 0.8 s in all, while one of 3 s is past that already and doesn't sleep.
    for (const Case& c : std::vector<Case>{{0.2, {0.6}}, {3.0, {}}}) {
        StartupCase f;
        f.script.takes = c.takes;
        f.startup().load();
        // Both ends are needed: a slow scan never sleeps, so waiting for a pending sleep alone
        // would miss its end.
        f.runUntil([&] { return f.clock->pending() > 0 || f.listed(); });
        ASSERT_EQ(f.clock->sleeps().size(), c.sleeps.size()) << c.takes;
        if (c.sleeps.empty()) continue;
        EXPECT_NEAR(f.clock->sleeps()[0], c.sleeps[0], 1e-6);
        // Stops 0.01 s short of the end, at 0.59 s, to show that the list is held back until the
        // whole wait is over.
        f.clock->advance(c.sleeps[0] - 0.01);
        EXPECT_FALSE(f.listed());
        f.clock->advance(0.01);
        EXPECT_TRUE(f.listed());
    }
}

TEST_F(StartupModelTest, AScanWhoseLoadingScreenWasLeftChangesNothing) {
    script.result = {job("com.a.agent", StartupKind::userAgent)};
    startup().load();
    startup().resetToIntro();
    // Leaving the screen doesn't stop the scan: it still runs to its wait. Its result is dropped
    // only when it comes to be shown, so the clock is moved past that point before the checks.
    runUntil([this] { return clock->pending() > 0; });
    clock->advance(StartupModel::minimumLoadingSeconds);
    dispatcher.runMain();
    EXPECT_EQ(startup().currentPhase(), Phase::intro);
    EXPECT_TRUE(startup().items().empty());
    EXPECT_EQ(count(SoundCue::scanFinished), 0);
}

TEST_F(StartupModelTest, CountsFollowTheSearchButNotTheFilter) {
    // Jobs 0 to 2 are switched off and job 9 is broken. Job 9 is on as well, so it counts under
    // two filters.
    for (int i = 0; i < 10; ++i) {
        const bool off = i < 3;
        const bool broken = i == 9;
        script.result.push_back(
            job("com.maker.job" + std::to_string(i), StartupKind::userAgent, off, broken));
    }
    scanToList();
    // A filter is set before counting, so counts that followed it would come out wrong: the first
    // number would be 3 instead of 10.
    startup().setFilter(StartupFilter::off);
    auto counts = [this] {
        std::vector<int> all;
        for (StartupFilter f : engine::allStartupFilters) all.push_back(startup().count(f));
        return all;
    };
    // In the order of the filters: all 10, on 7, off 3 and broken 1. On and off add up to all,
    // while broken overlaps them.
    EXPECT_EQ(counts(), (std::vector<int>{10, 7, 3, 1}));
    startup().setSearch("job9");
    EXPECT_EQ(counts(), (std::vector<int>{1, 1, 0, 1}));
    // The search ignores case: "JOB0" finds job0, which is off, so the counts are one for all and
    // one for off.
    startup().setSearch("JOB0");
    EXPECT_EQ(counts(), (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(startup().filter(), StartupFilter::off);
    startup().setSearch("");
    startup().setFilter(StartupFilter::broken);
    // With the search cleared, the broken filter leaves job 9 alone, and only a group that still
    // has items is listed.
    ASSERT_EQ(startup().visibleGroups().size(), 1u);
    EXPECT_EQ(startup().visibleGroups()[0].items.size(), 1u);
}

TEST_F(StartupModelTest, AStatePassRunsOnlyWhileListingAndOneAskedForMeanwhileRunsAfter) {
    int answered = 0;
    // With no list on screen there is nothing to refresh, so the callback is answered within the
    // call and no pass starts.
    startup().reload([&] { ++answered; });  // before any scan
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(startup().reloading());

    script.result = {job("com.a.agent", StartupKind::userAgent)};
    scanToList();
    // Each callback notes how many passes had begun when it was answered, which tells which pass
    // served it.
    std::vector<int> passesSeen;
    startup().reload([&] { passesSeen.push_back(script.passes); });
    startup().reload([&] { passesSeen.push_back(script.passes); });
    startup().reload([&] { passesSeen.push_back(script.passes); });
    EXPECT_TRUE(startup().reloading());
    runUntil([&] { return passesSeen.size() == 3; });
    // The first request is answered by the first pass (the follow-up may already have started
    // on its thread when that answer runs); the two that came meanwhile by one more pass only.
    ASSERT_EQ(passesSeen.size(), 3u);
    EXPECT_GE(passesSeen[0], 1);
    EXPECT_EQ(passesSeen[1], 2);
    EXPECT_EQ(passesSeen[2], 2);
    EXPECT_EQ(script.passes, 2);
    EXPECT_FALSE(startup().reloading());

    // Back at the intro, a reload is again answered at once, and the number of passes stays at 2.
    startup().resetToIntro();
    startup().reload([&] { ++answered; });
    EXPECT_EQ(answered, 2);
    EXPECT_EQ(script.passes, 2);
}

TEST_F(StartupModelTest, TestModeUsesOneSimulatedLaunchctlLoggingInTheTestRootAndNoLoginItems) {
    lumora::testing::TempTree dir;
    // Set before the first startup() call, because that call builds the environment and the models
    // from it.
    sandbox = Sandbox{dir.root() + "/home", dir.root() + "/root"};
    scanToList();
    // Going back to the intro allows a second scan in the same model, which shows whether the
    // simulated launchctl is kept or made again.
    startup().resetToIntro();
    scanToList();
    ASSERT_EQ(script.scanners.size(), 2u);
    ASSERT_TRUE(startup().sandboxLaunchd());
    EXPECT_EQ(startup().sandboxLaunchd()->log(), dir.root() + "/root/launchctl-calls.log");
    // The pointers are compared, not the contents: both scans must share one object, the one the
    // model itself exposes.
    EXPECT_EQ(script.scanners[0].launchctl, script.scanners[1].launchctl);
    EXPECT_EQ(script.scanners[0].launchctl.get(), startup().sandboxLaunchd().get());
    EXPECT_TRUE(script.scanners[0].legacyLoginItems.empty());
    // The login items are not even read in test mode; reading them and then leaving them out of
    // the scanner would still raise this count.
    EXPECT_EQ(legacy->reads, 0);
}

TEST_F(StartupModelTest, OutsideTestModeTheScanReadsOnlyAndListsTheLoginItems) {
    scanToList();
    ASSERT_EQ(script.scanners.size(), 1u);
    EXPECT_EQ(script.scanners[0].legacyLoginItems,
              std::vector<std::string>{"/Applications/Old.app"});
    // The cast checks that the scan was given the system's own launchctl runner, here with changes
    // forbidden.
    auto* runner = dynamic_cast<const engine::SystemLaunchctl*>(script.scanners[0].launchctl.get());
    ASSERT_NE(runner, nullptr);
    EXPECT_FALSE(runner->allowsChanges);
    EXPECT_FALSE(startup().sandboxLaunchd());
}

// --- Switching ---

TEST_F(StartupModelTest, ARequestAsksFirstOnlyWhenASystemWideItemWouldBeSwitchedOff) {
    // Only switching off asks: a system daemon or agent that is on opens the confirmation, but one
    // that is off is switched on directly. User agents go directly both ways.
    struct Case {
        const char* name;
        engine::StartupItem item;
        bool confirms;
        bool switches;
    };
    // Two ways of not being switchable: a block set on the item itself, and an item whose source
    // is an application's own agent.
    engine::StartupItem blocked = job("com.b.blocked", StartupKind::userAgent);
    blocked.toggleBlock = engine::StartupToggleBlock::protected_;
    engine::StartupItem appItem = job("com.b.helper", StartupKind::loginItem);
    appItem.source = engine::StartupSource::appAgent;
    const std::vector<Case> cases{
        {"system daemon on", job("com.s.d", StartupKind::systemDaemon), true, false},
        {"system agent on", job("com.s.a", StartupKind::systemAgent), true, false},
        {"system daemon off", job("com.s.d", StartupKind::systemDaemon, true), false, true},
        {"user agent on", job("com.u.a", StartupKind::userAgent), false, true},
        {"user agent off", job("com.u.a", StartupKind::userAgent, true), false, true},
        {"blocked", blocked, false, false},
        {"inside an application", appItem, false, false},
    };
    for (const Case& c : cases) {
        StartupCase f;
        lumora::testing::TempTree dir;
        // Test mode keeps the missing helper out of these cases: outside it, a system item could
        // be stopped for that reason instead.
        f.sandbox = Sandbox{dir.root() + "/home", dir.root() + "/root"};
        f.script.result = {c.item};
        f.scanToList();
        // The scan plays cues of its own, so they are cleared to leave those of the request.
        f.sound->cues.clear();
        f.startup().requestToggle(QString::fromStdString(c.item.id));
        EXPECT_EQ(f.startup().confirming(), c.confirms) << c.name;
        EXPECT_EQ(f.startup().pending().has_value(), c.confirms) << c.name;
        EXPECT_EQ(f.count(SoundCue::notice), c.confirms ? 1 : 0) << c.name;
        // Checked before any waiting: an accepted switch marks its item as in flight within
        // requestToggle itself.
        EXPECT_EQ(f.startup().switching().count(c.item.id), c.switches ? 1u : 0u) << c.name;
        f.settle();
        EXPECT_EQ(f.script.switches.size(), c.switches ? 1u : 0u) << c.name;
        // A refused item gives no sign at all, not even the failure cue.
        if (!c.switches && !c.confirms) {
            EXPECT_TRUE(f.cues().empty()) << c.name;
        }
    }
}

TEST_F(StartupModelTest, TheHelperNoticeFollowsTheHelperStatusOutsideTestModeOnly) {
    using State = HelperService::State;
    const std::string missing =
        "Для системных агентов и служб нужен помощник: установите его в Настройках.";
    struct Case {
        State state;
        bool testMode;
        std::optional<std::string> notice;
    };
    const std::vector<Case> cases{{State::enabled, false, std::nullopt},
                                  {State::notRegistered, false, missing},
                                  {State::requiresApproval, false, missing},
                                  {State::notFound, false, missing},
                                  {State::notRegistered, true, std::nullopt}};
    for (const Case& c : cases) {
        StartupCase f;
        lumora::testing::TempTree dir;
        if (c.testMode) f.sandbox = Sandbox{dir.root() + "/home", dir.root() + "/root"};
        f.helperService->setState(c.state);
        f.startup();  // the application model with the startup model under test
        bool synced = false;
        // The helper's status is read in the background, so the notice is asked for only after the
        // answer has come. Otherwise it could still follow the status from before.
        f.model().helper().syncStatus([&] { synced = true; });
        f.runUntil([&] { return synced; });
        EXPECT_EQ(f.startup().helperNotice(job("com.s.d", StartupKind::systemDaemon)), c.notice);
        // A user agent needs no helper, so it has no notice in any of the states.
        EXPECT_EQ(f.startup().helperNotice(job("com.u.a", StartupKind::userAgent)), std::nullopt);
    }
}

TEST_F(StartupModelTest, AMissingHelperBlocksASystemSwitchAtOnceWithoutAPass) {
    helperService->setState(HelperService::State::notRegistered);
    startup();
    bool synced = false;
    model().helper().syncStatus([&] { synced = true; });
    runUntil([&] { return synced; });
    // The daemon starts switched off, so the request is to switch it on. That needs no
    // confirmation and goes straight to the helper check.
    script.result = {job("com.s.d", StartupKind::systemDaemon, true)};
    scanToList();
    sound->cues.clear();
    startup().requestToggle(QString::fromStdString(script.result[0].id));
    EXPECT_TRUE(startup().switching().empty());
    EXPECT_EQ(startup().notice(),
              "Для системных агентов и служб нужен помощник: установите его в Настройках.");
    EXPECT_EQ(cues(), std::vector<SoundCue>{SoundCue::failure});
    // The request is turned down before any work starts: the toggle isn't called and launchd isn't
    // read again.
    EXPECT_EQ(script.passes, 0);
    EXPECT_TRUE(script.switches.empty());
}

TEST_F(StartupModelTest, TheOutcomeIsShownAfterTheStatePass) {
    struct Case {
        const char* name;
        bool startsOff;
        engine::StartupToggleOutcome outcome;
        SoundCue cue;
        std::optional<std::string> toast;
        std::optional<std::string> notice;
        std::optional<bool> override;
    };
    // Switching on clicks and switching off plays the success cue. Failures give a notice and no
    // toast. The override is launchd's disabled flag, so "on" ends with false and "off" with true;
    // the failures leave it unset, because the script records a switch only when it is done.
    const std::vector<Case> cases{
        {"on", true, engine::StartupToggleOutcome::done(), SoundCue::click, "Включено: com.u.a",
         std::nullopt, false},
        {"off", false, engine::StartupToggleOutcome::done(), SoundCue::success,
         "Выключено: com.u.a", std::nullopt, true},
        {"not allowed", false, engine::StartupToggleOutcome::notAllowed(), SoundCue::failure,
         std::nullopt, "Этот объект нельзя переключить из Lumora.", std::nullopt},
        {"needs helper", false, engine::StartupToggleOutcome::needsHelper(), SoundCue::failure,
         std::nullopt, "Для системных агентов и служб нужен помощник: установите его в Настройках.",
         std::nullopt},
        {"failed", false, engine::StartupToggleOutcome::failed("Bootstrap failed: 5"),
         SoundCue::failure, std::nullopt,
         "Не получилось переключить «com.u.a»: Bootstrap failed: 5", std::nullopt},
    };
    for (const Case& c : cases) {
        StartupCase f;
        f.script.outcome = c.outcome;
        f.script.result = {job("com.u.a", StartupKind::userAgent, c.startsOff)};
        f.scanToList();
        f.sound->cues.clear();
        bool passBeforeFeedback = false;
        QObject::connect(&f.startup(), &StartupModel::switchingChanged, [&] {
            // The signal also comes when the switch starts, with the item in the set. Only the
            // moment the set empties counts, and by then exactly one pass must have run, after
            // failures too.
            if (f.startup().switching().empty()) passBeforeFeedback = f.script.passes == 1;
        });
        f.startup().requestToggle(QString::fromStdString(f.script.result[0].id));
        f.settle();
        EXPECT_TRUE(passBeforeFeedback) << c.name;
        EXPECT_EQ(f.cues(), std::vector<SoundCue>{c.cue}) << c.name;
        EXPECT_EQ(f.model().toast() ? std::optional(f.model().toast()->text) : std::nullopt,
                  c.toast)
            << c.name;
        EXPECT_EQ(f.startup().notice(), c.notice) << c.name;
        EXPECT_EQ(f.startup().items()[0].override, c.override) << c.name;
    }
}

TEST_F(StartupModelTest, ANameHoldingAPlaceholderStaysLiteralInTheFailure) {
    // Both values go in at once: a second substitution would fill the name's own "%1".
    script.outcome = engine::StartupToggleOutcome::failed("Bootstrap failed: 5");
    script.result = {job("com.u.%1", StartupKind::userAgent)};
    scanToList();
    startup().requestToggle(QString::fromStdString(script.result[0].id));
    settle();
    // Chained QString::arg calls could have put the error inside the name, giving "com.u.Bootstrap
    // failed: 5" between the quotes.
    EXPECT_EQ(startup().notice(), "Не получилось переключить «com.u.%1»: Bootstrap failed: 5");
}

TEST_F(StartupModelTest, ASwitchStartedWhileAPassRunsGetsAFreshPassBeforeItsToast) {
    script.result = {job("com.u.a", StartupKind::userAgent),
                     job("com.u.b", StartupKind::userAgent)};
    scanToList();
    startup().reload();  // an older pass, reading launchd before the switch
    startup().requestToggle(QString::fromStdString(script.result[0].id));
    settle();
    // One pass is the older one and the other is run for the switch. Relying on the older one
    // could show the item's state from before the switch next to a toast that says it is off.
    EXPECT_EQ(script.passes, 2);
    EXPECT_EQ(model().toast()->text, "Выключено: com.u.a");
    EXPECT_EQ(startup().items()[0].override, true);  // the row agrees with the toast
}

TEST_F(StartupModelTest, ConfirmingTwiceSwitchesOnce) {
    lumora::testing::TempTree dir;
    sandbox = Sandbox{dir.root() + "/home", dir.root() + "/root"};
    script.result = {job("com.s.d", StartupKind::systemDaemon)};
    scanToList();
    startup().requestToggle(QString::fromStdString(script.result[0].id));
    ASSERT_TRUE(startup().confirming());
    startup().confirmToggle();
    // The first confirmation closes the panel and starts the switch. The second finds nothing to
    // confirm and is ignored, without a second toggle or a failure cue.
    startup().confirmToggle();
    EXPECT_FALSE(startup().confirming());
    settle();
    ASSERT_EQ(script.switches.size(), 1u);
    // Confirming a system daemon that is on asks for a privileged switch to off, through the same
    // simulated launchctl the scan used.
    EXPECT_FALSE(script.switches[0].enable);
    EXPECT_TRUE(script.switches[0].privileged);
    EXPECT_EQ(script.switches[0].launchctl, startup().sandboxLaunchd().get());
    EXPECT_EQ(count(SoundCue::failure), 0);
    EXPECT_EQ(startup().notice(), std::nullopt);
}

TEST_F(StartupModelTest, CancellingKeepsThePendingItemAndChangesNothingElse) {
    lumora::testing::TempTree dir;
    sandbox = Sandbox{dir.root() + "/home", dir.root() + "/root"};
    script.result = {job("com.s.d", StartupKind::systemDaemon)};
    scanToList();
    startup().requestToggle(QString::fromStdString(script.result[0].id));
    startup().cancelConfirm();
    EXPECT_FALSE(startup().confirming());
    // Cancelling clears confirming() but leaves pending() set, so a pending item alone is not a
    // request: confirmToggle must go by the open panel.
    EXPECT_TRUE(startup().pending());
    startup().confirmToggle();  // the panel is gone: nothing to confirm
    // Lets anything queued for the GUI thread run first, so that a switch started by mistake has a
    // chance to show.
    dispatcher.runMain();
    EXPECT_TRUE(script.switches.empty());
    EXPECT_TRUE(startup().switching().empty());
}

}  // namespace
}  // namespace lumora::app::testing
