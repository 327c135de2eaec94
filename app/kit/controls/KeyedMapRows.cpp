/*
 * Holds rows as maps and turns each new list into the smallest kind of model change its keys
 * allow. setRows compares the old and new key lists, then updates in place, inserts, removes or
 * resets. Views read the result through data, which uses the same role numbering as roleNames:
 * Qt::UserRole + 1 plus the position in roles_.
 */
#include "app/kit/controls/KeyedMapRows.h"

namespace lumora::app {
namespace {

// A row without a "key" value gives an empty string, so all such rows count as having the same
// key.
QString keyOf(const QVariantMap& row) {
    return row.value(QStringLiteral("key")).toString();
}

QStringList keys(const QList<QVariantMap>& rows) {
    QStringList list;
    for (const QVariantMap& row : rows) list << keyOf(row);
    return list;
}

// Whether `small` is `large` with some entries left out, in the same order.
bool isSubsequence(const QStringList& small, const QStringList& large) {
    qsizetype at = 0;
    for (const QString& key : large)
        if (at < small.size() && small[at] == key) ++at;
    return at == small.size();
}

}  // namespace

KeyedMapRows::KeyedMapRows(QList<QByteArray> roles, QObject* parent)
    : QAbstractListModel(parent), roles_(std::move(roles)) {
    // Roles {"title"} become key, title, row, numbered from Qt::UserRole + 1 to + 3.
    if (!roles_.contains("key")) roles_.prepend("key");
    roles_.append("row");
}

// The pointer leads into rows_, so it must not be kept across a setRows call. With duplicate keys
// the first row is found.
const QVariantMap* KeyedMapRows::row(const QString& key) const {
    for (const QVariantMap& r : rows_)
        if (keyOf(r) == key) return &r;
    return nullptr;
}

void KeyedMapRows::setRows(QList<QVariantMap> rows) {
    const int before = count();
    const QStringList oldKeys = keys(rows_), newKeys = keys(rows);
    if (oldKeys == newKeys) {
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows[i] == rows_[i]) continue;
            rows_[i] = rows[i];
            emit dataChanged(index(static_cast<int>(i)), index(static_cast<int>(i)));
        }
        return;
    }
    // The sizes must differ here: a reordered list, or one with a key swapped for another, has
    // equal size and falls through to the reset.
    if (newKeys.size() > oldKeys.size() && isSubsequence(oldKeys, newKeys)) {
        insertOnly(rows);
    } else if (newKeys.size() < oldKeys.size() && isSubsequence(newKeys, oldKeys)) {
        removeOnly(rows);
    } else {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    if (count() != before) emit countChanged();
}

// Before each step the first `i` rows already equal those of `rows`. As the old keys are a
// subsequence of the new ones, a mismatch at `i` can only be a new row.
void KeyedMapRows::insertOnly(const QList<QVariantMap>& rows) {
    for (int i = 0; i < rows.size(); ++i) {
        if (i < rows_.size() && keyOf(rows_[i]) == keyOf(rows[i])) {
            if (rows_[i] != rows[i]) {
                rows_[i] = rows[i];
                emit dataChanged(index(i), index(i));
            }
            continue;
        }
        beginInsertRows({}, i, i);
        rows_.insert(i, rows[i]);
        endInsertRows();
    }
}

void KeyedMapRows::removeOnly(const QList<QVariantMap>& rows) {
    for (int i = 0; i < rows_.size();) {
        if (i < rows.size() && keyOf(rows_[i]) == keyOf(rows[i])) {
            if (rows_[i] != rows[i]) {
                rows_[i] = rows[i];
                emit dataChanged(index(i), index(i));
            }
            ++i;
            continue;
        }
        // `i` stays put after a removal because the next row slides into its place: going from a,
        // b, c to a, c, b leaves index 1 and c is compared there next.
        beginRemoveRows({}, i, i);
        rows_.removeAt(i);
        endRemoveRows();
    }
}

int KeyedMapRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant KeyedMapRows::data(const QModelIndex& index, int role) const {
    const int column = role - Qt::UserRole - 1;
    if (!index.isValid() || index.row() >= count() || column < 0 || column >= roles_.size())
        return {};
    if (roles_[column] == "row") return rows_[index.row()];
    return rows_[index.row()].value(QString::fromLatin1(roles_[column]));
}

QHash<int, QByteArray> KeyedMapRows::roleNames() const {
    QHash<int, QByteArray> names;
    for (int i = 0; i < roles_.size(); ++i) names.insert(Qt::UserRole + 1 + i, roles_[i]);
    return names;
}

}  // namespace lumora::app
