// The large files model's removal: the confirmation, the cleaner's run off the GUI thread, the
// toast that reports it and the offer for good of what the Trash could not take.
#include <QCoreApplication>
#include <QPointer>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <optional>
#include <set>
#include <system_error>

#include "app/sections/largefiles/LargeFilesModel.h"
#include "app/sections/largefiles/LargeFilesOrder.h"
#include "app/sections/largefiles/LargeFilesPresentation.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/Dispatcher.h"
#include "engine/removal/Cleaner.h"
#include "engine/storage/StoragePlaces.h"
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

// Whether a file's folder lies on a read-only mount: as its mount told the panel, else asked
// here, once per folder.
struct ReadOnlyFolders {
    std::function<bool(const std::string& folder)> ask;
    std::map<std::string, bool> known;

    bool holds(const std::string& id) {
        auto [at, fresh] = known.try_emplace(platform::path::parent(id), false);
        if (fresh && ask) at->second = ask(at->first);
        return at->second;
    }
    bool operator()(const std::string& id) { return holds(id); }
};

}  // namespace

struct LargeFilesModel::RemovalEnd {
    // The plain paths removed or gone already, and those only a removal for good takes (none
    // when the removal was not to the Trash).
    std::shared_ptr<const std::set<std::string>> gone;
    std::shared_ptr<const std::set<std::string>> forGood;
    // The items that changed since they were listed, as listed again.
    std::shared_ptr<const std::vector<Relisted>> relisted;
    largefiles::RemovalToast toast;
    std::vector<std::string> holding;  // the folders whose Trash the toast offers
};

int LargeFilesModel::privilegedCount() const {
    if (testMode() || app_.helper().status().takesRequests()) return 0;
    return static_cast<int>(pendingHelperPaths_.size());
}

void LargeFilesModel::setPendingHelperPaths(std::vector<std::string> paths) {
    // Root cannot write a read-only mount either.
    std::erase_if(paths, [this](const std::string& id) { return onReadOnlyMount(id); });
    if (paths == pendingHelperPaths_) return;
    pendingHelperPaths_ = std::move(paths);
    emit deletingChanged();
}

void LargeFilesModel::requestRemoval() {
    if (phase_ != Phase::results || confirming_ || deleting_ || confirmWork_.pending()) return;
    // Nothing ticked, and no work under way that may tick something.
    if (checkedCount_ == 0 && !settling()) return;
    // The panel asked for wins over an offer not shown yet.
    offerWork_.drop();
    using Gathered = largefiles::Gathered;
    auto work = [shown = shown_, ticks = std::shared_ptr<const largefiles::Ticks>(checked_)] {
        return largefiles::gathered(*shown, *ticks);
    };
    confirmVersions_ = {listVersion_, ticksVersion_};
    if (shown_->size() > inlineWork || checked_->size() > inlineWork || settling()) {
        const auto versions = confirmVersions_;
        return confirmWork_.run<Gathered>(std::move(work), [this, versions](Gathered& g) {
            // A click meanwhile changed what the panel would ask about: it wins.
            if (versions == std::pair(listVersion_, ticksVersion_)) confirmGathered(g);
        });
    }
    Gathered gathered = work();
    confirmGathered(gathered);
}

void LargeFilesModel::confirmGathered(largefiles::Gathered& gathered) {
    if (phase_ != Phase::results || confirming_ || deleting_ || gathered.files->empty()) return;
    std::swap(confirmFiles_, gathered.files);
    forgetRights();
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
    auto byFolder = std::make_shared<const largefiles::FolderIds>(std::move(gathered.byFolder));
    askTrash(byFolder);
    askReadOnly(byFolder, std::move(gathered.bytesByFolder));
    judgeRights(std::move(byFolder));
    play(SoundCue::notice);
    setConfirming(true);
}

void LargeFilesModel::forgetRights() {
    using Kept = std::pair<decltype(judgedRights_), largefiles::FolderIds>;
    listWork_.letGo(std::make_shared<Kept>(std::exchange(judgedRights_, {}),
                                           std::exchange(awaitedRights_, {})));
}

void LargeFilesModel::judgeRights(std::shared_ptr<const largefiles::FolderIds> byFolder) {
    const engine::RemovalMode mode =
        removesForGood() ? engine::RemovalMode::deletion : engine::RemovalMode::trash;
    if (mode != rightsMode_) awaitedRights_.clear();
    rightsMode_ = mode;
    // A question still out about a mount answers for these files too: a mount that stopped
    // answering holds the thread that asks, and asking again would hold one more each time. A
    // file no question covers is judged by the removal's run.
    for (const auto& entry : *byFolder) awaitedRights_[entry.first] = entry.second;
    rightsQuestions_.ask(
        mode == engine::RemovalMode::deletion ? "rights for good" : "rights", std::move(byFolder),
        [notDeletable = services_.notDeletableByUser, mode](const std::string& id) {
            return notDeletable(id, mode);
        },
        [this, mode](const std::vector<RightsQuestions::Judged>& folders) {
            if (mode != rightsMode_) return;
            std::vector<std::string> paths = pendingHelperPaths_;
            for (const RightsQuestions::Judged& folder : folders) takeRights(folder, paths);
            setPendingHelperPaths(std::move(paths));
            if (confirming_ && !deleting_) setDeleting(false, privilegedCount());
        });
}

void LargeFilesModel::askTrash(std::shared_ptr<const largefiles::FolderIds> byFolder) {
    const std::uint64_t ask = ++trashAsks_;
    withoutTrash_ = false;
    trashAwaited_ = 0;
    if (!services_.noTrash || removesForGood()) return;
    trashAwaited_ = byFolder->size();
    // Each mount's question calls a copy of its own: the first folder asked speaks for the mount,
    // since a move finds its Trash at the top of the file system.
    auto judge = [noTrash = services_.noTrash,
                  homeTrash =
                      engine::StoragePlaces::trash(app_.home(), engine::dataHomeFromEnvironment()),
                  known = std::optional<bool>()](const std::string& id) mutable {
        if (!known) known = noTrash(platform::path::parent(id), homeTrash);
        return *known;
    };
    rightsQuestions_.ask(
        "no trash", byFolder, std::move(judge),
        [this, ask, byFolder](const std::vector<RightsQuestions::Judged>& folders) {
            if (ask != trashAsks_ || !confirming_ || deleting_) return;
            for (const RightsQuestions::Judged& folder : folders) {
                // A Trash for some of the files: the panel promises it as before, whatever the
                // other mounts answer.
                if (folder.notDeletable.empty()) {
                    ++trashAsks_;
                    return;
                }
                --trashAwaited_;
            }
            if (trashAwaited_ > 0) return;
            withoutTrash_ = true;
            // Now for good: the rights judged for the Trash say nothing of that way.
            forgetRights();
            setPendingHelperPaths({});
            judgeRights(byFolder);
            setDeleting(false, privilegedCount());
            emit withoutTrashChanged();
        });
}

void LargeFilesModel::askReadOnly(std::shared_ptr<const largefiles::FolderIds> byFolder,
                                  std::shared_ptr<const largefiles::FolderBytes> bytes) {
    readOnlyAwaited_ = *byFolder;
    pendingReadOnly_ = 0;
    pendingReadOnlyBytes_ = 0;
    readOnlyBytesOf_ = std::move(bytes);
    readOnlyAsked_ = 0;
    for (const auto& entry : *byFolder) readOnlyAsked_ += static_cast<int>(entry.second->size());
    if (!services_.readOnly) return;
    // Each mount's question calls a copy of its own, asking once per folder: a folder's path may
    // lead through a link onto another mount than the one its text names.
    rightsQuestions_.ask("read only", std::move(byFolder), ReadOnlyFolders{services_.readOnly, {}},
                         [this](const std::vector<RightsQuestions::Judged>& folders) {
                             // An answer of an earlier panel tells of its folders too.
                             for (const RightsQuestions::Judged& folder : folders) {
                                 const bool readOnly = !folder.notDeletable.empty();
                                 readOnlyFolders_[folder.folder] = readOnly;
                                 auto awaited = readOnlyAwaited_.find(folder.folder);
                                 if (awaited == readOnlyAwaited_.end()) continue;
                                 if (readOnly) {
                                     pendingReadOnly_ += static_cast<int>(awaited->second->size());
                                     pendingReadOnlyBytes_ += askedBytes(folder.folder);
                                 }
                                 readOnlyAwaited_.erase(awaited);
                             }
                             if (readOnlyAwaited_.empty() && pendingReadOnly_ == readOnlyAsked_)
                                 return closeReadOnlyPanel();
                             setPendingHelperPaths(pendingHelperPaths_);
                             if (confirming_ && !deleting_) setDeleting(false, privilegedCount());
                             emit deletingChanged();
                         });
}

void LargeFilesModel::closeReadOnlyPanel() {
    if (!confirming_ || deleting_ || pendingReadOnly_ == 0) return;
    // Nobody can remove any of them: promised neither to the Trash nor to the administrator,
    // they are said to stay as the removal would say it.
    engine::CleanReport report;
    report.failures.assign(static_cast<std::size_t>(pendingReadOnly_),
                           {{}, {}, engine::FailureKind::readOnly});
    setConfirming(false);
    app_.showToast(largefiles::removalToast(report, false).text.toStdString(), ToastKind::failure);
}

std::int64_t LargeFilesModel::askedBytes(const std::string& folder) const {
    if (!readOnlyBytesOf_) return 0;
    auto found = readOnlyBytesOf_->find(folder);
    return found == readOnlyBytesOf_->end() ? 0 : found->second;
}

bool LargeFilesModel::onReadOnlyMount(const std::string& id) const {
    auto found = readOnlyFolders_.find(platform::path::parent(id));
    return found != readOnlyFolders_.end() && found->second;
}

bool LargeFilesModel::pendingWithoutTrash() const {
    return withoutTrash_ && !deleteImmediately_ && offeredForGood_->empty() &&
           app_.carriedOut(engine::RemovalMode::trash) == engine::RemovalMode::trash;
}

void LargeFilesModel::takeRights(const RightsQuestions::Judged& answer,
                                 std::vector<std::string>& paths) {
    auto awaited = awaitedRights_.find(answer.folder);
    if (awaited == awaitedRights_.end()) return;
    // The ids asked about that are still awaited (both lists sorted); the others stay awaited.
    const std::vector<std::string>& ids = *answer.ids;
    std::shared_ptr<const std::vector<std::string>> judged;
    if (awaited->second == answer.ids) {
        judged = std::exchange(awaited->second, nullptr);
    } else {
        std::vector<std::string> both, rest;
        std::set_intersection(awaited->second->begin(), awaited->second->end(), ids.begin(),
                              ids.end(), std::back_inserter(both));
        std::set_difference(awaited->second->begin(), awaited->second->end(), ids.begin(),
                            ids.end(), std::back_inserter(rest));
        judged = std::make_shared<const std::vector<std::string>>(std::move(both));
        awaited->second = std::make_shared<const std::vector<std::string>>(std::move(rest));
    }
    if (!awaited->second || awaited->second->empty()) awaitedRights_.erase(awaited);
    if (judged->empty()) return;
    for (const std::string& id : answer.notDeletable)
        if (std::binary_search(judged->begin(), judged->end(), id)) paths.push_back(id);
    judgedRights_[answer.folder].push_back(std::move(judged));
}

void LargeFilesModel::cancelConfirm() {
    play(SoundCue::failure);
    setConfirming(false);
}

bool LargeFilesModel::removesForGood() const {
    const auto asked = deleteImmediately_ || !offeredForGood_->empty() || withoutTrash_
                           ? engine::RemovalMode::deletion
                           : engine::RemovalMode::trash;
    return app_.carriedOut(asked) == engine::RemovalMode::deletion;
}

void LargeFilesModel::startRemoval() {
    if (deleting_) return;
    // The files offered for good, else the ticked ones the switch's way: those gathered for the
    // panel while the list and the ticks are still what they were gathered from.
    offerWork_.drop();
    const bool offered = !offeredForGood_->empty();
    const bool gatheredNow =
        confirmFiles_ && !settling() && confirmVersions_ == std::pair(listVersion_, ticksVersion_);
    const largefiles::FileList files =
        offered       ? offeredForGood_
        : gatheredNow ? confirmFiles_
                      : std::make_shared<const std::vector<engine::LargeFile>>(checkedFiles());
    listWork_.letGo(std::exchange(confirmFiles_, nullptr));
    const engine::RemovalMode asked = offered || deleteImmediately_ || withoutTrash_
                                          ? engine::RemovalMode::deletion
                                          : engine::RemovalMode::trash;
    const engine::RemovalMode mode = app_.carriedOut(asked);  // what the cleaner does
    const bool movedToTrash = mode == engine::RemovalMode::trash;
    setConfirming(false);
    if (files->empty()) return;
    // A judgement still under way changes nothing now; rights judged for the other way say
    // nothing of this one: judged again in the run. Judged for this removal, not the next.
    auto judged = std::make_shared<decltype(judgedRights_)>();
    if (rightsMode_ == mode) judged->swap(judgedRights_);
    forgetRights();
    setDeleting(true, pendingPrivileged_);
    app_.helper().syncStatus();
    auto cleaner = std::make_shared<engine::Cleaner>(
        app_.makeCleaner(asked, engine::RemovalScope::cleaningAndVolumes));
    std::weak_ptr<int> life = life_;
    Dispatcher& dispatcher = app_.environment().dispatcher;
    ReadOnlyFolders readOnly{services_.readOnly, readOnlyFolders_};
    dispatcher.background([this, life, cleaner, clean = services_.clean,
                           notDeletable = services_.notDeletableByUser, judged, readOnly,
                           helperPaths = pendingHelperPaths_, files, mode, movedToTrash,
                           &dispatcher]() mutable {
        const std::set<std::string> throughHelper(helperPaths.begin(), helperPaths.end());
        // Nobody can remove a file of a read-only mount, root included: neither the cleaner nor
        // the helper is given it, and the removal says why it stayed.
        std::vector<std::string> leftReadOnly;
        std::vector<engine::CleanTarget> targets;
        targets.reserve(files->size());
        for (const engine::LargeFile& file : *files) {
            if (readOnly.holds(file.id())) {
                leftReadOnly.push_back(file.url);
                continue;
            }
            engine::CleanTarget target;
            target.url = file.url;
            target.size = file.size;
            target.action = engine::CleanAction::removeItem();
            const std::string id = file.id();
            // A file whose rights had no answer yet is judged here.
            const auto folder = judged->find(platform::path::parent(id));
            const bool known =
                folder != judged->end() &&
                std::any_of(folder->second.begin(), folder->second.end(), [&](const auto& ids) {
                    return std::binary_search(ids->begin(), ids->end(), id);
                });
            target.needsPrivileges = known ? throughHelper.contains(id) : notDeletable(id, mode);
            target.listed = file.listed;
            targets.push_back(std::move(target));
        }
        engine::CleanReport report =
            clean ? clean(*cleaner, targets) : cleaner->clean(targets, [](double) {}, {});
        for (std::string& url : leftReadOnly)
            report.failures.push_back({std::move(url), std::generic_category().message(EROFS),
                                       engine::FailureKind::readOnly});
        auto end = std::make_shared<RemovalEnd>(endOf(report, movedToTrash));
        // The rows of items that changed since they were listed show what is there now.
        const std::set<std::string> changed(report.changed.begin(), report.changed.end());
        auto relisted = std::make_shared<std::vector<Relisted>>();
        for (const engine::LargeFile& file : *files)
            if (changed.contains(file.id())) relisted->push_back({file.id(), listedAgain(file)});
        end->relisted = std::move(relisted);
        // The cleaner is released on the GUI thread; the report is let go here, and what the end
        // holds of it off the GUI thread too.
        dispatcher.main([this, life, cleaner, end = std::move(end), &dispatcher]() mutable {
            if (life.lock()) {
                cleaner.reset();
                finishRemoval(*end);
            }
            dispatcher.background([end = std::move(end)] {});
        });
    });
}

LargeFilesModel::RemovalEnd LargeFilesModel::endOf(const engine::CleanReport& report,
                                                   bool movedToTrash) {
    RemovalEnd end;
    // What was gone already leaves the list as what was removed does.
    auto gone = std::make_shared<std::set<std::string>>();
    for (const auto* paths : {&report.removed, &report.alreadyGone})
        for (const std::string& path : *paths) gone->insert(platform::path::plain(path));
    end.gone = std::move(gone);
    if (movedToTrash) {
        auto forGood = std::make_shared<std::set<std::string>>();
        for (const engine::CleanReport::Failure& f : report.failures)
            if (engine::onlyForGood(f.kind)) forGood->insert(platform::path::plain(f.path));
        end.forGood = std::move(forGood);
    }
    end.toast = largefiles::removalToast(report, movedToTrash);
    if (end.toast.offersTrash) end.holding = foldersHolding(report.removed);
    return end;
}

void LargeFilesModel::finishRemoval(RemovalEnd& end) {
    relist(end.relisted);
    setDeleting(false, pendingPrivileged_);
    play(SoundCue::trash);
    const std::shared_ptr<const std::set<std::string>>& gone = end.gone;
    // Only a walk still running could bring them back.
    if (refining_ && !gone->empty()) removedDuringRefine_.push_back(gone);
    if (!gone->empty()) {
        changeFiles([gone](std::vector<engine::LargeFile>& files) {
            std::erase_if(files,
                          [&](const engine::LargeFile& f) { return gone->contains(f.id()); });
        });
        changeTicks(
            [gone](largefiles::Ticks& ticks, const auto&) {
                for (const std::string& path : *gone) ticks.erase(path);
            },
            false);
    }
    if (end.forGood && !end.forGood->empty()) offerForGood(end.forGood);
    app_.showToast(end.toast.text.toStdString(), end.toast.kind, std::move(end.holding));
}

void LargeFilesModel::relist(std::shared_ptr<const std::vector<Relisted>> items) {
    if (items->empty()) return;
    changeFiles([items](std::vector<engine::LargeFile>& files) {
        for (const Relisted& item : *items) {
            auto at = std::find_if(files.begin(), files.end(), [&item](const engine::LargeFile& f) {
                return f.id() == item.id;
            });
            if (at == files.end()) continue;
            if (item.file)
                *at = *item.file;
            else
                files.erase(at);
        }
        // A file of another size now takes its place by it.
        largefiles::orderForList(files);
    });
    // Not what the user ticked: left unticked.
    changeTicks(
        [items](largefiles::Ticks& ticks, const auto&) {
            for (const Relisted& item : *items) ticks.erase(item.id);
        },
        false);
}

void LargeFilesModel::offerForGood(std::shared_ptr<const std::set<std::string>> forGood) {
    // Shown only in the results, never over a panel the user opened.
    if (phase_ != Phase::results || confirming_) return;
    // The failures come back with the offer, to be let go with it off the GUI thread.
    struct Offered {
        largefiles::Offer offer;
        std::shared_ptr<const std::set<std::string>> forGood;
    };
    auto work = [forGood, files = files_,
                 ticks = std::shared_ptr<const largefiles::Ticks>(checked_)] {
        return Offered{largefiles::offered(*files, *ticks, *forGood), forGood};
    };
    if (files_->size() <= inlineWork && forGood->size() <= inlineWork) {
        Offered made = work();
        return showOffer(made.offer);
    }
    const auto versions = std::pair(listVersion_, ticksVersion_);
    offerWork_.run<Offered>(std::move(work), [this, versions, scan = generation_](Offered& made) {
        if (scan != generation_ || phase_ != Phase::results || confirming_) return;
        // Worked out from a list or ticks that changed since: again, from those now.
        if (versions != std::pair(listVersion_, ticksVersion_)) return offerForGood(made.forGood);
        showOffer(made.offer);
    });
}

void LargeFilesModel::showOffer(largefiles::Offer& offer) {
    if (offer.files->empty()) return;
    // The panel asks about just the files the Trash could not take, for good; nothing else is
    // deleted for good, and later removals go the switch's way. What failed stays ticked, offered
    // or not, as the user left it.
    std::swap(offeredForGood_, offer.files);
    offeredBytes_ = offer.bytes;
    forgetRights();
    setPendingHelperPaths({});
    setDeleting(false, privilegedCount());
    askReadOnly(offer.byFolder);
    judgeRights(std::move(offer.byFolder));
    setConfirming(true);
}

}  // namespace lumora::app
