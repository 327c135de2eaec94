/*
 * Keeps a Qt list model in step with successive tables of disk entries while telling the views as
 * little as will do. A table pairs its rows with a path-to-row lookup. Comparing two tables yields
 * a change: nothing, new values, a new order, rows coming and going, or a full reset. The model
 * then plays that change as Qt signals. While rows come and go, runs of table rows are held back
 * as unseen, so the row numbers the view uses differ from the table's until the last insertion has
 * been reported.
 */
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
    // A value outside the cases above gives a null string.
    return {};
}

// One static row serves every table, because DiskTable::at() returns a reference and the parent
// link is not among the table's own rows. It carries no size.
const engine::DiskRow& parentLinkRow() {
    static const engine::DiskRow row{engine::DiskEntry::parentLink(), std::nullopt};
    return row;
}

}  // namespace

DiskTable::Positions::Positions(std::shared_ptr<const Keys> keys, std::vector<int> rowOfKey,
                                std::shared_ptr<const void> owner)
    : keys_(std::move(keys)), rowOfKey_(std::move(rowOfKey)), owner_(std::move(owner)) {}

// Looks up in two steps, path to key and key to row, so that one key map can serve several orders
// or subsets of the same entries. Returns -1 both for an unknown path and for a key that has no
// row here.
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
        // Keys and rows coincide here. A repeated path keeps its first row, since emplace does not
        // overwrite.
        keys->emplace(rows[i].entry.path, static_cast<int>(i));
        rowOfKey[i] = static_cast<int>(i);
    }
    return std::make_shared<const Positions>(std::move(keys), std::move(rowOfKey));
}

// Inverts entryOf, which gives the key shown at each row. With three keys, entryOf {2, 0} becomes
// rowOfKey {1, -1, 0}: key 1 has no row. Each value in entryOf must lie in 0 to keys->size() - 1,
// as it is used directly as an index.
std::shared_ptr<const DiskTable::Positions> DiskTable::positionsOf(
    std::shared_ptr<const Positions::Keys> keys, std::shared_ptr<const void> owner,
    const std::vector<int>& entryOf) {
    std::vector<int> rowOfKey(keys->size(), -1);
    for (std::size_t row = 0; row < entryOf.size(); ++row)
        rowOfKey[static_cast<std::size_t>(entryOf[row])] = static_cast<int>(row);
    return std::make_shared<const Positions>(std::move(keys), std::move(rowOfKey),
                                             std::move(owner));
}

// With a parent row, table row 0 is the shared link and table row r is rows[r - 1]. The caller
// must pass a row within the table.
const engine::DiskRow& DiskTable::at(TableRow row) const {
    int at = row.value;
    if (parentRow) {
        if (at == 0) return parentLinkRow();
        --at;
    }
    return (*rows)[static_cast<std::size_t>(at)];
}

std::optional<TableRow> DiskTable::indexOf(const std::string& path) const {
    // The positions cover only the table's own rows, so the parent link has to be matched before
    // they are asked.
    if (parentRow && path == engine::DiskEntry::parentLink().path) return TableRow{0};
    const int found = positions->find(path);
    if (found < 0) return std::nullopt;
    return TableRow{found + (parentRow ? 1 : 0)};
}

// Picks the cheapest change that fits, trying the cases in order of cost. Changed runs are
// inclusive at both ends and count the parent row, ready for dataChanged; removals and insertions
// are half-open and leave it out.
DiskTableChange DiskTableChange::between(const DiskTable& from, const DiskTable& to,
                                         bool sameRows) {
    using Kind = DiskTableChange::Kind;
    if (from.count() == 0 && to.count() == 0) return of(Kind::identical);
    if (from.folder != to.folder || from.parentRow != to.parentRow || from.rows->empty() ||
        to.rows->empty())
        return of(Kind::reset);
    const auto& a = *from.rows;
    const auto& b = *to.rows;
    const std::size_t n = a.size();
    bool sameOrder = n == b.size();
    for (std::size_t i = 0; sameOrder && i < n; ++i) sameOrder = a[i].entry.path == b[i].entry.path;
    const int offset = from.parentRow ? 1 : 0;
    if (sameOrder) {
        DiskTableChange change = of(Kind::identical);
        int runStart = -1;
        // Runs one step past the end so that a run reaching the last row is closed too. With a
        // parent row, differences at 1, 2 and 4 give the runs (2, 3) and (5, 5).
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
    // sameRows is the caller's word that both tables hold the same paths, and it spares the lookup
    // of each path below. Only the row count is checked here.
    if (n == b.size() && sameRows) return of(Kind::reorder);
    if (n == b.size() && std::all_of(a.begin(), a.end(), [&](const engine::DiskRow& r) {
            return to.positions->contains(r.entry.path);
        }))
        return of(Kind::reorder);
    return planRows(from, to);
}

namespace {

// The runs [start, end) of `rows` whose paths `other` does not hold, in order.
DiskTableChange::Runs runsMissingFrom(const DiskTable::Rows& rows,
                                      const DiskTable::Positions& other) {
    DiskTableChange::Runs runs;
    for (std::size_t i = 0; i < rows.size();) {
        if (other.contains(rows[i].entry.path)) {
            ++i;
            continue;
        }
        // Rows a to e with b, c and e missing give [1, 3) and [4, 5).
        std::size_t end = i;
        while (end < rows.size() && !other.contains(rows[end].entry.path)) ++end;
        runs.emplace_back(static_cast<int>(i), static_cast<int>(end));
        i = end;
    }
    return runs;
}

// The rows outside `runs`, one by one.
class RowsBetween {
  public:
    // Keeps references, so both the rows and the runs must outlive the walk and stay unchanged
    // during it. The runs must be in ascending order.
    RowsBetween(const DiskTable::Rows& rows, const DiskTableChange::Runs& runs)
        : rows_(rows), runs_(runs) {
        skip();
    }
    bool done() const { return at_ >= rows_.size(); }
    const engine::DiskRow& operator*() const { return rows_[at_]; }
    void next() {
        ++at_;
        skip();
    }

  private:
    // Leaves at_ on a row outside the runs, or at the end. Over five rows with runs [0, 2) and [3,
    // 4), the walk visits rows 2 and 4.
    void skip() {
        while (run_ < runs_.size() && at_ >= std::size_t(runs_[run_].first)) {
            if (at_ < std::size_t(runs_[run_].second)) at_ = std::size_t(runs_[run_].second);
            ++run_;
        }
    }
    const DiskTable::Rows& rows_;
    const DiskTableChange::Runs& runs_;
    std::size_t at_ = 0, run_ = 0;
};

}  // namespace

// Splits the step into removals, a change among the rows that stay, and insertions. Falls back to
// a reset when there are too many runs to report one by one, or when the two sides do not agree on
// what stays.
DiskTableChange DiskTableChange::planRows(const DiskTable& from, const DiskTable& to) {
    DiskTableChange change = of(Kind::rows);
    Runs removals = runsMissingFrom(*from.rows, *to.positions);
    change.insertions = runsMissingFrom(*to.rows, *from.positions);
    if (removals.size() + change.insertions.size() > std::size_t(DiskRowsModel::maxRuns))
        return of(Kind::reset);
    auto rowsIn = [](const Runs& runs) {
        std::size_t n = 0;
        for (const auto& [start, end] : runs) n += std::size_t(end - start);
        return n;
    };
    const std::size_t staying = from.rows->size() - rowsIn(removals);
    if (staying == 0) return of(Kind::reset);  // another table altogether
    if (staying != to.rows->size() - rowsIn(change.insertions))
        return of(Kind::reset);  // a path named twice
    // The rows that stay, in the old order and in the new: a new order, or new values.
    const int offset = from.parentRow ? 1 : 0;
    int runStart = -1, row = 0;
    RowsBetween old(*from.rows, removals), fresh(*to.rows, change.insertions);
    // Walks the staying rows of both tables side by side. Here row counts staying rows only, which
    // is how the view numbers them once removals are done and insertions have not begun. Going
    // from a, b, c, d to a, x, c, d with a new value for d, the changed run is (2, 2) without a
    // parent row.
    for (; !old.done() && !fresh.done(); old.next(), fresh.next(), ++row) {
        if ((*old).entry.path != (*fresh).entry.path) {
            change.staying = Kind::reorder;
            // A new order makes the runs gathered so far meaningless, as they assumed matching
            // rows.
            change.changedRuns.clear();
            break;
        }
        const bool differs = !(*old == *fresh);
        if (differs && runStart < 0) runStart = row;
        if (!differs && runStart >= 0) {
            change.changedRuns.emplace_back(runStart + offset, row - 1 + offset);
            runStart = -1;
        }
    }
    if (change.staying != Kind::reorder) {
        // The walk ends without closing a run that reaches the last staying row.
        if (runStart >= 0) change.changedRuns.emplace_back(runStart + offset, row - 1 + offset);
        if (!change.changedRuns.empty()) change.staying = Kind::values;
    }
    // Reversed only now, because the walk above needed the runs ascending, while changeRows()
    // takes them last first.
    change.removals.assign(removals.rbegin(), removals.rend());
    return change;
}

int DiskRowsModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is itself a row and has no children.
    return parent.isValid() ? 0 : count();
}

QVariant DiskRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    const engine::DiskRow& row = at(ViewRow{index.row()});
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
            // A row without a size counts as complete; pendingRole tells separately whether it is
            // still waited for.
            return row.size ? row.size->complete : true;
        case pendingRole:
            return row.isPending();
        case selectedRole:
            return selected_->contains(e.path);
    }
    return {};
}

// Replaces the base class's names, so delegates reach the text as "name" and not as "display". A
// role added to data() needs an entry here to be reachable by name.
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
    return QString::fromStdString(at(ViewRow{row}).entry.path);
}

// Turns a view row into a table row by adding the length of each unseen run that starts at or
// before it. With [1, 3) and [4, 5) unseen and no parent row, view rows 0, 1, 2 are table rows 0,
// 3, 5. This relies on unseen_ being ascending; the parent row is never unseen.
const engine::DiskRow& DiskRowsModel::at(ViewRow row) const {
    const int offset = table_.parentRow ? 1 : 0;
    if (row.value < offset) return table_.at(TableRow{row.value});
    int shown = row.value - offset;
    for (const auto& [start, end] : unseen_) {
        if (shown < start) break;
        shown += end - start;
    }
    return table_.at(TableRow{shown + offset});
}

// The inverse of at(): subtracts the unseen rows that lie before the path's row, and finds nothing
// for a path inside an unseen run. With the same runs, table row 5 is view row 2 and table row 4
// has none.
std::optional<ViewRow> DiskRowsModel::indexOf(const std::string& path) const {
    const std::optional<TableRow> found = table_.indexOf(path);
    if (!found) return std::nullopt;
    const int offset = table_.parentRow ? 1 : 0;
    const int row = found->value;
    if (row < offset || unseen_.empty()) return ViewRow{row};
    int before = 0;
    for (const auto& [start, end] : unseen_) {
        if (row - offset < start) break;
        if (row - offset < end) return std::nullopt;
        before += end - start;
    }
    return ViewRow{row - before};
}

void DiskRowsModel::reset(DiskTable to) {
    beginResetModel();
    table_ = std::move(to);
    endResetModel();
}

// The change must have been worked out from the table held now to this one, since its runs are
// applied as they are. No rows remain unseen afterwards.
void DiskRowsModel::apply(DiskTable to, const DiskTableChange& change) {
    const int before = count();
    DiskTable previous = table_;
    using Kind = DiskTableChange::Kind;
    switch (change.kind) {
        case Kind::identical:
        case Kind::values:
        case Kind::reorder:
            changeStaying(std::move(to), change);
            break;
        case Kind::rows:
            changeRows(std::move(to), change);
            break;
        case Kind::reset:
            reset(std::move(to));
            break;
    }
    // Compared across the whole step, so removals and insertions that cancel out do not signal a
    // new count.
    if (count() != before) emit countChanged();
    if (discard_) discard_(std::move(previous));
}

// The rows the view sees become `to`'s (but the unseen), in the order and with the values of
// `change`'s kind, or the kind of what stays of a change of rows.
void DiskRowsModel::changeStaying(DiskTable to, const DiskTableChange& change) {
    using Kind = DiskTableChange::Kind;
    // The incoming rows start unseen, so swapping tables leaves the view's row count as it was:
    // planRows() checked that both sides keep the same number of rows.
    DiskTableChange::Runs unseen =
        change.kind == Kind::rows ? change.insertions : DiskTableChange::Runs{};
    const Kind kind = change.kind == Kind::rows ? change.staying : change.kind;
    if (kind != Kind::reorder) {
        // The new table must be in place before dataChanged, since views read the values back in
        // response.
        table_ = std::move(to);
        setUnseen(std::move(unseen));
        if (kind == Kind::values)
            for (const auto& [first, last] : change.changedRuns)
                emit dataChanged(index(first), index(last));
        return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList persistent = persistentIndexList();
    std::vector<std::string> paths;
    paths.reserve(std::size_t(persistent.size()));
    // The old row numbers mean something only while the old table is in place, so the paths are
    // taken before the swap.
    for (const QModelIndex& old : persistent) paths.push_back(at(ViewRow{old.row()}).entry.path);
    table_ = std::move(to);
    setUnseen(std::move(unseen));
    QModelIndexList moved;
    for (int i = 0; i < persistent.size(); ++i) {
        const std::optional<ViewRow> row = indexOf(paths[std::size_t(i)]);
        // The two lists must match item for item, so a path no longer shown gets an invalid index
        // instead of being left out.
        moved.append(row ? index(row->value, persistent[i].column()) : QModelIndex());
    }
    changePersistentIndexList(persistent, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// The rows that leave are reported last first, so each run's place is still the table's; those
// that come first first, so each run's place is already the new table's.
void DiskRowsModel::changeRows(DiskTable to, const DiskTableChange& change) {
    const int offset = table_.parentRow ? 1 : 0;
    DiskTableChange::Runs unseen;
    for (const auto& [start, end] : change.removals) {
        beginRemoveRows({}, start + offset, end - 1 + offset);
        // Removals arrive last first, so putting each at the front keeps the unseen runs
        // ascending. The old table stays whole, and the rows are merely hidden from the view.
        unseen.insert(unseen.begin(), {start, end});
        setUnseen(unseen);
        endRemoveRows();
    }
    changeStaying(std::move(to), change);
    for (const auto& [start, end] : change.insertions) {
        beginInsertRows({}, start + offset, end - 1 + offset);
        // The first unseen run is the one being reported, because unseen_ began as a copy of the
        // insertions and loses one run per round.
        setUnseen({unseen_.begin() + 1, unseen_.end()});
        endInsertRows();
    }
}

// Keeps unseenRows_ equal to the total length of the runs, so unseen_ should be changed only
// through here.
void DiskRowsModel::setUnseen(DiskTableChange::Runs runs) {
    unseen_ = std::move(runs);
    unseenRows_ = 0;
    for (const auto& [start, end] : unseen_) unseenRows_ += end - start;
}

void DiskRowsModel::selectionChanged(const std::optional<std::vector<std::string>>& flipped) {
    // Without a list of flipped paths, any row may have changed, so the whole range is reported.
    // An empty model has no first or last index to report.
    if (!flipped) {
        if (count() > 0) emit dataChanged(index(0), index(count() - 1), {selectedRole});
        return;
    }
    for (const std::string& path : *flipped)
        if (const std::optional<ViewRow> row = indexOf(path))
            emit dataChanged(index(row->value), index(row->value), {selectedRole});
}

void DiskRowsModel::setSelected(std::set<std::string> selected) {
    std::vector<std::string> flipped;
    // Computed before own_ is overwritten, as selected_ may already point to it. Only paths in
    // exactly one of the two sets are reported.
    std::set_symmetric_difference(selected_->begin(), selected_->end(), selected.begin(),
                                  selected.end(), std::back_inserter(flipped));
    own_ = std::move(selected);
    // From here on the model reads its own set, whichever one it pointed to before.
    selected_ = &own_;
    selectionChanged(flipped);
}

}  // namespace lumora::app
