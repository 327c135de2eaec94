// Rows from what a view hands in: the row type itself, another gadget with some of the same
// names, or a map as QML writes one; unknown names are ignored, missing ones keep the defaults.
#include <gtest/gtest.h>

#include <QVariantMap>

#include "app/kit/controls/RowValue.h"
#include "app/kit/screens/ScreenRows.h"

namespace lumora::app {
namespace {

TEST(RowValue, ReadsTheTypeAnotherGadgetOrAMapByName) {
    const DoneFailure full{.path = "/a/b.log", .reason = "Нет доступа"};
    struct Case {
        const char* what;
        QVariant value;
        DoneFailure expected;
    };
    const Case cases[] = {
        {"the row type", QVariant::fromValue(full), full},
        {"another gadget",
         QVariant::fromValue(
             FailureLine{.name = "b.log", .path = "/a/b.log", .reason = "Нет доступа"}),
         full},
        {"a map", QVariantMap{{"path", "/a/b.log"}, {"reason", "Нет доступа"}, {"extra", 1}}, full},
        {"a map without a name",
         QVariantMap{{"path", "/a/b.log"}},
         {.path = "/a/b.log", .reason = {}}},
        {"a gadget without a name",
         QVariant::fromValue(DoneStat{.value = "7", .label = "пропущено"}),
         {}},
        {"nothing", QVariant(), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(rowFrom<DoneFailure>(c.value), c.expected) << c.what;
}

TEST(RowValue, ConvertsEachFieldToItsPropertysType) {
    // QML writes numbers as doubles and enumerations as numbers.
    const ProgressStepRow row = rowFrom<ProgressStepRow>(
        QVariantMap{{"id", "a"}, {"status", 2.0}, {"size", 1500.0}, {"title", "Кэши"}});
    EXPECT_EQ(row, (ProgressStepRow{
                       .id = "a", .title = "Кэши", .status = ProgressStep::Done, .size = 1500}));
}

TEST(RowValue, AListRoundTripsAsValuesOfTheType) {
    const QList<DoneStat> stats = {{.value = "1", .label = "a"}, {.value = "2", .label = "b"}};
    const QVariantList values = rowValues(stats);
    ASSERT_EQ(values.size(), 2);
    EXPECT_EQ(values[1].metaType(), QMetaType::fromType<DoneStat>());
    EXPECT_EQ(rowsFrom<DoneStat>(values), stats);
}

}  // namespace
}  // namespace lumora::app
