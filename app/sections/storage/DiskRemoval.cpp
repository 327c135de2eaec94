// The storage browser model's removal: routes by the path-safety policy, the confirmation, the
// cleaner's run off the GUI thread, and what follows it (cache, rows, places, toast).
#include <QCoreApplication>

#include <unistd.h>

#include <algorithm>

#include "app/kit/text/ByteCountFormatter.h"
#include "app/kit/text/Lumora.h"
#include "app/sections/storage/DiskModel.h"
#include "app/shell/model/AlreadyGoneText.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/RemovalCountsText.h"
#include "app/shell/model/RemovalFailureText.h"
#include "app/shell/model/Toast.h"
#include "app/shell/runtime/Dispatcher.h"
#include "app/shell/window/ToastModel.h"
#include "engine/storage/StoragePlaces.h"
#include "platform/PathRules.h"

namespace lumora::app {

namespace path = platform::path;

std::optional<engine::DiskRemoval> DiskModel::route(const engine::DiskEntry& e) {
    if (auto known = routes_.find(e.path); known != routes_.end()) return known->second;
    if (auto learnt = learntRoute(e.path)) return *learnt;
    std::optional<engine::DiskRemoval> answer;
    auto volume = currentVolume();
    // The folder resolved by its listing, never here: the GUI thread asks no file system.
    if (resolvedFolder_ && (!volume || !volume->isReadOnly))
        answer = services_
                     .removals({e.path}, app_.home(), systemRootPath(), resolvedFolder_,
                               app_.protectedPaths())
                     .front();
    routes_.emplace(e.path, answer);
    return answer;
}

std::optional<bool> DiskModel::judgedRights(const std::string& p) const {
    if (auto known = throughHelper_.find(p); known != throughHelper_.end()) return known->second;
    if (judged_)
        if (auto known = judged_->find(p); known != judged_->end()) return known->second;
    return std::nullopt;
}

bool DiskModel::throughHelper(const engine::DiskEntry& e) {
    if (auto known = judgedRights(e.path)) return *known;
    std::optional<engine::DiskRemoval> r = route(e);
    if (r == engine::DiskRemoval::user) return false;  // until `judgeRights` answers
    const bool answer = r.has_value();
    throughHelper_.emplace(e.path, answer);
    return answer;
}

void DiskModel::forgetRights() {
    throughHelper_.clear();
    discard(std::exchange(judged_, nullptr));
    ++rightsVersion_;
}

void DiskModel::rightsFor(engine::RemovalMode mode) {
    if (mode == rightsMode_) return;
    // The Trash takes a folder the user may rename, a removal for good only one the user may
    // empty: what was judged for one way says nothing of the other.
    forgetRights();
    rightsMode_ = mode;
}

void DiskModel::judgeRights(const std::vector<engine::DiskEntry>& entries) {
    const engine::RemovalMode mode = pendingMode();
    rightsFor(mode);
    // The items of a large pending removal are sorted out by their route off the GUI thread,
    // from the pending entries, which stay unchanged while shared; each is judged afresh there.
    Entries whole;
    std::vector<std::string> paths;
    if (entries.size() > inlineRoutes && &entries == pendingDeletion_.get()) {
        auto volume = currentVolume();
        if (!resolvedFolder_ || (volume && volume->isReadOnly)) return;  // none is the user's
        whole = pendingDeletion_;
    } else {
        for (const engine::DiskEntry& e : entries)
            if (!judgedRights(e.path) && route(e) == engine::DiskRemoval::user)
                paths.push_back(e.path);
        if (paths.empty()) return;
    }
    // One question per folder and way out at a time: a folder on a mount that stopped answering
    // holds the thread that asks, and asking again would hold one more each time. What its
    // answer does not cover is judged by the removal's run.
    const std::string key =
        std::string(mode == engine::RemovalMode::deletion ? "rights for good " : "rights ") +
        folder_;
    // Read before `whole` is moved into the question: the order a call's arguments are made in
    // is the compiler's.
    const bool large = bool(whole);
    // The answers come as a table made off the GUI thread, which only swaps it in: a large
    // removal's would take the GUI thread long to file one by one.
    // A large removal's items are routed by the listing's learnt routes, or all in one go.
    reads_.ask<std::shared_ptr<Answers>>(
        key,
        [notDeletable = services_.notDeletableByUser, paths = std::move(paths), mode,
         whole = std::move(whole), learnt = listingRoutes_, index = index_,
         // The index's keys are views of the listing's paths: the listing lives as long.
         listing = entries_, removals = services_.removals, home = app_.home(),
         root = systemRootPath(), folder = resolvedFolder_, guarded = app_.protectedPaths()] {
            auto answers = std::make_shared<Answers>();
            answers->reserve(whole ? whole->size() : paths.size());
            if (whole) {
                std::vector<std::string> all;
                if (!learnt)
                    for (const engine::DiskEntry& e : *whole) all.push_back(e.path);
                const ListingRoutes routes =
                    learnt ? ListingRoutes() : removals(all, home, root, folder, guarded);
                for (std::size_t i = 0; i < whole->size(); ++i) {
                    const std::string& p = (*whole)[i].path;
                    bool user = !learnt && routes[i] == engine::DiskRemoval::user;
                    if (learnt)
                        if (auto at = index->find(p); at != index->end())
                            user = (*learnt)[std::size_t(at->second)] == engine::DiskRemoval::user;
                    if (user) answers->emplace(p, notDeletable(p, mode));
                }
            }
            for (const std::string& p : paths) answers->emplace(p, notDeletable(p, mode));
            return answers;
        },
        [this, mode, large, listing = std::weak_ptr(entries_)](std::shared_ptr<Answers> answers) {
            if (mode != rightsMode_) return discard(std::move(answers));
            if (large && isListing(listing)) {
                // Shared unchanged, so the tallies off the GUI thread read it as it is.
                discard(std::exchange(judged_, std::move(answers)));
            } else if (isListing(listing)) {
                answers->merge(throughHelper_);
                throughHelper_.swap(*answers);
            } else if (large) {
                // Of a listing since changed: kept whole, not filed path by path on the GUI
                // thread; looked up by path, it answers only for what the listing still lists.
                if (!judged_) judged_ = std::move(answers);
            } else {
                // Of a listing since changed, only what it still lists.
                for (const auto& [p, answer] : *answers)
                    if (entry(p)) throughHelper_.emplace(p, answer);
            }
            discard(std::move(answers));
            ++rightsVersion_;
            emit pendingChanged();
        });
}

engine::RemovalMode DiskModel::modeFor(std::optional<engine::StorageZone> zone) const {
    // What lies in a Trash already can only be deleted for good.
    if (zone == engine::StorageZone::trash) return engine::RemovalMode::deletion;
    return app_.carriedOut(app_.otherRemoval());
}

engine::RemovalMode DiskModel::deletionMode(const Selection& paths) const {
    return modeOf(selectedEntries(paths), zoneOf(folder_));
}

void DiskModel::requestDeletion(const Selection& paths) {
    if (confirming_ || !canDelete(paths)) return;
    confirm(std::make_shared<const std::vector<engine::DiskEntry>>(selectedEntries(paths)));
}

void DiskModel::requestSelectionDeletion() {
    if (confirming_) return;
    // Delete acts on the selection the bar shows: one still being made is waited for, whatever
    // was selected before it was asked for.
    if (selecting()) {
        deleteAsked_ = selectionVersion_;
        return;
    }
    if (!selectionDeletable()) {
        // Delete pressed before the selection's routes were in opens the confirm once they are.
        if (selectionCount() > 0 && selectionTally().routesPending)
            deleteAsked_ = selectionVersion_;
        else
            deleteAsked_.reset();  // what may not be removed now is not removed later unasked
        return;
    }
    deleteAsked_.reset();
    if (selectionCount() > std::int64_t(inlineComposition)) return confirmLargeSelection();
    confirm(std::make_shared<const std::vector<engine::DiskEntry>>(selectedEntries(*selection_)),
            true);
}

void DiskModel::deleteWhenReady() {
    if (!deleteAsked_) return;
    if (*deleteAsked_ != selectionVersion_) return deleteAsked_.reset();
    if (!selecting() && !selectionTally().routesPending) requestSelectionDeletion();
}

void DiskModel::confirmLargeSelection() {
    const std::uint64_t version = selectionVersion_;
    std::weak_ptr<int> life = life_;
    Dispatcher& dispatcher = app_.environment().dispatcher;
    dispatcher.background([this, life, version, rows = rows_, listing = rowsEntries_,
                           selection = selection_, &dispatcher]() mutable {
        auto chosen = std::make_shared<std::vector<engine::DiskEntry>>();
        chosen->reserve(selection->size());
        for (const engine::DiskRow& row : *rows)
            if (selection->contains(row.entry.path)) chosen->push_back(row.entry);
        // Let go of here, not on the GUI thread.
        selection.reset();
        rows.reset();
        dispatcher.main([this, life, version, listing = std::move(listing),
                         chosen = Entries(std::move(chosen))]() mutable {
            if (!life.lock()) return;
            // Rows sorted or sized anew hold the same entries; the rows of another listing are
            // looked through again, for the same selection.
            if (selectionVersion_ == version && !confirming_) {
                if (listing != rowsEntries_)
                    requestSelectionDeletion();
                else if (selectionDeletable())
                    confirm(std::move(chosen), true);
            }
            discard(std::move(chosen));
            discard(std::move(listing));
        });
    });
}

void DiskModel::confirm(Entries chosen, bool selected) {
    const auto zone = zoneOf(folder_);
    const bool changed = replacePending(std::move(chosen));
    if (changed && selected) shareSelectionTally();
    if (changed || zone != pendingZone_) {
        pendingZone_ = zone;
        emit pendingChanged();
    }
    judgeRights(*pendingDeletion_);
    play(SoundCue::notice);
    setConfirming(true);
}

void DiskModel::cancelConfirm() {
    setConfirming(false);
}

engine::RemovalMode DiskModel::pendingMode() {
    const Tally& t = pendingTally();
    if (t.found > 0 && t.forGoodOnly == t.found) return engine::RemovalMode::deletion;
    return modeFor(pendingZone_);
}

engine::RemovalMode DiskModel::modeOf(const std::vector<engine::DiskEntry>& entries,
                                      std::optional<engine::StorageZone> zone) const {
    const bool forGoodOnly =
        !entries.empty() &&
        std::all_of(entries.begin(), entries.end(), [this](const engine::DiskEntry& e) {
            return forGoodOnly_.contains(path::plain(e.path));
        });
    return forGoodOnly ? engine::RemovalMode::deletion : modeFor(zone);
}

void DiskModel::deleteItems() {
    if (pendingDeletion_->empty()) return;
    const engine::RemovalMode mode = pendingMode();
    rightsFor(mode);
    auto cleaner =
        std::make_shared<engine::Cleaner>(app_.makeCleaner(mode, engine::RemovalScope::storage));
    // This section's own removal keeps its cached sizes truthful itself.
    seenRemovals_ = app_.removalGeneration();
    std::vector<PreparedItem> items;
    std::vector<std::size_t> unjudged;  // whose rights the panel had no answer for yet
    for (const engine::DiskEntry& e : *pendingDeletion_) {
        auto r = route(e);
        if (!r) continue;
        PreparedItem item;
        if (!e.isContainer()) {
            item.target.size = e.size;
            item.known = true;
        } else if (e.isMeasurable()) {
            if (auto cached = cache_[e.path]) {
                item.target.size = cached->bytes;
                item.known = true;
            }
        }
        item.target.url = e.path;
        item.target.action = engine::CleanAction::removeItem();
        item.target.needsPrivileges = throughHelper(e);
        item.target.listed = e.listed;
        if (r == engine::DiskRemoval::user && !judgedRights(e.path))
            unjudged.push_back(items.size());
        items.push_back(std::move(item));
    }
    setConfirming(false);
    setPendingDeletion({});

    std::vector<engine::CleanTarget> targets;
    for (const PreparedItem& item : items) targets.push_back(item.target);
    const std::string folderPath = folder_;
    std::weak_ptr<int> life = life_;
    Dispatcher& dispatcher = app_.environment().dispatcher;
    dispatcher.background([this, life, cleaner, clean = services_.clean,
                           notDeletable = services_.notDeletableByUser,
                           unjudged = std::move(unjudged), targets = std::move(targets),
                           items = std::move(items), folderPath, mode, home = app_.home(),
                           dataHome = dataHome(), &dispatcher]() mutable {
        for (std::size_t i : unjudged)
            targets[i].needsPrivileges = notDeletable(targets[i].url, mode);
        engine::CleanReport report = clean(*cleaner, targets);
        std::vector<std::string> changed = trashesTaking(report, mode, home, dataHome);
        if (mode == engine::RemovalMode::deletion)
            for (std::string& records : forgetTrashInfo(report.removed, home, dataHome))
                changed.push_back(std::move(records));
        dispatcher.main([this, life, cleaner, report = std::move(report), items = std::move(items),
                         folderPath, mode, changed = std::move(changed)]() mutable {
            cleaner.reset();  // released on the GUI thread, with the report
            if (!life.lock()) return;
            finishRemoval(report, items, folderPath, mode);
            measureAgain(changed);
        });
    });
}

std::vector<std::string> DiskModel::trashesTaking(const engine::CleanReport& report,
                                                  engine::RemovalMode mode, const std::string& home,
                                                  const std::string& dataHome) {
    // Asked of the file systems the items went through, off the GUI thread.
    std::vector<std::string> trashes;
    if (mode != engine::RemovalMode::trash || report.removed.empty()) return trashes;
    for (const std::string& files : ToastModel::trashFolders(
             foldersHolding(report.removed), engine::StoragePlaces::trash(home, dataHome)))
        trashes.push_back(path::parent(files));
    return trashes;
}

std::vector<std::string> DiskModel::forgetTrashInfo(const std::vector<std::string>& removed,
                                                    const std::string& home,
                                                    const std::string& dataHome) {
    // An item deleted for good from a Trash's "files" leaves no record that would bring a
    // missing item back into the file manager's Trash.
    std::set<std::string> changed;
    for (const std::string& item : removed) {
        const std::string p = path::plain(item);
        const std::string files = path::parent(p);
        if (path::lastComponent(files) != "files" ||
            engine::StoragePlaces::zone(p, home, dataHome) != engine::StorageZone::trash)
            continue;
        const std::string info = path::appending(path::parent(files), "info");
        const std::string record = path::appending(info, path::lastComponent(p) + ".trashinfo");
        if (::unlink(record.c_str()) == 0) changed.insert(info);
    }
    return {changed.begin(), changed.end()};
}

void DiskModel::finishRemoval(const engine::CleanReport& report,
                              const std::vector<PreparedItem>& items, const std::string& folderPath,
                              engine::RemovalMode mode) {
    // What counts as removed is what the cleaner says it removed: an item of a stopped run,
    // neither removed nor failed, is still on disk.
    std::set<std::string> removedPaths, gonePaths;
    for (const std::string& p : report.removed) removedPaths.insert(path::plain(p));
    for (const std::string& p : report.alreadyGone) gonePaths.insert(path::plain(p));
    std::vector<const PreparedItem*> succeeded;
    for (const PreparedItem& item : items)
        if (removedPaths.contains(path::plain(item.target.url))) succeeded.push_back(&item);
    play(SoundCue::trash);
    // The totals above counted each item as it was measured for the list: that is what comes off
    // them, whatever it had grown to by the time it went.
    std::unordered_map<std::string, std::int64_t> freed;
    for (const PreparedItem* item : succeeded)
        freed.emplace(path::plain(item->target.url), item->target.size);
    // A folder partly removed keeps its row, measured again, and freed what the cleaner counted.
    std::set<std::string> partly;
    for (const engine::CleanReport::Failure& f : report.failures)
        if (f.partlyRemoved && freed.emplace(path::plain(f.path), f.freedBytes).second)
            partly.insert(path::plain(f.path));
    cache_.remove(freed);
    for (const PreparedItem* item : succeeded)
        if (!item->known) cache_.forget(path::plain(item->target.url));
    // What went before the removal came to it freed nothing here: the totals holding it are
    // no longer known.
    for (const std::string& p : gonePaths) cache_.forget(p);
    if (folder_ == folderPath) {
        std::set<std::string> pruned = gonePaths;
        for (const PreparedItem* item : succeeded) pruned.insert(path::plain(item->target.url));
        prune(pruned);
        if (!partly.empty()) remeasure();
    }
    for (const PreparedItem* item : succeeded) forgetForGoodOnly(item->target.url);
    // An item that changed since it was listed stays: its row is listed again, as it is now.
    // What is there now is not what the user chose: it is no longer selected.
    SelectedPaths selection = *selection_;
    std::vector<std::string> unselected;
    for (const std::string& p : report.changed) {
        cache_.forget(path::plain(p));
        if (selection.erase(path::plain(p))) unselected.push_back(path::plain(p));
    }
    if (!unselected.empty()) replaceSelection(std::move(selection), std::move(unselected));
    if (!report.changed.empty() && folder_ == folderPath) list(folder_, std::nullopt, true);
    refreshPlaces();
    const bool failed = !report.failures.empty();
    RemovalCounts counts;
    counts.alreadyGone = gonePaths.size();
    counts.changed = report.changed.size();
    if (failed || report.removedCount > 0 || report.partlyRemovedCount() > 0 ||
        (gonePaths.empty() && report.changed.empty())) {
        QString removed;
        if (!failed || report.removedCount > 0) {
            // What the folders partly removed freed is said with them.
            const std::int64_t bytes = report.removedBytes - report.partlyFreedBytes();
            const QString size = bytes >= 1 ? sizeFormatter().string(bytes) : QStringLiteral("—");
            removed = mode == engine::RemovalMode::trash
                          ? Lumora::tr("Перемещено в Корзину · %1").arg(size)
                          : Lumora::tr("Удалено · %1").arg(size);
        }
        counts.removed = removed;
        counts.partlyRemoved = report.partlyRemovedCount();
        counts.partlyFreed = report.partlyFreedBytes();
        counts.failures = failureCounts(report.failures);
    }
    app_.showToast(removalCountsText(counts).toStdString(), removalToastKind(counts),
                   mode == engine::RemovalMode::trash ? foldersHolding(report.removed)
                                                      : std::vector<std::string>{});
    offerForGood(report.failures, folderPath);
}

void DiskModel::measureAgain(const std::vector<std::string>& folders) {
    // A Trash that took items holds more than was measured, a Trash's records' folder less, and
    // so does every folder above them: those totals are dropped, and the rows shown that held
    // them measured afresh.
    bool shown = false;
    for (const std::string& folder : folders) {
        cache_.forget(folder);
        shown = shown || (folder != folder_ && path::isAtOrInside(folder, folder_));
    }
    if (shown) remeasure();
}

void DiskModel::remeasure() {
    rebuild();
    if (!active_) return;
    stopMeasuring();
    startMeasuring(0, true);
}

void DiskModel::forgetForGoodOnly(const std::string& p) {
    if (forGoodOnly_.erase(path::plain(p))) ++routesVersion_;
}

void DiskModel::offerForGood(const std::vector<engine::CleanReport::Failure>& failures,
                             const std::string& folderPath) {
    std::set<std::string> paths;
    for (const engine::CleanReport::Failure& f : failures)
        if (engine::onlyForGood(f.kind)) paths.insert(path::plain(f.path));
    if (paths.empty()) return;
    forGoodOnly_.insert(paths.begin(), paths.end());
    ++routesVersion_;
    emit pendingChanged();  // the selection bar names the removal for good
    std::vector<engine::DiskEntry> offered;
    for (const engine::DiskEntry& e : *entries_)
        if (paths.contains(path::plain(e.path))) offered.push_back(e);
    // Shown only where the items still are, and never over a panel the user opened meanwhile.
    if (folder_ != folderPath || confirming_ || offered.empty()) return;
    replacePending(std::make_shared<const std::vector<engine::DiskEntry>>(std::move(offered)));
    pendingZone_ = zoneOf(folder_);
    emit pendingChanged();
    // Judged again for good: what the Trash would have taken whole must now be emptied.
    judgeRights(*pendingDeletion_);
    setConfirming(true);
}

void DiskModel::prune(const std::set<std::string>& removed) {
    if (removed.empty()) return;
    std::vector<engine::DiskEntry> kept;
    kept.reserve(entries_->size());
    for (const engine::DiskEntry& e : *entries_)
        if (!removed.contains(e.path)) kept.push_back(e);
    setEntries(std::move(kept));
    SelectedPaths selection = *selection_;
    std::vector<std::string> unselected;
    for (const std::string& p : removed)
        if (selection.erase(p)) unselected.push_back(p);
    replaceSelection(std::move(selection), std::move(unselected));
    rebuild();
}

}  // namespace lumora::app
