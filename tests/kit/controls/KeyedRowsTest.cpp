// Keyed rows: each property of the row type is a role and "row" the whole row; a new list
// changes only what differs (in-place updates, inserts only, removals only), else resets.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/kit/controls/KeyedListModel.h"

namespace lumora::app {
namespace {

// Q_GADGET and the MEMBER properties give the type a meta-object to read by name, without the cost
// of a QObject. The defaulted == compares key and value together, so two rows with one key and
// different values count as different.
struct Line {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(int value MEMBER value)

  public:
    QString key;
    int value = 0;
    bool operator==(const Line&) const = default;
};

// One row per character, all with the same value: "abc" gives keys a, b and c.
QList<Line> lines(const QString& keys, int value = 0) {
    QList<Line> list;
    for (QChar k : keys) list << Line{k, value};
    return list;
}

TEST(KeyedRows, RolesAreTheRowsPropertiesAndTheWholeRow) {
    KeyedRows<Line> model;
    model.setRows({{"a", 7}});
    const QHash<int, QByteArray> roles = model.roleNames();
    // QHash::key gives 0 for a name that isn't there, so the check below fails on a missing role,
    // and on a role numbered 0.
    const int key = roles.key("key"), value = roles.key("value"), row = roles.key("row");
    ASSERT_TRUE(key && value && row);
    const QModelIndex first = model.index(0);
    EXPECT_EQ(model.data(first, key).toString(), "a");
    EXPECT_EQ(model.data(first, value).toInt(), 7);
    EXPECT_EQ(model.data(first, row).value<Line>(), (Line{"a", 7}));
    // One past the whole-row role, and then one past the only row: both must answer with an
    // invalid QVariant.
    EXPECT_FALSE(model.data(first, row + 1).isValid());
    EXPECT_FALSE(model.data(model.index(1), key).isValid());
    ASSERT_NE(model.row("a"), nullptr);
    EXPECT_EQ(model.row("b"), nullptr);
}

TEST(KeyedRows, ANewListChangesOnlyWhatDiffers) {
    struct Case {
        const char* name;
        QList<Line> before, after;
        // Signals, not rows: going from b to abc counts 2 because a and c enter on opposite sides
        // of b.
        int inserted, removed, changed, resets;
    };
    // Same keys in the same order with only b's value moved from 0 to 5, so one dataChanged is
    // due.
    QList<Line> abcChangedB = lines("abc");
    abcChangedB[1].value = 5;
    const Case cases[] = {
        {"same list", lines("abc"), lines("abc"), 0, 0, 0, 0},
        {"one value changed", lines("abc"), abcChangedB, 0, 0, 1, 0},
        {"rows added around", lines("b"), lines("abc"), 2, 0, 0, 0},
        {"rows taken away", lines("abcd"), lines("bd"), 0, 2, 0, 0},
        {"added and a value changed", lines("ac"), {{"a", 1}, {"b", 0}, {"c", 0}}, 1, 0, 1, 0},
        {"reordered", lines("abc"), lines("cba"), 0, 0, 0, 1},
        {"added and taken away", lines("ab"), lines("bc"), 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyedRows<Line> model;
        model.setRows(c.before);
        // The spies start after the first list is set, so filling the model isn't counted.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy count(&model, &KeyedListModel::countChanged);
        model.setRows(c.after);
        EXPECT_EQ(model.rows(), c.after);
        EXPECT_EQ(inserted.count(), c.inserted);
        EXPECT_EQ(removed.count(), c.removed);
        EXPECT_EQ(changed.count(), c.changed);
        EXPECT_EQ(resets.count(), c.resets);
        // Told once per new list and only when its length differs: b to abc says it once for two
        // inserts, while ab to bc resets the model but keeps 2 rows and says nothing.
        EXPECT_EQ(count.count(), c.before.size() == c.after.size() ? 0 : 1);
    }
}

}  // namespace
}  // namespace lumora::app

#include "KeyedRowsTest.moc"
