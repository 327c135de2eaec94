/*
 * Keeps the settings view's access rows current from the application model it is bound to. Binding
 * hooks the signals of the access watch and the helper client, asks both for their state, and
 * starts a tick that asks again. Helper values are read live on each call, while the Full Disk
 * Access answer is cached, so an unchanged answer emits nothing.
 */
#include "app/sections/settings/SettingsScreen.h"

#include "app/shell/model/AccessWatch.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/SettingsPaneToast.h"

namespace lumora::app {

void SettingsScreen::setModel(SettingsModel* model) {
    if (model == model_) return;
    // Must run before model_ is replaced, since the old objects are reached through it.
    if (model_) {
        disconnect(&model_->app().helper(), nullptr, this, nullptr);
        disconnect(&model_->app().fullDiskAccess(), nullptr, this, nullptr);
    }
    model_ = model;
    beat_.reset();
    if (model_) {
        AppModel& app = model_->app();
        // The probe answers off the GUI thread; the row shows its last answer.
        AccessWatch& access = app.fullDiskAccess();
        // No answer yet counts as no access; a later true then differs from the cached false and
        // emits changed.
        fullDiskAccess_ = access.answer().value_or(false);
        // Connected before ask(), so the answer to that request cannot be missed.
        connect(&access, &AccessWatch::answered, this, &SettingsScreen::accessAnswered);
        access.ask();
        HelperClient& helper = app.helper();
        connect(&helper, &HelperClient::statusChanged, this, &SettingsScreen::changed);
        connect(&helper, &HelperClient::registerErrorChanged, this, &SettingsScreen::changed);
        connect(&helper, &HelperClient::registeringChanged, this, &SettingsScreen::changed);
        helper.syncStatus();
        beat_ = std::make_unique<RepeatingTick>(app.environment().clock, tickInterval,
                                                [this] { tick(); });
    }
    emit modelChanged();
    emit changed();
}

settings::HelperRow SettingsScreen::helperRow() const {
    if (!model_) return {};
    const HelperClient& helper = model_->app().helper();
    return settings::helperRow(helper.status(), helper.shownFailure());
}

bool SettingsScreen::helperButtonEnabled() const {
    return model_ && !model_->app().helper().registering() &&
           !model_->app().helper().cannotRegister();
}

void SettingsScreen::askForAccess() {
    if (!model_) return;
    askForFullDiskAccess(model_->app());
}

void SettingsScreen::helperAction() {
    if (model_) model_->app().helper().takeNextStep();
}

void SettingsScreen::tick() {
    // The QPointer turns null if the model is destroyed while the tick lives on.
    if (!model_ || !model_->app().isActive()) return;
    AppModel& app = model_->app();
    app.fullDiskAccess().ask();
    app.helper().syncStatus();
}

void SettingsScreen::accessAnswered() {
    if (!model_) return;
    const bool access = model_->app().fullDiskAccess().answer().value_or(false);
    if (access == fullDiskAccess_) return;
    fullDiskAccess_ = access;
    emit changed();
}

}  // namespace lumora::app
