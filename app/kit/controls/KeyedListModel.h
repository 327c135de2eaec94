#pragma once
// A list model of typed rows keyed by their `key`, for views whose rows a C++ model decides.
// A row type is a Q_GADGET with a `QString key` member, a Q_PROPERTY per value the view reads
// (each becomes a role of that name) and `operator==`. The role "row" holds the whole row, whose
// properties QML reads by name as typed values.
//
// A new list with the same keys in the same order updates the changed rows in place; one that
// only adds rows, or only takes rows away, keeping the others' order, inserts or removes just
// those (so the other delegates, their animations and their state stay); any other list
// replaces the rows.
#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QMetaObject>
#include <QStringList>
#include <QVariant>

#include <utility>

namespace lumora::app {

// What QML sees: the count, one role per property of the row type, and "row".
class KeyedListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

  public:
    int count() const { return static_cast<int>(size()); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

  signals:
    void countChanged();

  protected:
    KeyedListModel(const QMetaObject& rowType, QObject* parent);

    virtual qsizetype size() const = 0;
    virtual const void* gadgetAt(qsizetype i) const = 0;
    virtual QVariant variantAt(qsizetype i) const = 0;

    // Whether `small` is `large` with some entries left out, in the same order.
    static bool isSubsequence(const QStringList& small, const QStringList& large);

  private:
    const QMetaObject& rowType_;
};

template <typename Row>
class KeyedRows final : public KeyedListModel {
  public:
    explicit KeyedRows(QObject* parent = nullptr) : KeyedListModel(Row::staticMetaObject, parent) {}

    void setRows(QList<Row> rows);
    const QList<Row>& rows() const { return rows_; }
    // The row with this key, or null.
    const Row* row(const QString& key) const {
        for (const Row& r : rows_)
            if (r.key == key) return &r;
        return nullptr;
    }

  protected:
    qsizetype size() const override { return rows_.size(); }
    const void* gadgetAt(qsizetype i) const override { return &rows_[i]; }
    QVariant variantAt(qsizetype i) const override { return QVariant::fromValue(rows_[i]); }

  private:
    static QStringList keys(const QList<Row>& rows) {
        QStringList list;
        for (const Row& row : rows) list << row.key;
        return list;
    }
    void update(qsizetype i, const Row& row) {
        if (rows_[i] == row) return;
        rows_[i] = row;
        emit dataChanged(index(static_cast<int>(i)), index(static_cast<int>(i)));
    }
    void insertOnly(const QList<Row>& rows);
    void removeOnly(const QList<Row>& rows);

    QList<Row> rows_;
};

template <typename Row>
void KeyedRows<Row>::setRows(QList<Row> rows) {
    const int before = count();
    const QStringList oldKeys = keys(rows_), newKeys = keys(rows);
    if (oldKeys == newKeys) {
        for (qsizetype i = 0; i < rows.size(); ++i) update(i, rows[i]);
        return;
    }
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

template <typename Row>
void KeyedRows<Row>::insertOnly(const QList<Row>& rows) {
    for (int i = 0; i < rows.size(); ++i) {
        if (i < rows_.size() && rows_[i].key == rows[i].key) {
            update(i, rows[i]);
            continue;
        }
        beginInsertRows({}, i, i);
        rows_.insert(i, rows[i]);
        endInsertRows();
    }
}

template <typename Row>
void KeyedRows<Row>::removeOnly(const QList<Row>& rows) {
    for (int i = 0; i < rows_.size();) {
        if (i < rows.size() && rows_[i].key == rows[i].key) {
            update(i, rows[i]);
            ++i;
            continue;
        }
        beginRemoveRows({}, i, i);
        rows_.removeAt(i);
        endRemoveRows();
    }
}

}  // namespace lumora::app
