// The updates section and the about tab's "Программа" card: which rows show in which
// configuration and their dividers, the switches with their cue and the rules loop they start and
// cancel, the check for updates, the last check's date in a pinned locale and zone, the rules
// database's counts and version, and the rows that follow the rules updates as they change.
#include <gtest/gtest.h>

#include "SettingsFixture.h"
#include "app/sections/settings/AboutRows.h"
#include "app/sections/settings/SettingsRows.h"
#include "app/sections/settings/SettingsUpdates.h"
#include "app/sections/settings/UpdateRows.h"
#include "app/shell/updates/AppUpdates.h"
#include "app/shell/updates/RulesUpdates.h"
#include "engine/rules/Database.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;

// 2024-03-09 16:05 UTC.
constexpr double aCheck = 1'709'999'999 + 301;

// These tests set up a configuration through the fixture, build the settings model and the updates
// object over it, and read the cards as lists of rows. The updates object is made on the first
// updates() call and points at the settings model, which is made on demand as well. A test that
// changes the configuration after that call therefore drops both and lets the next call rebuild
// them. Fakes for the updater, the sound and the store then show what a switch or a button really
// did.
class UpdateSettingsTest : public SettingsFixture {
  protected:
    // The order matters: updates_ holds a pointer to the settings model, so it goes first, and the
    // background work is finished once both objects are gone.
    ~UpdateSettingsTest() override {
        updates_.reset();
        settingsModel_.reset();
        finishBackgroundWork();
    }
    // The first call fixes the zone to UTC, so the dates in the card don't depend on the machine,
    // and attaches the model. Later calls return the same object, whatever the test has changed
    // since.
    SettingsUpdates& updates() {
        if (!updates_) {
            updates_ = std::make_unique<SettingsUpdates>();
            updates_->setTimeZone(QTimeZone::utc());
            updates_->setModel(&settingsModel());
        }
        return *updates_;
    }
    // The check is replaced by one that answers an empty outcome, so a loop that does run it finds
    // neither a pending database nor a newer level. Call this before updates(), as the tests here
    // do.
    void withRulesService() {
        rules =
            RulesConfiguration{"https://api.example", lumora::engine::RulesStore("/nowhere", {})};
        rulesCheck = [](const RulesConfiguration&, const lumora::engine::Database&) {
            return lumora::engine::RulesUpdater::Outcome{};
        };
        // Checked a moment ago: a running loop sleeps rather than checks.
        store->set("rulesChecked", SettingDate{clock->now()});
    }
    // Each piece as its identifier, its kind where it has none.
    static QStringList pieces(const QVariantList& card) {
        // Dividers and the database row carry no identifier, so they appear under their kind, as
        // "divider" and "database". The lists compared by the tests thus cover the order of the
        // rows and the dividers between them.
        QStringList out;
        for (const QVariant& piece : card) {
            const auto row = piece.value<UpdateCardRow>();
            out << (row.id.isEmpty() ? row.kind : row.id);
        }
        return out;
    }
    // Gives the first row of the kind. When the card has none, the result is a default row and not
    // a failure, so the tests compare the list of pieces where presence matters.
    static UpdateCardRow piece(const QVariantList& card, const QString& kind) {
        for (const QVariant& p : card)
            if (p.value<UpdateCardRow>().kind == kind) return p.value<UpdateCardRow>();
        return {};
    }
    // Null until updates() is called, and again after a test resets it to have it rebuilt.
    std::unique_ptr<SettingsUpdates> updates_;
};

TEST_F(UpdateSettingsTest, TheSectionShowsTheRowsItsConfigurationServes) {
    struct Case {
        const char* name;
        bool updater, rulesService;
        QStringList pieces;
    };
    // Dividers stand only between rows: four rows take three dividers, three rows take two, and a
    // single row takes none.
    const std::vector<Case> cases = {
        {"both",
         true,
         true,
         {"settings.updates.check", "divider", "settings.updates.install", "divider",
          "settings.updates.rules", "divider", "settings.updates.checkNow"}},
        {"the updater alone",
         true,
         false,
         {"settings.updates.check", "divider", "settings.updates.install", "divider",
          "settings.updates.checkNow"}},
        {"the rules service alone (this system's shipped build)",
         false,
         true,
         {"settings.updates.rules"}},
        {"neither: no section", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One fixture serves the whole table, so the objects of the case before are dropped ahead
        // of any change to the configuration they were built from.
        updates_.reset();
        settingsModel_.reset();
        finishBackgroundWork();
        // The configuration goes back to nothing before the case adds its own part. Without
        // rules.reset(), for example, the rules service set for "both" would still be there in
        // "the updater alone".
        bundle.info.erase("LRAPIURL");
        bundle.info.erase("LRUpdatePublicKey");
        updateFramework = nullptr;
        rules.reset();
        if (c.updater) withUpdater();
        if (c.rulesService) withRulesService();
        EXPECT_EQ(pieces(updates().updatesCard()), c.pieces);
    }
    // The switches show what the objects hold, with their texts.
    QVariantList card = updates().updatesCard();
    // The last case had neither service, so its object still gives an empty card here.
    ASSERT_EQ(card.size(), 0);
    withUpdater();
    withRulesService();
    // updates() would return the object built for the empty case, so both objects are dropped to
    // have the new configuration taken up.
    updates_.reset();
    settingsModel_.reset();
    finishBackgroundWork();
    card = updates().updatesCard();
    // The indexes count the dividers too: 0 is the check switch, 2 install, 4 rules and 6 the
    // check button, with dividers at 1, 3 and 5.
    const auto install = card[2].value<UpdateCardRow>();
    EXPECT_EQ(install.title, "Устанавливать обновления автоматически");
    EXPECT_EQ(install.subtitle, "Загружаются в фоне и ставятся, когда вы закрываете программу");
    EXPECT_EQ(install.symbol, "arrow.down.circle");
    EXPECT_FALSE(install.isOn);
    EXPECT_TRUE(card[0].value<UpdateCardRow>().isOn);
    EXPECT_EQ(card[0].value<UpdateCardRow>().subtitle, "");
    EXPECT_TRUE(card[4].value<UpdateCardRow>().isOn);  // rules updates are on unless stored off
    EXPECT_EQ(card[6].value<UpdateCardRow>().button, "Проверить");
}

TEST_F(UpdateSettingsTest, AFlippedSwitchStoresThroughItsObjectAndClicksOnce) {
    withUpdater();
    withRulesService();
    SettingsUpdates& u = updates();
    RulesUpdates& rulesUpdates = model().rulesUpdates();
    // The loop is started by hand so that switching the rules off later has a running loop to
    // cancel.
    rulesUpdates.start();
    ASSERT_TRUE(rulesUpdates.isRunning());
    int changes = 0;
    QObject::connect(&u, &SettingsUpdates::changed, [&] { ++changes; });

    // Already in the chosen state: nothing.
    u.setSwitch("settings.updates.check", true);
    // These three calls repeat the starting values: checks on, downloads off, and rules updates
    // on. A call that changes nothing must neither click nor signal.
    u.setSwitch("settings.updates.install", false);
    u.setSwitch("settings.updates.rules", true);
    EXPECT_TRUE(hearing->cues.empty());
    EXPECT_EQ(changes, 0);

    u.setSwitch("settings.updates.check", false);
    u.setSwitch("settings.updates.install", true);
    EXPECT_FALSE(updater->checks);
    EXPECT_TRUE(updater->downloads);

    // The rules switch cancels the daily loop at once and starts a new one.
    u.setSwitch("settings.updates.rules", false);
    // Read straight after the call, without running any queued work: the loop has to be cancelled
    // within setSwitch itself.
    EXPECT_FALSE(rulesUpdates.isRunning());
    EXPECT_EQ(store->boolean("rulesUpdates"), false);
    u.setSwitch("settings.updates.rules", true);
    EXPECT_TRUE(rulesUpdates.isRunning());
    EXPECT_EQ(store->boolean("rulesUpdates"), true);

    // Four real flips were made: check off, install on, rules off and rules on. Each gives one
    // click and one changed signal, and the three repeated values before them add nothing.
    EXPECT_EQ(hearing->cues, std::vector<SoundCue>(4, SoundCue::click));
    EXPECT_EQ(changes, 4);
    // An unknown identifier is ignored, so the number of cues stays at four.
    u.setSwitch("settings.updates.nonsense", true);
    EXPECT_EQ(hearing->cues.size(), 4u);
}

TEST_F(UpdateSettingsTest, CheckingAsksTheUpdaterEveryTimeAndNothingWithoutOne) {
    updates().checkForUpdates();  // no updater: nothing happens
    EXPECT_TRUE(hearing->cues.empty());

    // The object built without an updater would be returned again, so it is dropped before the
    // updater is added.
    updates_.reset();
    settingsModel_.reset();
    finishBackgroundWork();
    withUpdater();
    updates().checkForUpdates();
    updates().checkForUpdates();
    // Two calls in a row give two requests: they are not merged, and the second is not dropped
    // because of the first.
    EXPECT_EQ(updater->checkRequests, 2);
    EXPECT_TRUE(hearing->cues.empty());
}

TEST_F(UpdateSettingsTest, TheLastCheckShowsDayMonthAndTimeInTheLocale) {
    // Without a known check the line is empty, not a label with nothing after it.
    EXPECT_EQ(settings::lastCheckSubtitle(std::nullopt, QLocale("ru_RU"), QTimeZone::utc()), "");
    struct Case {
        const char* locale;
        const char* zone;
        QString shown;
    };
    // The zone is applied before the day is taken: 16:05 UTC on 9 March is 01:05 on 10 March in
    // Tokyo, nine hours ahead. The locale shapes only the date and time, while the words before
    // them stay Russian.
    const std::vector<Case> cases = {
        {"ru_RU", "UTC", QStringLiteral("Последняя проверка: 9 мар., 16:05")},
        {"ru_RU", "Asia/Tokyo", QStringLiteral("Последняя проверка: 10 мар., 01:05")},
        {"en_US", "UTC", QStringLiteral("Последняя проверка: Mar 9, 4:05\u202fPM")},
        {"de_DE", "UTC", QStringLiteral("Последняя проверка: 9. März, 16:05")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settings::lastCheckSubtitle(aCheck, QLocale(c.locale), QTimeZone(c.zone)),
                  c.shown)
            << c.locale << " " << c.zone;

    // In the card: the row's subtitle appears once the updater knows a check.
    withUpdater();
    // The same object gives both cards, so the time of the check is read from the updater when the
    // card is built, not kept from when the object was made.
    EXPECT_EQ(piece(updates().updatesCard(), "checkNow").subtitle, "");
    updater->lastCheck = aCheck;
    EXPECT_EQ(piece(updates().updatesCard(), "checkNow").subtitle,
              "Последняя проверка: 9 мар., 16:05");
}

TEST_F(UpdateSettingsTest, TheAboutCardShowsTheDatabaseAndTheRowsTheRulesChecksFound) {
    struct Case {
        const char* name;
        std::optional<std::string> pending;
        std::optional<std::int64_t> newerLevel;
        bool updater;
        QStringList pieces;
        QString updateButton;
    };
    const std::vector<Case> cases = {
        {"none", std::nullopt, std::nullopt, false, {"database"}, ""},
        {"pending",
         "2025.2",
         std::nullopt,
         false,
         {"database", "divider", "settings.rules.restart"},
         ""},
        {"newer without an updater",
         std::nullopt,
         4,
         false,
         {"database", "divider", "settings.rules.updateApp"},
         ""},
        {"newer with an updater",
         std::nullopt,
         4,
         true,
         {"database", "divider", "settings.rules.updateApp"},
         "Обновить"},
        {"both",
         "2025.2",
         5,
         true,
         {"database", "divider", "settings.rules.restart", "divider", "settings.rules.updateApp"},
         "Обновить"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The objects are rebuilt for each case, so a pending database or a newer level applied to
        // the old model doesn't reach the next one.
        updates_.reset();
        settingsModel_.reset();
        finishBackgroundWork();
        bundle.info.erase("LRAPIURL");
        updateFramework = nullptr;
        store->remove("rulesNewerLevel");  // a level found by the case before
        if (c.updater) withUpdater();
        SettingsUpdates& u = updates();
        int changes = 0;
        QObject::connect(&u, &SettingsUpdates::changed, [&] { ++changes; });
        // A check's outcome shows at once, without leaving the tab.
        model().rulesUpdates().applyOutcome(c.pending, c.newerLevel);
        // Each value that is found signals once: "none" gives 0 changes, "pending" 1 and "both" 2.
        EXPECT_EQ(changes, (c.pending ? 1 : 0) + (c.newerLevel ? 1 : 0));
        QVariantList card = u.aboutCard();
        EXPECT_EQ(pieces(card), c.pieces);
        if (c.pending) {
            UpdateCardRow row = piece(card, "pending");
            EXPECT_EQ(row.title, "Загружена база правил 2025.2");
            EXPECT_EQ(row.subtitle, "Она начнёт работать после перезапуска");
            EXPECT_EQ(row.button, "Перезапустить");
        }
        // The row for newer rules shows with or without an updater. Only its button depends on
        // one: the text is empty when there is nothing to ask for a new version.
        if (c.newerLevel) {
            UpdateCardRow row = piece(card, "newer");
            EXPECT_EQ(row.title, "Есть новые правила");
            EXPECT_EQ(row.subtitle, "Они требуют новой версии программы");
            EXPECT_EQ(row.button, c.updateButton);
        }
    }
    // The update button asks the updater, as "Проверить" does.
    updates().checkForUpdates();
    // The last case left an updater in place. A count of one also shows that applying outcomes and
    // building the cards asked it for nothing.
    EXPECT_EQ(updater->checkRequests, 1);
}

TEST_F(UpdateSettingsTest, TheDatabaseRowCountsRulesAndProgramsAndShowsTheVersion) {
    lumora::engine::Database::Contents contents;
    contents.version = "2024.7";
    contents.ruleCount = 1'204;
    contents.appCount = 31;
    // Set before the first updates() call, because the model is built over this database.
    bundled = std::make_shared<const lumora::engine::Database>(std::move(contents));
    UpdateCardRow row = piece(updates().aboutCard(), "database");
    EXPECT_EQ(row.title, "База правил");
    EXPECT_EQ(row.symbol, "cylinder.split.1x2");
    // 1204 ends in 4 but not in 14, so it takes "правила"; 31 ends in 1 but not in 11, so it takes
    // "программа". The thousands are parted by a no-break space.
    EXPECT_EQ(row.subtitle, QStringLiteral("1\u00a0204 правила · 31 программа"));
    EXPECT_EQ(row.value, "Версия 2024.7");

    struct Case {
        std::int64_t rules, apps;
        QString shown;
    };
    // The word follows the last two digits, not just the last: 1 gives "правило", but 111 gives
    // "правил" and 11 "программ". 22 and 104 end in 2 and 4 outside the teens and take
    // "программы".
    const std::vector<Case> cases = {
        {0, 0, "0 правил · 0 программ"},          {1, 1, "1 правило · 1 программа"},
        {3, 22, "3 правила · 22 программы"},      {5, 11, "5 правил · 11 программ"},
        {111, 104, "111 правил · 104 программы"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settings::databaseCounts(c.rules, c.apps, QLocale("ru_RU")), c.shown);
    // An English locale doesn't change the choice of word: 2 still takes the Russian form for few,
    // which English has no counterpart for.
    EXPECT_EQ(settings::databaseCounts(1, 2, QLocale("en_US")), "1 правило · 2 программы");
}

TEST_F(UpdateSettingsTest, TheHeaderShowsVersionAndBuildWithADashForWhatIsMissing) {
    // The bundle starts with a build number, 7, and no short version, so the dash stands in the
    // first place.
    EXPECT_EQ(settingsModel().versionLine(), "Версия — (7)");
    // The model is made anew so that the changed bundle is read. No updates object was made in
    // this test, so there is none to drop first.
    settingsModel_.reset();
    finishBackgroundWork();
    bundle.info["CFBundleShortVersionString"] = "1.4.2";
    bundle.info.erase("CFBundleVersion");
    EXPECT_EQ(settingsModel().versionLine(), "Версия 1.4.2 (—)");
}

}  // namespace
