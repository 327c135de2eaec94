/*
 * Drives the first-run screen from two inputs, the disk access watch and the helper client, both
 * reached through the application model taken from the root. `attach` subscribes to them and
 * starts the beat; each tick asks both again, and their answers come back through `accessAnswered`
 * and the helper's signals. The access answer is cached in `fullDiskAccess_`, while the helper's
 * state is read from its client whenever a property is read. Until an application model is
 * attached, the getters give empty or false values and the actions do nothing.
 */
#include "app/sections/onboarding/OnboardingModel.h"

#include <QCoreApplication>

#include <utility>

#include "app/kit/text/Lumora.h"
#include "app/shell/desktop/FullDiskAccess.h"
#include "app/shell/model/AccessWatch.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/SettingsPaneToast.h"
#include "app/shell/runtime/ShellSound.h"
#include "app/shell/settings/SettingsStore.h"
#include "app/shell/window/RootModel.h"

namespace lumora::app {
// Has no default case; `enabled` leaves the switch and falls to the empty title.
QString onboarding::helperButtonTitle(const HelperStatus& status) {
    switch (status.kind) {
        case HelperStatus::Kind::outdated:
            return Lumora::tr("Обновить", "helper");
        case HelperStatus::Kind::needsApproval:
            return Lumora::tr("Разрешить", "helper");
        case HelperStatus::Kind::notInstalled:
        case HelperStatus::Kind::unavailable:
            return Lumora::tr("Установить");
        case HelperStatus::Kind::enabled:
            break;
    }
    return {};
}

OnboardingModel::OnboardingModel(QObject* parent) : QObject(parent) {}

void OnboardingModel::setRoot(RootModel* root) {
    if (root == root_) return;
    root_ = root;
    emit rootChanged();
    // Only the first non-null root attaches; a later one changes `root_`, but the presenter keeps
    // working on the application model it already has.
    if (root_ && !app_) attach(root_->app());
}

void OnboardingModel::attach(AppModel& app) {
    app_ = &app;
    // The probe answers off the GUI thread; its first answer here only sets the step.
    AccessWatch& access = app.fullDiskAccess();
    // Taken before connecting, so an answer the watch already holds becomes the baseline and a
    // later, different one clicks.
    accessKnown_ = access.answer().has_value();
    fullDiskAccess_ = access.answer().value_or(false);
    connect(&access, &AccessWatch::answered, this, &OnboardingModel::accessAnswered);
    access.ask();
    HelperClient& helper = app.helper();
    connect(&helper, &HelperClient::statusChanged, this, &OnboardingModel::changed);
    connect(&helper, &HelperClient::registeringChanged, this, &OnboardingModel::changed);
    connect(&helper, &HelperClient::registerErrorChanged, this, &OnboardingModel::changed);
    beat_ =
        std::make_unique<RepeatingTick>(app.environment().clock, tickInterval, [this] { tick(); });
    emit changed();
}

bool OnboardingModel::helperDone() const {
    return app_ && app_->helper().status().kind == HelperStatus::Kind::enabled;
}

QString OnboardingModel::helperButton() const {
    return app_ ? onboarding::helperButtonTitle(app_->helper().status()) : QString();
}

bool OnboardingModel::helperButtonEnabled() const {
    return app_ && !app_->helper().registering() && !app_->helper().cannotRegister();
}

// A finished step hides any failure the helper still holds.
QString OnboardingModel::helperNote() const {
    if (!app_ || helperDone()) return {};
    std::optional<HelperFailure> failure = app_->helper().shownFailure();
    return failure ? helperFailureText(*failure) : QString();
}

QString OnboardingModel::startHelp() const {
    return startAllowed() ? QString() : Lumora::tr("Сначала выполните оба шага выше");
}

void OnboardingModel::askForAccess() {
    if (!app_) return;
    // Signalled before the request and only on the first press, so the not-in-the-list line can
    // appear at once while access is missing.
    if (!askedForAccess_) {
        askedForAccess_ = true;
        emit changed();
    }
    askForFullDiskAccess(*app_);
}

void OnboardingModel::revealApp() {
    if (app_) revealAppInFinder(app_->environment().workspace, app_->environment().bundle);
}

void OnboardingModel::helperAction() {
    if (app_) app_->helper().takeNextStep();
}

void OnboardingModel::tick() {
    if (!app_) return;
    app_->fullDiskAccess().ask();
    // The state is read off the GUI thread: the click follows once it has answered.
    AppModel* app = app_;
    // A copy, because the callback compares it with the status as it stands when the sync ends. A
    // move from `needsApproval` to `enabled` clicks; `enabled` to `enabled` does not.
    HelperStatus before = app->helper().status();
    app->helper().syncStatus([app, before] {
        const HelperStatus& now = app->helper().status();
        if (now != before && now.kind == HelperStatus::Kind::enabled)
            app->sound().play(SoundCue::click);
    });
}

void OnboardingModel::accessAnswered() {
    const bool access = app_->fullDiskAccess().answer().value_or(false);
    // Marks the probe as answered before the early return, so even a first answer equal to the
    // initial false counts as the baseline. With no earlier answer, a first true updates the step
    // silently, and a later false clicks.
    const bool known = std::exchange(accessKnown_, true);
    if (access == fullDiskAccess_) return;
    if (known) app_->sound().play(SoundCue::click);
    fullDiskAccess_ = access;
    emit changed();
}

void OnboardingModel::start() {
    if (startAllowed()) finish();
}

void OnboardingModel::later() {
    finish();
}

// Shared by both buttons: `start` gets here only with both steps done, `later` without any
// condition.
void OnboardingModel::finish() {
    if (!app_) return;
    app_->settings().set("onboarded", true);
    app_->finishOnboarding();
}

}  // namespace lumora::app
