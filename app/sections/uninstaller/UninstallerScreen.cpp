/*
 * Turns the uninstaller model's state into values for QML and passes QML's start and stop requests
 * back to the model. Nothing is cached here: each getter reads the model when asked, and
 * followModel ties this object to the signals that make those values stale. The fixed texts need
 * no model, so they are static.
 */
#include "app/sections/uninstaller/UninstallerScreen.h"

#include <QCoreApplication>

#include "app/kit/screens/FollowModel.h"
#include "app/kit/screens/IntroScreen.h"
#include "app/kit/text/Lumora.h"
#include "app/sections/uninstaller/UninstallerPresentation.h"

namespace lumora::app {
namespace {

// Translates a text held in a variable. Such a text must be marked with QT_TRANSLATE_NOOP where it
// is written, because Qt's extraction tool reads only literals.
QString localized(const char* text) {
    return Lumora::tr(text);
}

}  // namespace

// These signals cover what the getters below read; a getter that reads more of the model needs its
// signal here too.
void UninstallerScreen::setModel(UninstallerModel* model) {
    followModel(*this, model_, model, &UninstallerModel::progressChanged,
                &UninstallerModel::appsChanged, &SectionModel::phaseChanged,
                &SectionModel::searchChanged);
}

QString UninstallerScreen::screen() const {
    // The QPointer turns null when the model is destroyed, so the screen then falls back to the
    // intro.
    return model_ ? model_->phaseName() : QStringLiteral("intro");
}

QString UninstallerScreen::introTitle() {
    return Lumora::tr("Деинсталлятор");
}

QString UninstallerScreen::introText() {
    return localized(QT_TRANSLATE_NOOP(
        "Lumora",
        "Удаляет программы полностью — вместе с настройками, кэшами и агентами запуска, которые "
        "обычно остаются на диске."));
}

QVariantList UninstallerScreen::introFeatures() {
    return {QVariant::fromValue(IntroFeature::make(
                QStringLiteral("square.grid.2x2"), Lumora::tr("Несколько программ за раз"),
                Lumora::tr("Отмечайте программы целиком или отдельные папки внутри них."))),
            QVariant::fromValue(IntroFeature::make(
                QStringLiteral("trash"), Lumora::tr("Без остатков"),
                Lumora::tr("Связанные файлы находятся по базе правил и bundle ID программы.")))};
}

QString UninstallerScreen::introButton() {
    return Lumora::tr("Показать программы");
}

QString UninstallerScreen::verb() {
    return Lumora::tr("Составляю список программ");
}

double UninstallerScreen::progress() const {
    return model_ ? model_->progress() : 0;
}

QString UninstallerScreen::amount() const {
    return uninstaller::loadingAmount(model_ ? model_->loadedCount() : 0);
}

QString UninstallerScreen::path() const {
    // Without a model the list is empty, and loadingPath has its own text for that.
    return uninstaller::loadingPath(model_ ? model_->apps() : std::vector<UninstallerAppEntry>{});
}

void UninstallerScreen::start() {
    if (model_) model_->load();
}

void UninstallerScreen::stop() {
    if (model_) model_->resetToIntro();
}

}  // namespace lumora::app
