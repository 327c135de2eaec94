// The large files model's removal: the confirmation, the cleaner's run off the GUI thread and
// the toast that reports it.
#include <QCoreApplication>
#include <QPointer>

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "app/sections/largefiles/LargeFilesModel.h"
#include "app/sections/largefiles/LargeFilesPresentation.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/Dispatcher.h"
#include "platform/PathRules.h"

namespace lumora::app {
namespace {

// What large files list at a path that is no longer the item listed: a file of its own size; a
// package folder as measured before; nothing for anything else, or where nothing is.
std::optional<engine::LargeFile> listedAgain(engine::LargeFile file) {
    std::optional<platform::ExaminedItem> item = platform::ExaminedItem::at(AT_FDCWD, file.id());
    if (!item) return std::nullopt;
    const struct stat& st = item->status;
    if (S_ISREG(st.st_mode) && !file.isPackage) {
        file.size = static_cast<std::int64_t>(st.st_blocks) * 512;
        file.lastOpened = static_cast<double>(st.st_atim.tv_sec);
    } else if (!(S_ISDIR(st.st_mode) && file.isPackage)) {
        return std::nullopt;
    }
    file.listed = item->identity;
    return file;
}

}  // namespace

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
    awaitedRights_.clear();
    judgedRights_.clear();
    setPendingHelperPaths({});
    // The helper's state is read off the GUI thread: the count stands on the status known now and
    // is made again when the fresh read answers while the panel still asks.
    QPointer<LargeFilesModel> self(this);
    app_.helper().syncStatus([self] {
        if (self && self->confirming_ && !self->deleting_)
            self->setDeleting(false, self->privilegedCount());
    });
    setDeleting(false, privilegedCount());
    // Without a panel the removal's run judges the rights itself.
    if (!app_.confirmBeforeDelete()) return startRemoval();
    judgeRights(files);
    play(SoundCue::notice);
    setConfirming(true);
}

void LargeFilesModel::judgeRights(const std::vector<engine::LargeFile>& files) {
    const engine::RemovalMode mode =
        removesForGood() ? engine::RemovalMode::deletion : engine::RemovalMode::trash;
    if (mode != rightsMode_) awaitedRights_.clear();
    rightsMode_ = mode;
    // One question per folder and way out at a time: a folder on a mount that stopped answering
    // holds the thread that asks, and asking again would hold one more each time. A file its
    // folder's question does not cover is judged by the removal's run.
    std::map<std::string, std::vector<std::string>> byFolder;
    for (const engine::LargeFile& file : files)
        byFolder[platform::path::parent(file.id())].push_back(file.id());
    for (const auto& folderFiles : byFolder) {
        const std::vector<std::string>& ids = folderFiles.second;
        // A question still out about the folder answers for these files too.
        awaitedRights_.insert(ids.begin(), ids.end());
        folderReads_.ask<std::set<std::string>>(
            rightsKey(mode, folderFiles.first),
            [notDeletable = services_.notDeletableByUser, ids, mode] {
                std::set<std::string> helperPaths;
                for (const std::string& id : ids)
                    if (notDeletable(id, mode)) helperPaths.insert(id);
                return helperPaths;
            },
            [this, ids, mode](std::set<std::string> helperPaths) {
                if (mode != rightsMode_) return;
                std::vector<std::string> paths = pendingHelperPaths_;
                for (const std::string& id : ids) {
                    if (!awaitedRights_.erase(id)) continue;
                    judgedRights_.insert(id);
                    if (helperPaths.contains(id)) paths.push_back(id);
                }
                setPendingHelperPaths(std::move(paths));
                if (confirming_ && !deleting_) setDeleting(false, privilegedCount());
            });
    }
}

std::string LargeFilesModel::rightsKey(engine::RemovalMode mode, const std::string& folder) {
    return std::string(mode == engine::RemovalMode::deletion ? "rights for good " : "rights ") +
           folder;
}

void LargeFilesModel::cancelConfirm() {
    play(SoundCue::failure);
    setConfirming(false);
}

bool LargeFilesModel::removesForGood() const {
    const auto asked = deleteImmediately_ || !offeredForGood_.empty()
                           ? engine::RemovalMode::deletion
                           : engine::RemovalMode::trash;
    return app_.carriedOut(asked) == engine::RemovalMode::deletion;
}

void LargeFilesModel::startRemoval() {
    if (deleting_) return;
    // The files offered for good, else the ticked ones the switch's way.
    const bool offered = !offeredForGood_.empty();
    const std::vector<engine::LargeFile> files = offered ? offeredForGood_ : checkedFiles();
    const engine::RemovalMode asked =
        offered || deleteImmediately_ ? engine::RemovalMode::deletion : engine::RemovalMode::trash;
    const engine::RemovalMode mode = app_.carriedOut(asked);  // what the cleaner does
    const bool movedToTrash = mode == engine::RemovalMode::trash;
    setConfirming(false);
    if (files.empty()) return;
    awaitedRights_.clear();  // a judgement still under way changes nothing now
    // Rights judged for the other way say nothing of this one: judged again in the run.
    if (rightsMode_ != mode) judgedRights_.clear();
    setDeleting(true, pendingPrivileged_);
    app_.helper().syncStatus();
    const std::set<std::string> throughHelper(pendingHelperPaths_.begin(),
                                              pendingHelperPaths_.end());
    std::vector<engine::CleanTarget> targets;
    // The files whose rights had no answer yet, by index and id: judged in the run, first.
    std::vector<std::pair<std::size_t, std::string>> unjudged;
    for (const engine::LargeFile& file : files) {
        engine::CleanTarget target;
        target.url = file.url;
        target.size = file.size;
        target.action = engine::CleanAction::removeItem();
        target.needsPrivileges = throughHelper.contains(file.id());
        target.listed = file.listed;
        if (!judgedRights_.contains(file.id())) unjudged.emplace_back(targets.size(), file.id());
        targets.push_back(std::move(target));
    }
    judgedRights_.clear();  // judged for this removal, not the next
    auto cleaner = std::make_shared<engine::Cleaner>(
        app_.makeCleaner(asked, engine::RemovalScope::cleaningAndVolumes));
    std::weak_ptr<int> life = life_;
    Dispatcher& dispatcher = app_.environment().dispatcher;
    dispatcher.background([this, life, cleaner, clean = services_.clean,
                           notDeletable = services_.notDeletableByUser,
                           unjudged = std::move(unjudged), targets = std::move(targets), mode,
                           files, movedToTrash, &dispatcher]() mutable {
        for (const auto& [index, id] : unjudged)
            targets[index].needsPrivileges = notDeletable(id, mode);
        engine::CleanReport report =
            clean ? clean(*cleaner, targets) : cleaner->clean(targets, [](double) {}, {});
        // The rows of items that changed since they were listed show what is there now.
        const std::set<std::string> changed(report.changed.begin(), report.changed.end());
        std::vector<Relisted> relisted;
        for (const engine::LargeFile& file : files)
            if (changed.contains(file.id())) relisted.push_back({file.id(), listedAgain(file)});
        // The cleaner is released on the GUI thread, with the report.
        dispatcher.main([this, life, cleaner, movedToTrash, report = std::move(report),
                         relisted = std::move(relisted)]() mutable {
            if (!life.lock()) return;
            cleaner.reset();
            relist(relisted);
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
    setChecked(std::move(checked));
    if (movedToTrash) offerForGood(report, checked_);
    const largefiles::RemovalToast toast = largefiles::removalToast(report, movedToTrash);
    app_.showToast(toast.text.toStdString(), toast.kind,
                   toast.offersTrash ? foldersHolding(report.removed) : std::vector<std::string>{});
}

void LargeFilesModel::relist(const std::vector<Relisted>& relisted) {
    if (relisted.empty()) return;
    std::vector<engine::LargeFile> files = files_;
    std::set<std::string> checked = checked_;
    for (const Relisted& item : relisted) {
        // Not what the user ticked: left unticked.
        checked.erase(item.id);
        auto at = std::find_if(files.begin(), files.end(),
                               [&item](const engine::LargeFile& f) { return f.id() == item.id; });
        if (at == files.end()) continue;
        if (item.file)
            *at = *item.file;
        else
            files.erase(at);
    }
    // A file of another size now takes its place by it.
    sortBySize(files);
    setFiles(std::move(files));
    setChecked(std::move(checked));
}

void LargeFilesModel::offerForGood(const engine::CleanReport& report,
                                   const std::set<std::string>& checked) {
    std::set<std::string> forGoodOnly;
    for (const engine::CleanReport::Failure& f : report.failures)
        if (engine::onlyForGood(f.kind) && checked.contains(platform::path::plain(f.path)))
            forGoodOnly.insert(platform::path::plain(f.path));
    if (forGoodOnly.empty()) return;
    // The panel asks about just the files the Trash could not take, for good; nothing else is
    // deleted for good, and later removals go the switch's way. What failed stays ticked, offered
    // or not, as the user left it.
    std::vector<engine::LargeFile> offered;
    for (const engine::LargeFile& file : files_)
        if (forGoodOnly.contains(file.id())) offered.push_back(file);
    if (phase_ != Phase::results || confirming_ || offered.empty()) return;
    offeredForGood_ = std::move(offered);
    awaitedRights_.clear();
    judgedRights_.clear();
    setPendingHelperPaths({});
    setDeleting(false, privilegedCount());
    judgeRights(offeredForGood_);
    setConfirming(true);
}

}  // namespace lumora::app
