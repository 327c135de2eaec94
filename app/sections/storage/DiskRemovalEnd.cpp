// The storage browser model after a removal: what its report says of the items, worked out where
// the removal ran; then the sizes, the listing and the selection without what went, settled off
// the GUI thread when any of them is large and taken while they are still as they were; then the
// places, the toast and the offer of a removal for good.
#include <algorithm>
#include <iterator>

#include "app/kit/text/ByteCountFormatter.h"
#include "app/kit/text/Lumora.h"
#include "app/sections/storage/DiskModel.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/model/RemovalFailureText.h"
#include "app/shell/model/Toast.h"
#include "app/shell/runtime/Dispatcher.h"
#include "platform/PathRules.h"

namespace lumora::app {

namespace path = platform::path;

struct DiskModel::Settled {
    // What it was worked out from.
    Entries entries;
    std::shared_ptr<const SelectedPaths> selection;
    std::uint64_t cacheVersion = 0;
    ForGoodOnly forGoodBefore;

    engine::DiskSizeCache cache;
    // The listing without the items gone; none where it keeps them all.
    Entries kept;
    std::shared_ptr<const std::unordered_map<std::string_view, int>> index;
    Measurable measurable;
    // The selection without them; none where it keeps them all.
    std::shared_ptr<const SelectedPaths> keptSelection;
    std::vector<std::string> unselected;
    // What only a removal for good takes, as the listing holds it.
    std::vector<engine::DiskEntry> offered;
    // What only a removal for good takes from now on; none where that stays as it was.
    ForGoodOnly forGoodOnly;
};

namespace {

// What only a removal for good takes, as the listing holds it, in the order of the removal's
// items; any the removal did not name in order follow in the listing's.
std::vector<engine::DiskEntry> offeredOf(const DiskModel::RemovalEnd& end,
                                         const std::vector<engine::DiskEntry>& entries) {
    std::unordered_map<std::string, const engine::DiskEntry*> listed;
    for (const engine::DiskEntry& e : entries)
        if (std::string p = path::plain(e.path); end.forGood.contains(p))
            listed.emplace(std::move(p), &e);
    std::vector<engine::DiskEntry> offered;
    offered.reserve(listed.size());
    for (const std::string& p : end.forGoodInOrder)
        if (auto at = listed.find(p); at != listed.end()) {
            offered.push_back(*at->second);
            listed.erase(at);
        }
    if (!listed.empty())
        for (const engine::DiskEntry& e : entries)
            if (listed.contains(path::plain(e.path))) offered.push_back(e);
    return offered;
}

}  // namespace

DiskModel::RemovalEnd DiskModel::endOf(const engine::CleanReport& report,
                                       const std::vector<PreparedItem>& items,
                                       engine::RemovalMode mode) {
    // What counts as removed is what the cleaner says it removed: an item of a stopped run,
    // neither removed nor failed, is still on disk.
    RemovalEnd end;
    for (const std::string& p : report.removed) end.removed.insert(path::plain(p));
    std::set<std::string> gone;
    for (const std::string& p : report.alreadyGone) gone.insert(path::plain(p));
    end.gone = gone.size();
    // The totals above counted each item as it was measured for the list: that is what comes off
    // them, whatever it had grown to by the time it went.
    for (const PreparedItem& item : items) {
        std::string p = path::plain(item.target.url);
        if (!end.removed.contains(p)) continue;
        end.freed.emplace(p, item.target.size);
        if (!item.known) end.forgotten.push_back(p);
        end.pruned.insert(std::move(p));
    }
    // A folder partly removed keeps its row, measured again, and freed what the cleaner counted.
    for (const engine::CleanReport::Failure& f : report.failures) {
        if (f.partlyRemoved && end.freed.emplace(path::plain(f.path), f.freedBytes).second)
            end.partly = true;
        if (engine::onlyForGood(f.kind)) end.forGood.insert(path::plain(f.path));
    }
    if (!end.forGood.empty())
        for (const PreparedItem& item : items)
            if (std::string p = path::plain(item.target.url); end.forGood.contains(p))
                end.forGoodInOrder.push_back(std::move(p));
    // What went before the removal came to it freed nothing here: the totals holding it are no
    // longer known. Nor are those of an item that changed since it was listed.
    end.forgotten.insert(end.forgotten.end(), gone.begin(), gone.end());
    end.pruned.merge(gone);
    for (const std::string& p : report.changed) end.changed.insert(path::plain(p));
    end.forgotten.insert(end.forgotten.end(), end.changed.begin(), end.changed.end());
    if (mode == engine::RemovalMode::trash) end.holding = foldersHolding(report.removed);
    end.failures = failureCounts(report.failures);
    return end;
}

void DiskModel::finishRemoval(const engine::CleanReport& report,
                              std::shared_ptr<const RemovalEnd> end, const std::string& folderPath,
                              engine::RemovalMode mode) {
    play(SoundCue::trash);
    std::optional<std::vector<engine::DiskEntry>> offer = settle(end, folderPath);
    // An item that changed since it was listed stays: its row is listed again, as it is now.
    if (!end->changed.empty() && folder_ == folderPath) list(folder_, std::nullopt, true);
    refreshPlaces();
    const bool failed = !report.failures.empty();
    RemovalCounts counts;
    counts.alreadyGone = end->gone;
    counts.changed = end->changed.size();
    if (failed || report.removedCount > 0 || report.partlyRemovedCount() > 0 ||
        (end->gone == 0 && end->changed.empty())) {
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
        counts.failures = end->failures;
    }
    app_.showToast(removalCountsText(counts).toStdString(), removalToastKind(counts), end->holding);
    if (offer) offerForGood(std::move(*offer), folderPath);
}

DiskModel::ForGoodOnly DiskModel::forGoodAfter(const RemovalEnd& end, ForGoodOnly before) {
    // Items removed are no longer offered for good.
    const bool removes = std::any_of(before->begin(), before->end(),
                                     [&](const std::string& p) { return end.removed.contains(p); });
    if (!removes &&
        std::includes(before->begin(), before->end(), end.forGood.begin(), end.forGood.end()))
        return before;
    auto after = std::make_shared<std::set<std::string>>(end.forGood);
    for (const std::string& p : *before)
        if (!end.removed.contains(p)) after->emplace_hint(after->end(), p);
    return after;
}

DiskModel::Settled DiskModel::settledOf(const RemovalEnd& end, bool prunes,
                                        engine::DiskSizeCache cache, Entries entries,
                                        std::shared_ptr<const SelectedPaths> selection,
                                        ForGoodOnly forGoodOnly) {
    Settled s;
    s.cacheVersion = cache.version();
    cache.remove(end.freed);
    cache.forget(end.forgotten);
    cache.forget(end.changedBeside);
    s.cache = std::move(cache);
    if (ForGoodOnly after = forGoodAfter(end, forGoodOnly); after != forGoodOnly)
        s.forGoodOnly = std::move(after);
    s.forGoodBefore = std::move(forGoodOnly);
    // What the removal took leaves the listing of its folder, and the selection; what changed
    // since it was listed is not what the user chose: it is no longer selected.
    std::vector<std::string> unselected;
    for (const std::string& p : *selection)
        if ((prunes && end.pruned.contains(p)) || end.changed.contains(p)) unselected.push_back(p);
    if (!unselected.empty()) {
        SelectedPaths kept;
        if (unselected.size() > flipReports) {
            SelectedPaths::Set rest;
            auto drop = unselected.begin();
            for (const std::string& p : *selection) {
                if (drop != unselected.end() && *drop == p)
                    ++drop;
                else
                    rest.emplace_hint(rest.end(), p);
            }
            kept = SelectedPaths(std::move(rest));
        } else {
            kept = *selection;
            for (const std::string& p : unselected) kept.erase(p);
        }
        s.keptSelection = std::make_shared<const SelectedPaths>(std::move(kept));
        s.unselected = std::move(unselected);
    }
    if (!end.forGood.empty()) s.offered = offeredOf(end, *entries);
    if (prunes && !end.pruned.empty()) {
        std::vector<engine::DiskEntry> kept;
        kept.reserve(entries->size());
        for (const engine::DiskEntry& e : *entries)
            if (!end.pruned.contains(e.path)) kept.push_back(e);
        if (kept.size() != entries->size()) {
            std::tie(s.kept, s.index) = listingOf(std::move(kept));
            s.measurable = measurableOf(*s.kept);
        }
    }
    s.entries = std::move(entries);
    s.selection = std::move(selection);
    return s;
}

std::optional<std::vector<engine::DiskEntry>> DiskModel::settle(
    std::shared_ptr<const RemovalEnd> end, const std::string& folderPath) {
    const bool prunes = folder_ == folderPath;
    const bool large =
        end->pruned.size() + end->forgotten.size() > inlineComposition ||
        end->forGood.size() > inlineComposition || end->removed.size() > inlineComposition ||
        forGoodOnly_->size() > inlineComposition || entries_->size() > inlineComposition ||
        selection_->held() > inlineComposition;
    if (!large) {
        Settled s = settledOf(*end, prunes, cache_, entries_, selection_, forGoodOnly_);
        takeSettled(s, *end, folderPath);
        return std::move(s.offered);
    }
    // Sizes measured meanwhile are merged once it is taken, so that what it was worked out from
    // still holds then.
    ++settling_;
    std::weak_ptr<int> life = life_;
    Dispatcher& dispatcher = app_.environment().dispatcher;
    dispatcher.background([this, life, end = std::move(end), folderPath, prunes, cache = cache_,
                           entries = entries_, selection = selection_, forGoodOnly = forGoodOnly_,
                           &dispatcher]() mutable {
        auto s =
            std::make_shared<Settled>(settledOf(*end, prunes, std::move(cache), std::move(entries),
                                                std::move(selection), std::move(forGoodOnly)));
        dispatcher.main([this, life, end = std::move(end), folderPath, s]() mutable {
            if (!life.lock()) return;
            --settling_;
            // Worked out from what is no longer shown: again, from what is; settled at once, it
            // offers what only a removal for good takes as one worked out here does.
            if (s->entries != entries_ || s->selection != selection_ ||
                s->cacheVersion != cache_.version() || s->forGoodBefore != forGoodOnly_) {
                if (auto offer = settle(end, folderPath))
                    offerForGood(std::move(*offer), folderPath);
            } else {
                takeSettled(*s, *end, folderPath);
                offerForGood(std::move(s->offered), folderPath);
            }
            if (settling_ == 0) flushArrived();
            discard(std::move(s));
            discard(std::move(end));
        });
    });
    return std::nullopt;
}

void DiskModel::takeSettled(Settled& s, const RemovalEnd& end, const std::string& folderPath) {
    cache_ = std::move(s.cache);
    if (s.forGoodOnly) {
        discard(std::exchange(forGoodOnly_, std::move(s.forGoodOnly)));
        ++routesVersion_;
        emit pendingChanged();  // the selection bar names the removal for good
    }
    if (s.kept) setEntries(std::move(s.kept), std::move(s.index), std::move(s.measurable));
    if (s.keptSelection) replaceSelection(*s.keptSelection, std::move(s.unselected));
    discard(std::move(s.keptSelection));
    discard(std::move(s.entries));
    discard(std::move(s.selection));
    discard(std::move(s.forGoodBefore));
    // A folder shown that holds a folder the removal changed beside its items (a Trash) holds
    // more or less than was measured: its rows are measured afresh.
    const bool besideShown = std::any_of(
        end.changedBeside.begin(), end.changedBeside.end(),
        [&](const std::string& p) { return p != folder_ && path::isAtOrInside(p, folder_); });
    if (besideShown || (folder_ == folderPath && end.partly)) return remeasure();
    if (folder_ == folderPath && !end.pruned.empty()) rebuild();
}

}  // namespace lumora::app
