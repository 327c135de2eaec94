// The application model: stored settings with their types and defaults, activation, and the
// services it gives the sections.
#include <gtest/gtest.h>

#include "app/shell/helper/SandboxExecutor.h"
#include "app/shell/model/AccessWatch.h"
#include "helper-protocol/OwnFiles.h"
#include "shell/ShellFixture.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;
using lumora::engine::RemovalMode;
using lumora::engine::RemovalScope;
using Write = MemorySettings::Write;

// Drives one application model against the fixture's fakes: a test first sets the fixture's fields
// (settings, workspace, sandbox, helper state), then calls model(), and afterwards reads what the
// fakes recorded. That order matters, because a model is built from the environment those fields
// make up. Time is moved by advancing the clock, and work left for the GUI thread is run through
// the dispatcher's runMain or awaitMain, so a result that crosses threads is checked after one of
// these.
class AppModelTest : public ShellFixture {};

TEST_F(AppModelTest, EmptySettingsGiveTheDefaults) {
    AppModel& app = model();
    EXPECT_TRUE(app.soundEnabled());
    EXPECT_TRUE(app.confirmBeforeDelete());
    EXPECT_EQ(app.junkRemoval(), RemovalMode::deletion);
    EXPECT_EQ(app.otherRemoval(), RemovalMode::trash);
    EXPECT_TRUE(app.exclusions().empty());
    EXPECT_FALSE(app.diskShowsHidden());
    EXPECT_FALSE(app.diskLargeRows());
    EXPECT_TRUE(app.showOnboarding());
    EXPECT_EQ(app.section(), AppSection::junk);
    EXPECT_EQ(app.language(), "ru");
    EXPECT_FALSE(app.languageChanged());
    EXPECT_TRUE(app.isActive());
    // The fake sound logs each value it is handed. One entry means the model passed the setting on
    // when it was built, without any setter being called.
    EXPECT_EQ(sound->enabled, std::vector<bool>{true});
    EXPECT_TRUE(settings.writes().empty());  // reading writes nothing
    EXPECT_TRUE(made.empty());               // no section model yet
}

// Each case stores one value under one key, builds a model over it and asks one question. A value
// of another type, or a word spelled differently, must leave the default in place.
TEST_F(AppModelTest, StoredValuesAreReadOnlyInTheirOwnType) {
    struct Case {
        std::string key;
        SettingValue stored;
        std::function<bool(AppModel&)> holds;
    };
    // The mismatched values are chosen so that a lenient reading would give the opposite of the
    // default. The string "false" read as a boolean would turn the sound off, and "Trash" compared
    // without regard to case would move junk removal from its default, deletion, to the Trash.
    const std::vector<Case> cases = {
        {"sound", std::string("false"), [](AppModel& a) { return a.soundEnabled(); }},
        {"sound", false, [](AppModel& a) { return !a.soundEnabled(); }},
        {"confirm", std::int64_t{0}, [](AppModel& a) { return a.confirmBeforeDelete(); }},
        {"junkRemoval", std::string("Trash"),
         [](AppModel& a) { return a.junkRemoval() == RemovalMode::deletion; }},
        {"junkRemoval", std::string("trash"),
         [](AppModel& a) { return a.junkRemoval() == RemovalMode::trash; }},
        {"otherRemoval", std::string("Delete"),
         [](AppModel& a) { return a.otherRemoval() == RemovalMode::trash; }},
        {"otherRemoval", std::string("delete"),
         [](AppModel& a) { return a.otherRemoval() == RemovalMode::deletion; }},
        {"exclusions", std::string("/a"), [](AppModel& a) { return a.exclusions().empty(); }},
        {"exclusions", std::vector<std::string>{"/a", "/b"},
         [](AppModel& a) {
             return a.exclusions() == std::vector<std::string>{"/a", "/b"};
         }},
        {"diskHidden", true, [](AppModel& a) { return a.diskShowsHidden(); }},
        {"diskLargeRows", std::string("true"), [](AppModel& a) { return !a.diskLargeRows(); }},
        {"onboarded", true, [](AppModel& a) { return !a.showOnboarding(); }},
    };
    for (const Case& c : cases) {
        // A fresh store for each turn keeps two cases of the same key apart. It is declared before
        // the model so that it outlives it.
        MemorySettings stored;
        stored.set(c.key, c.stored);
        ShellEnvironment env = environment();
        // The environment is listed again part by part to put this case's store in place of the
        // fixture's. The list is positional, so it has to follow the order of the fields in
        // ShellEnvironment, and the trailing empty braces leave the remaining parts at their empty
        // values.
        AppModel app(bundled, ShellEnvironment{stored,
                                               env.clock,
                                               env.dispatcher,
                                               env.log,
                                               env.workspace,
                                               env.sound,
                                               env.helperService,
                                               env.helperCaller,
                                               env.bundle,
                                               env.realHome,
                                               env.sandbox,
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {},
                                               {}});
        EXPECT_TRUE(c.holds(app)) << c.key;
    }
}

// The setters are held to two separate rules: the store is written on every call, even with an
// unchanged value, while a signal goes out just for a real change.
TEST_F(AppModelTest, EveryAssignmentWritesItsKeyAndOnlyChangesSignal) {
    AppModel& app = model();
    int changes = 0;
    // One counter serves all seven signals. The braced list compiles because the signals share one
    // pointer type; a signal with another signature would need its own connect.
    for (auto signal : {&AppModel::soundEnabledChanged, &AppModel::confirmBeforeDeleteChanged,
                        &AppModel::junkRemovalChanged, &AppModel::otherRemovalChanged,
                        &AppModel::exclusionsChanged, &AppModel::diskShowsHiddenChanged,
                        &AppModel::diskLargeRowsChanged})
        QObject::connect(&app, signal, [&] { ++changes; });

    app.setSoundEnabled(true);  // the current value: written, not signalled
    app.setConfirmBeforeDelete(false);
    app.setJunkRemoval(RemovalMode::trash);
    app.setOtherRemoval(RemovalMode::trash);
    app.setExclusions({"/x"});
    app.setExclusions({"/x"});
    app.setDiskShowsHidden(true);
    app.setDiskLargeRows(false);
    // The whole log is compared, so an extra write, a missing one or a changed order fails. The
    // keys and the words for the removal modes are the ones the reading test stores, and must stay
    // in step with it.
    EXPECT_EQ(settings.writes(), (std::vector<Write>{{"sound", true},
                                                     {"confirm", false},
                                                     {"junkRemoval", std::string("trash")},
                                                     {"otherRemoval", std::string("trash")},
                                                     {"exclusions", std::vector<std::string>{"/x"}},
                                                     {"exclusions", std::vector<std::string>{"/x"}},
                                                     {"diskHidden", true},
                                                     {"diskLargeRows", false}}));
    // Eight assignments, four changes: confirm goes from true to false, junk removal from deletion
    // to trash, exclusions from empty to /x, and hidden files from false to true. The sound, the
    // other removal mode, the second /x and the large rows already had the value they were given.
    EXPECT_EQ(changes, 4);
    // The first entry comes from building the model, the second from setSoundEnabled(true). The
    // sound is told again even though the value did not change.
    EXPECT_EQ(sound->enabled, (std::vector<bool>{true, true}));

    // The language already in use is still written, and asks for no relaunch; another does.
    app.setLanguage("ru");
    // The language is stored as a list with one entry, not as a plain string.
    EXPECT_EQ(settings.writes().back(), (Write{"AppleLanguages", std::vector<std::string>{"ru"}}));
    EXPECT_FALSE(app.languageChanged());
    app.setLanguage("de");
    EXPECT_TRUE(app.languageChanged());
    // The comparison is with the language this run started in, not with the previous choice. Going
    // from ru to de and back to ru therefore ends with nothing to relaunch for.
    app.setLanguage("ru");
    EXPECT_FALSE(app.languageChanged());

    // A new model reads back what was written.
    AppModel again(bundled, environment());
    // environment() hands out the same store again, so this model starts from the first one's
    // writes. The values checked here all differ from the defaults, which a model that failed to
    // read would return.
    EXPECT_FALSE(again.confirmBeforeDelete());
    EXPECT_EQ(again.junkRemoval(), RemovalMode::trash);
    EXPECT_EQ(again.exclusions(), std::vector<std::string>{"/x"});
    EXPECT_TRUE(again.diskShowsHidden());
}

TEST_F(AppModelTest, AReturnCountsAsFromAwayAfterThreeSeconds) {
    AppModel& app = model();
    app.applicationBecameActive();
    EXPECT_FALSE(app.cameBackFromAway());  // no resignation before it
    for (auto [away, expected] :
         std::vector<std::pair<double, bool>>{{2.9, false}, {3.0, true}, {0.5, false}}) {
        app.applicationResignedActive();
        EXPECT_FALSE(app.isActive());
        clock->advance(away);
        app.applicationBecameActive();
        EXPECT_TRUE(app.isActive());
        EXPECT_EQ(app.cameBackFromAway(), expected) << away;
    }
}

// Sections are made when first needed, and asking whether the application is busy needs five of
// them. The disk section is not among them, so this question does not create it.
TEST_F(AppModelTest, BusyReadsTheSectionsInOrderAndMakesThem) {
    AppModel& app = model();
    EXPECT_FALSE(app.isBusy());
    EXPECT_EQ(made, (std::vector<AppSection>{AppSection::junk, AppSection::largeFiles,
                                             AppSection::uninstaller, AppSection::privacy,
                                             AppSection::startup}));
    int changes = 0;
    QObject::connect(&app, &AppModel::busyChanged, [&] { ++changes; });
    // The fixture keeps a pointer to each fake section the model had made. Turning one busy has to
    // reach the application model as a single busyChanged of its own.
    sections[AppSection::privacy]->setBusy(true);
    EXPECT_TRUE(app.isBusy());
    EXPECT_EQ(changes, 1);
    // Asking for a section that already exists returns the same object; a second one would lose
    // the busy state just set.
    EXPECT_EQ(&app.sectionModel(AppSection::privacy), sections[AppSection::privacy]);
}

TEST_F(AppModelTest, SelectingASection) {
    AppModel& app = model();
    app.showToast("kept", ToastKind::done);
    app.select(AppSection::junk);  // the current one: no sound, the toast stays
    EXPECT_EQ(sound->taps, 0);
    EXPECT_TRUE(app.toast());

    app.select(AppSection::largeFiles);
    app.select(AppSection::disk);  // leaving large files stops its scan
    app.select(AppSection::privacy);
    // Three switches follow, but just the one from large files to disk leaves a section whose scan
    // has to stop, hence one cancellation. The sound is heard for all three.
    EXPECT_EQ(sections[AppSection::largeFiles]->scansCancelled, 1);
    EXPECT_EQ(sound->taps, 3);
    EXPECT_EQ(app.section(), AppSection::privacy);
    // The clock has not moved, so the toast did not run out: switching section removed it.
    EXPECT_FALSE(app.toast());
}

// The first toast would end at second 4 and the second, shown at second 3, at second 7. At 4.5 the
// first one's time is over, and its end must not take the second away; at 4.5 + 2.5 = 7 exactly,
// the second is gone.
TEST_F(AppModelTest, EachToastLivesItsOwnFourSeconds) {
    AppModel& app = model();
    app.showToast("first", ToastKind::done, {"/home/ann"});
    clock->advance(3);
    app.showToast("second", ToastKind::failure);
    std::string second = app.toast()->id;
    clock->advance(1.5);  // the first one's time is over
    ASSERT_TRUE(app.toast());
    EXPECT_EQ(app.toast()->id, second);
    EXPECT_EQ(app.toast()->text, "second");
    clock->advance(2.5);
    EXPECT_FALSE(app.toast());
}

// A removal counts as in flight for as long as its Cleaner exists, not just while clean() runs.
// Each cleaner also raises the removal generation by one, and that number does not come down
// again.
TEST_F(AppModelTest, CleanersCountRemovalsAndGetTheHelperOnlyWhenItRuns) {
    AppModel& app = model();
    struct Case {
        HelperService::State state;
        bool privileged;
    };
    // Without a privileged executor an item needing root fails with the engine's reason.
    const std::vector<Case> cases = {{HelperService::State::enabled, true},
                                     {HelperService::State::requiresApproval, false},
                                     {HelperService::State::notRegistered, false},
                                     {HelperService::State::notFound, false}};
    for (const Case& c : cases) {
        helperService->setState(c.state);
        syncHelper();
        int generation = app.removalGeneration();
        {
            // The inner block ends the cleaner's life before the checks that follow it. The count
            // is already 1 here, before anything is cleaned.
            lumora::engine::Cleaner cleaner =
                app.makeCleaner(RemovalMode::trash, RemovalScope::cleaning);
            EXPECT_EQ(app.removalsInFlight(), 1);
            EXPECT_EQ(app.removalGeneration(), generation + 1);
            EXPECT_EQ(cleaner.mode(), RemovalMode::trash);
            EXPECT_EQ(cleaner.home(), "/home/user");
            EXPECT_FALSE(cleaner.dryRun());
            lumora::engine::CleanTarget target;
            target.url = "/Library/Caches/com.x";
            target.needsPrivileges = true;
            target.listed = lumora::platform::ItemIdentity{};  // as its scanner listed it
            auto report = cleaner.clean({target}, [](double) {}, {});
            // The target fails in every case, so the number of failures says nothing about the
            // helper. The reason does: the text about a helper that does not answer appears just
            // when the request was sent, which is the enabled state.
            ASSERT_EQ(report.failures.size(), 1u);
            // With the helper the request goes out (and finds no helper here).
            EXPECT_EQ(report.failures[0].reason == "Помощник не отвечает", c.privileged);
        }
        EXPECT_EQ(app.removalsInFlight(), 1);  // the count falls on the GUI thread's next turn
        dispatcher.runMain();
        EXPECT_EQ(app.removalsInFlight(), 0);
    }
}

// A helper that reports an older version is marked outdated, yet the model must still hand its
// cleaners the privileged route.
TEST_F(AppModelTest, AnOutdatedHelperStillTakesRemovals) {
    if (!helper.start()) GTEST_SKIP() << "the transport's peer checks need root";
    helperService->setState(HelperService::State::enabled);
    AppModel app(bundled, [&] {
        ShellEnvironment env = environment();
        env.helperCaller = HelperCaller(helper.endpoint(), clock);
        return env;
    }());
    // The reply has to be scripted before the refresh, which asks the helper for its version and
    // derives the status from the answer.
    helper.script(lumora::helper_protocol::HelperOperation::version,
                  lumora::helper_protocol::HelperReplyValue(std::string("1.5")));
    bool refreshed = false;
    // The refresh finishes through a callback, so the loop below runs GUI-thread work until the
    // flag is set. A wait that brings nothing fails the test instead of looping on.
    app.helper().refresh([&] { refreshed = true; });
    while (!refreshed) ASSERT_TRUE(dispatcher.awaitMain());
    ASSERT_EQ(app.helper().status(), HelperStatus::outdated("1.5"));
    lumora::engine::CleanTarget target;
    target.url = "/Library/Caches/com.x";
    target.needsPrivileges = true;
    target.listed = lumora::platform::ItemIdentity{};  // as its scanner listed it
    auto report = app.makeCleaner(RemovalMode::deletion, RemovalScope::cleaning)
                      .clean({target}, [](double) {}, {});
    EXPECT_TRUE(report.failures.empty());
    // No failures alone would not show who did the removal. The last request carrying the path
    // shows that it went through the helper.
    EXPECT_EQ(helper.requests().back().paths, std::vector<std::string>{"/Library/Caches/com.x"});
}

// Test mode is switched on by the sandbox field, which must be set before model() is first called.
// The test then offers everything that could lead outside, namely rules, an enabled helper and a
// running application, and checks that the model uses none of it.
TEST_F(AppModelTest, TestModeKeepsEverythingInTheSandbox) {
    lumora::testing::TempTree tree;
    sandbox = Sandbox{tree.folder("sandbox/home"), tree.folder("sandbox/root")};
    std::string plist = tree.file("sandbox/root/Library/LaunchDaemons/com.x.plist");
    std::string item = tree.file("sandbox/home/Library/Caches/com.x/a");
    rules = RulesConfiguration{"https://api.example", lumora::engine::RulesStore("/nowhere", {})};
    // Enabled on purpose: the check for zero connections at the end means something only if the
    // helper would otherwise be used.
    helperService->setState(HelperService::State::enabled);
    AppModel& app = model();
    EXPECT_EQ(app.home(), sandbox->home);
    EXPECT_EQ(app.systemRoot(), sandbox->root);
    EXPECT_EQ(app.callLogFolder(), sandbox->root);
    EXPECT_FALSE(app.rulesConfiguration());  // no rules folder of the real home, no network
    workspace.running = {{7, "/Applications/X.app", "com.x", "X"}};
    EXPECT_TRUE(app.runningBundleIDs().empty());

    lumora::engine::Cleaner cleaner = app.makeCleaner(RemovalMode::trash, RemovalScope::cleaning);
    EXPECT_EQ(cleaner.mode(), RemovalMode::deletion);  // test mode never uses the Trash
    EXPECT_EQ(cleaner.home(), sandbox->home);
    lumora::engine::CleanTarget user;
    // The target is the folder, not the file made inside it, so the removal has to take the
    // contents along.
    user.url = tree.path("sandbox/home/Library/Caches/com.x");
    lumora::engine::CleanTarget privileged;
    privileged.url = plist;
    privileged.needsPrivileges = true;
    auto report = cleaner.clean({user, privileged}, [](double) {}, {});
    // The message is evaluated only when the check fails, which is when there is a first failure
    // to read.
    EXPECT_TRUE(report.failures.empty()) << report.failures[0].reason;
    EXPECT_FALSE(tree.exists("sandbox/home/Library/Caches/com.x"));
    EXPECT_FALSE(tree.exists("sandbox/root/Library/LaunchDaemons/com.x.plist"));
    EXPECT_FALSE(tree.exists("sandbox/home/.local/share/Trash/files/com.x"));
    EXPECT_EQ(helper.connections(), 0);
}

// Four scans end in three inventories. The first is made at second 0 and shared at 10; the cleaner
// then makes it stale, so the third scan takes a new one, also at 10. At 40 that one is exactly 30
// seconds old, which already counts as expired.
TEST_F(AppModelTest, ScansShareTheInventoryForThirtySecondsOrUntilARemoval) {
    workspace.running = {{7, "/Applications/X.app", "com.x", "X"},
                         {8, "/Applications/Y.app", std::nullopt, "Y"}};
    AppModel& app = model();
    app.setExclusions({"/home/user/Keep"});
    std::vector<lumora::engine::ScanEnvironment> seen;
    // The environment may arrive later on the GUI thread, so the helper lambda waits until the
    // list has grown by one. It returns nothing, as ASSERT_TRUE requires of the function it stands
    // in.
    auto scan = [&] {
        std::size_t before = seen.size();
        app.scanEnvironment([&](lumora::engine::ScanEnvironment env) { seen.push_back(env); });
        while (seen.size() == before) ASSERT_TRUE(dispatcher.awaitMain());
    };
    scan();
    clock->advance(10);
    scan();
    EXPECT_EQ(inventoryScans.size(), 1u);
    // The returned cleaner is dropped at once and cleans nothing. Making it is enough to end the
    // sharing of the inventory.
    app.makeCleaner(RemovalMode::deletion, RemovalScope::cleaning);
    scan();
    EXPECT_EQ(inventoryScans.size(), 2u);
    clock->advance(30);
    scan();
    EXPECT_EQ(inventoryScans, (std::vector<std::string>(3, "/home/user / +ls")));
    ASSERT_EQ(seen.size(), 4u);
    // The second running application has no bundle identifier, so it adds nothing to the set.
    EXPECT_EQ(seen[0].runningBundleIDs, (std::unordered_set<std::string>{"com.x"}));
    EXPECT_EQ(seen[0].exclusions, std::vector<std::string>{"/home/user/Keep"});
    EXPECT_EQ(seen[0].ownBundleID, "com.zelto.Lumora");
    EXPECT_EQ(seen[0].database, bundled);
    EXPECT_FALSE(seen[0].skipsConsentPlaces);
}

TEST_F(AppModelTest, WithoutABundleIdentifierTheOwnBundleIsLumora) {
    // The bundle's information is emptied before the model is built, so the identifier has to come
    // from the fallback.
    bundle.info.clear();
    EXPECT_EQ(model().ownBundleID(), "com.zelto.Lumora");
    std::vector<std::string> expected = {"/opt/lumora/lumora", "/opt/lumora/resources"};
    for (const std::string& f : lumora::helper_protocol::OwnFiles::installedFiles())
        expected.push_back(f);
    // Order counts in this comparison: the program, its resources, then the helper's installed
    // files as OwnFiles lists them.
    EXPECT_EQ(model().protectedPaths(), expected);
}

TEST_F(AppModelTest, RelaunchStartsTheProgramAgainAndEndsThisOneOnceItsWindowShows) {
    AppModel& app = model();
    // The fake keeps the outcome open until replacementShown is called, which makes the time
    // between start and first window observable.
    workspace.holdReplacement = true;
    int relaunchingChanges = 0;
    QObject::connect(&app, &AppModel::relaunchingChanged, [&] { ++relaunchingChanges; });
    app.relaunch();
    ASSERT_EQ(workspace.asked.size(), 1u);
    EXPECT_EQ(workspace.asked[0], "replace /opt/lumora/lumora [--flag]");
    // This window stays until the new one has shown.
    EXPECT_TRUE(app.relaunching());
    EXPECT_EQ(workspace.terminations, 0);
    app.relaunch();  // asked again meanwhile: nothing more is started
    EXPECT_EQ(workspace.asked.size(), 1u);
    workspace.replacementShown(true);
    EXPECT_EQ(workspace.terminations, 1);
    EXPECT_EQ(relaunchingChanges, 2);  // on, and off as this run ends
    EXPECT_FALSE(app.toast());
}

// Two ways to fail lead to the same end: the new run does not start at all, or it starts and ends
// before its window shows. In both the relaunching state is cleared, a toast tells the user, and
// this run is not terminated.
TEST_F(AppModelTest, ARelaunchWhoseNewRunCannotStartOrShowSaysSoAndThisOneGoesOn) {
    AppModel& app = model();
    workspace.launches = false;
    app.relaunch();
    EXPECT_EQ(workspace.terminations, 0);
    EXPECT_FALSE(app.relaunching());
    ASSERT_TRUE(app.toast());
    EXPECT_EQ(app.toast()->text, "Не получилось перезапустить: откройте программу заново вручную.");

    // Started, but it ended before its window showed.
    clock->advance(AppModel::toastLifetime);
    // Both failures show the same text, so the first toast has to be gone before the second
    // attempt. Otherwise the later check could pass on the old one.
    ASSERT_FALSE(app.toast());
    workspace.launches = true;
    workspace.holdReplacement = true;
    app.relaunch();
    EXPECT_TRUE(app.relaunching());
    workspace.replacementShown(false);
    EXPECT_FALSE(app.relaunching());
    EXPECT_EQ(workspace.terminations, 0);
    ASSERT_TRUE(app.toast());
    EXPECT_EQ(app.toast()->text, "Не получилось перезапустить: откройте программу заново вручную.");
    app.relaunch();  // and may be tried again
    // The log counts attempts, not successes: the one that did not start, the one that ended
    // early, and this retry.
    EXPECT_EQ(workspace.asked.size(), 3u);
}

TEST_F(AppModelTest, ARelaunchWaitsForTheRemovalsInFlightButNotForScans) {
    AppModel& app = model();
    const std::string launch = "replace /opt/lumora/lumora [--flag]";
    int waitingChanges = 0;
    QObject::connect(&app, &AppModel::relaunchWaitingChanged, [&] { ++waitingChanges; });
    {
        // Held by pointer so that the test can end each removal separately. With two in flight,
        // ending one leaves the relaunch waiting, and ending the other releases it.
        auto first = std::make_unique<lumora::engine::Cleaner>(
            app.makeCleaner(RemovalMode::trash, RemovalScope::cleaning));
        auto second = std::make_unique<lumora::engine::Cleaner>(
            app.makeCleaner(RemovalMode::trash, RemovalScope::cleaning));
        app.relaunch();
        app.relaunch();  // asked twice, started once
        EXPECT_TRUE(app.relaunchWaiting());
        EXPECT_TRUE(workspace.asked.empty());
        first.reset();
        // Destroying a cleaner does not lower the count by itself; that happens in GUI-thread
        // work, which is run here.
        dispatcher.runMain();
        EXPECT_TRUE(app.relaunchWaiting());  // one removal still runs
        EXPECT_EQ(workspace.terminations, 0);
        second.reset();
        dispatcher.runMain();
    }
    EXPECT_FALSE(app.relaunchWaiting());
    // One change to waiting and one back, although relaunch was called twice.
    EXPECT_EQ(waitingChanges, 2);
    EXPECT_EQ(workspace.asked, std::vector<std::string>{launch});
    EXPECT_EQ(workspace.terminations, 1);

    // A busy scan does not hold it back.
    workspace.asked.clear();
    // Asking for the section makes it, so that the fixture's map has the entry the next line looks
    // up.
    model().sectionModel(AppSection::junk);
    sections.at(AppSection::junk)->setBusy(true);
    app.relaunch();
    EXPECT_EQ(workspace.asked, std::vector<std::string>{launch});
    // The count of terminations runs on from the first part, so 2 means one more.
    EXPECT_EQ(workspace.terminations, 2);
}

TEST_F(AppModelTest, ARelaunchThatWaitedAndCannotStartSaysSoAndKeepsRunning) {
    AppModel& app = model();
    workspace.launches = false;
    {
        lumora::engine::Cleaner cleaner =
            app.makeCleaner(RemovalMode::trash, RemovalScope::cleaning);
        app.relaunch();
        // Nothing has been tried while the removal is running, so there is no failure to report
        // yet. The start is attempted, and fails, when the count falls to zero in runMain below.
        EXPECT_FALSE(app.toast());
    }
    dispatcher.runMain();
    EXPECT_FALSE(app.relaunchWaiting());
    EXPECT_EQ(workspace.terminations, 0);
    ASSERT_TRUE(app.toast());
    EXPECT_EQ(app.toast()->text, "Не получилось перезапустить: откройте программу заново вручную.");
}

TEST_F(AppModelTest, TheFullDiskAccessProbeIsTheEnvironmentsOrTheRealHomes) {
    lumora::testing::TempTree home;
    home.folder("Library/Mail");
    realHome = home.root();
    // Without a probe in the environment the model makes its own for the real home. Both fields
    // must be set before model() is first called.
    fullDiskAccess = nullptr;
    // The real home's probe answers off the GUI thread.
    EXPECT_TRUE(model().hasFullDiskAccess());  // none yet: nothing known to withhold them
    // The answer takes two steps: the background work has to finish, then the GUI thread has to
    // receive it. Before both, answer() would still be empty.
    dispatcher.joinBackground();
    dispatcher.runMain();
    EXPECT_EQ(model().fullDiskAccess().answer(), true);  // the Mail folder lists
    bool granted = false;
    fullDiskAccess = [&] { return granted; };
    AppModel faked(bundled, environment());
    // A probe from the environment is answered at once: no dispatcher turn is needed, and the
    // change of granted shows at the next question.
    EXPECT_FALSE(faked.hasFullDiskAccess());
    granted = true;
    EXPECT_TRUE(faked.hasFullDiskAccess());
}

// The second call finds onboarding already finished, so it changes nothing and sends no signal.
TEST_F(AppModelTest, FinishingOnboardingSignalsOnce) {
    AppModel& app = model();
    int changes = 0;
    QObject::connect(&app, &AppModel::showOnboardingChanged, [&] { ++changes; });
    app.finishOnboarding();
    app.finishOnboarding();
    EXPECT_FALSE(app.showOnboarding());
    EXPECT_EQ(changes, 1);
}

}  // namespace
