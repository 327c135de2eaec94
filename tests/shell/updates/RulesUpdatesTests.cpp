// The daily rules check: when it runs, what it sleeps, and what a success stores in which order.
#include <gtest/gtest.h>

#include "app/shell/updates/RulesUpdates.h"
#include "shell/ShellFixture.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;
using Outcome = lumora::engine::RulesUpdater::Outcome;
using Write = MemorySettings::Write;

// Replaces the download with a scripted check. `outcomes` is what the coming checks return, in
// order, and `checkedAgainst` records the version each was given; both belong to the check's
// thread while one runs, so tests touch them before a start or after finishCheck().
class RulesUpdatesTest : public ShellFixture {
  protected:
    // The check runs on a background thread and reads the outcomes.
    ~RulesUpdatesTest() override { finishBackgroundWork(); }

    // Runs before the test body, so the configuration and the check are in place when a test first
    // calls model(). A test may still change them until then.
    void SetUp() override {
        rules =
            RulesConfiguration{"https://api.example", lumora::engine::RulesStore("/nowhere", {})};
        rulesCheck = [this](const RulesConfiguration&, const lumora::engine::Database& bundledDb) {
            // The check runs off the main thread, so the shared lists are taken under the lock.
            std::lock_guard guard(lock);
            // Recorded before the outcome is chosen, so a check that fails is counted too.
            checkedAgainst.push_back(bundledDb.version());
            // With nothing scripted a check fails, which is how the failure test gets its error
            // without further setup.
            if (outcomes.empty()) throw std::runtime_error("HTTP 500 for index.json");
            Outcome next = outcomes.front();
            outcomes.erase(outcomes.begin());
            return next;
        };
    }
    // Starts the loop and lets a check that is due finish.
    void finishCheck() { ASSERT_TRUE(dispatcher.awaitMain()); }

    std::mutex lock;
    std::vector<Outcome> outcomes;
    std::vector<std::string> checkedAgainst;
};

TEST_F(RulesUpdatesTest, AFirstLaunchChecksAtOnceThenDaily) {
    // An outcome is the version installed, if there was one, and the newer level found, if there
    // was one. The first check gives both, the second neither.
    outcomes = {{"2024.5", 3}, {std::nullopt, std::nullopt}};
    RulesUpdates& loop = model().rulesUpdates();
    loop.start();
    loop.start();  // no second loop
    finishCheck();
    // The fake clock moves only when told to, so this is also the time at which the check stored
    // its date.
    double first = clock->now();
    // The order counts: the date of the check is written first, the newer level after it.
    EXPECT_EQ(settings.writes(), (std::vector<Write>{{"rulesChecked", SettingDate{first}},
                                                     {"rulesNewerLevel", std::int64_t{3}}}));
    EXPECT_EQ(loop.pending(), "2024.5");
    EXPECT_EQ(loop.newerLevel(), 3);
    // One sleep of a day in the list, although start() was called twice.
    EXPECT_EQ(clock->sleeps(), std::vector<double>{86'400});
    EXPECT_EQ(log.lines().back(), (LogLine{LogCategory::rules, LogLevel::info,
                                           "downloaded rules 2024.5 for the next launch"}));

    settings.clearWrites();
    clock->advance(86'400);
    finishCheck();
    // No newer level: the key goes; nothing installed: the earlier pending version stays.
    EXPECT_EQ(settings.writes(), (std::vector<Write>{{"rulesChecked", SettingDate{first + 86'400}},
                                                     {"rulesNewerLevel", std::nullopt}}));
    EXPECT_EQ(loop.newerLevel(), std::nullopt);
    EXPECT_EQ(loop.pending(), "2024.5");
    // Both checks compare with the bundled 2024.1, not with the pending 2024.5, which is meant for
    // the next launch.
    EXPECT_EQ(checkedAgainst, (std::vector<std::string>{"2024.1", "2024.1"}));
}

TEST_F(RulesUpdatesTest, AFailureRetriesHourlyAndStoresNothing) {
    RulesUpdates& loop = model().rulesUpdates();
    loop.start();
    finishCheck();
    // With no date stored the check remains due, so a relaunch after a failure would try again at
    // once.
    EXPECT_TRUE(settings.writes().empty());
    EXPECT_EQ(log.lines().back(), (LogLine{LogCategory::rules, LogLevel::error,
                                           "rules check failed: HTTP 500 for index.json"}));
    clock->advance(3'600);
    finishCheck();
    // The second failure is followed by the same hour of sleep: the delay does not grow.
    EXPECT_EQ(clock->sleeps(), (std::vector<double>{3'600, 3'600}));
}

// The sleep is the day less the time since the last check, but at least 60 seconds.
TEST_F(RulesUpdatesTest, ACheckNotYetDueWaitsForItAtLeastAMinute) {
    struct Case {
        double checkedAgo;  // negative: in the future
        double sleep;
    };
    // Checked 86,370 seconds ago leaves 30, raised to 60; an hour ago leaves 86,400 - 3,600 =
    // 82,800; a date 100 seconds ahead gives 86,400 + 100 = 86,500, as the wait is not capped at a
    // day.
    for (const Case& c : std::vector<Case>{{86'400 - 30, 60}, {3'600, 82'800}, {-100, 86'500}}) {
        MemorySettings stored;
        stored.set("rulesChecked", SettingDate{clock->now() - c.checkedAgo});
        // A clock of its own for each case, set to the same time, so the list of sleeps holds this
        // case's sleep alone.
        FakeClock ownClock(clock->now());
        ShellEnvironment env = environment();
        AppModel app(bundled, ShellEnvironment{stored,
                                               ownClock,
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
                                               rules,
                                               rulesCheck,
                                               {},
                                               {},
                                               {}});
        app.rulesUpdates().start();
        EXPECT_EQ(ownClock.sleeps(), std::vector<double>{c.sleep}) << c.checkedAgo;
        // No check has started in these cases, so the list can be read without waiting for a
        // background thread.
        EXPECT_TRUE(checkedAgainst.empty());
    }
}

TEST_F(RulesUpdatesTest, SwitchingOffEndsTheLoopAndOnStartsANewOne) {
    // An hour ago is not yet due, so the loop goes to sleep without checking and can be switched
    // off while it sleeps.
    settings.set("rulesChecked", SettingDate{clock->now() - 3'600});
    RulesUpdates& loop = model().rulesUpdates();
    loop.start();
    EXPECT_TRUE(loop.isRunning());
    loop.setEnabled(false);
    EXPECT_FALSE(loop.isRunning());
    // isRunning() turns false at once, but the sleep stays pending on the clock until the clock
    // lets it wake.
    clock->advance(0);  // the sleeping pass wakes and ends
    EXPECT_EQ(clock->pending(), 0u);
    EXPECT_EQ(settings.boolean("rulesUpdates"), false);

    // 90,000 seconds is more than the day of 86,400, so the new loop finds a check due and does
    // not begin with a sleep.
    settings.set("rulesChecked", SettingDate{clock->now() - 90'000});
    outcomes = {{std::nullopt, std::nullopt}};
    loop.setEnabled(true);  // due: checks at once
    finishCheck();
    EXPECT_EQ(checkedAgainst.size(), 1u);
}

TEST_F(RulesUpdatesTest, StoredSettingsAtCreation) {
    settings.set("rulesNewerLevel", std::int64_t{2});
    // The text "false" is not a stored boolean, so it is ignored and the check stays enabled, as
    // when nothing is stored.
    settings.set("rulesUpdates", std::string("false"));
    RulesUpdates& loop = model().rulesUpdates();
    EXPECT_EQ(loop.newerLevel(), std::nullopt);  // this build reads level 2 itself
    EXPECT_TRUE(loop.isEnabled());
}

TEST_F(RulesUpdatesTest, WithoutAConfigurationNothingRuns) {
    // Done before model() is first called, so the loop is created without a configuration.
    rules.reset();
    RulesUpdates& loop = model().rulesUpdates();
    loop.start();
    EXPECT_FALSE(loop.isRunning());
    // Starts as true, so the false below can come only from the callback, which has to run before
    // check() returns.
    bool answer = true;
    loop.check([&](bool ok) { answer = ok; });
    EXPECT_FALSE(answer);
}

// The first case is complete; the others spoil either the address or the keys and leave the other
// part good, so each failure has one cause.
TEST_F(RulesUpdatesTest, TheConfigurationNeedsAnAbsoluteURLAndAUsableKey) {
    const std::string key = "GmQzx1CQhq+eV08VasXt8ushSzjbsVlUSGZ5emcVws0=";
    struct Case {
        std::string url, keys;
        bool exists;
    };
    for (const Case& c : std::vector<Case>{{"https://api.example/", key, true},
                                           {"", key, false},
                                           {"not a url", key, false},
                                           {"https://api.example/", "", false},
                                           {"https://api.example/", "bad,@@", false}}) {
        MainBundle b = bundle;
        b.info["LRAPIURL"] = c.url;
        b.info["LRRulesKeys"] = c.keys;
        // The home directory is passed in, and the store's directory is expected beneath it, not
        // beneath the home of whoever runs the test.
        auto configuration = RulesConfiguration::fromBundle(b, "/home/real");
        EXPECT_EQ(configuration.has_value(), c.exists) << c.url << " " << c.keys;
        if (configuration) {
            EXPECT_EQ(configuration->store.directory(),
                      "/home/real/Library/Application Support/com.zelto.Lumora/Rules");
        }
    }
    // Without a configuration the shipped rules run, and nothing is logged.
    RecordingLog quiet;
    EXPECT_EQ(RulesConfiguration::activeDatabase(bundled, std::nullopt, quiet), bundled);
    EXPECT_TRUE(quiet.lines().empty());
}

}  // namespace
