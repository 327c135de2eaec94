// The storage browser model's removal: routes by the path-safety policy, the confirmation, the
// items prepared (off the GUI thread for a large removal) and the cleaner's run off it, the
// folders it changed beside its items, and the offer of a removal for good.

#include <unistd.h>

#include <algorithm>

#include "app/sections/storage/DiskModel.h"
#include "app/shell/model/AppModel.h"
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
    // The folder resolved by its listing, never here: the GUI thread asks no file system.
    if (resolvedFolder_ && !onReadOnlyDisk())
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
        if (!resolvedFolder_ || onReadOnlyDisk()) return;  // none is the user's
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
    // What lies in a Trash already can only be deleted for good, and so can what no Trash can
    // take: said before, as the offer after a refused move would.
    if (zone == engine::StorageZone::trash || noTrashHere_) return engine::RemovalMode::deletion;
    return app_.carriedOut(app_.otherRemoval());
}

bool DiskModel::pendingWithoutTrash() const {
    return noTrashHere_ && !pendingForGood_ && pendingZone_ != engine::StorageZone::trash &&
           app_.carriedOut(app_.otherRemoval()) == engine::RemovalMode::trash;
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
    if (pendingForGood_) return engine::RemovalMode::deletion;
    const Tally& t = pendingTally();
    if (t.found > 0 && t.forGoodOnly == t.found) return engine::RemovalMode::deletion;
    return modeFor(pendingZone_);
}

engine::RemovalMode DiskModel::modeOf(const std::vector<engine::DiskEntry>& entries,
                                      std::optional<engine::StorageZone> zone) const {
    const bool forGoodOnly =
        !entries.empty() &&
        std::all_of(entries.begin(), entries.end(), [this](const engine::DiskEntry& e) {
            return forGoodOnly_->contains(path::plain(e.path));
        });
    return forGoodOnly ? engine::RemovalMode::deletion : modeFor(zone);
}

template <class RouteOf, class HelperTakes>
std::vector<DiskModel::PreparedItem> DiskModel::prepareItems(
    const std::vector<engine::DiskEntry>& entries, const engine::DiskSizeCache& cache,
    const RouteOf& routeOf, const HelperTakes& helperTakes, std::vector<std::size_t>& unjudged) {
    std::vector<PreparedItem> items;
    items.reserve(entries.size());
    for (const engine::DiskEntry& e : entries) {
        const std::optional<engine::DiskRemoval> r = routeOf(e);
        if (!r) continue;
        PreparedItem item;
        if (!e.isContainer()) {
            item.target.size = e.size;
            item.known = true;
        } else if (e.isMeasurable()) {
            if (auto cached = cache[e.path]) {
                item.target.size = cached->bytes;
                item.known = true;
            }
        }
        item.target.url = e.path;
        item.target.action = engine::CleanAction::removeItem();
        const std::optional<bool> helper = helperTakes(e, *r);
        item.target.needsPrivileges = helper.value_or(false);
        if (!helper) unjudged.push_back(items.size());
        item.target.listed = e.listed;
        items.push_back(std::move(item));
    }
    return items;
}

void DiskModel::deleteItems() {
    if (pendingDeletion_->empty()) return;
    const engine::RemovalMode mode = pendingMode();
    rightsFor(mode);
    auto cleaner =
        std::make_shared<engine::Cleaner>(app_.makeCleaner(mode, engine::RemovalScope::storage));
    // This section's own removal keeps its cached sizes truthful itself.
    seenRemovals_ = app_.removalGeneration();
    if (pendingDeletion_->size() > inlineComposition) return runLargeRemoval(cleaner, mode);
    std::vector<std::size_t> unjudged;  // whose rights the panel had no answer for yet
    std::vector<PreparedItem> items = prepareItems(
        *pendingDeletion_, cache_, [this](const engine::DiskEntry& e) { return route(e); },
        [this](const engine::DiskEntry& e, engine::DiskRemoval r) -> std::optional<bool> {
            if (r == engine::DiskRemoval::user && !judgedRights(e.path)) return std::nullopt;
            return throughHelper(e);
        },
        unjudged);
    setConfirming(false);
    setPendingDeletion({});
    runRemoval(std::move(cleaner), std::move(items), std::move(unjudged), mode, folder_);
}

void DiskModel::runLargeRemoval(std::shared_ptr<engine::Cleaner> cleaner,
                                engine::RemovalMode mode) {
    // Routed and judged off the GUI thread as `route` and `throughHelper` would: by what was
    // answered for the entries, the listing's learnt routes, or the policy in one go.
    const bool routed = resolvedFolder_ && !onReadOnlyDisk();
    Entries chosen = pendingDeletion_;
    const std::string folderPath = folder_;
    setConfirming(false);
    setPendingDeletion({});
    std::weak_ptr<int> life = life_;
    Dispatcher& dispatcher = app_.environment().dispatcher;
    dispatcher.background([this, life, cleaner = std::move(cleaner), mode, routed, folderPath,
                           chosen = std::move(chosen), known = routes_, answered = throughHelper_,
                           judged = judged_, learnt = listingRoutes_, index = index_,
                           listing = entries_, cache = cache_, removals = services_.removals,
                           home = app_.home(), root = systemRootPath(), folder = resolvedFolder_,
                           guarded = app_.protectedPaths(), &dispatcher]() mutable {
        std::vector<std::string> unknown;
        for (const engine::DiskEntry& e : *chosen)
            if (routed && !known.contains(e.path) && !(learnt && index->contains(e.path)))
                unknown.push_back(e.path);
        std::unordered_map<std::string, std::optional<engine::DiskRemoval>> asked;
        if (!unknown.empty()) {
            const ListingRoutes routes = removals(unknown, home, root, folder, guarded);
            for (std::size_t i = 0; i < unknown.size(); ++i) asked.emplace(unknown[i], routes[i]);
        }
        auto routeOf = [&](const engine::DiskEntry& e) -> std::optional<engine::DiskRemoval> {
            if (auto at = known.find(e.path); at != known.end()) return at->second;
            if (learnt)
                if (auto at = index->find(e.path); at != index->end())
                    return (*learnt)[std::size_t(at->second)];
            if (auto at = asked.find(e.path); at != asked.end()) return at->second;
            return std::nullopt;
        };
        auto helperTakes = [&](const engine::DiskEntry& e,
                               engine::DiskRemoval r) -> std::optional<bool> {
            if (auto at = answered.find(e.path); at != answered.end()) return at->second;
            if (judged)
                if (auto at = judged->find(e.path); at != judged->end()) return at->second;
            if (r == engine::DiskRemoval::user) return std::nullopt;
            return true;
        };
        std::vector<std::size_t> unjudged;
        std::vector<PreparedItem> items =
            prepareItems(*chosen, cache, routeOf, helperTakes, unjudged);
        // Let go of here, not on the GUI thread.
        chosen.reset();
        asked = {};
        known = {};
        answered = {};
        dispatcher.main([this, life, cleaner = std::move(cleaner), items = std::move(items),
                         unjudged = std::move(unjudged), mode, folderPath,
                         judged = std::move(judged), learnt = std::move(learnt),
                         index = std::move(index), listing = std::move(listing)]() mutable {
            if (!life.lock()) return;
            discard(std::move(judged));
            discard(std::move(learnt));
            discard(std::move(index));
            discard(std::move(listing));
            runRemoval(std::move(cleaner), std::move(items), std::move(unjudged), mode, folderPath);
        });
    });
}

void DiskModel::runRemoval(std::shared_ptr<engine::Cleaner> cleaner,
                           std::vector<PreparedItem> items, std::vector<std::size_t> unjudged,
                           engine::RemovalMode mode, const std::string& folderPath) {
    std::weak_ptr<int> life = life_;
    Dispatcher& dispatcher = app_.environment().dispatcher;
    dispatcher.background([this, life, cleaner, clean = services_.clean,
                           notDeletable = services_.notDeletableByUser,
                           unjudged = std::move(unjudged), items = std::move(items), folderPath,
                           mode, home = app_.home(), dataHome = dataHome(), &dispatcher]() mutable {
        std::vector<engine::CleanTarget> targets;
        targets.reserve(items.size());
        for (const PreparedItem& item : items) targets.push_back(item.target);
        for (std::size_t i : unjudged)
            targets[i].needsPrivileges = notDeletable(targets[i].url, mode);
        auto report = std::make_shared<engine::CleanReport>(clean(*cleaner, targets));
        targets = {};
        std::vector<std::string> changed = trashesTaking(*report, mode, home, dataHome);
        if (mode == engine::RemovalMode::deletion)
            for (std::string& records : forgetTrashInfo(report->removed, home, dataHome))
                changed.push_back(std::move(records));
        RemovalEnd ended = endOf(*report, items, mode);
        ended.changedBeside = std::move(changed);
        auto end = std::make_shared<const RemovalEnd>(std::move(ended));
        std::vector<PreparedItem>().swap(items);
        dispatcher.main(
            [this, life, cleaner, report, end = std::move(end), folderPath, mode]() mutable {
                cleaner.reset();  // released on the GUI thread
                if (!life.lock()) return;
                finishRemoval(*report, end, folderPath, mode);
                // A large report is let go of off the GUI thread.
                discard(std::move(report));
                discard(std::move(end));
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

void DiskModel::remeasure() {
    rebuild();
    if (!active_) return;
    stopMeasuring();
    startMeasuring(0, true);
}

void DiskModel::offerForGood(std::vector<engine::DiskEntry> offered,
                             const std::string& folderPath) {
    // Shown only where the items still are, and never over a panel the user opened meanwhile.
    if (folder_ != folderPath || confirming_ || offered.empty()) return;
    replacePending(std::make_shared<const std::vector<engine::DiskEntry>>(std::move(offered)));
    pendingForGood_ = true;
    pendingZone_ = zoneOf(folder_);
    emit pendingChanged();
    // Judged again for good: what the Trash would have taken whole must now be emptied.
    judgeRights(*pendingDeletion_);
    setConfirming(true);
}

}  // namespace lumora::app
