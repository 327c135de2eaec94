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

}  // namespace

int DiskRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant DiskRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    const engine::DiskRow& row = rows_[static_cast<std::size_t>(index.row())];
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
            // Rows announced while an update is under way are not marked yet.
            return static_cast<std::size_t>(index.row()) < selected_.size() &&
                   bool(selected_[static_cast<std::size_t>(index.row())]);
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

int DiskRowsModel::indexOf(const std::string& path) const {
    auto found = positions_.find(path);
    return found == positions_.end() ? -1 : found->second;
}

QString DiskRowsModel::pathAt(int row) const {
    if (row < 0 || row >= count()) return {};
    return QString::fromStdString(rows_[static_cast<std::size_t>(row)].entry.path);
}

void DiskRowsModel::reindex() {
    positions_.clear();
    positions_.reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) positions_.emplace(rows_[i].entry.path, int(i));
}

void DiskRowsModel::update(std::vector<engine::DiskRow> rows,
                           const std::set<std::string>& selected) {
    const int before = count();
    std::unordered_map<std::string, int> wanted;
    wanted.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) wanted.emplace(rows[i].entry.path, int(i));

    // 1. Rows that left, in contiguous runs from the end.
    for (int end = count(); end > 0;) {
        if (wanted.contains(rows_[std::size_t(end - 1)].entry.path)) {
            --end;
            continue;
        }
        int start = end - 1;
        while (start > 0 && !wanted.contains(rows_[std::size_t(start - 1)].entry.path)) --start;
        beginRemoveRows({}, start, end - 1);
        rows_.erase(rows_.begin() + start, rows_.begin() + end);
        selected_.erase(selected_.begin() + start, selected_.begin() + end);
        reindex();  // views read rows by path while the change is announced
        endRemoveRows();
        end = start;
    }

    // 2. Survivors into their new relative order, with their new values.
    std::vector<engine::DiskRow> survivors;
    survivors.reserve(rows_.size());
    std::unordered_map<std::string, int> present;
    present.reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) present.emplace(rows_[i].entry.path, int(i));
    for (const engine::DiskRow& row : rows)
        if (present.contains(row.entry.path)) survivors.push_back(row);
    bool reordered = false;
    for (std::size_t i = 0; i < survivors.size() && !reordered; ++i)
        reordered = survivors[i].entry.path != rows_[i].entry.path;
    if (reordered) {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const QModelIndexList persistent = persistentIndexList();
        std::unordered_map<std::string, int> next;
        next.reserve(survivors.size());
        for (std::size_t i = 0; i < survivors.size(); ++i)
            next.emplace(survivors[i].entry.path, int(i));
        QModelIndexList moved;
        for (const QModelIndex& old : persistent)
            moved.append(index(next.at(rows_[std::size_t(old.row())].entry.path), old.column()));
        rows_ = std::move(survivors);
        reindex();
        changePersistentIndexList(persistent, moved);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    } else {
        // Same order: report the rows whose values changed, in runs.
        int runStart = -1;
        for (std::size_t i = 0; i <= rows_.size(); ++i) {
            const bool differs = i < rows_.size() && !(rows_[i] == survivors[i]);
            if (differs) {
                rows_[i] = survivors[i];
                if (runStart < 0) runStart = int(i);
            } else if (runStart >= 0) {
                emit dataChanged(index(runStart), index(int(i) - 1));
                runStart = -1;
            }
        }
    }
    // 3. New rows at their places, in contiguous runs.
    for (std::size_t i = 0; i < rows.size();) {
        if (i < rows_.size() && rows_[i].entry.path == rows[i].entry.path) {
            ++i;
            continue;
        }
        // Survivors already stand in order, so what differs here is a new row.
        std::size_t end = i;
        while (end < rows.size() && !present.contains(rows[end].entry.path)) ++end;
        if (end == i) break;
        beginInsertRows({}, int(i), int(end) - 1);
        rows_.insert(rows_.begin() + std::ptrdiff_t(i), rows.begin() + std::ptrdiff_t(i),
                     rows.begin() + std::ptrdiff_t(end));
        reindex();
        endInsertRows();
        i = end;
    }
    selected_.assign(rows_.size(), false);
    reindex();
    setSelected(selected);
    if (count() != before) emit countChanged();
}

void DiskRowsModel::setSelected(const std::set<std::string>& selected) {
    if (selected_.size() != rows_.size()) selected_.assign(rows_.size(), false);
    int runStart = -1;
    for (std::size_t i = 0; i <= rows_.size(); ++i) {
        bool differs = false;
        if (i < rows_.size()) {
            const bool on = selected.contains(rows_[i].entry.path);
            differs = on != selected_[i];
            selected_[i] = on;
        }
        if (differs && runStart < 0) runStart = int(i);
        if (!differs && runStart >= 0) {
            emit dataChanged(index(runStart), index(int(i) - 1), {selectedRole});
            runStart = -1;
        }
    }
}

}  // namespace lumora::app
