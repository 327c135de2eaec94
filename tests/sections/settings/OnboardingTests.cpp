// Onboarding: the 1.5 s poll of Full Disk Access and the helper with its cues, step 2's button
// by the helper's status, the start rule with its hint, and the two finishing buttons.
#include <gtest/gtest.h>

#include "PermissionFixture.h"
#include "app/sections/onboarding/OnboardingModel.h"
#include "app/shell/model/SettingsPaneToast.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;
using Kind = HelperStatus::Kind;
using State = HelperService::State;

class OnboardingTest : public PermissionFixture {
  protected:
    OnboardingModel& screen() {
        if (!screen_) {
            screen_ = std::make_unique<OnboardingModel>();
            screen_->attach(model());
        }
        return *screen_;
    }
    std::unique_ptr<OnboardingModel> screen_;
};

TEST_F(OnboardingTest, EachBeatFollowsAccessAndTheHelperWithAClickOnlyWhereItMatters) {
    struct Case {
        const char* name;
        bool accessBefore, accessAfter;
        std::optional<std::string> outdated;  // the helper answers this version first
        State before, after;
        HelperStatus expected;
        std::vector<SoundCue> cues;
    };
    const HelperStatus outdated = HelperStatus::outdated("1.5");
    const std::vector<Case> cases = {
        {"access gained",
         false,
         true,
         {},
         State::notRegistered,
         State::notRegistered,
         HelperStatus::of(Kind::notInstalled),
         {SoundCue::click}},
        {"access lost",
         true,
         false,
         {},
         State::notRegistered,
         State::notRegistered,
         HelperStatus::of(Kind::notInstalled),
         {SoundCue::click}},
        {"helper enabled",
         true,
         true,
         {},
         State::requiresApproval,
         State::enabled,
         HelperStatus::of(Kind::enabled),
         {SoundCue::click}},
        {"outdated kept", true, true, "1.5", State::enabled, State::enabled, outdated, {}},
        {"approval over outdated",
         true,
         true,
         "1.5",
         State::enabled,
         State::requiresApproval,
         HelperStatus::of(Kind::needsApproval),
         {}},
        {"unknown is unavailable",
         true,
         true,
         {},
         State::notRegistered,
         State::notFound,
         HelperStatus::of(Kind::unavailable),
         {}},
        {"no change",
         false,
         false,
         {},
         State::notRegistered,
         State::notRegistered,
         HelperStatus::of(Kind::notInstalled),
         {}},
        {"both at once",
         false,
         true,
         {},
         State::notRegistered,
         State::enabled,
         HelperStatus::of(Kind::enabled),
         {SoundCue::click, SoundCue::click}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen_.reset();
        model_.reset();
        hearing->cues.clear();
        helperService->setState(c.before);
        if (c.outdated && !makeOutdated(*c.outdated)) {
            std::cout << "skipped without root: " << c.name << "\n";
            continue;
        }
        granted = c.accessBefore;
        OnboardingModel& s = screen();
        EXPECT_EQ(s.fullDiskAccess(), c.accessBefore);
        granted = c.accessAfter;
        helperService->setState(c.after);
        clock->advance(1.4);
        EXPECT_EQ(s.fullDiskAccess(), c.accessBefore);  // not yet a beat
        clock->advance(0.1);
        EXPECT_EQ(s.fullDiskAccess(), c.accessAfter);
        settleHelperRead();  // the state is read off the GUI thread
        EXPECT_EQ(model().helper().status(), c.expected);
        EXPECT_EQ(hearing->cues, c.cues);
        clock->advance(1.5);  // the next beat finds nothing new
        settleHelperRead();
        EXPECT_EQ(hearing->cues, c.cues);
    }
}

TEST_F(OnboardingTest, StepTwosButtonFollowsTheHelpersStatus) {
    struct Case {
        HelperStatus status;
        QString title;
    };
    for (const Case& c : std::vector<Case>{{HelperStatus::outdated("1.5"), "Обновить"},
                                           {HelperStatus::of(Kind::needsApproval), "Разрешить"},
                                           {HelperStatus::of(Kind::notInstalled), "Установить"},
                                           {HelperStatus::of(Kind::unavailable), "Установить"},
                                           {HelperStatus::of(Kind::enabled), ""}})
        EXPECT_EQ(onboarding::helperButtonTitle(c.status), c.title) << c.status.text();
}

TEST_F(OnboardingTest, StepTwosButtonRegistersOnceAndIsDisabledMeanwhile) {
    helperService->setState(State::requiresApproval);
    helperService->registering(State::enabled);
    OnboardingModel& s = screen();
    EXPECT_EQ(s.helperButton(), "Разрешить");
    EXPECT_TRUE(s.helperButtonEnabled());
    s.helperAction();
    EXPECT_FALSE(s.helperButtonEnabled());
    s.helperAction();
    ASSERT_TRUE(dispatcher.awaitMain());  // registered
    settleHelperRead();                   // and the service's new state read
    EXPECT_EQ(helperService->calls(), std::vector<std::string>{"register"});
    EXPECT_TRUE(s.helperDone());
    EXPECT_EQ(s.helperButton(), "");
    // The registration itself made it enabled: the next beat finds no change and stays quiet.
    clock->advance(1.5);
    settleHelperRead();
    EXPECT_TRUE(hearing->cues.empty());
}

// A registration that fails says why under step 2, in the words the settings' helper row uses,
// and the button can be pressed again; polkit missing from the system among them.
TEST_F(OnboardingTest, AFailedRegistrationSaysWhyUnderStepTwo) {
    struct Case {
        HelperFailure failure;
        const char* note;
    };
    const Case cases[] = {
        {{HelperFailure::Kind::noPolkit, {}},
         "Для установки помощника нужен polkit, а его в системе нет"},
        {{HelperFailure::Kind::notAuthorised, "Operation not permitted"},
         "Системе не хватило прав, чтобы установить помощника (Operation not permitted)"},
        {{HelperFailure::Kind::notApproved, {}}, "Администратор не разрешил установить помощника"},
    };
    OnboardingModel& s = screen();
    settleHelperRead();
    EXPECT_EQ(s.helperNote(), "");
    // One try after another: each failure replaces the note of the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        helperService->registering(State::notRegistered, c.failure);
        QStringList notes;
        const QMetaObject::Connection told =
            QObject::connect(&s, &OnboardingModel::changed, [&] { notes << s.helperNote(); });
        s.helperAction();
        ASSERT_TRUE(dispatcher.awaitMain());  // registered
        settleHelperRead();                   // and the service's new state read
        EXPECT_EQ(s.helperNote(), c.note);
        EXPECT_TRUE(notes.contains(c.note));  // the screen was told
        EXPECT_TRUE(s.helperButtonEnabled());
        EXPECT_EQ(s.helperButton(), "Установить");
        QObject::disconnect(told);
    }
}

// Test mode uses no helper: step 2 keeps its button, disabled, and says why under its text.
TEST_F(OnboardingTest, InTestModeStepTwosButtonIsDisabledAndSaysWhy) {
    helperService->blocked = HelperFailure{HelperFailure::Kind::testMode, {}};
    helperService->setState(State::notFound);
    OnboardingModel& s = screen();
    EXPECT_EQ(s.helperButton(), "Установить");
    EXPECT_FALSE(s.helperButtonEnabled());
    EXPECT_EQ(s.helperNote(), "В тестовом режиме помощник не используется");
    s.helperAction();
    EXPECT_FALSE(model().helper().registering());
    EXPECT_TRUE(helperService->calls().empty());

    helperService->blocked.reset();  // a system with a helper: no note
    EXPECT_TRUE(s.helperButtonEnabled());
    EXPECT_EQ(s.helperNote(), "");
}

TEST_F(OnboardingTest, StartIsAllowedOnlyWithBothStepsDoneAndTheHintSaysWhy) {
    OnboardingModel& s = screen();
    EXPECT_FALSE(s.startAllowed());
    EXPECT_TRUE(s.showsStartHint());
    EXPECT_EQ(s.startHelp(), "Сначала выполните оба шага выше");
    s.start();  // refused
    EXPECT_TRUE(model().showOnboarding());
    EXPECT_TRUE(settings.writes().empty());

    granted = true;
    helperService->setState(State::enabled);
    clock->advance(1.5);
    settleHelperRead();
    EXPECT_TRUE(s.startAllowed());
    EXPECT_FALSE(s.showsStartHint());
    EXPECT_EQ(s.startHelp(), "");

    granted = false;  // losing one step again closes the way
    clock->advance(1.5);
    EXPECT_FALSE(s.startAllowed());
    EXPECT_TRUE(s.showsStartHint());
}

TEST_F(OnboardingTest, BothButtonsStoreOnboardedAndEndItWithoutASound) {
    for (bool viaStart : {false, true}) {
        SCOPED_TRACE(viaStart ? "Начать" : "Позже");
        screen_.reset();
        model_.reset();
        settings.remove("onboarded");
        settings.clearWrites();
        hearing->cues.clear();
        granted = viaStart;
        helperService->setState(viaStart ? State::enabled : State::notRegistered);
        OnboardingModel& s = screen();
        int changes = 0;
        QObject::connect(&model(), &AppModel::showOnboardingChanged, [&] { ++changes; });
        viaStart ? s.start() : s.later();
        EXPECT_EQ(settings.writes(), (std::vector<MemorySettings::Write>{{"onboarded", true}}));
        EXPECT_FALSE(model().showOnboarding());
        EXPECT_EQ(changes, 1);
        EXPECT_TRUE(hearing->cues.empty());
        EXPECT_TRUE(helperService->calls().empty());
        // The next launch goes straight to the main window.
        AppModel again(bundled, environment());
        EXPECT_FALSE(again.showOnboarding());
    }
}

TEST_F(OnboardingTest, AskingForAccessProbesOpensThePaneAndOffersTheWayToTheProgram) {
    OnboardingModel& s = screen();
    int probesBefore = probes;
    EXPECT_FALSE(s.showsNotInList());
    s.askForAccess();
    EXPECT_EQ(probes, probesBefore + 1);
    EXPECT_TRUE(s.showsNotInList());
    ASSERT_TRUE(model().toast());  // nothing opened, and the toast says so
    EXPECT_EQ(model().toast()->text, noSettingsPaneText().toStdString());
    // Neither settings link opens on this system: both were tried, the older first.
    EXPECT_EQ(workspace.asked,
              (std::vector<std::string>{
                  "x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles",
                  "x-apple.systempreferences:com.apple.settings.PrivacySecurity.extension?"
                  "Privacy_AllFiles"}));
    s.revealApp();
    EXPECT_EQ(workspace.asked.back(), "reveal /opt/lumora/lumora");

    granted = true;  // granted: the row goes, and stays gone
    clock->advance(1.5);
    EXPECT_FALSE(s.showsNotInList());
}

TEST_F(OnboardingTest, ThePollEndsWithTheScreen) {
    screen();
    screen_.reset();
    int before = probes;
    clock->advance(3);
    EXPECT_EQ(probes, before);
    EXPECT_EQ(clock->pending(), 0u);
}

}  // namespace
