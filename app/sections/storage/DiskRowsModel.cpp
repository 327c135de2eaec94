#include "app/sections/storage/DiskRowsModel.h"

#include <algorithm>

namespace lumora::app {

namespace {

QString kindName(engine::DiskEntry::Kind kind) {
    switch (kind) {
        case engine::DiskEntry::Kind::file:
            return QStringLiteral("file");
        case engine::DiskEntry::Kind::folder:
            return QStringLiteral("folder");
        case engine::DiskEntry::Kind::package:
            return QStringLiteral("package");
        case engine::DiskEntry::Kind::symlink:
            return QStringLiteral("symlink");
    }
    return {};
}

const engine::DiskRow& parentLinkRow() {
    static const engine::DiskRow row{engine::DiskEntry::parentLink(), std::nullopt};
    return row;
}

}  // namespace

DiskTable::Positions::Positions(std::shared_ptr<const Keys> keys, std::vector<int> rowOfKey,
                                std::shared_ptr<const void> owner)
    : keys_(std::move(keys)), rowOfKey_(std::move(rowOfKey)), owner_(std::move(owner)) {}

int DiskTable::Positions::find(std::string_view path) const {
    auto found = keys_->find(path);
    if (found == keys_->end()) return -1;
    const auto key = static_cast<std::size_t>(found->second);
    return key < rowOfKey_.size() ? rowOfKey_[key] : -1;
}

std::shared_ptr<const DiskTable::Positions> DiskTable::positionsOf(const Rows& rows) {
    auto keys = std::make_shared<Positions::Keys>();
    keys->reserve(rows.size());
    std::vector<int> rowOfKey(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        keys->emplace(rows[i].entry.path, static_cast<int>(i));
        rowOfKey[i] = static_cast<int>(i);
    }
    return std::make_shared<const Positions>(std::move(keys), std::move(rowOfKey));
}

std::shared_ptr<const DiskTable::Positions> DiskTable::positionsOf(
    std::shared_ptr<const Positions::Keys> keys, std::shared_ptr<const void> owner,
    const std::vector<int>& entryOf) {
    std::vector<int> rowOfKey(keys->size(), -1);
    for (std::size_t row = 0; row < entryOf.size(); ++row)
        rowOfKey[static_cast<std::size_t>(entryOf[row])] = static_cast<int>(row);
    return std::make_shared<const Positions>(std::move(keys), std::move(rowOfKey),
                                             std::move(owner));
}

const engine::DiskRow& DiskTable::at(int row) const {
    if (parentRow) {
        if (row == 0) return parentLinkRow();
        --row;
    }
    return (*rows)[static_cast<std::size_t>(row)];
}

int DiskTable::indexOf(const std::string& path) const {
    if (parentRow && path == engine::DiskEntry::parentLink().path) return 0;
    const int found = positions->find(path);
    if (found < 0) return -1;
    return found + (parentRow ? 1 : 0);
}

DiskTableChange DiskTableChange::between(const DiskTable& from, const DiskTable& to,
                                         bool sameRows) {
    using Kind = DiskTableChange::Kind;
    if (from.count() == 0 && to.count() == 0) return {Kind::identical, {}};
    if (from.folder != to.folder || from.parentRow != to.parentRow || from.rows->empty() ||
        to.rows->empty())
        return {Kind::reset, {}};
    const auto& a = *from.rows;
    const auto& b = *to.rows;
    const std::size_t n = a.size();
    bool sameOrder = n == b.size();
    for (std::size_t i = 0; sameOrder && i < n; ++i) sameOrder = a[i].entry.path == b[i].entry.path;
    const int offset = from.parentRow ? 1 : 0;
    if (sameOrder) {
        DiskTableChange change{Kind::identical, {}};
        int runStart = -1;
        for (std::size_t i = 0; i <= n; ++i) {
            const bool differs = i < n && !(a[i] == b[i]);
            if (differs && runStart < 0) runStart = static_cast<int>(i);
            if (!differs && runStart >= 0) {
                change.changedRuns.emplace_back(runStart + offset,
                                                static_cast<int>(i) - 1 + offset);
                runStart = -1;
            }
        }
        if (!change.changedRuns.empty()) change.kind = Kind::values;
        return change;
    }
    if (n == b.size() && sameRows) return {Kind::reorder, {}};
    if (n == b.size() && std::all_of(a.begin(), a.end(), [&](const engine::DiskRow& r) {
            return to.positions->contains(r.entry.path);
        }))
        return {Kind::reorder, {}};
    return {Kind::rows, {}};
}

int DiskRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant DiskRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    const engine::DiskRow& row = table_.at(index.row());
    const engine::DiskEntry& e = row.entry;
    switch (role) {
        case pathRole:
            return QString::fromStdString(e.path);
        case Qt::DisplayRole:
        case nameRole:
            return QString::fromStdString(e.name);
        case kindRole:
            return kindName(e.kind);
        case hiddenRole:
            return e.isHidden;
        case volumeRole:
            return e.isVolume;
        case specialRole:
            return e.isSpecial;
        case parentLinkRole:
            return e.isParentLink();
        case modifiedRole:
            return e.modified;
        case bytesRole:
            return QVariant::fromValue<qint64>(row.bytes());
        case completeRole:
            return row.size ? row.size->complete : true;
        case pendingRole:
            return row.isPending();
        case selectedRole:
            return selected_->contains(e.path);
    }
    return {};
}

QHash<int, QByteArray> DiskRowsModel::roleNames() const {
    return {{pathRole, "path"},
            {nameRole, "name"},
            {kindRole, "kind"},
            {hiddenRole, "hidden"},
            {volumeRole, "isVolume"},
            {specialRole, "special"},
            {parentLinkRole, "isParentLink"},
            {modifiedRole, "modified"},
            {bytesRole, "bytes"},
            {completeRole, "complete"},
            {pendingRole, "pending"},
            {selectedRole, "selected"}};
}

QString DiskRowsModel::pathAt(int row) const {
    if (row < 0 || row >= count()) return {};
    return QString::fromStdString(table_.at(row).entry.path);
}

void DiskRowsModel::reset(DiskTable to) {
    beginResetModel();
    table_ = std::move(to);
    endResetModel();
}

void DiskRowsModel::apply(DiskTable to, const DiskTableChange& change) {
    const int before = count();
    DiskTable previous = table_;
    using Kind = DiskTableChange::Kind;
    switch (change.kind) {
        case Kind::identical:
            table_ = std::move(to);
            break;
        case Kind::values:
            table_ = std::move(to);
            for (const auto& [first, last] : change.changedRuns)
                emit dataChanged(index(first), index(last));
            break;
        case Kind::reorder: {
            emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
            const QModelIndexList persistent = persistentIndexList();
            QModelIndexList moved;
            for (const QModelIndex& old : persistent)
                moved.append(index(to.indexOf(table_.at(old.row()).entry.path), old.column()));
            table_ = std::move(to);
            changePersistentIndexList(persistent, moved);
            emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
            break;
        }
        case Kind::rows:
            if (!changeRows(to)) reset(std::move(to));
            break;
        case Kind::reset:
            reset(std::move(to));
            break;
    }
    if (count() != before) emit countChanged();
    if (discard_) discard_(std::move(previous));
}

// Removals, then the survivors' new order, then insertions, each reported as it happens;
// false (nothing changed) when the edit is too scattered.
bool DiskRowsModel::changeRows(DiskTable to) {
    const int offset = table_.parentRow ? 1 : 0;
    const auto& old = *table_.rows;
    const auto& fresh = *to.rows;
    // Runs of rows that leave, from the end, and of rows that come.
    std::vector<std::pair<int, int>> removals, insertions;
    for (int end = static_cast<int>(old.size()); end > 0;) {
        if (to.positions->contains(old[std::size_t(end - 1)].entry.path)) {
            --end;
            continue;
        }
        int start = end - 1;
        while (start > 0 && !to.positions->contains(old[std::size_t(start - 1)].entry.path))
            --start;
        removals.emplace_back(start, end);
        end = start;
    }
    for (std::size_t i = 0; i < fresh.size();) {
        if (table_.positions->contains(fresh[i].entry.path)) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < fresh.size() && !table_.positions->contains(fresh[end].entry.path)) ++end;
        insertions.emplace_back(static_cast<int>(i), static_cast<int>(end));
        i = end;
    }
    if (static_cast<int>(removals.size() + insertions.size()) > maxRuns) return false;
    std::size_t removed = 0;
    for (const auto& [start, end] : removals) removed += static_cast<std::size_t>(end - start);
    if (removed == old.size()) return false;  // nothing stays: another table altogether

    auto rows = std::make_shared<DiskTable::Rows>(old);
    table_.rows = rows;
    for (const auto& [start, end] : removals) {
        beginRemoveRows({}, start + offset, end - 1 + offset);
        rows->erase(rows->begin() + start, rows->begin() + end);
        table_.positions = DiskTable::positionsOf(*rows);
        endRemoveRows();
    }
    // Survivors in the new order, with their new values.
    auto survivors = std::make_shared<DiskTable::Rows>();
    for (const engine::DiskRow& row : fresh)
        if (table_.positions->contains(row.entry.path)) survivors->push_back(row);
    DiskTable ordered{survivors, DiskTable::positionsOf(*survivors), to.folder, to.parentRow};
    apply(ordered, DiskTableChange::between(table_, ordered));
    rows = std::make_shared<DiskTable::Rows>(*survivors);
    table_.rows = rows;
    for (const auto& [start, end] : insertions) {
        beginInsertRows({}, start + offset, end - 1 + offset);
        rows->insert(rows->begin() + start, fresh.begin() + start, fresh.begin() + end);
        table_.positions = DiskTable::positionsOf(*rows);
        endInsertRows();
    }
    table_ = std::move(to);
    return true;
}

void DiskRowsModel::selectionChanged(const std::optional<std::vector<std::string>>& flipped) {
    if (!flipped) {
        if (count() > 0) emit dataChanged(index(0), index(count() - 1), {selectedRole});
        return;
    }
    for (const std::string& path : *flipped)
        if (int row = indexOf(path); row >= 0)
            emit dataChanged(index(row), index(row), {selectedRole});
}

void DiskRowsModel::setSelected(std::set<std::string> selected) {
    std::vector<std::string> flipped;
    std::set_symmetric_difference(selected_->begin(), selected_->end(), selected.begin(),
                                  selected.end(), std::back_inserter(flipped));
    own_ = std::move(selected);
    selected_ = &own_;
    selectionChanged(flipped);
}

}  // namespace lumora::app
