/*
 * Turns the model's state into the words of the confirm panel and passes its two buttons back to
 * the model. No text is stored: each getter works out its answer when read, and one `changed`
 * signal, fed by six of the model's signals, tells the bindings to read again. Files offered for
 * good take precedence over the ordinary texts in both title and body. Without a model the getters
 * give empty or neutral texts and the buttons do nothing.
 */
#include "app/sections/largefiles/LargeFilesConfirmSheet.h"

#include "app/kit/text/AdministratorPaths.h"
#include "app/sections/largefiles/LargeFilesPresentation.h"
#include "app/shell/model/RemovalFailureText.h"

#include <algorithm>

namespace lumora::app {

void LargeFilesConfirmSheet::setModel(LargeFilesModel* model) {
    if (model == model_) return;
    // The old model may live on, so its connections are cut first; otherwise its changes would
    // still emit `changed` here.
    if (model_) disconnect(model_, nullptr, this, nullptr);
    model_ = model;
    if (model_) {
        for (void (LargeFilesModel::*signal)() :
             {&LargeFilesModel::filesChanged, &LargeFilesModel::selectionChanged,
              &LargeFilesModel::deleteImmediatelyChanged, &LargeFilesModel::deletingChanged,
              &LargeFilesModel::confirmingChanged, &LargeFilesModel::withoutTrashChanged})
            connect(model_, signal, this, &LargeFilesConfirmSheet::changed);
    }
    emit modelChanged();
    emit changed();
}

QStringList LargeFilesConfirmSheet::offeredNames() const {
    QStringList names;
    if (!model_) return names;
    const std::vector<engine::LargeFile>& offered = model_->offeredForGood();
    for (std::size_t i = 0; i < offered.size() && names.size() < largefiles::offerNamed; ++i)
        names.append(QString::fromStdString(offered[i].name()));
    return names;
}

QString LargeFilesConfirmSheet::title() const {
    if (!model_) return {};
    const qsizetype offered = static_cast<qsizetype>(model_->offeredForGood().size());
    if (offered > 0) return largefiles::offerTitle(offeredNames(), offered);
    // What goes: the files of a read-only disk stay, as the body says.
    return largefiles::confirmTitle(model_->checkedCount() - model_->pendingReadOnly(),
                                    model_->removesForGood());
}

QString LargeFilesConfirmSheet::body() const {
    if (!model_) return {};
    const qsizetype offered = static_cast<qsizetype>(model_->offeredForGood().size());
    if (offered > 0) return largefiles::offerBody(offeredNames(), offered, model_->offeredBytes());
    // Held at 0, so that read-only bytes above the checked bytes cannot give a negative size. With
    // 5 GB checked and 2 GB of it read-only, the body is given 3 GB.
    const std::int64_t going =
        std::max<std::int64_t>(model_->checkedBytes() - model_->pendingReadOnlyBytes(), 0);
    QString text = largefiles::confirmBody(going, model_->removesForGood());
    if (model_->pendingWithoutTrash()) text += QLatin1Char('\n') + noTrashText();
    if (model_->pendingReadOnly() > 0)
        text += QLatin1Char('\n') + largefiles::readOnlyNote(model_->pendingReadOnly());
    return text;
}

QString LargeFilesConfirmSheet::helperWarning() const {
    return largefiles::helperWarning(model_ ? model_->pendingPrivileged() : 0);
}

std::vector<std::string> LargeFilesConfirmSheet::throughHelper() const {
    // A single file the helper cannot take empties the whole list, which keeps the administrator
    // paths from showing beside the helper warning.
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
