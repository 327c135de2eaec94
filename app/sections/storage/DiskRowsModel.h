// The table's rows as a list model keyed by path, changed in place: within one folder, changed
// sizes report their rows, a new order is a layout change, and pruned or added rows are removed
// and inserted, so the view keeps its scroll position and selection through the frequent size
// updates. Only another folder (or an edit too scattered to report row by row) resets it.
//
// The rows are an immutable snapshot shared with whoever made it, so that a large folder's
// table, its positions and the change from the table shown can be worked out off the GUI
// thread; applying them here is then cheap. The first row is ".." when the table has one.
#pragma once

#include <QAbstractListModel>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/sections/storage/SelectedPaths.h"
#include "engine/storage/DiskRow.h"

namespace lumora::app {

// A row's position among a table's own rows, and among the rows a view sees (the table's but,
// while a change of rows is reported, those not yet shown). The two differ while a change is
// reported, so each has a type of its own: a position of one kind cannot be read as the other.
struct TableRow {
    int value;
    auto operator<=>(const TableRow&) const = default;
};
struct ViewRow {
    int value;
    auto operator<=>(const ViewRow&) const = default;
};

struct DiskTable {
    using Rows = std::vector<engine::DiskRow>;
    // Where each path stands in `rows` (without ".."): a map from path to a key, and each key's
    // row. The map may be a listing's own (path to entry), made once and shared by every table
    // made from that listing, so a new order costs a number per entry, not a hash of every path.
    class Positions {
      public:
        using Keys = std::unordered_map<std::string_view, int>;
        Positions() = default;
        // `owner` holds what the keys' views point into, when the table's rows do not.
        Positions(std::shared_ptr<const Keys> keys, std::vector<int> rowOfKey,
                  std::shared_ptr<const void> owner = nullptr);
        // -1 when the path is not a row.
        int find(std::string_view path) const;
        bool contains(std::string_view path) const { return find(path) >= 0; }

      private:
        std::shared_ptr<const Keys> keys_ = std::make_shared<const Keys>();
        std::vector<int> rowOfKey_;
        std::shared_ptr<const void> owner_;
    };

    std::shared_ptr<const Rows> rows = std::make_shared<const Rows>();
    std::shared_ptr<const Positions> positions = std::make_shared<const Positions>();
    std::string folder;
    bool parentRow = false;

    // Positions made from the rows (keyed by views of their paths, which never change: one is
    // made with the other).
    static std::shared_ptr<const Positions> positionsOf(const Rows& rows);
    // Positions over a listing's keys (path to entry), `entryOf` giving each row's entry; `owner`
    // holds the listing.
    static std::shared_ptr<const Positions> positionsOf(std::shared_ptr<const Positions::Keys> keys,
                                                        std::shared_ptr<const void> owner,
                                                        const std::vector<int>& entryOf);
    int count() const { return static_cast<int>(rows->size()) + (parentRow ? 1 : 0); }
    // The row at `row`, ".." first when there is one.
    const engine::DiskRow& at(TableRow row) const;
    // None when the path is not a row.
    std::optional<TableRow> indexOf(const std::string& path) const;
};

// How one table becomes another. A change of rows is planned whole where it is worked out (off
// the GUI thread for a large table), so that applying it costs what changed, not every row: the
// rows that leave, then the rows that stay as the new table orders and values them, then the rows
// that come.
struct DiskTableChange {
    enum class Kind { identical, values, reorder, rows, reset };
    using Runs = std::vector<std::pair<int, int>>;
    Kind kind = Kind::reset;
    // Rows [first, last] with new values (the rows that stay, for a change of rows).
    Runs changedRuns;
    // A change of rows: the runs [start, end) of the old table's rows that leave, last first;
    // how the rows that stay go from the old order to the new (identical, values or reorder);
    // the runs [start, end) of the new table's rows that come, first first. Without "..".
    Runs removals;
    Kind staying = Kind::identical;
    Runs insertions;
    bool operator==(const DiskTableChange&) const = default;

    static DiskTableChange of(Kind kind) {
        DiskTableChange change;
        change.kind = kind;
        return change;
    }
    // `sameRows`: the caller knows both hold the same rows (by path), in whatever order.
    static DiskTableChange between(const DiskTable& from, const DiskTable& to,
                                   bool sameRows = false);

  private:
    // The plan of a change of rows; reset when too scattered or nothing stays.
    static DiskTableChange planRows(const DiskTable& from, const DiskTable& to);
};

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

    // Removal or insertion runs beyond this many reset the model instead.
    static constexpr int maxRuns = 16;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The rows the view sees: the table's, but while a change of rows is being reported, those
    // already removed or not yet inserted.
    int count() const { return table_.count() - unseenRows_; }
    const DiskTable& table() const { return table_; }
    // The row the view sees at `row`, ".." first when there is one.
    const engine::DiskRow& at(ViewRow row) const;
    // Where the view sees the row with the path; none when it is not a row or not yet shown.
    std::optional<ViewRow> indexOf(const std::string& path) const;
    // The path of the row the view sees at `row`; empty past the rows.
    Q_INVOKABLE QString pathAt(int row) const;

    // Brings the model to `to`, by `change` (from `table()` to `to`).
    void apply(DiskTable to, const DiskTableChange& change);
    void update(DiskTable to) { apply(to, DiskTableChange::between(table_, to)); }
    // The selection the rows show, owned by the caller, who keeps it while this model lives and
    // reports each change with the paths whose state flipped; none: any row may have, and every
    // row is reported at once, so that a large change costs the view one report.
    void showSelection(const SelectedPaths* selected) { selected_ = selected; }
    void selectionChanged(const std::optional<std::vector<std::string>>& flipped);
    // A selection of its own, its flips worked out here.
    void setSelected(std::set<std::string> selected);
    // Where the tables let go of go, so that a large one is freed off the GUI thread.
    void setDiscard(std::function<void(DiskTable)> discard) { discard_ = std::move(discard); }

  signals:
    void countChanged();

  private:
    void reset(DiskTable to);
    // Reports a planned change of rows run by run; the view sees the table's rows but `unseen_`.
    void changeRows(DiskTable to, const DiskTableChange& change);
    void changeStaying(DiskTable to, const DiskTableChange& change);
    void setUnseen(DiskTableChange::Runs runs);

    DiskTable table_;
    // Runs [start, end) of the table's rows (without "..") the view does not see, in order.
    DiskTableChange::Runs unseen_;
    int unseenRows_ = 0;
    SelectedPaths own_;
    const SelectedPaths* selected_ = &own_;
    std::function<void(DiskTable)> discard_;
};

}  // namespace lumora::app
