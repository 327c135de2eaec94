/*
 * Feeds the section's screens from PrivacyModel: the model's phase picks the intro, progress or
 * list screen, and the getters turn its access state and read stores into what that screen shows.
 * User actions go back to the model, whose change signals refresh the getters. A model may be
 * absent at any time, so each use of it is guarded and has a neutral result. The access card
 * stands beside this and leads the user to the system's settings.
 */
#include "app/sections/privacy/PrivacySectionScreen.h"

#include <QCoreApplication>

#include "app/kit/controls/RowValue.h"
#include "app/kit/screens/FollowModel.h"
#include "app/kit/screens/IntroScreen.h"
#include "app/kit/text/Lumora.h"
#include "app/sections/privacy/PrivacyPresentation.h"
#include "app/shell/desktop/FullDiskAccess.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/SettingsPaneToast.h"
#include "app/shell/runtime/ShellSound.h"

namespace lumora::app {
namespace {

// For texts marked with QT_TRANSLATE_NOOP, which returns its literal unchanged and only lets the
// translation tools find it. The context given there has to match the one used by this lookup.
QString viewText(const char* text) {
    return Lumora::tr(text);
}

}  // namespace

void PrivacySectionScreen::setModel(PrivacyModel* model) {
    // These signals cover what the getters read: the phase for screen(), access for canStart() and
    // showsAccessCard(), and the stores for progress, amount and steps. A getter that comes to
    // depend on other changing state needs its signal added here.
    followModel(*this, model_, model, &SectionModel::phaseChanged, &PrivacyModel::hasAccessChanged,
                &PrivacyModel::readStoresChanged);
}

QString PrivacySectionScreen::screen() const {
    if (!model_) return QStringLiteral("intro");
    switch (model_->currentPhase()) {
        case PrivacyModel::Phase::intro:
            return QStringLiteral("intro");
        case PrivacyModel::Phase::loading:
            return QStringLiteral("progress");
        case PrivacyModel::Phase::list:
            return QStringLiteral("list");
    }
    // Reached only by a phase value outside the enum; it falls back to the same screen as a
    // missing model.
    return QStringLiteral("intro");
}

QString PrivacySectionScreen::introTitle() {
    return Lumora::tr("Приватность");
}

QString PrivacySectionScreen::introText() {
    return viewText(QT_TRANSLATE_NOOP(
        "Lumora",
        "Показывает на одном экране, каким программам вы дали доступ к камере, микрофону, "
        "экрану, файлам и другим данным."));
}

QVariantList PrivacySectionScreen::introFeatures() {
    return {
        QVariant::fromValue(IntroFeature::make(
            QStringLiteral("hand.raised.fill"), Lumora::tr("Все разрешения сразу"),
            Lumora::tr("Камера, микрофон, запись экрана, файлы, автоматизация и остальные списки "
                       "разрешений."))),
        QVariant::fromValue(IntroFeature::make(
            QStringLiteral("arrow.counterclockwise"), Lumora::tr("Отозвать доступ"),
            Lumora::tr("Программа сразу теряет доступ и может запросить его снова, когда он ей "
                       "понадобится.")))};
}

QString PrivacySectionScreen::introButton() {
    return Lumora::tr("Показать разрешения");
}

bool PrivacySectionScreen::canStart() const {
    return model_ && model_->hasAccess();
}

bool PrivacySectionScreen::showsAccessCard() const {
    // Not the plain opposite of canStart(): without a model both are false, so the card does not
    // ask for access while the state is unknown.
    return model_ && !model_->hasAccess();
}

QString PrivacySectionScreen::verb() {
    return Lumora::tr("Читаю разрешения");
}

double PrivacySectionScreen::progress() const {
    // The number of stores read is the whole measure of progress, so the bar moves in steps, one
    // for each finished store.
    return model_ ? privacy::progressFraction(model_->readStores().size()) : 0;
}

QString PrivacySectionScreen::amount() const {
    return privacy::progressAmount(model_ ? model_->readStores().size() : 0);
}

QString PrivacySectionScreen::path() const {
    if (!model_) return {};
    return privacy::progressPath(model_->userDatabase(), model_->app().home());
}

QVariantList PrivacySectionScreen::steps() const {
    // Without a model the empty set still yields both rows, the user step running and the system
    // step waiting.
    return rowValues(
        privacy::progressSteps(model_ ? model_->readStores() : std::set<engine::TCCStore>{}));
}

void PrivacySectionScreen::start() {
    if (model_) model_->start();
}

// Leaves the progress or list screen by putting the model back to its intro phase; screen()
// follows from that. With no model there is no sound either.
void PrivacySectionScreen::stop() {
    if (!model_) return;
    model_->play(SoundCue::tap);
    model_->resetToIntro();
}

QString PrivacyAccessCard::title() {
    return Lumora::tr("Нужен полный доступ к диску");
}

QString PrivacyAccessCard::text() {
    return viewText(QT_TRANSLATE_NOOP(
        "Lumora",
        "macOS хранит разрешения в защищённой базе. Включите Lumora в списке «Полный "
        "доступ к диску» — раздел откроется сам."));
}

QString PrivacyAccessCard::openTitle() {
    return Lumora::tr("Открыть Настройки");
}

QString PrivacyAccessCard::revealTitle() {
    return Lumora::tr("Показать в папке");
}

void PrivacyAccessCard::openSettings() {
    // Only the first call raises the flag and emits the change; later calls just ask again. The
    // flag is raised before the model check, so it records the press even when there is no model
    // to act on.
    if (!asked_) {
        asked_ = true;
        emit changed();
    }
    if (!model_) return;
    askForFullDiskAccess(model_->app());
}

void PrivacyAccessCard::revealApp() {
    if (model_)
        revealAppInFinder(model_->app().environment().workspace,
                          model_->app().environment().bundle);
}

// Makes the model look at the access state again. The card's text promises that the section opens
// by itself, and this recheck is how a permission granted in the settings gets noticed here.
void PrivacyAccessCard::tick() {
    if (model_) model_->recheckAccess();
}

}  // namespace lumora::app
