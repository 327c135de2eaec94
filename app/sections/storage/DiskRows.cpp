// The storage browser model's rows: composition (inline for ordinary folders, off the GUI
// thread by generation for very large ones), publishing, sorting, hidden items and selection.
#include <algorithm>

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
    rows.reserve(entries.size());
    for (const engine::DiskEntry& e : entries) {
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
    }
    c.rows = engine::DiskBrowser::sorted(rows, sort);
    return c;
}

void DiskModel::rebuild() {
    const int generation = ++rebuildGeneration_;
    const bool showsHidden = app_.diskShowsHidden();
    if (entries_.size() <= inlineComposition)
        return apply(compose(entries_, cache_, sort_, showsHidden));
    std::weak_ptr<int> life = life_;
    Dispatcher& dispatcher = app_.environment().dispatcher;
    dispatcher.background([this, life, generation, entries = entries_, cache = cache_, sort = sort_,
                           showsHidden, &dispatcher] {
        Composition c = compose(entries, cache, sort, showsHidden);
        dispatcher.main([this, life, generation, c = std::move(c)] {
            if (life.lock() && rebuildGeneration_ == generation) apply(c);
        });
    });
}

void DiskModel::apply(const Composition& c) {
    bool changed = false;
    if (c.rows != rows_) rows_ = c.rows, changed = true;
    if (rowsFolder_ != folder_) rowsFolder_ = folder_, changed = true;
    const engine::DiskSize total{c.total, c.complete};
    if (total != total_) total_ = total, changed = true;
    const int count = static_cast<int>(entries_.size());
    if (count != itemCount_) itemCount_ = count, changed = true;
    if (c.hidden != hiddenCount_) hiddenCount_ = c.hidden, changed = true;
    if (changed) {
        syncTable();
        emit rowsChanged();
    }
    // A folder measured through its listing need not be walked again from its parent.
    if (c.pending == 0 && !unreadable_ && !loading_) cache_.set(folder_, total_);
}

void DiskModel::setRows(std::vector<engine::DiskRow> rows) {
    if (rows == rows_) return;
    rows_ = std::move(rows);
    syncTable();
    emit rowsChanged();
}

void DiskModel::syncTable() {
    tableRowsModel_->update(tableRows(), selection_);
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
    if (!show) {
        Selection kept;
        for (const std::string& p : selection_)
            if (const engine::DiskEntry* e = entry(p); !e || !e->isHidden) kept.insert(p);
        setSelection(std::move(kept));
    }
    rebuild();
}

std::optional<engine::DiskRow> DiskModel::parentRow() const {
    if (folder_ == crumbRoot() || rowsFolder_ != folder_) return std::nullopt;
    return engine::DiskRow{engine::DiskEntry::parentLink(), std::nullopt};
}

std::vector<engine::DiskRow> DiskModel::tableRows() const {
    std::vector<engine::DiskRow> table;
    table.reserve(rows_.size() + 1);
    if (auto parent = parentRow()) table.push_back(std::move(*parent));
    table.insert(table.end(), rows_.begin(), rows_.end());
    return table;
}

DiskModel::Selection DiskModel::tableSelection() const {
    if (!parentRow()) return selection_;
    Selection s = selection_;
    s.erase(engine::DiskEntry::parentLink().path);
    return s;
}

std::vector<engine::DiskEntry> DiskModel::selectedEntries(const Selection& paths) const {
    if (paths.empty()) return {};
    std::vector<engine::DiskEntry> found;
    for (const engine::DiskRow& row : rows_)
        if (paths.contains(row.entry.path)) found.push_back(row.entry);
    if (found.size() == paths.size()) return found;
    found.clear();
    for (const std::string& p : paths)
        if (const engine::DiskEntry* e = entry(p)) found.push_back(*e);
    return found;
}

void DiskModel::setSelection(Selection selection) {
    if (selection == selection_) return;
    selection_ = std::move(selection);
    if (anchor_ && !selection_.contains(*anchor_)) anchor_.reset();
    tableRowsModel_->setSelected(selection_);
    emit selectionChanged();
}

void DiskModel::click(const std::string& p, DiskClick kind) {
    std::vector<std::string> order;
    const std::vector<engine::DiskRow> table = tableRows();
    order.reserve(table.size());
    for (const engine::DiskRow& row : table) order.push_back(row.entry.path);
    DiskSelectionState next = clicked({selection_, anchor_}, order, p, kind);
    setSelection(std::move(next.paths));
    anchor_ = next.anchor;
}

void DiskModel::selectAll() {
    Selection all;
    for (const engine::DiskRow& row : rows_) all.insert(row.entry.path);
    setSelection(std::move(all));
}

}  // namespace lumora::app
