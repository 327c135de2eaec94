#include "app/sections/largefiles/LargeFilesConfirmSheet.h"

#include "app/kit/text/AdministratorPaths.h"
#include "app/sections/largefiles/LargeFilesPresentation.h"

namespace lumora::app {

void LargeFilesConfirmSheet::setModel(LargeFilesModel* model) {
    if (model == model_) return;
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        for (void (LargeFilesModel::*signal)() :
             {&LargeFilesModel::filesChanged, &LargeFilesModel::selectionChanged,
              &LargeFilesModel::deleteImmediatelyChanged, &LargeFilesModel::deletingChanged,
              &LargeFilesModel::confirmingChanged})
            connect(model_, signal, this, &LargeFilesConfirmSheet::changed);
    }
    emit modelChanged();
    emit changed();
}

QStringList LargeFilesConfirmSheet::offeredNames() const {
    QStringList names;
    if (model_)
        for (const engine::LargeFile& file : model_->offeredForGood())
            names.append(QString::fromStdString(file.name()));
    return names;
}

QString LargeFilesConfirmSheet::title() const {
    if (!model_) return {};
    if (!model_->offeredForGood().empty()) return largefiles::offerTitle(offeredNames());
    return largefiles::confirmTitle(model_->checkedCount(), model_->removesForGood());
}

QString LargeFilesConfirmSheet::body() const {
    if (!model_) return {};
    if (!model_->offeredForGood().empty()) {
        std::int64_t bytes = 0;
        for (const engine::LargeFile& file : model_->offeredForGood()) bytes += file.size;
        return largefiles::offerBody(offeredNames(), bytes);
    }
    return largefiles::confirmBody(model_->checkedBytes(), model_->removesForGood());
}

QString LargeFilesConfirmSheet::helperWarning() const {
    return largefiles::helperWarning(model_ ? model_->pendingPrivileged() : 0);
}

std::vector<std::string> LargeFilesConfirmSheet::throughHelper() const {
    if (!model_ || model_->pendingPrivileged() > 0) return {};
    return model_->pendingHelperPaths();
}

QStringList LargeFilesConfirmSheet::adminPaths() const {
    return AdministratorPaths::shown(throughHelper());
}

QString LargeFilesConfirmSheet::adminMore() const {
    return AdministratorPaths::more(throughHelper());
}

QString LargeFilesConfirmSheet::confirmTitle() const {
    return largefiles::actionTitle(model_ && model_->removesForGood());
}

void LargeFilesConfirmSheet::cancel() {
    if (model_) model_->cancelConfirm();
}

void LargeFilesConfirmSheet::confirm() {
    if (model_) model_->startRemoval();
}

}  // namespace lumora::app
