#pragma once
// Being replaced by KeyedRows: a list model of rows keyed by their "key" value, for views whose rows a C++ model decides.
// A new list with the same keys in the same order updates the changed rows in place; one that
// only adds rows, or only takes rows away, keeping the others' order, inserts or removes just
// those (so the other delegates, their animations and their state stay); any other list
// replaces the rows. Each row is a map from role name to value; the roles are fixed at
// construction, and the role "row" holds the whole map.
#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <QVariantMap>

namespace lumora::app {

class KeyedMapRows : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

  public:
    explicit KeyedMapRows(QList<QByteArray> roles, QObject* parent = nullptr);

    void setRows(QList<QVariantMap> rows);
    const QList<QVariantMap>& rows() const { return rows_; }
    int count() const { return static_cast<int>(rows_.size()); }
    // The row with this key, or null.
    const QVariantMap* row(const QString& key) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

  signals:
    void countChanged();

  private:
    void insertOnly(const QList<QVariantMap>& rows);
    void removeOnly(const QList<QVariantMap>& rows);

    QList<QByteArray> roles_;
    QList<QVariantMap> rows_;
};

}  // namespace lumora::app
