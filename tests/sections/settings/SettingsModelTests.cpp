// The settings' model: tabs as stored, sounds, removal modes and confirmation with their
// fall-backs, the interface language and its restart, and the program's version.
#include <gtest/gtest.h>

#include "PermissionFixture.h"
#include "app/kit/controls/SegmentedPicker.h"
#include "app/sections/settings/InterfaceLanguages.h"
#include "app/sections/settings/SettingsModel.h"
#include "app/sections/settings/SettingsRows.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;
using Write = MemorySettings::Write;

// Drives one settings model at a time against a store in memory and a recording sound sink, then
// checks the writes, the cues and what the getters return. settingsModel() builds the model on
// first use, so a test puts stored values and bundle data in place before that call. Choices that
// change nothing are expected to leave no write and no cue. fresh() starts over within one test,
// and settings_ is destroyed before the app model it was built over.
class SettingsModelTest : public PermissionFixture {
  protected:
    SettingsModel& settingsModel() {
        if (!settings_) settings_ = std::make_unique<SettingsModel>(model());
        return *settings_;
    }
    // Drops both models and the records, the settings model first because it is built over the app
    // model. Stored values and bundle data stay as they were, so a caller sets or removes the keys
    // it depends on before it calls settingsModel() again.
    void fresh() {
        settings_.reset();
        model_.reset();
        settings.clearWrites();
        hearing->cues.clear();
        hearing->heard.clear();
    }
    std::unique_ptr<SettingsModel> settings_;
};

TEST_F(SettingsModelTest, TheStoredTabIsShownAndAnUnknownOneStaysStoredUntilAChoice) {
    struct Case {
        std::optional<std::string> stored;
        QString shown;
    };
    // Names match exactly: "About" differs from "about" by the case of one letter and gives the
    // general tab, just like text that names no tab.
    for (const Case& c : std::vector<Case>{{std::nullopt, "general"},
                                           {"about", "about"},
                                           {"exclusions", "exclusions"},
                                           {"garbage", "general"},
                                           {"About", "general"}}) {
        fresh();
        if (c.stored)
            settings.set("settingsTab", *c.stored);
        else
            settings.remove("settingsTab");
        EXPECT_EQ(settingsModel().tab(), c.shown) << c.stored.value_or("(none)");
    }

    // "garbage": the general tab shows, so pressing it changes nothing.
    fresh();
    settings.set("settingsTab", std::string("garbage"));
    // The value the test put in itself must not count among the writes checked below.
    settings.clearWrites();
    SettingsModel& m = settingsModel();
    // The press is compared with the tab shown, not with the stored text: "garbage" shows as
    // general, so choosing general is no change and the stored text survives.
    m.chooseTab("general");
    EXPECT_TRUE(settings.writes().empty());
    EXPECT_TRUE(hearing->cues.empty());
    EXPECT_EQ(settings.string("settingsTab"), "garbage");
    int changes = 0;
    QObject::connect(&m, &SettingsModel::changed, [&] { ++changes; });
    m.chooseTab("exclusions");
    EXPECT_EQ(m.tab(), "exclusions");
    EXPECT_EQ(settings.writes(), (std::vector<Write>{{"settingsTab", std::string("exclusions")}}));
    EXPECT_EQ(hearing->cues, std::vector<SoundCue>{SoundCue::click});
    EXPECT_EQ(changes, 1);
    // A repeat of the current tab and a name that is no tab are both dropped, so the counts stay
    // at the one write and one click of the first choice.
    m.chooseTab("exclusions");
    m.chooseTab("nonsense");
    EXPECT_EQ(settings.writes().size(), 1u);
    EXPECT_EQ(hearing->cues.size(), 1u);
}

TEST_F(SettingsModelTest, TheTabsComeInTheirOrderWithTitlesAndSymbols) {
    QVariantList tabs = SettingsModel::tabs();
    // ASSERT rather than EXPECT, because the loop below indexes three entries and must not run
    // over a shorter list.
    ASSERT_EQ(tabs.size(), 3);
    const QStringList raw{"general", "exclusions", "about"};
    const QStringList titles{"Основные", "Исключения", "О программе"};
    const QStringList symbols{"gearshape", "folder.badge.minus", "info.circle"};
    for (int i = 0; i < 3; ++i) {
        const auto tab = tabs[i].value<SettingsTabItem>();
        EXPECT_EQ(tab.raw, raw[i]);
        EXPECT_EQ(tab.title, titles[i]);
        EXPECT_EQ(tab.symbol, symbols[i]);
    }
}

TEST_F(SettingsModelTest, SoundsOnPlayOneCueAndSoundsOffSilenceEverythingAfter) {
    SettingsModel& m = settingsModel();
    EXPECT_TRUE(m.soundEnabled());
    m.setSound(false);
    EXPECT_EQ(settings.writes().back(), (Write{"sound", false}));
    EXPECT_TRUE(hearing->heard.empty());
    m.chooseTab("about");  // its click is silent now
    m.chooseJunkRemoval("trash");
    // The sink records requests in cues and, while sounds are on, in heard as well. The two
    // requests here come from the tab and the removal mode: the model still asks while sounds are
    // off, and switching them off asked for nothing.
    EXPECT_EQ(hearing->cues.size(), 2u);
    EXPECT_TRUE(hearing->heard.empty());
    // The sink has to be enabled before the cue is played. HearingSound does not add a cue to
    // heard while it is off, so the other order would leave heard empty here.
    m.setSound(true);
    EXPECT_EQ(settings.writes().back(), (Write{"sound", true}));
    EXPECT_EQ(hearing->heard, std::vector<SoundCue>{SoundCue::scanFinished});
    m.chooseTab("general");
    EXPECT_EQ(hearing->heard, (std::vector<SoundCue>{SoundCue::scanFinished, SoundCue::click}));
}

TEST_F(SettingsModelTest, StoredRemovalAndConfirmationSettingsFallBackAsTheyShould) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, SettingValue>> stored;
        QString junk, other;
        bool confirm, sound;
    };
    // The removal modes fall back to different values, junk to delete and the other one to trash.
    // The exact case stores the opposite of all four defaults, so an ignored value would show. A
    // value of another type is not converted: the text "false" under confirm leaves confirmation
    // on.
    const std::vector<Case> cases = {
        {"nothing stored", {}, "delete", "trash", true, true},
        {"exact values",
         {{"junkRemoval", std::string("trash")},
          {"otherRemoval", std::string("delete")},
          {"confirm", false},
          {"sound", false}},
         "trash",
         "delete",
         false,
         false},
        {"other letter case",
         {{"junkRemoval", std::string("Trash")}, {"otherRemoval", std::string("Delete")}},
         "delete",
         "trash",
         true,
         true},
        {"other types",
         {{"junkRemoval", true},
          {"otherRemoval", std::int64_t{1}},
          {"confirm", std::string("false")},
          {"sound", std::string("no")}},
         "delete",
         "trash",
         true,
         true},
    };
    for (const Case& c : cases) {
        fresh();
        // Values from the case before would leak in otherwise: the exact case leaves confirm at
        // false, while the next one stores two removal keys alone and expects confirm to be true.
        for (const char* key : {"junkRemoval", "otherRemoval", "confirm", "sound"})
            settings.remove(key);
        for (const auto& [key, value] : c.stored) settings.set(key, value);
        SettingsModel& m = settingsModel();
        EXPECT_EQ(m.junkRemoval(), c.junk) << c.name;
        EXPECT_EQ(m.otherRemoval(), c.other) << c.name;
        EXPECT_EQ(m.confirmBeforeDelete(), c.confirm) << c.name;
        EXPECT_EQ(m.soundEnabled(), c.sound) << c.name;
    }
}

TEST_F(SettingsModelTest, TheSelectedSegmentWritesAndPlaysNothingAndAnotherStoresAndClicks) {
    SettingsModel& m = settingsModel();
    QVariantList options = SettingsModel::removalOptions();
    ASSERT_EQ(options.size(), 2);
    EXPECT_EQ(options[0].value<PickerOption>(), (PickerOption{"delete", "Сразу"}));
    EXPECT_EQ(options[1].value<PickerOption>(), (PickerOption{"trash", "В Корзину"}));

    // With nothing stored these modes are already in force, so neither call is a change.
    m.chooseJunkRemoval("delete");
    m.chooseOtherRemoval("trash");
    EXPECT_TRUE(settings.writes().empty());
    EXPECT_TRUE(hearing->cues.empty());

    m.chooseJunkRemoval("trash");
    m.chooseOtherRemoval("delete");
    m.setConfirm(false);
    m.setConfirm(false);  // already off
    // Four calls make three writes and three clicks, because the second setConfirm(false) finds
    // the value already set.
    EXPECT_EQ(settings.writes(), (std::vector<Write>{{"junkRemoval", std::string("trash")},
                                                     {"otherRemoval", std::string("delete")},
                                                     {"confirm", false}}));
    EXPECT_EQ(hearing->cues, std::vector<SoundCue>(3, SoundCue::click));
    EXPECT_EQ(m.junkRemoval(), "trash");
    EXPECT_EQ(m.otherRemoval(), "delete");
    // Read from the app model this time: the choice has to arrive there, not just in the presenter
    // built over it.
    EXPECT_FALSE(model().confirmBeforeDelete());
}

TEST_F(SettingsModelTest, AnotherLanguageIsStoredForTheNextLaunchAndTheCurrentOneDoesNothing) {
    SettingsModel& m = settingsModel();
    EXPECT_EQ(m.languageLabel(), "Русский");
    QVariantList languages = m.languages();
    ASSERT_EQ(languages.size(), 12);
    EXPECT_EQ(languages[0].value<SettingsLanguage>().name, "Русский");
    EXPECT_TRUE(languages[0].value<SettingsLanguage>().checked);
    EXPECT_EQ(languages[11].value<SettingsLanguage>().code, "zh-Hans");
    EXPECT_EQ(languages[11].value<SettingsLanguage>().name, "简体中文");

    // The fixture runs in Russian, so this choice makes no write, no click and no offer to
    // restart.
    m.chooseLanguage("ru");
    EXPECT_TRUE(settings.writes().empty());
    EXPECT_TRUE(hearing->cues.empty());
    EXPECT_FALSE(m.languageChanged());

    m.chooseLanguage("de");
    // The code is stored as a list of one, which is why strings() finds it under this key further
    // down and string() does not.
    EXPECT_EQ(settings.writes(),
              (std::vector<Write>{{"AppleLanguages", std::vector<std::string>{"de"}}}));
    EXPECT_TRUE(m.languageChanged());
    EXPECT_EQ(hearing->cues, std::vector<SoundCue>{SoundCue::click});
    EXPECT_EQ(m.languageLabel(), "Deutsch");
    // The list is asked for again, since the one taken above still carries the old check marks.
    EXPECT_TRUE(m.languages()[2].value<SettingsLanguage>().checked);
    EXPECT_FALSE(m.languages()[0].value<SettingsLanguage>().checked);
    EXPECT_EQ(m.restartTitle(), "Перезапустить");

    // Back to the language running now: stored, and no restart is offered, nor one waiting
    // for a removal kept.
    m.chooseLanguage("ru");
    EXPECT_EQ(settings.string("AppleLanguages"), std::nullopt);
    // Going back writes the running language out; it does not remove the key.
    EXPECT_EQ(settings.strings("AppleLanguages"), std::vector<std::string>{"ru"});
    EXPECT_FALSE(m.languageChanged());
    m.chooseLanguage("de");
    EXPECT_TRUE(m.languageChanged());
    {
        // A living Cleaner counts as a removal in progress, so restart() has to wait while this
        // block lasts.
        lumora::engine::Cleaner cleaner = model().makeCleaner(
            lumora::engine::RemovalMode::trash, lumora::engine::RemovalScope::cleaning);
        m.restart();
        EXPECT_FALSE(m.restartEnabled());
        // Choosing the running language withdraws the waiting restart, which frees the button
        // although the removal is still going on.
        m.chooseLanguage("ru");
        EXPECT_FALSE(m.languageChanged());
        EXPECT_TRUE(m.restartEnabled());
    }
    // With the cleaner gone, running the main queue would let a restart that still waits go ahead,
    // as it does in TheRestartWaitsForARemovalAndSaysSo.
    dispatcher.runMain();
    EXPECT_EQ(workspace.terminations, 0);
    EXPECT_TRUE(workspace.asked.empty());
}

TEST_F(SettingsModelTest, ALanguageCodeWithoutAnEntryIsItsOwnLabel) {
    EXPECT_EQ(languageLabel("pt-BR"), "Português (Brasil)");
    // Codes are not matched by prefix or without regard to case: "pt" does not find "pt-BR" and
    // comes back unchanged.
    EXPECT_EQ(languageLabel("pt"), "pt");
    EXPECT_EQ(languageLabel("EN"), "EN");
    // Set before the first settingsModel() call, so that the model starts in a language its list
    // has no row for.
    bundle.localizations = {"sv"};
    SettingsModel& m = settingsModel();
    EXPECT_EQ(m.languageLabel(), "sv");
    for (const QVariant& language : m.languages())
        EXPECT_FALSE(language.value<SettingsLanguage>().checked);
    m.chooseLanguage("ru");  // now any item assigns
    EXPECT_EQ(settings.strings("AppleLanguages"), std::vector<std::string>{"ru"});
}

TEST_F(SettingsModelTest, TheRestartWaitsForARemovalAndSaysSo) {
    SettingsModel& m = settingsModel();
    m.chooseLanguage("de");
    {
        lumora::engine::Cleaner cleaner = model().makeCleaner(
            lumora::engine::RemovalMode::trash, lumora::engine::RemovalScope::cleaning);
        m.restart();
        EXPECT_EQ(m.restartTitle(), "Перезапуск после удаления…");
        EXPECT_FALSE(m.restartEnabled());
        EXPECT_EQ(workspace.terminations, 0);
    }
    // The block's end has destroyed the cleaner; once the main queue has run, the restart that
    // waited for it has gone ahead.
    dispatcher.runMain();
    EXPECT_EQ(workspace.terminations, 1);
    EXPECT_TRUE(m.restartEnabled());
    ASSERT_EQ(workspace.asked.size(), 1u);
    // The request holds the program's path with its argument in brackets, and find() leaves the
    // text around them open.
    EXPECT_NE(workspace.asked[0].find("/opt/lumora/lumora [--flag]"), std::string::npos);
}

// The new run starts beside this one: until its window shows, the button says so and rests.
TEST_F(SettingsModelTest, TheRestartSaysSoUntilTheNewWindowShows) {
    SettingsModel& m = settingsModel();
    m.chooseLanguage("de");
    // Set before restart(), so that the answer about the new window is held back until
    // replacementShown() gives it.
    workspace.holdReplacement = true;
    int changes = 0;
    // Connected after the language choice, so that signals from that choice are not counted.
    QObject::connect(&m, &SettingsModel::changed, [&] { ++changes; });
    m.restart();
    EXPECT_EQ(m.restartTitle(), "Перезапуск…");
    EXPECT_FALSE(m.restartEnabled());
    EXPECT_GE(changes, 1);
    EXPECT_EQ(workspace.terminations, 0);
    // This run must not quit before the new window is reported, or the user could be left with
    // neither: terminations is 0 before this call and 1 after it.
    workspace.replacementShown(true);
    EXPECT_EQ(workspace.terminations, 1);
}

TEST_F(SettingsModelTest, VersionAndBuildComeFromTheInfoPlistOrADash) {
    EXPECT_EQ(settingsModel().version(), "—");
    EXPECT_EQ(settingsModel().build(), "7");
    fresh();
    // The map is replaced as a whole, so the build that read 7 goes with it and shows as a dash,
    // while the version now has a value.
    bundle.info = {{"CFBundleShortVersionString", "2.1"}};
    EXPECT_EQ(settingsModel().version(), "2.1");
    EXPECT_EQ(settingsModel().build(), "—");
}

}  // namespace
