// The large files model's removal: the confirmation, the cleaner's run off the GUI thread and
// the toast that reports it.
#include <QCoreApplication>
#include <QPointer>

#include <set>

#include "app/sections/largefiles/LargeFilesModel.h"
#include "app/sections/largefiles/LargeFilesPresentation.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/Dispatcher.h"
#include "platform/PathRules.h"

namespace lumora::app {

int LargeFilesModel::privilegedCount() const {
    if (testMode() || app_.helper().status().takesRequests()) return 0;
    return static_cast<int>(pendingHelperPaths_.size());
}

void LargeFilesModel::setPendingHelperPaths(std::vector<std::string> paths) {
    if (paths == pendingHelperPaths_) return;
    pendingHelperPaths_ = std::move(paths);
    emit deletingChanged();
}

void LargeFilesModel::requestRemoval() {
    if (phase_ != Phase::results || confirming_ || deleting_) return;
    const std::vector<engine::LargeFile> files = checkedFiles();
    if (files.empty()) return;
    std::vector<std::string> helperPaths;
    for (const engine::LargeFile& file : files)
        if (services_.notDeletableByUser(file.id())) helperPaths.push_back(file.id());
    setPendingHelperPaths(std::move(helperPaths));
    // The helper's state is read off the GUI thread: the count stands on the status known now and
    // is made again when the fresh read answers while the panel still asks.
    QPointer<LargeFilesModel> self(this);
    app_.helper().syncStatus([self] {
        if (self && self->confirming_ && !self->deleting_)
            self->setDeleting(false, self->privilegedCount());
    });
    setDeleting(false, privilegedCount());
    if (!app_.confirmBeforeDelete()) return startRemoval();
    play(SoundCue::notice);
    setConfirming(true);
}

void LargeFilesModel::cancelConfirm() {
    play(SoundCue::failure);
    setConfirming(false);
}

bool LargeFilesModel::removesForGood() const {
    const auto asked =
        deleteImmediately_ ? engine::RemovalMode::deletion : engine::RemovalMode::trash;
    return app_.carriedOut(asked) == engine::RemovalMode::deletion;
}

void LargeFilesModel::startRemoval() {
    if (deleting_) return;
    const std::vector<engine::LargeFile> files = checkedFiles();
    setConfirming(false);
    if (files.empty()) return;
    setDeleting(true, pendingPrivileged_);
    app_.helper().syncStatus();
    const std::set<std::string> throughHelper(pendingHelperPaths_.begin(),
                                              pendingHelperPaths_.end());
    std::vector<engine::CleanTarget> targets;
    for (const engine::LargeFile& file : files) {
        engine::CleanTarget target;
        target.url = file.url;
        target.size = file.size;
        target.action = engine::CleanAction::removeItem();
        target.needsPrivileges = throughHelper.contains(file.id());
        targets.push_back(std::move(target));
    }
    const bool movedToTrash = !removesForGood();
    auto cleaner = std::make_shared<engine::Cleaner>(app_.makeCleaner(
        deleteImmediately_ ? engine::RemovalMode::deletion : engine::RemovalMode::trash,
        engine::RemovalScope::cleaningAndVolumes));
    std::weak_ptr<int> life = life_;
    Dispatcher& dispatcher = app_.environment().dispatcher;
    dispatcher.background([this, life, cleaner, clean = services_.clean,
                           targets = std::move(targets), movedToTrash, &dispatcher]() mutable {
        engine::CleanReport report =
            clean ? clean(*cleaner, targets) : cleaner->clean(targets, [](double) {}, {});
        // The cleaner is released on the GUI thread, with the report.
        dispatcher.main([this, life, cleaner, movedToTrash, report = std::move(report)]() mutable {
            if (!life.lock()) return;
            cleaner.reset();
            finishRemoval(report, movedToTrash);
        });
    });
}

void LargeFilesModel::finishRemoval(const engine::CleanReport& report, bool movedToTrash) {
    setDeleting(false, pendingPrivileged_);
    // What was gone already leaves the list as what was removed does.
    std::set<std::string> removed;
    for (const std::string& path : report.removed) removed.insert(platform::path::plain(path));
    for (const std::string& path : report.alreadyGone) removed.insert(platform::path::plain(path));
    play(SoundCue::trash);
    removedDuringRefine_.insert(removed.begin(), removed.end());
    std::vector<engine::LargeFile> files = files_;
    std::erase_if(files, [&](const engine::LargeFile& f) { return removed.contains(f.id()); });
    if (files.size() != files_.size()) setFiles(std::move(files));
    std::set<std::string> checked = checked_;
    for (const std::string& path : removed) checked.erase(path);
    if (movedToTrash) offerForGood(report, checked);
    setChecked(std::move(checked));
    const largefiles::RemovalToast toast = largefiles::removalToast(report, movedToTrash);
    app_.showToast(toast.text.toStdString(), toast.kind,
                   toast.offersTrash ? foldersHolding(report.removed) : std::vector<std::string>{});
}

void LargeFilesModel::offerForGood(const engine::CleanReport& report,
                                   std::set<std::string>& checked) {
    std::set<std::string> forGoodOnly;
    for (const engine::CleanReport::Failure& f : report.failures)
        if (engine::onlyForGood(f.kind) && checked.contains(platform::path::plain(f.path)))
            forGoodOnly.insert(platform::path::plain(f.path));
    if (forGoodOnly.empty()) return;
    // What could not go to the Trash is left ticked alone, with the switch that deletes for good
    // turned on: the action bar offers exactly that, and nothing else is deleted for good.
    checked = std::move(forGoodOnly);
    setDeleteImmediately(true);
}

}  // namespace lumora::app
