// The storage browser model's rows: composition (inline for ordinary folders, off the GUI
// thread one at a time for very large ones), publishing, sorting, hidden items and selection.
#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>

#include "app/sections/storage/DiskModel.h"
#include "app/shell/model/AppModel.h"
#include "app/shell/runtime/Dispatcher.h"
#include "engine/storage/DiskBrowser.h"

namespace lumora::app {

DiskModel::Composition DiskModel::compose(const std::vector<engine::DiskEntry>& entries,
                                          const engine::DiskSizeCache& cache, engine::DiskSort sort,
                                          bool showsHidden) {
    Composition c;
    std::vector<engine::DiskRow> rows;
    std::vector<int> entryOf;
    rows.reserve(entries.size());
    entryOf.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const engine::DiskEntry& e = entries[i];
        std::optional<engine::DiskSize> size;
        if (!e.isContainer()) {
            size = engine::DiskSize{e.size, true};
            c.total += e.size;
        } else if (e.isMeasurable()) {
            size = cache[e.path];
            if (size) {
                c.total += size->bytes;
                if (!size->complete) c.complete = false;
            } else {
                ++c.pending;
            }
        }
        if (e.isHidden) {
            ++c.hidden;
            if (!showsHidden) continue;
        }
        rows.push_back(engine::DiskRow{e, size});
        entryOf.push_back(static_cast<int>(i));
    }
    const std::vector<std::size_t> order = engine::DiskBrowser::order(rows, sort);
    c.rows.reserve(order.size());
    c.entryOf.reserve(order.size());
    for (std::size_t at : order) {
        c.rows.push_back(std::move(rows[at]));
        c.entryOf.push_back(entryOf[at]);
    }
    return c;
}

DiskModel::Prepared DiskModel::base(bool showsHidden) const {
    Prepared p;
    p.entries = entries_;
    p.index = index_;
    p.showsHidden = showsHidden;
    p.sameRows = rowsEntries_ == entries_ && rowsShowHidden_ == showsHidden;
    p.baseRows = rows_;
    p.baseTable = tableRowsModel_->table();
    p.table.folder = folder_;
    p.table.parentRow = folder_ != crumbRoot();
    return p;
}

void DiskModel::prepare(Prepared& p, const engine::DiskSizeCache& cache, engine::DiskSort sort) {
    Composition c = compose(*p.entries, cache, sort, p.showsHidden);
    auto rows = std::make_shared<const std::vector<engine::DiskRow>>(std::move(c.rows));
    // The listing's own index gives the positions: no path is hashed again.
    p.table.positions = DiskTable::positionsOf(p.index, p.entries, c.entryOf);
    // Only the totals go on: the rows' places among the entries are freed here, with `c`, not
    // with the answer on the GUI thread.
    p.totals = Composition{{}, c.total, c.complete, c.hidden, c.pending, {}};
    p.sort = sort;
    p.table.rows = rows;
    p.equal = *rows == *p.baseRows;
    p.change = DiskTableChange::between(p.baseTable, p.table, p.sameRows);
}

void DiskModel::letGo(Prepared& p) {
    // The table it was planned against, and its own when it was not taken or was taken and let
    // go of since, may be the last hold on a large value; so may the plan of a large change.
    discard(std::move(p.baseRows));
    discard(std::move(p.baseTable.rows));
    discard(std::move(p.baseTable.positions));
    discard(std::move(p.table.rows));
    discard(std::move(p.table.positions));
    discard(std::move(p.entries));
    discard(std::move(p.index));
    if (p.change) discard(std::make_shared<const DiskTableChange>(std::move(*p.change)));
    p.change.reset();
}

void DiskModel::rebuild() {
    ++rebuildGeneration_;
    if (!large(entries_->size())) {
        composeAgain_ = false;
        return apply(compose(*entries_, cache_, sort_, app_.diskShowsHidden()));
    }
    // A large folder, or a large table that may become a small one: composed off the GUI thread,
    // one composition at a time. Sizes come every 0.25 s and a composition of a very large
    // folder takes longer: asked again meanwhile, the folder is composed once more when the one
    // out is back, from what is current then.
    if (compositionsOut_ > 0) {
        composeAgain_ = true;
        return;
    }
    composeLarge();
}

void DiskModel::composeLarge() {
    composeAgain_ = false;
    const int generation = rebuildGeneration_;
    // The rows, their positions and the change from the table shown are all worked out off the
    // GUI thread, which then only swaps them in.
    std::weak_ptr<int> life = life_;
    Dispatcher& dispatcher = app_.environment().dispatcher;
    ++compositions_;
    ++compositionsOut_;
    dispatcher.background([this, life, generation, cache = cache_, sort = sort_,
                           prepared = base(app_.diskShowsHidden()), &dispatcher]() mutable {
        prepare(prepared, cache, sort);
        dispatcher.main([this, life, generation, prepared = std::move(prepared)]() mutable {
            if (life.lock()) composed(generation, prepared);
        });
    });
}

void DiskModel::composed(int generation, Prepared& p) {
    --compositionsOut_;
    if (rebuildGeneration_ == generation) {
        publish(p);
    } else if (composeAgain_ && onlySizesBehind(p)) {
        // Older by sizes alone: shown while the next composition is made, so that the rows keep
        // up with sizes that come faster than the folder is composed.
        p.sizesBehind = true;
        publish(p);
    }
    letGo(p);
    if (composeAgain_ && compositionsOut_ == 0) rebuild();
}

bool DiskModel::onlySizesBehind(const Prepared& p) const {
    return p.entries == entries_ && p.sort == sort_ && p.showsHidden == app_.diskShowsHidden() &&
           p.table.folder == folder_ && p.table.parentRow == (folder_ != crumbRoot());
}

void DiskModel::apply(const Composition& c) {
    Prepared prepared;
    prepared.totals = c;
    prepared.entries = entries_;
    prepared.showsHidden = app_.diskShowsHidden();
    auto rows = std::make_shared<const std::vector<engine::DiskRow>>(c.rows);
    prepared.table = DiskTable{rows, DiskTable::positionsOf(index_, entries_, c.entryOf), folder_,
                               folder_ != crumbRoot()};
    publish(prepared);
}

bool DiskModel::large(std::size_t entries) const {
    // Another folder's table is replaced whole, however large: that costs the GUI thread nothing.
    const DiskTable& shown = tableRowsModel_->table();
    return entries > inlineComposition ||
           (shown.folder == folder_ && shown.rows->size() > inlineComposition);
}

void DiskModel::publish(const Prepared& p) {
    bool changed = false;
    const bool baseShown = p.baseRows && p.baseRows == rows_;
    // Rows of a large table planned against another table of the folder than the one shown:
    // comparing or planning here would cost the GUI thread every row, so they are planned again
    // off it. Another folder's table, or none, is simply replaced.
    const DiskTable& shown = tableRowsModel_->table();
    if (large(p.table.rows->size()) && !(baseShown && p.equal && p.change && planned(p)) &&
        shown.folder == folder_ && !shown.rows->empty() && !p.table.rows->empty())
        return rebuild();
    const bool equal = baseShown && p.equal ? *p.equal : *p.table.rows == *rows_;
    std::shared_ptr<const std::vector<engine::DiskRow>> old;
    if (!equal) {
        old = std::exchange(rows_, p.table.rows);
        changed = true;
    }
    if (rowsFolder_ != folder_) rowsFolder_ = folder_, changed = true;
    const bool newListing = rowsEntries_ != p.entries;
    discard(std::exchange(rowsEntries_, p.entries));
    rowsShowHidden_ = p.showsHidden;
    const engine::DiskSize total{p.totals.total, p.totals.complete};
    if (total != total_) total_ = total, changed = true;
    const int count = static_cast<int>(entries_->size());
    if (count != itemCount_) itemCount_ = count, changed = true;
    if (p.totals.hidden != hiddenCount_) hiddenCount_ = p.totals.hidden, changed = true;
    if (changed) {
        const bool parent = parentRow().has_value();
        // Equal rows keep the table as it is, unless it belongs to another folder.
        if (!equal || shown.folder != folder_ || shown.parentRow != parent) {
            DiskTable next = p.table;
            next.rows = rows_;
            next.parentRow = parent;
            tableRowsModel_->apply(next, !equal && p.change && planned(p)
                                             ? *p.change
                                             : DiskTableChange::between(shown, next));
        }
        emit rowsChanged();
    }
    discard(std::move(old));
    // A folder measured through its listing need not be walked again from its parent.
    // Set only when it changes: a new version would tell work out off the GUI thread from the
    // sizes that they changed.
    if (p.totals.pending == 0 && !p.sizesBehind && !unreadable_ && !loading_ &&
        cache_[folder_] != total_)
        cache_.set(folder_, total_);
    // A selection made from the rows while they waited for this listing may name what it lacks.
    // A folder still being listed has no listing yet to keep it to.
    if (newListing && p.entries == entries_ && !loading_) keepShown(true);
}

bool DiskModel::planned(const Prepared& p) const {
    const DiskTable& shown = tableRowsModel_->table();
    return shown.rows == p.baseTable.rows && shown.folder == p.baseTable.folder &&
           shown.parentRow == p.baseTable.parentRow &&
           (folder_ != crumbRoot()) == p.table.parentRow;
}

void DiskModel::setRows(std::vector<engine::DiskRow> rows) {
    if (rows == *rows_) return;
    auto old =
        std::exchange(rows_, std::make_shared<const std::vector<engine::DiskRow>>(std::move(rows)));
    syncTable();
    emit rowsChanged();
    discard(std::move(old));
}

void DiskModel::syncTable() {
    tableRowsModel_->update(
        DiskTable{rows_, DiskTable::positionsOf(*rows_), rowsFolder_, parentRow().has_value()});
}

void DiskModel::setSort(engine::DiskSort sort) {
    if (sort == sort_) return;
    sort_ = sort;
    emit sortChanged();
    rebuild();
}

void DiskModel::setShowsHidden(bool show) {
    if (app_.diskShowsHidden() == show) return;
    app_.setDiskShowsHidden(show);
    if (!show) keepShown(false);
    rebuild();
}

std::optional<engine::DiskRow> DiskModel::parentRow() const {
    if (folder_ == crumbRoot() || rowsFolder_ != folder_) return std::nullopt;
    return engine::DiskRow{engine::DiskEntry::parentLink(), std::nullopt};
}

std::vector<engine::DiskRow> DiskModel::tableRows() const {
    std::vector<engine::DiskRow> table;
    table.reserve(rows_->size() + 1);
    if (auto parent = parentRow()) table.push_back(std::move(*parent));
    table.insert(table.end(), rows_->begin(), rows_->end());
    return table;
}

DiskModel::Selection DiskModel::tableSelection() const {
    Selection s = selection_->toSet();
    if (parentRow()) s.erase(engine::DiskEntry::parentLink().path);
    return s;
}

namespace {

// The entries of the paths the table or the listing holds: in table order when the table holds
// them all, each path's row found by the table's positions, the rows not searched. The ".." row
// names no entry: a range from it is still all in the table.
template <class Paths, class EntryOf>
std::vector<engine::DiskEntry> entriesOf(const Paths& paths, const DiskTable& table,
                                         const EntryOf& entry) {
    if (paths.empty()) return {};
    std::vector<TableRow> at;
    at.reserve(paths.size());
    std::size_t parents = 0;
    for (const std::string& p : paths)
        if (std::optional<TableRow> row = table.indexOf(p); !row)
            continue;
        else if (table.at(*row).entry.isParentLink())
            ++parents;
        else
            at.push_back(*row);
    std::vector<engine::DiskEntry> found;
    found.reserve(at.size());
    if (at.size() + parents == paths.size()) {
        std::sort(at.begin(), at.end());
        for (TableRow row : at) found.push_back(table.at(row).entry);
        return found;
    }
    for (const std::string& p : paths)
        if (const engine::DiskEntry* e = entry(p)) found.push_back(*e);
    return found;
}

}  // namespace

std::vector<engine::DiskEntry> DiskModel::selectedEntries(const Selection& paths) const {
    return entriesOf(paths, tableRowsModel_->table(), [this](auto& p) { return entry(p); });
}

std::vector<engine::DiskEntry> DiskModel::selectedEntries(const SelectedPaths& paths) const {
    return entriesOf(paths, tableRowsModel_->table(), [this](auto& p) { return entry(p); });
}

struct DiskModel::Gathered {
    std::vector<std::string> paths;
    std::optional<engine::DiskEntry> only;  // when there is just one
};

void DiskModel::openLargeSelection(const SelectedPaths& paths, bool activates) {
    std::weak_ptr<int> life = life_;
    Dispatcher& dispatcher = app_.environment().dispatcher;
    dispatcher.background([this, life, activates, visit = folderVisits_,
                           paths = SelectedPaths(paths), table = tableRowsModel_->table(),
                           entries = entries_, index = index_, &dispatcher]() mutable {
        auto gathered = std::make_shared<Gathered>();
        {
            std::vector<engine::DiskEntry> found =
                entriesOf(paths, table, [&](const std::string& p) -> const engine::DiskEntry* {
                    auto at = index->find(p);
                    return at == index->end() ? nullptr : &(*entries)[std::size_t(at->second)];
                });
            if (found.size() == 1) gathered->only = found.front();
            gathered->paths.reserve(found.size());
            for (engine::DiskEntry& e : found) gathered->paths.push_back(std::move(e.path));
        }
        // Let go of here, not on the GUI thread.
        paths = {};
        table = {};
        index.reset();
        entries.reset();
        dispatcher.main([this, life, activates, visit, gathered = std::move(gathered)]() mutable {
            if (!life.lock()) return;
            if (folderVisits_ == visit) {
                if (activates && gathered->only)
                    activate(*gathered->only);
                else if (!activates || gathered->paths.size() > 1)
                    revealPaths(gathered->paths);
            }
            discard(std::move(gathered));
        });
    });
}

void DiskModel::setSelection(SelectedPaths selection) {
    replaceSelection(std::move(selection));
}

void DiskModel::replaceSelection(SelectedPaths selection,
                                 std::optional<std::vector<std::string>> flipped) {
    // A large one is not compared path by path: unless it is the same changes to the same
    // shared set, it counts as a change.
    const bool large = selection.size() > inlineComposition;
    if (selection.size() == selection_->size() &&
        (large ? selection.sameAs(*selection_) : selection == *selection_))
        return;
    // A few rows flipped are reported each; many (all selected, all let go) as one report.
    if (flipped && flipped->size() > flipReports) flipped.reset();
    if (!flipped && selection.size() + selection_->size() <= flipReports) {
        flipped.emplace();
        std::set_symmetric_difference(selection_->begin(), selection_->end(), selection.begin(),
                                      selection.end(), std::back_inserter(*flipped));
    }
    std::shared_ptr<const SelectedPaths> old =
        std::exchange(selection_, std::make_shared<const SelectedPaths>(std::move(selection)));
    tableRowsModel_->showSelection(selection_.get());
    ++selectionVersion_;
    if (anchor_ && !selection_->contains(*anchor_)) anchor_.reset();
    tableRowsModel_->selectionChanged(flipped);
    if (old->held() > inlineComposition) discard(std::move(old));
    emit selectionChanged();
}

// What a look through a large selection found the listing does not show, in path order, and
// the selection without them.
struct DiskModel::Unshown {
    std::vector<std::string> paths;
    std::shared_ptr<const SelectedPaths> kept;
};

void DiskModel::keepShown(bool unlisted) {
    const bool showsHidden = app_.diskShowsHidden();
    auto unshown = [showsHidden, unlisted](const SelectedPaths& selection,
                                           const std::unordered_map<std::string_view, int>& index,
                                           const std::vector<engine::DiskEntry>& listing) {
        std::vector<std::string> out;
        for (const std::string& p : selection) {
            auto found = index.find(p);
            if (found == index.end() ? unlisted
                                     : !showsHidden && listing[std::size_t(found->second)].isHidden)
                out.push_back(p);
        }
        return out;
    };
    if (selection_->size() <= inlineComposition) {
        keptAsked_.reset();
        std::vector<std::string> paths = unshown(*selection_, *index_, *entries_);
        SelectedPaths kept = *selection_;
        for (const std::string& p : paths) kept.erase(p);
        return replaceSelection(std::move(kept), std::move(paths));
    }
    // Looked through off the GUI thread; meanwhile Delete waits for what it leaves.
    const std::uint64_t asked = ++keptLooks_;
    keptAsked_ = asked;
    std::weak_ptr<int> life = life_;
    Dispatcher& dispatcher = app_.environment().dispatcher;
    dispatcher.background([this, life, asked, version = selectionVersion_, unlisted, unshown,
                           selection = selection_, index = index_, listing = entries_,
                           &dispatcher]() mutable {
        Unshown found{unshown(*selection, *index, *listing), nullptr};
        if (!found.paths.empty()) {
            SelectedPaths::Set kept;
            auto drop = found.paths.begin();
            for (const std::string& p : *selection) {
                if (drop != found.paths.end() && *drop == p)
                    ++drop;
                else
                    kept.emplace_hint(kept.end(), p);
            }
            found.kept = std::make_shared<const SelectedPaths>(std::move(kept));
        }
        selection.reset();  // let go of here, not on the GUI thread
        dispatcher.main([this, life, asked, version, unlisted, found = std::move(found),
                         index = std::move(index), listing = std::move(listing)]() mutable {
            if (life.lock() && isListing(listing)) unshownCame(asked, version, unlisted, found);
            discard(std::move(found.kept));
            discard(std::move(index));
            discard(std::move(listing));
        });
    });
}

void DiskModel::unshownCame(std::uint64_t asked, std::uint64_t version, bool unlisted,
                            Unshown& unshown) {
    if (keptAsked_ != asked) return;  // a later look is out, or the folder was left
    keptAsked_.reset();
    const bool waited = deleteAsked_ == selectionVersion_;
    if (selectionVersion_ == version) {
        if (unshown.kept) replaceSelection(*unshown.kept, std::move(unshown.paths));
    } else if (unshown.paths.size() <= inlineRoutes) {
        // Changed meanwhile: what the listing does not show is taken from it as it is now.
        SelectedPaths kept = *selection_;
        for (const std::string& p : unshown.paths) kept.erase(p);
        replaceSelection(std::move(kept), std::move(unshown.paths));
    } else {
        return keepShown(unlisted);
    }
    if (waited) deleteAsked_ = selectionVersion_;
    deleteWhenReady();
}

bool DiskModel::selecting() const {
    return allAsked_ == selectionVersion_ || keptAsked_.has_value();
}

namespace {

// The selection rules' positions: the table's own, both ways.
std::function<int(const std::string&)> positionIn(const DiskTable& table) {
    return [&table](const std::string& path) {
        const std::optional<TableRow> row = table.indexOf(path);
        return row ? row->value : -1;
    };
}
std::function<std::string(int)> pathIn(const DiskTable& table) {
    return [&table](int row) { return table.at(TableRow{row}).entry.path; };
}

}  // namespace

void DiskModel::click(const std::string& p, DiskClick kind) {
    const DiskTable& table = tableRowsModel_->table();
    DiskSelectionState next =
        clicked({*selection_, anchor_}, positionIn(table), pathIn(table), p, kind);
    setSelection(std::move(next.paths));
    anchor_ = next.anchor;
    if (table.indexOf(p)) cursor_ = p;
}

std::optional<ViewRow> DiskModel::step(DiskStep key, bool extend) {
    const DiskTable& table = tableRowsModel_->table();
    DiskStepped next = stepped({*selection_, anchor_}, cursor_, table.count(), positionIn(table),
                               pathIn(table), key, extend);
    if (next.cursor.empty()) return std::nullopt;
    setSelection(std::move(next.state.paths));
    anchor_ = next.state.anchor;
    cursor_ = next.cursor;
    return tableRowsModel_->indexOf(next.cursor);
}

void DiskModel::selectAll() {
    if (rows_->size() <= inlineComposition || !rowsEntries_) {
        Selection all;
        for (const engine::DiskRow& row : *rows_) all.insert(row.entry.path);
        return setSelection(std::move(all));
    }
    // A large table's selection is made off the GUI thread from the listing its rows show, which
    // then only swaps it in, unless the selection changed or the folder was left meanwhile. Rows
    // that list another listing by then (new sizes do not change it) are selected again.
    const std::uint64_t version = selectionVersion_;
    allAsked_ = version;
    const bool showsHidden = rowsShowHidden_;
    std::weak_ptr<int> life = life_;
    Dispatcher& dispatcher = app_.environment().dispatcher;
    dispatcher.background(
        [this, life, version, showsHidden, listing = rowsEntries_, &dispatcher]() mutable {
            // Made from the paths in order, a set costs a step per path rather than a search.
            std::vector<std::string_view> paths;
            paths.reserve(listing->size());
            for (const engine::DiskEntry& e : *listing)
                if (showsHidden || !e.isHidden) paths.push_back(e.path);
            std::sort(paths.begin(), paths.end());
            Selection sorted;
            for (std::string_view p : paths) sorted.emplace_hint(sorted.end(), p);
            auto all = std::make_shared<const SelectedPaths>(std::move(sorted));
            dispatcher.main(
                [this, life, version, showsHidden, listing = std::move(listing), all]() mutable {
                    if (!life.lock()) return;
                    const bool asked = allAsked_ == version;
                    if (asked) allAsked_.reset();
                    if (asked && selectionVersion_ == version) {
                        if (listing == rowsEntries_ && showsHidden == rowsShowHidden_)
                            setSelection(*all);
                        else
                            selectAll();
                        // Delete pressed meanwhile waits for this selection's routes.
                        if (deleteAsked_ == version) deleteAsked_ = selectionVersion_;
                    }
                    discard(std::move(all));
                    discard(std::move(listing));
                    deleteWhenReady();
                });
        });
}

}  // namespace lumora::app
