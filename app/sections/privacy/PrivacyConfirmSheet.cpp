/*
 * Presents the model's pending permission without keeping a copy: each getter reads `pending()`
 * afresh, and the model's `pendingChanged` is passed on as `changed` so that bindings read again.
 * `shown` is the gate for the rest, being true only with a live model and a pending item, and the
 * getters dereference the item only after it. The actions go back to the model, except for opening
 * the settings pane.
 */
#include "app/sections/privacy/PrivacyConfirmSheet.h"

#include <QCoreApplication>

#include "app/kit/text/Lumora.h"
#include "app/sections/privacy/PrivacyPresentation.h"
#include "app/shell/desktop/FullDiskAccess.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/SettingsPaneToast.h"

namespace lumora::app {
namespace {}  // namespace

void PrivacyConfirmSheet::setModel(PrivacyModel* model) {
    if (model == model_) return;
    // Without this the previous model's pending changes would still signal through this sheet.
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) connect(model_, &PrivacyModel::pendingChanged, this, &PrivacyConfirmSheet::changed);
    emit modelChanged();
    emit changed();
}

// `model_` is a QPointer, so it turns null when the model is destroyed and the sheet then reads as
// not shown.
bool PrivacyConfirmSheet::shown() const {
    return model_ && model_->pending();
}

QString PrivacyConfirmSheet::title() const {
    return shown() ? privacy::confirmTitle(*model_->pending()) : QString();
}

// The text depends on the item and on whether the helper it needs is missing, which is asked at
// the time of reading.
QString PrivacyConfirmSheet::explanation() const {
    if (!shown()) return {};
    const engine::PrivacyItem& item = *model_->pending();
    return privacy::confirmExplanation(item, model_->helperMissing(item));
}

QString PrivacyConfirmSheet::icon() const {
    return shown() ? privacy::clientIcon(model_->pending()->client) : QString();
}

bool PrivacyConfirmSheet::iconDimmed() const {
    return shown() && privacy::clientIconDimmed(model_->pending()->client);
}

QString PrivacyConfirmSheet::symbol() const {
    return shown() ? QString::fromStdString(model_->pending()->service.category.symbol) : QString();
}

// The palette is looked up even with nothing pending, then with an empty category id; entry 0 is
// the light colour and entry 1 the dark one.
QColor PrivacyConfirmSheet::light() const {
    return privacy::categoryColors(shown() ? model_->pending()->service.category.id : "")[0];
}

QColor PrivacyConfirmSheet::dark() const {
    return privacy::categoryColors(shown() ? model_->pending()->service.category.id : "")[1];
}

QString PrivacyConfirmSheet::settingsTitle() {
    return Lumora::tr("Открыть в Системных настройках");
}

QString PrivacyConfirmSheet::confirmTitle() {
    return Lumora::tr("Запретить");
}

QString PrivacyConfirmSheet::cancelTitle() {
    return Lumora::tr("Отмена");
}

void PrivacyConfirmSheet::cancel() {
    if (!model_) return;
    model_->play(SoundCue::failure);
    model_->cancelConfirm();
}

void PrivacyConfirmSheet::confirm() {
    if (model_) model_->confirmReset();
}

void PrivacyConfirmSheet::openSettings() {
    // The category comes from the pending item, so there is no pane to open without one.
    if (!shown()) return;
    AppModel& app = model_->app();
    sayWhenNoSettingsPane(
        app, openPrivacySettings(app.environment().workspace, model_->pending()->service.category));
}

}  // namespace lumora::app
