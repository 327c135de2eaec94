// The settings view's access rows: the 2.0 s poll that sleeps while the application is
// inactive, the helper status re-read on appearing, and what the helper row says and offers by
// status, with and without a registration error (a text of the interface per kind, the system's
// words beside it where it gave some), and test mode, where no registration can be tried.
#include <gtest/gtest.h>

#include "PermissionFixture.h"
#include "app/sections/settings/SettingsScreen.h"
#include "app/shell/model/SettingsPaneToast.h"
#include "app/shell/model/ShellText.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;
using Kind = HelperStatus::Kind;
using State = HelperService::State;
using settings::HelperRow;
using Failure = HelperFailure::Kind;

class SettingsScreenTest : public PermissionFixture {
  protected:
    SettingsScreen& screen() {
        if (!screen_) {
            settings_ = std::make_unique<SettingsModel>(model());
            screen_ = std::make_unique<SettingsScreen>();
            screen_->setModel(settings_.get());
        }
        return *screen_;
    }
    std::unique_ptr<SettingsModel> settings_;
    std::unique_ptr<SettingsScreen> screen_;
};

TEST_F(SettingsScreenTest, AppearingReadsTheHelperAndEachActiveBeatReadsBothAgain) {
    model();  // the client reads the service once when it is made
    helperService->setState(State::enabled);
    SettingsScreen& s = screen();
    settleHelperRead();
    EXPECT_EQ(model().helper().status(), HelperStatus::of(Kind::enabled));  // read on appearing
    EXPECT_FALSE(s.fullDiskAccess());

    // In the background nothing is probed, whatever changes.
    model().applicationResignedActive();
    granted = true;
    helperService->setState(State::requiresApproval);
    int before = probes;
    clock->advance(2.0);
    clock->advance(2.0);
    settleHelperRead();
    EXPECT_EQ(probes, before);
    EXPECT_FALSE(s.fullDiskAccess());
    EXPECT_EQ(model().helper().status(), HelperStatus::of(Kind::enabled));

    // Back in front: the next beat sees both, without a sound.
    model().applicationBecameActive();
    clock->advance(1.9);
    EXPECT_FALSE(s.fullDiskAccess());
    clock->advance(0.1);
    EXPECT_TRUE(s.fullDiskAccess());
    settleHelperRead();  // the state is read off the GUI thread
    EXPECT_EQ(model().helper().status(), HelperStatus::of(Kind::needsApproval));
    EXPECT_TRUE(hearing->cues.empty());
}

TEST_F(SettingsScreenTest, TheHelperRowSaysWhatTheStatusAndTheErrorCallFor) {
    const std::string outdatedText =
        "Запущена старая версия 1.5. Обновите помощника, чтобы удаление системных папок работало "
        "полностью";
    struct Case {
        HelperStatus status;
        std::optional<HelperFailure> error;
        HelperRow row;
    };
    const HelperStatus missing = HelperStatus::of(Kind::notInstalled);
    const std::vector<Case> cases = {
        {HelperStatus::of(Kind::enabled), {}, {"", true, "Установлен · 1.7", ""}},
        {missing, {}, {"", false, "", "Установить"}},
        {missing,
         HelperFailure{Failure::notApproved, {}},
         {"Администратор не разрешил установить помощника", false, "", "Установить"}},
        {missing,
         HelperFailure{Failure::notAuthorised, "Not authorized"},
         {"Системе не хватило прав, чтобы установить помощника (Not authorized)", false, "",
          "Установить"}},
        {missing,
         HelperFailure{Failure::installFailed, "systemctl: unit not found"},
         {"Помощник не установился (systemctl: unit not found)", false, "", "Установить"}},
        {missing,
         HelperFailure{Failure::installFailed, {}},
         {"Помощник не установился", false, "", "Установить"}},
        {missing,
         HelperFailure{Failure::noPolkit, {}},
         {"Для установки помощника нужен polkit, а его в системе нет", false, "", "Установить"}},
        {HelperStatus::of(Kind::unavailable),
         HelperFailure{Failure::testMode, {}},
         {"В тестовом режиме помощник не используется", false, "", "Установить"}},
        {HelperStatus::of(Kind::unavailable), {}, {"", false, "", "Установить"}},
        {HelperStatus::of(Kind::needsApproval), {}, {"", false, "", "Разрешить в Настройках"}},
        {HelperStatus::outdated("1.5"), {}, {qtext(outdatedText), false, "", "Обновить"}},
        {HelperStatus::outdated("1.5"),
         HelperFailure{Failure::installFailed, "refused"},
         {qtext(outdatedText), false, "", "Обновить"}},
    };
    for (const Case& c : cases) {
        HelperRow row = settings::helperRow(c.status, c.error);
        EXPECT_EQ(row.subtitle, c.row.subtitle) << c.status.text();
        EXPECT_EQ(row.current, c.row.current) << c.status.text();
        EXPECT_EQ(row.statusText, c.row.statusText) << c.status.text();
        EXPECT_EQ(row.button, c.row.button) << c.status.text();
    }
}

TEST_F(SettingsScreenTest, ARefusedRegistrationShowsItsErrorUntilApprovalHidesIt) {
    helperService->registering(State::notRegistered,
                               HelperFailure{Failure::notAuthorised, "Operation not permitted"});
    SettingsScreen& s = screen();
    settleHelperRead();  // the read on appearing
    EXPECT_EQ(s.helperButton(), "Установить");
    s.helperAction();
    EXPECT_FALSE(s.helperButtonEnabled());  // no second install while this one runs
    s.helperAction();
    ASSERT_TRUE(dispatcher.awaitMain());  // registered
    settleHelperRead();                   // and the service's new state read
    EXPECT_TRUE(s.helperButtonEnabled());
    EXPECT_EQ(helperService->calls(), std::vector<std::string>{"register"});
    EXPECT_EQ(s.helperSubtitle(),
              "Системе не хватило прав, чтобы установить помощника (Operation not permitted)");
    EXPECT_EQ(s.helperButton(), "Установить");

    helperService->setState(State::requiresApproval);
    clock->advance(2.0);
    settleHelperRead();
    EXPECT_EQ(s.helperSubtitle(), "");  // waiting for approval hides the error
    EXPECT_EQ(s.helperButton(), "Разрешить в Настройках");
}

// Test mode uses no helper: the button stays, disabled, and the subtitle says why.
TEST_F(SettingsScreenTest, InTestModeTheHelperButtonIsDisabledAndSaysWhy) {
    helperService->blocked = HelperFailure{Failure::testMode, {}};
    SettingsScreen& s = screen();
    settleHelperRead();
    EXPECT_EQ(s.helperButton(), "Установить");
    EXPECT_FALSE(s.helperButtonEnabled());
    EXPECT_EQ(s.helperSubtitle(), "В тестовом режиме помощник не используется");
    s.helperAction();
    EXPECT_FALSE(model().helper().registering());
    EXPECT_EQ(model().helper().registerError(), std::nullopt);
}

TEST_F(SettingsScreenTest, OpenSettingsProbesAndTriesBothLinksButChangesNothingByItself) {
    SettingsScreen& s = screen();
    int before = probes;
    s.askForAccess();
    EXPECT_EQ(probes, before + 1);
    EXPECT_EQ(workspace.asked.size(), 2u);
    // Neither link opens here: the toast every section shows says so.
    ASSERT_TRUE(model().toast());
    EXPECT_EQ(model().toast()->text, noSettingsPaneText().toStdString());
    granted = true;
    EXPECT_FALSE(s.fullDiskAccess());  // until the next beat
    clock->advance(2.0);
    EXPECT_TRUE(s.fullDiskAccess());
}

TEST_F(SettingsScreenTest, ThePollEndsWithTheView) {
    screen();
    screen_.reset();
    int before = probes;
    clock->advance(4);
    EXPECT_EQ(probes, before);
}

}  // namespace
