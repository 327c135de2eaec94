/*
 * Turns the uninstaller model's current selection into the texts and icons of the confirm panel.
 * Nothing is cached: each getter asks the model again, and the single `changed` signal makes QML
 * reread them all. Without a model the getters give empty values and the buttons do nothing.
 */
#include "app/sections/uninstaller/UninstallConfirmSheet.h"

#include <QCoreApplication>

#include "app/kit/text/AdministratorPaths.h"
#include "app/kit/text/Lumora.h"
#include "app/kit/theme/FileIcon.h"
#include "app/sections/uninstaller/UninstallerPresentation.h"
#include "app/shell/helper/HelperClient.h"
#include "app/shell/model/AppModel.h"

namespace lumora::app {

// The connections have three senders: the model, its application model and the helper client. All
// three are released from the old model before the new one is stored, otherwise the panel would
// keep reacting to a model it no longer shows.
void UninstallConfirmSheet::setModel(UninstallerModel* model) {
    if (model == model_) return;
    if (model_) {
        disconnect(model_, nullptr, this, nullptr);
        disconnect(&model_->app(), nullptr, this, nullptr);
        disconnect(&model_->app().helper(), nullptr, this, nullptr);
    }
    model_ = model;
    if (model_) {
        // These signals share one signature, so a list of member pointers can connect them all to
        // `changed`.
        for (void (UninstallerModel::*signal)() :
             {&UninstallerModel::revisionChanged, &UninstallerModel::appsChanged,
              &UninstallerModel::confirmingChanged, &UninstallerModel::uninstallingChanged})
            connect(model_, signal, this, &UninstallConfirmSheet::changed);
        connect(&model_->app(), &AppModel::otherRemovalChanged, this,
                &UninstallConfirmSheet::changed);
        // The helper's warning follows each fresh reading of its status.
        connect(&model_->app().helper(), &HelperClient::statusChanged, this,
                &UninstallConfirmSheet::changed);
    }
    emit modelChanged();
    emit changed();
}

// Only the first three applications get an icon, but the rotation is given the full count: with
// five selected, `i` runs from 0 to 2 and `count` stays 5. The delays are 0, 0.07 and 0.14.
QVariantList UninstallConfirmSheet::icons() const {
    QVariantList list;
    if (!model_) return list;
    const std::vector<UninstallerAppEntry> selected = model_->selectedApps();
    const int count = static_cast<int>(selected.size());
    for (int i = 0; i < count && i < 3; ++i) {
        const UninstallerAppEntry& app = selected[static_cast<std::size_t>(i)];
        list << QVariant::fromValue(
            UninstallerFanIcon{.key = QString::fromStdString(app.id()),
                               .icon = fileIconSource(QString::fromStdString(app.app.url)),
                               .rotation = uninstaller::fanRotation(i, count),
                               .appearDelay = i * 0.07});
    }
    return list;
}

QString UninstallConfirmSheet::title() const {
    if (!model_) return {};
    const UninstallSelection summary = model_->selectionSummary();
    return uninstaller::confirmTitle(summary.apps, summary.folderCount);
}

// The Trash wording depends on what `carriedOut` returns for the chosen removal mode, not on the
// chosen mode itself.
QString UninstallConfirmSheet::message() const {
    if (!model_) return {};
    return uninstaller::confirmMessage(
        model_->selectedApps(), model_->selectionSummary().bytes,
        model_->app().carriedOut(model_->app().otherRemoval()) == engine::RemovalMode::trash);
}

QString UninstallConfirmSheet::helperWarning() const {
    return uninstaller::helperWarning(model_ ? model_->itemsNeedingHelper() : 0);
}

// Returns nothing as soon as one item waits for the helper, so the list and the warning never show
// together. `adminPaths` and `adminMore` both start from this list, which keeps the shown paths
// and the remainder in step.
std::vector<std::string> UninstallConfirmSheet::throughHelper() const {
    if (!model_ || model_->itemsNeedingHelper() > 0) return {};
    return model_->pathsThroughHelper();
}

QStringList UninstallConfirmSheet::adminPaths() const {
    return AdministratorPaths::shown(throughHelper());
}

QString UninstallConfirmSheet::adminMore() const {
    return AdministratorPaths::more(throughHelper());
}

QString UninstallConfirmSheet::confirmTitle() {
    return Lumora::tr("Удалить");
}

QString UninstallConfirmSheet::cancelTitle() {
    return Lumora::tr("Отмена");
}

// The sound is played through the model before the confirmation is withdrawn.
void UninstallConfirmSheet::cancel() {
    if (!model_) return;
    model_->play(SoundCue::failure);
    model_->cancelConfirm();
}

void UninstallConfirmSheet::confirm() {
    if (model_) model_->startUninstall();
}

}  // namespace lumora::app
