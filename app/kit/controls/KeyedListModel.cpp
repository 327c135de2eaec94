/*
 * Answers a view's calls for typed rows through Qt's meta-object data: a role number is turned
 * into a property index, and that property is read from the gadget pointer the subclass supplies.
 */
#include "app/kit/controls/KeyedListModel.h"

#include <QMetaProperty>

namespace lumora::app {
namespace {

// The role of property `i` of the row type; the whole row comes after the properties.
int roleOf(int property) {
    return Qt::UserRole + 1 + property;
}

}  // namespace

KeyedListModel::KeyedListModel(const QMetaObject& rowType, QObject* parent)
    : QAbstractListModel(parent), rowType_(rowType) {}

// Walks `large` once, stepping through `small` at each match: [a, c] against [a, b, c] ends at 2,
// the size of `small`, so it holds.
bool KeyedListModel::isSubsequence(const QStringList& small, const QStringList& large) {
    qsizetype at = 0;
    for (const QString& key : large)
        if (at < small.size() && small[at] == key) ++at;
    return at == small.size();
}

int KeyedListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant KeyedListModel::data(const QModelIndex& index, int role) const {
    const int property = role - roleOf(0);
    // Built-in roles such as Qt::DisplayRole lie below the first property's role, so they come out
    // negative here.
    if (!index.isValid() || index.row() >= count() || property < 0) return {};
    if (property == rowType_.propertyCount()) return variantAt(index.row());
    if (property > rowType_.propertyCount()) return {};
    return rowType_.property(property).readOnGadget(gadgetAt(index.row()));
}

QHash<int, QByteArray> KeyedListModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int i = 0; i < rowType_.propertyCount(); ++i)
        names.insert(roleOf(i), rowType_.property(i).name());
    names.insert(roleOf(rowType_.propertyCount()), "row");
    return names;
}

}  // namespace lumora::app
