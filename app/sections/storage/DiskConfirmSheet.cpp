/*
 * Presents the disk model's pending deletion as the confirmation's texts, icons and administrator
 * paths. Getters read the pending data only while shown() holds, that is while the model is
 * confirming, and are refreshed together by one `changed` signal. cancel() and confirm() hand the
 * answer back to the model, which holds the pending entries itself.
 */
#include "app/sections/storage/DiskConfirmSheet.h"

#include "app/kit/text/AdministratorPaths.h"
#include "app/kit/theme/FileIcon.h"
#include "app/sections/storage/DiskConfirmText.h"
#include "app/sections/storage/RowIcons.h"
#include "app/sections/storage/StorageRows.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/RemovalFailureText.h"
#include "app/shell/model/ShellText.h"
#include "app/shell/runtime/ShellSound.h"

namespace lumora::app {

using namespace storage;

void DiskConfirmSheet::setModel(DiskModel* model) {
    if (model_ == model) return;
    // Connections are kept one by one because they come from two senders, the model and its
    // application model; disconnecting from the model alone would leave the second in place.
    for (const QMetaObject::Connection& c : watched_) disconnect(c);
    watched_.clear();
    model_ = model;
    if (model_) {
        for (auto signal : {&DiskModel::pendingChanged, &DiskModel::sizeEpochChanged,
                            &DiskModel::rowsChanged, &DiskModel::confirmingChanged})
            watched_.push_back(connect(model_, signal, this, &DiskConfirmSheet::changed));
        watched_.push_back(connect(&model_->app(), &AppModel::otherRemovalChanged, this,
                                   &DiskConfirmSheet::changed));
    }
    emit modelChanged();
    emit changed();
}

bool DiskConfirmSheet::shown() const {
    return model_ && model_->confirming();
}

bool DiskConfirmSheet::toTrash() const {
    return shown() && confirmToTrash(model_->pendingZone(), model_->pendingMode());
}

QStringList DiskConfirmSheet::firstNames() const {
    QStringList list;
    if (!shown()) return list;
    const std::vector<engine::DiskEntry>& pending = model_->pendingDeletion();
    // At most three names are taken, while count() gives the full number: with 5 entries pending,
    // the texts get 3 names and the count 5.
    for (std::size_t i = 0; i < std::min<std::size_t>(pending.size(), 3); ++i)
        list.append(qtext(pending[i].name));
    return list;
}

qsizetype DiskConfirmSheet::count() const {
    return shown() ? static_cast<qsizetype>(model_->pendingDeletion().size()) : 0;
}

const std::vector<std::string>& DiskConfirmSheet::privileged() const {
    // Static, because the method returns a reference that must stay valid after the call when
    // nothing is shown.
    static const std::vector<std::string> none;
    return shown() ? model_->pendingTally().throughHelper : none;
}

QVariantList DiskConfirmSheet::icons() const {
    QVariantList list;
    if (!shown()) return list;
    const std::vector<engine::DiskEntry>& pending = model_->pendingDeletion();
    // The whole number pending, not the number drawn: with 5 entries, icons 0 to 2 are made, each
    // rotation worked out with a count of 5.
    int count = static_cast<int>(pending.size());
    for (int i = 0; i < std::min(count, 3); ++i)
        list.append(
            QVariant::fromValue(DiskConfirmIcon{.source = storage::kindIconSource(pending[i]),
                                                .rotation = iconRotation(i, count),
                                                .delay = iconDelay(i)}));
    return list;
}

QString DiskConfirmSheet::title() const {
    // The storage:: is needed: inside the class, plain confirmTitle finds the member that names
    // the button.
    return shown() ? storage::confirmTitle(firstNames(), count(), toTrash()) : QString();
}

QString DiskConfirmSheet::message() const {
    if (!shown()) return {};
    QString text = confirmMessage(firstNames(), count(), model_->pendingSize().bytes, toTrash());
    if (model_->pendingWithoutTrash()) text += QLatin1Char('\n') + noTrashText();
    return text;
}

bool DiskConfirmSheet::iCloud() const {
    return shown() && model_->pendingZone() == engine::StorageZone::iCloud;
}

QStringList DiskConfirmSheet::adminPaths() const {
    return AdministratorPaths::shown(privileged());
}

QString DiskConfirmSheet::adminMore() const {
    return AdministratorPaths::more(privileged());
}

bool DiskConfirmSheet::measuring() const {
    // While this is true, the size used in message() is still a partial one.
    return shown() && model_->pendingSize().partial;
}

// Answers even when nothing is shown: toTrash() is false then, so the button has the title for
// deleting without the Trash.
QString DiskConfirmSheet::confirmTitle() const {
    return confirmButtonTitle(toTrash());
}

void DiskConfirmSheet::cancel() {
    if (!model_) return;
    model_->app().sound().play(SoundCue::failure);
    model_->cancelConfirm();
}

void DiskConfirmSheet::confirm() {
    if (model_) model_->deleteItems();
}

}  // namespace lumora::app
