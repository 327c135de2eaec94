// The junk model's clean: when it starts, the plan and its owner groups, the progress per
// category, the shortest showing of the screen, the merged report and a stopped clean.
#include <filesystem>
#include <future>

#include "JunkFixture.h"
#include "app/sections/junk/JunkPresentation.h"

namespace lumora::app::testing {
namespace {

using engine::JunkCategoryID;
using Phase = JunkModel::Phase;
using Status = JunkStep::Status;

bool exists(const engine::JunkEntry& entry) {
    return std::filesystem::exists(entry.url);
}

class JunkCleaning : public JunkFixture {};

TEST_F(JunkCleaning, TheCleanButtonNeedsAByteChecked) {
    struct Case {
        const char* name;
        std::int64_t size;
        bool uncheck;
    };
    const Case cases[] = {{"nothing checked", 100, true}, {"only empty items", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JunkCase t;
        engine::JunkEntry item = t.leaf("Library/Logs/x.log", c.size);
        t.scan.result = {{JunkCategoryID::userLogs, {item}}};
        t.scanToResults();
        if (c.uncheck) t.junk().toggleAll();
        t.sound->cues.clear();
        t.junk().requestClean();
        EXPECT_FALSE(t.junk().confirming());
        EXPECT_EQ(t.junk().currentPhase(), Phase::results);
        EXPECT_TRUE(t.cues().empty());
    }
}

TEST_F(JunkCleaning, ConfirmationShowsThePlanAndCancellingChangesNothing) {
    engine::JunkEntry item = leaf("Library/Logs/x.log", 100);
    scan.result = {{JunkCategoryID::userLogs, {item}}};
    scanToResults();
    sound->cues.clear();
    junk().requestClean();
    EXPECT_TRUE(junk().confirming());
    EXPECT_EQ(junk().planned(), std::set<std::string>{item.id()});
    EXPECT_EQ(junk().plannedSummary(), 100);
    EXPECT_EQ(cues(), std::vector<SoundCue>{SoundCue::notice});
    junk().requestClean();  // already asking
    EXPECT_EQ(cues().size(), 1u);
    junk().cancelConfirm();
    EXPECT_FALSE(junk().confirming());
    EXPECT_EQ(junk().currentPhase(), Phase::results);
    EXPECT_EQ(junk().checked(), std::set<std::string>{item.id()});
    EXPECT_TRUE(exists(item));
}

TEST_F(JunkCleaning, OwnerlessItemsGoFirstThenEachOwnerOnceAndTheReportsMergeIntoOne) {
    engine::JunkEntry acme1 = leaf("Library/Caches/com.acme/one", 400, "com.acme");
    engine::JunkEntry beta = leaf("Library/Caches/com.beta/b", 300, "com.beta");
    engine::JunkEntry acme2 = leaf("Library/Caches/com.acme/two", 200, "com.acme");
    engine::JunkEntry free1 = leaf("Library/Logs/free.log", 100);
    engine::JunkEntry gone = leaf("Library/Logs/gone.log", 50);
    std::filesystem::remove(gone.url);  // found, then removed by someone else
    scan.result = {{JunkCategoryID::userCaches, {acme1, beta, acme2}},
                   {JunkCategoryID::userLogs, {free1, gone, acme1}}};  // acme1 twice
    scanToResults();
    // What the removal frees is what the items hold on disk, not the sizes listed.
    const std::int64_t held = lumora::testing::onDisk({free1.url, acme1.url, acme2.url, beta.url});
    junk().requestClean();
    EXPECT_EQ(junk().plannedSummary(), 400 + 300 + 200 + 100 + 50 + 400);
    const int generation = model().removalGeneration();
    sound->cues.clear();
    junk().startCleaning();
    EXPECT_EQ(junk().currentPhase(), Phase::cleaning);
    EXPECT_EQ(model().removalGeneration(), generation + 1);  // one cleaner for the whole run
    ASSERT_EQ(junk().steps().size(), 2u);
    EXPECT_EQ(junk().steps()[0], (JunkStep{JunkCategoryID::userCaches, Status::waiting, 900}));
    EXPECT_EQ(junk().steps()[1], (JunkStep{JunkCategoryID::userLogs, Status::waiting, 550}));
    EXPECT_EQ(model().removalsInFlight(), 1);

    runUntil([&] { return clockSleeping(); });
    EXPECT_EQ(junk().currentPhase(), Phase::cleaning);  // held for the shortest showing
    EXPECT_EQ(junk().progress(), 1);
    clock->advance(JunkModel::minimumCleanSeconds - 0.01);
    EXPECT_EQ(junk().currentPhase(), Phase::cleaning);
    clock->advance(0.01);
    dispatcher.runMain();
    EXPECT_EQ(junk().currentPhase(), Phase::done);
    EXPECT_EQ(model().removalsInFlight(), 0);

    ASSERT_TRUE(junk().report().has_value());
    const engine::CleanReport& report = *junk().report();
    EXPECT_EQ(report.removed,
              (std::vector<std::string>{free1.url, acme1.url, acme2.url, beta.url}));
    EXPECT_EQ(report.removedBytes, held);
    EXPECT_EQ(report.removedCount, 4);
    EXPECT_TRUE(report.failures.empty());
    EXPECT_EQ(report.alreadyGone, std::vector<std::string>{gone.url});
    for (const JunkStep& step : junk().steps()) EXPECT_EQ(step.status, Status::done);
    EXPECT_EQ(cues(), (std::vector<SoundCue>{SoundCue::sweep, SoundCue::success}));
    EXPECT_FALSE(exists(acme1));
    EXPECT_FALSE(exists(free1));
}

// The bar rises from 0 to 1 as the items go and never runs ahead of them: each showing takes
// place when at least its share of the items is gone.
TEST_F(JunkCleaning, TheBarRisesAsTheItemsGo) {
    constexpr int count = 64;
    std::vector<engine::JunkEntry> items;
    for (int i = 0; i < count; ++i)
        items.push_back(leaf("Library/Logs/log" + std::to_string(i) + ".log", 100));
    scan.result = {{JunkCategoryID::userLogs, items}};
    scanToResults();
    std::vector<std::pair<double, int>> shown;  // the progress, and how many items were gone
    QObject::connect(&junk(), &JunkModel::progressChanged, [&] {
        const int gone = static_cast<int>(
            std::count_if(items.begin(), items.end(), [](auto& e) { return !exists(e); }));
        // The signal also tells of the steps and the path: only a new figure counts.
        if (shown.empty() || shown.back().first != junk().progress())
            shown.emplace_back(junk().progress(), gone);
    });
    cleanThrough();
    EXPECT_EQ(junk().currentPhase(), Phase::done);
    ASSERT_FALSE(shown.empty());
    EXPECT_DOUBLE_EQ(shown.back().first, 1);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        if (k > 0) {
            EXPECT_GT(shown[k].first, shown[k - 1].first) << "at " << k;
        }
        EXPECT_LE(shown[k].first * count, shown[k].second) << "at " << k;
    }
}

// The removal never waits for the screen: with the GUI thread standing still it removes every
// item, and leaves at most one progress report queued beside the group's end.
TEST_F(JunkCleaning, TheRemovalNeverWaitsForTheScreen) {
    constexpr int count = 64;
    std::vector<engine::JunkEntry> items;
    for (int i = 0; i < count; ++i)
        items.push_back(leaf("Library/Logs/log" + std::to_string(i) + ".log", 100));
    scan.result = {{JunkCategoryID::userLogs, items}};
    scanToResults();
    model().setConfirmBeforeDelete(false);
    junk().requestClean();
    ASSERT_EQ(junk().currentPhase(), Phase::cleaning);
    std::future<void> removal =
        std::async(std::launch::async, [this] { dispatcher.joinBackground(); });
    // Only a removal held by the screen ends here; it is then stopped so the test can end.
    if (removal.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "the removal waits for the GUI thread";
        junk().stop();
    }
    removal.get();
    EXPECT_TRUE(std::none_of(items.begin(), items.end(), exists));
    int shown = 0;
    QObject::connect(&junk(), &JunkModel::progressChanged, [&shown] { ++shown; });
    dispatcher.runMain();
    EXPECT_LE(shown, 2);
    EXPECT_DOUBLE_EQ(junk().progress(), 1);
    // The run's end waits on the clock; let it end while the dispatcher it reports to is here.
    clock->advance(60);
    dispatcher.runMain();
}

TEST_F(JunkCleaning, EachStepTakesAnEqualShareOfTheBar) {
    struct Case {
        double p;
        std::vector<Status> statuses;
        const char* path;
    };
    const Case cases[] = {
        {0,
         {Status::running, Status::waiting, Status::waiting, Status::waiting},
         "~/Library/Caches"},
        {0.5, {Status::done, Status::done, Status::running, Status::waiting}, "~/Downloads"},
        {0.99,
         {Status::done, Status::done, Status::done, Status::running},
         "~/Library/LaunchAgents"},
        {1, {Status::done, Status::done, Status::done, Status::done}, "~/Library/LaunchAgents"},
    };
    std::vector<engine::JunkCategory> found;
    for (JunkCategoryID id : {JunkCategoryID::userCaches, JunkCategoryID::userLogs,
                              JunkCategoryID::installers, JunkCategoryID::brokenLoginItems})
        found.emplace_back(id, std::vector<engine::JunkEntry>{
                                   leaf("Library/" + std::string(engine::rawValue(id)), 10)});
    scan.result = found;
    scanToResults();
    junk().requestClean();
    junk().startCleaning();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        junk().setCleaningProgress(c.p);
        std::vector<Status> statuses;
        for (const JunkStep& step : junk().steps()) statuses.push_back(step.status);
        EXPECT_EQ(statuses, c.statuses);
        EXPECT_EQ(junk().currentPath(), c.path);
    }
}

TEST_F(JunkCleaning, AStopEndsTheCleanInTheResultsWithAToastOfWhatWasFreed) {
    struct Case {
        const char* name;
        engine::RemovalMode mode;
        bool removable;  // the checked item is there to remove
        bool offersTrash;
    };
    const Case cases[] = {
        // Test mode deletes for good: there is no Trash to offer.
        {"freed something, Trash mode", engine::RemovalMode::trash, true, false},
        {"freed something, delete mode", engine::RemovalMode::deletion, true, false},
        {"freed nothing", engine::RemovalMode::trash, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JunkCase t;
        t.sandbox = Sandbox{t.mac.homeFolder(), t.mac.root()};  // deletes, whatever the mode
        engine::JunkEntry first = t.leaf("Library/Caches/com.acme/x", 5000, "com.acme");
        engine::JunkEntry kept = t.leaf("Library/Caches/com.acme/y", 7, "com.acme", true);
        engine::JunkEntry log = t.leaf("Library/Logs/l.log", 9);
        if (!c.removable) std::filesystem::remove(first.url);
        // What went, as it was on disk; nothing, where nothing was there.
        const QString freed =
            c.removable ? junk::sizeText(lumora::testing::onDisk(first.url)) : QStringLiteral("—");
        t.scan.result = {{JunkCategoryID::userCaches, {group("Acme", {first, kept})}},
                         {JunkCategoryID::userLogs, {log}}};
        t.scanToResults();
        t.junk().toggle({log});  // only the Acme cache is cleaned
        t.junk().focus(JunkCategoryID::userCaches);
        t.model().setJunkRemoval(c.mode);
        t.model().setConfirmBeforeDelete(false);
        t.junk().requestClean();
        t.runUntil([&] { return t.clockSleeping(); });
        t.sound->cues.clear();
        t.junk().stop();
        t.junk().stop();  // once is enough
        t.clock->advance(0);
        t.dispatcher.runMain();

        EXPECT_EQ(t.junk().currentPhase(), Phase::results);
        EXPECT_EQ(t.cues(), std::vector<SoundCue>{SoundCue::failure});
        EXPECT_FALSE(t.junk().stopping());
        EXPECT_FALSE(t.junk().report().has_value());
        ASSERT_TRUE(t.model().toast().has_value());
        EXPECT_EQ(t.model().toast()->text,
                  "Очистка остановлена · освобождено " + freed.toStdString());
        EXPECT_EQ(t.model().toast()->offersTrash(), c.offersTrash);
        // The removed leaf, or the one gone already, leaves the lists and the selection; the
        // rest stays.
        const auto& caches = t.junk().categories().at(0);
        EXPECT_EQ(caches.leaves().size(), 1u);
        EXPECT_FALSE(t.junk().checked().contains(first.id()));
        EXPECT_EQ(t.junk().focused()->id, JunkCategoryID::userCaches);
    }
}

TEST_F(JunkCleaning, AStopThatEmptiesTheFocusedCategoryMovesTheFocusToTheFirstLeft) {
    sandbox = Sandbox{mac.homeFolder(), mac.root()};
    engine::JunkEntry only = leaf("Library/Logs/only.log", 50);
    engine::JunkEntry other = leaf("Library/Caches/other", 100);
    scan.result = {{JunkCategoryID::userCaches, {other}}, {JunkCategoryID::userLogs, {only}}};
    scanToResults();
    junk().toggle({other});
    junk().focus(JunkCategoryID::userLogs);
    model().setConfirmBeforeDelete(false);
    junk().requestClean();
    runUntil([&] { return clockSleeping(); });
    junk().stop();
    clock->advance(0);
    ASSERT_EQ(junk().categories().size(), 1u);
    EXPECT_EQ(junk().categories()[0].id, JunkCategoryID::userCaches);
    EXPECT_EQ(junk().focusedCategory(), JunkCategoryID::userCaches);
}

}  // namespace
}  // namespace lumora::app::testing
