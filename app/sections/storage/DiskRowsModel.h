// The table's rows as a list model keyed by path, updated in place: rows that left are removed,
// survivors are reordered with a layout change, new rows are inserted and changed rows report
// their data, so the view keeps its scroll position through the frequent size updates. Never
// reset after the first fill.
#pragma once

#include <QAbstractListModel>

#include <set>
#include <unordered_map>
#include <vector>

#include "engine/storage/DiskRow.h"

namespace lumora::app {

class DiskRowsModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

  public:
    enum Role {
        pathRole = Qt::UserRole + 1,
        nameRole,
        kindRole,  // "file", "folder", "package", "symlink"
        hiddenRole,
        volumeRole,
        specialRole,
        parentLinkRole,
        modifiedRole,  // seconds since 1970
        bytesRole,     // -1 while unmeasured
        completeRole,
        pendingRole,
        selectedRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return static_cast<int>(rows_.size()); }
    const std::vector<engine::DiskRow>& rows() const { return rows_; }
    // Position of the row with the path; -1 when none.
    int indexOf(const std::string& path) const;
    Q_INVOKABLE QString pathAt(int row) const;

    // Brings the rows to `rows` in place; `selected` marks the selected paths.
    void update(std::vector<engine::DiskRow> rows, const std::set<std::string>& selected);
    void setSelected(const std::set<std::string>& selected);

  signals:
    void countChanged();

  private:
    void reindex();

    std::vector<engine::DiskRow> rows_;
    std::vector<bool> selected_;
    std::unordered_map<std::string, int> positions_;
};

}  // namespace lumora::app
