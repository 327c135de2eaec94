/*
 * Turns the state of a LargeFilesModel into the strings, numbers and place rows a QML view binds
 * to, and passes the view's actions back to that model. Phase and volume changes go through
 * update, which rebuilds the rows before it signals; progress changes are signalled directly. The
 * getters read the model at the moment of the call and keep no copy, apart from the screen name
 * and the rows. Without a model they give empty or zero values and the actions do nothing.
 */
#include "app/sections/largefiles/LargeFilesScreen.h"

#include <QCoreApplication>

#include "app/kit/controls/CheckState.h"
#include "app/kit/screens/IntroScreen.h"
#include "app/kit/screens/ProgressSteps.h"
#include "app/kit/screens/ScreenRows.h"
#include "app/kit/text/Lumora.h"
#include "app/sections/largefiles/LargeFilesPresentation.h"
#include "app/shell/model/AppModel.h"

namespace lumora::app {
namespace {

using Phase = LargeFilesModel::Phase;

// Any phase other than scanning and results falls back to the intro.
QString screenOf(Phase phase) {
    switch (phase) {
        case Phase::scanning:
            return QStringLiteral("progress");
        case Phase::results:
            return QStringLiteral("results");
        default:
            return QStringLiteral("intro");
    }
}

}  // namespace

LargeFilesScreen::LargeFilesScreen(QObject* parent) : QObject(parent) {}

void LargeFilesScreen::setModel(LargeFilesModel* model) {
    // Setting the same model again must not read the places anew or connect its signals a second
    // time.
    if (model == model_) return;
    // Without this the former model, if it still lives, would go on triggering updates here.
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    // The section view is made each time the section is shown, before its model arrives: the
    // places are read again as it does (a scan under way keeps the places it searches).
    if (model_ && model_->currentPhase() != Phase::scanning) model_->loadVolumes();
    // The new watch is taken before the assignment lets go of the old one; with no model, none is
    // held.
    spaceWatch_ = model_ ? model_->app().volumeSpace().watch() : nullptr;
    if (model_) {
        connect(model_, &LargeFilesModel::phaseChanged, this, &LargeFilesScreen::update);
        // The rows do not depend on progress, so frequent reports skip their rebuilding.
        connect(model_, &LargeFilesModel::progressChanged, this, &LargeFilesScreen::changed);
        connect(model_, &LargeFilesModel::volumesChanged, this, &LargeFilesScreen::update);
    }
    emit modelChanged();
    // Connecting says nothing about the state the model is already in, so it is read once here.
    update();
}

// Also runs without a model: the rows become empty and the screen goes back to the intro.
void LargeFilesScreen::update() {
    QList<LargeFilesPlaceRow> rows;
    if (model_) {
        const auto& volumes = model_->volumes();
        for (std::size_t i = 0; i < volumes.size(); ++i) {
            const engine::Volume& v = volumes[i];
            const bool on = model_->selectedVolumes().contains(v.id());
            // The key follows the volume, while objectId follows its position: the first row is
            // largeFiles.volume.0 and has no divider, the second is largeFiles.volume.1 and has
            // one.
            rows << LargeFilesPlaceRow{
                .key = QString::fromStdString(v.id()),
                .objectId = QStringLiteral("largeFiles.volume.%1").arg(i),
                .name = QString::fromStdString(v.name),
                .usage = largefiles::usageLine(v),
                .total = largefiles::sizeText(v.totalBytes),
                .fraction = largefiles::usageFraction(v),
                .checkState = static_cast<int>(on ? CheckState::on : CheckState::off),
                .symbol = v.isInternal ? QStringLiteral("internaldrive")
                                       : QStringLiteral("externaldrive"),
                .divider = i > 0};
        }
    }
    places_.setRows(std::move(rows));
    emit changed();
    const QString shown = screenOf(model_ ? model_->currentPhase() : Phase::intro);
    if (shown == screen_) return;
    // Stored before the signal, so a handler that reads screen gets the new name.
    screen_ = shown;
    emit screenChanged();
}

QString LargeFilesScreen::introTitle() {
    return Lumora::tr("Большие файлы");
}

QString LargeFilesScreen::introText() {
    return Lumora::tr(
        "Находит крупные и давно забытые файлы на выбранных дисках и помогает решить, что с ними "
        "делать.");
}

QVariantList LargeFilesScreen::introFeatures() {
    return {QVariant::fromValue(IntroFeature::make(
                QStringLiteral("doc.text.magnifyingglass"), Lumora::tr("Находит залежи файлов"),
                Lumora::tr("Видео, архивы и образы дисков, о которых вы давно забыли."))),
            QVariant::fromValue(IntroFeature::make(
                QStringLiteral("slider.horizontal.3"), Lumora::tr("Удобные фильтры"),
                Lumora::tr("По типу, размеру и дате последнего открытия.")))};
}

QString LargeFilesScreen::introButton() {
    return Lumora::tr("Найти большие файлы");
}

// Enables the start button only; startScan makes its own check against the listed volumes.
bool LargeFilesScreen::canStart() const {
    return model_ && !model_->selectedVolumes().empty();
}

QString LargeFilesScreen::verb() {
    return Lumora::tr("Ищу большие файлы");
}

double LargeFilesScreen::progress() const {
    return model_ ? model_->progress() : 0;
}

QString LargeFilesScreen::amount() const {
    return largefiles::progressAmount(model_ ? model_->foundBytes() : 0);
}

QString LargeFilesScreen::path() const {
    return model_ ? QString::fromStdString(model_->currentPath()) : QString();
}

// Gives one step for each selected volume, in the model's order. All are shown as running with
// size 0, because the quick pass takes no progress handler and so reports nothing per volume.
QVariantList LargeFilesScreen::steps() const {
    QVariantList list;
    if (!model_) return list;
    for (const engine::Volume& v : model_->volumes()) {
        if (!model_->selectedVolumes().contains(v.id())) continue;
        list << QVariant::fromValue(ProgressStepRow{.id = QString::fromStdString(v.id()),
                                                    .title = QString::fromStdString(v.name),
                                                    .status = ProgressStep::Running,
                                                    .size = 0});
    }
    return list;
}

QString LargeFilesScreen::placesHeader() {
    return Lumora::tr("Где искать");
}

QString LargeFilesScreen::addFolderTitle() {
    return Lumora::tr("Выбрать папку…");
}

void LargeFilesScreen::introShown() {
    if (model_) model_->loadVolumes();
}

void LargeFilesScreen::start() {
    if (model_) model_->startScan();
}

void LargeFilesScreen::stop() {
    if (model_) model_->stop();
}

// An id that matches no listed volume is ignored. The loop is left as soon as the volume is
// toggled, so it does not go on over a list the toggle may have changed.
void LargeFilesScreen::togglePlace(const QString& id) {
    if (!model_) return;
    for (const engine::Volume& v : model_->volumes())
        if (QString::fromStdString(v.id()) == id) return model_->toggleVolume(v);
}

void LargeFilesScreen::pickFolder() {
    if (model_) model_->pickFolder();
}

}  // namespace lumora::app
