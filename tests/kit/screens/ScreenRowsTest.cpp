// The typed rows sections hand to the shared screens reach them as they were sent: a step's id,
// title, status and size, a failure's path and reason; a status out of range reads as waiting.
// Maps keep working for sections that still send them.
#include "app/kit/screens/DoneScreen.h"
#include "app/kit/screens/ProgressSteps.h"
#include "app/kit/screens/ScreenRows.h"

#include <gtest/gtest.h>
#include <QVariantMap>

namespace lumora::app {
namespace {

TEST(ScreenRows, ProgressStepsReadTypedRowsAndMaps) {
    struct Case {
        const char* what;
        QVariant step;
        ProgressStep::Status status;
        QString sizeText;
    };
    const Case cases[] = {
        {"typed, done",
         QVariant::fromValue(ProgressStepRow{"a", "Кэши", ProgressStep::Done, 2'000'000}),
         ProgressStep::Done, "2\u00a0МБ"},
        {"typed, running",
         QVariant::fromValue(ProgressStepRow{"a", "Кэши", ProgressStep::Running, 5}),
         ProgressStep::Running, ""},
        {"typed, status out of range",
         QVariant::fromValue(ProgressStepRow{"a", "Кэши", static_cast<ProgressStep::Status>(7), 5}),
         ProgressStep::Waiting, ""},
        {"map",
         QVariantMap{{"id", "a"},
                     {"title", "Кэши"},
                     {"status", ProgressStep::Done},
                     {"size", qint64(2'000'000)}},
         ProgressStep::Done, "2\u00a0МБ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgressSteps steps;
        steps.setSteps({c.step});
        ASSERT_EQ(steps.rowCount(), 1);
        EXPECT_EQ(steps.data(steps.index(0), ProgressSteps::IdRole), "a");
        EXPECT_EQ(steps.data(steps.index(0), ProgressSteps::TitleRole), "Кэши");
        EXPECT_EQ(steps.data(steps.index(0), ProgressSteps::StatusRole).toInt(), c.status);
        EXPECT_EQ(steps.data(steps.index(0), ProgressSteps::SizeTextRole), c.sizeText);
    }
}

TEST(ScreenRows, FailureListReadsTypedRowsAndMaps) {
    FailureList list;
    list.setFailures(
        {QVariant::fromValue(DoneFailure{"/Users/me/Library/Caches/a.db", "Нет доступа"}),
         QVariantMap{{"path", "/tmp/b.log"}, {"reason", "Занят"}}});
    const QVariantList lines = list.lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].value<FailureLine>().name, "a.db");
    EXPECT_EQ(lines[0].value<FailureLine>().reason, "Нет доступа");
    EXPECT_EQ(lines[1].value<FailureLine>().name, "b.log");
    EXPECT_EQ(lines[1].value<FailureLine>().path, "/tmp/b.log");
}

}  // namespace
}  // namespace lumora::app
