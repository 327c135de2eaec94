// The progress screen: the displayed progress (start floor, peak, stub arc, rounding), the verb
// line, which updates animate, the step list keyed by id, and the screen at 42 % with five steps.
#include "kit/Screen.h"

#include "app/kit/controls/Appear.h"
#include "app/kit/controls/RingStroke.h"
#include "app/kit/screens/ProgressScreen.h"
#include "app/kit/screens/ProgressSteps.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <limits>

namespace lumora::app {
namespace {

using progress::Display;
using testing::Screen;

TEST(ProgressDisplay, StartedScreensShowAtLeastSevenPercent) {
    struct Row {
        bool started;
        double peak;
        double progress;
        std::int64_t percent;
        double arc;
    };
    // The shown value is the largest of the progress, the peak and, once started, the floor of
    // 0.07. The percent is that value times 100, rounded; the arc is the value itself, but at
    // least 0.005.
    const Row rows[] = {
        {false, 0, 0, 0, 0.005},             // just shown: 0 % and the stub
        {true, 0, 0, 7, 0.07},               // a moment later
        {true, 0, 0.03, 7, 0.07},            //
        {true, 0, 0.07, 7, 0.07},            //
        {true, 0, 0.5, 50, 0.5},             //
        {true, 0, 0.125, 13, 0.125},         // halves away from zero
        {true, 0, 0.42, 42, 0.42},           //
        {true, 0.6, 0.3, 60, 0.6},           // going back keeps the maximum
        {true, 0, 1.5, 150, 1.5},            // not limited; the ring draws a full circle
        {false, 0, 0.003, 0, 0.005},         // below the stub
        {false, 0, -0.2, 0, 0.005},          // never below the peak
        {true, 0.3, std::nan(""), 30, 0.3},  // not a number: the peak stays
    };
    for (const Row& row : rows) {
        const Display display{row.started, row.peak};
        const double shown = display.displayed(row.progress);
        // Percent and arc are made from the same shown value but limited separately: 0.003 reads
        // as 0 % and still draws the stub of 0.005.
        EXPECT_EQ(progress::percent(shown), row.percent) << row.progress;
        EXPECT_DOUBLE_EQ(progress::arcEnd(shown), row.arc) << row.progress;
    }
}

TEST(ProgressDisplay, PeakRecordsOnlyRealChanges) {
    Display display{true, 0};
    display.record(0.6);
    display.record(0.3);
    EXPECT_EQ(display.peak, 0.6);
    // A stored NaN would compare false with each later value and spoil the maximum, so record()
    // has to leave the peak alone.
    display.record(std::nan(""));
    EXPECT_EQ(display.peak, 0.6);
    display.record(0.02);  // counts as the floor, below the peak
    EXPECT_EQ(display.peak, 0.6);
    Display fresh{true, 0};
    fresh.record(0.01);
    // What is recorded is the value as shown, so 0.01 goes in as the floor of 0.07.
    EXPECT_EQ(fresh.peak, 0.07);
}

TEST(ProgressDisplay, PercentSaturatesOutsideTheIntegerRange) {
    // Converting a double that does not fit into an integer is undefined behaviour in C++, so
    // percent() has to clamp to the ends of the range and not just cast.
    EXPECT_EQ(progress::percent(std::numeric_limits<double>::infinity()),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(progress::percent(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(progress::percent(-1e300), std::numeric_limits<std::int64_t>::min());
}

TEST(ProgressDisplay, VerbLineAndStepTexts) {
    // The title is kept in two parts, the lead with its separator and the number, and text() joins
    // them.
    const progress::Title title = progress::title("Сканирование", 42);
    EXPECT_EQ(title.text(), "Сканирование · 42%");
    EXPECT_EQ(title.lead, "Сканирование · ");
    EXPECT_EQ(title.number, "42%");
    // A verb with a percent sign and digits of its own must come through unchanged, and only the
    // real number goes at the end.
    EXPECT_EQ(progress::title("100% готово", 7).text(), "100% готово · 7%");

    // A finished step with nothing to report shows a dash, and a negative size counts as nothing
    // too.
    EXPECT_EQ(progress::stepSizeText(ProgressStep::Done, 0), "\u2014");
    EXPECT_EQ(progress::stepSizeText(ProgressStep::Done, -5), "\u2014");
    // Sizes use decimal units and a comma: 1 500 000 bytes are 1,5 MB. The next two lines show
    // that a size stays hidden until its step is done, even if one is already set.
    EXPECT_EQ(progress::stepSizeText(ProgressStep::Done, 1'500'000), "1,5\u00a0МБ");
    EXPECT_EQ(progress::stepSizeText(ProgressStep::Running, 1'500'000), "");
    EXPECT_EQ(progress::stepSizeText(ProgressStep::Waiting, 1'500'000), "");
    // QColor keeps its channels as integers, so 0.48 does not come back exactly.
    EXPECT_NEAR(progress::stepTextColor(ProgressStep::Waiting).alphaF(), 0.48, 1e-3);
    EXPECT_EQ(progress::stepTextColor(ProgressStep::Running).alphaF(), 1);
    EXPECT_EQ(progress::stepTextColor(ProgressStep::Done).alphaF(), 1);
    EXPECT_NEAR(progress::stepDelay(0), 0.15, 1e-12);
    // Steps follow 0.04 apart: 0.15 + 4 * 0.04 = 0.31 for the fifth.
    EXPECT_NEAR(progress::stepDelay(4), 0.31, 1e-12);
}

// A model as the screen makes it: inputs first, then shown.
struct ShownModel {
    ProgressModel model;
    explicit ShownModel(double progress, const QString& path = "/a") {
        // Values set between classBegin() and componentComplete() are the model's starting state,
        // as QML does for properties written in a component. Setting them later would make them
        // updates, which are shown and animated by other rules.
        model.classBegin();
        model.setVerb("Сканирование");
        model.setProgress(progress);
        model.setPath(path);
        model.componentComplete();
    }
};

TEST(ProgressModel, ShownAtZeroItStartsAtSevenPercentAfterAWait) {
    ProgressModel model;
    QList<std::pair<double, int>> shown;  // arc end and animation delay at each showing
    // Connected before classBegin(), so that no showing is missed, and read inside the signal,
    // because the model keeps only the latest values.
    QObject::connect(&model, &ProgressModel::shownChanged,
                     [&] { shown << std::pair(model.arcEnd(), model.animationDelayMs()); });
    model.classBegin();
    model.setVerb("Сканирование");
    model.componentComplete();
    // Two showings are needed for the indexing below. No events are processed in between, so both
    // come within componentComplete() itself.
    ASSERT_GE(shown.size(), 2);
    // The stub is shown first without delay, so that the arc has a starting point; the next
    // showing moves it to 0.07 after 100 ms, over 500 ms.
    EXPECT_EQ(shown[shown.size() - 2], std::pair(0.005, 0));
    EXPECT_EQ(shown.last(), std::pair(0.07, 100));
    EXPECT_EQ(model.animationMs(), 500);
    EXPECT_EQ(model.title(), "Сканирование · 7%");
}

TEST(ProgressModel, TheValueItWasMadeWithIsNeverRecorded) {
    ShownModel shown(0.5);
    EXPECT_EQ(shown.model.percent(), 50);
    // 0.3 may replace the initial 0.5 because that was never put into the peak. The 0.3 itself is
    // recorded, so the later 0.2 leaves the display at 30.
    shown.model.setProgress(0.3);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.model.percent(), 30);
    shown.model.setProgress(0.2);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.model.percent(), 30);
}

TEST(ProgressModel, UpdatesAnimateOnlyWhenThePathChangesWithThem) {
    ShownModel shown(0.1);
    ProgressModel& model = shown.model;
    // Made after the model was shown, so the spy counts updates only.
    QSignalSpy showings(&model, &ProgressModel::shownChanged);

    model.setProgress(0.2);
    model.setAmount("12\u00a0МБ");
    EXPECT_EQ(showings.count(), 0);  // shown together at the end of the update
    // Showing an update is put off to the event loop, which is how two setters end up in one
    // signal. Without this call the shown values would still be the old ones.
    QCoreApplication::processEvents();
    EXPECT_EQ(showings.count(), 1);
    // The path stayed the same, so the new value is set at once.
    EXPECT_EQ(model.animationMs(), 0);
    EXPECT_EQ(model.shownAmount(), "12\u00a0МБ");

    model.setProgress(0.3);
    model.setPath("/b");  // after the progress, in the same update
    QCoreApplication::processEvents();
    EXPECT_EQ(showings.count(), 2);
    EXPECT_EQ(model.animationMs(), 300);
    // The 100 ms wait belongs to the first showing only.
    EXPECT_EQ(model.animationDelayMs(), 0);
    EXPECT_EQ(model.percent(), 30);
    EXPECT_EQ(model.shownPath(), "/b");

    model.setVerb("Удаление");
    QCoreApplication::processEvents();
    // A new verb alone does not animate, and the percent stays at the 30 reached before.
    EXPECT_EQ(model.animationMs(), 0);
    EXPECT_EQ(model.title(), "Удаление · 30%");
}

TEST(ProgressModel, NotANumberChangesNothing) {
    ShownModel shown(0.4);
    // The starting 0.4 is not recorded, so this real update is needed to give the model a peak to
    // keep.
    shown.model.setProgress(0.45);
    QCoreApplication::processEvents();
    shown.model.setProgress(std::nan(""));
    // Sent twice because NaN is not equal to itself: a plain comparison with the old value would
    // see a change each time.
    shown.model.setProgress(std::nan(""));
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.model.percent(), 45);
    EXPECT_EQ(shown.model.display().peak, 0.45);
}

// The list holds QVariants, so a typed row has to be wrapped; the range test below passes plain
// maps instead.
QVariant step(const char* id, const char* title, ProgressStep::Status status, qint64 size) {
    return QVariant::fromValue(
        ProgressStepRow{.id = id, .title = title, .status = status, .size = size});
}

TEST(ProgressSteps, SameIdsUpdateInPlaceOthersReplace) {
    ProgressSteps steps;
    steps.setSteps({step("a", "Кэши", ProgressStep::Running, 0),
                    step("b", "Журналы", ProgressStep::Waiting, 0)});
    // The spies start after the first list, whose own signals are not of interest here.
    QSignalSpy resets(&steps, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&steps, &QAbstractItemModel::dataChanged);
    steps.setSteps({step("a", "Кэши", ProgressStep::Done, 2'000'000),
                    step("b", "Журналы", ProgressStep::Running, 0)});
    // A reset makes a view build its delegates anew, so with the same ids in the same order only
    // the two changed rows may be reported.
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(steps.data(steps.index(0), ProgressSteps::SizeTextRole), "2\u00a0МБ");
    EXPECT_EQ(steps.data(steps.index(1), ProgressSteps::SizeTextRole), "");
    steps.setSteps(steps.steps());  // the same list again: nothing
    EXPECT_EQ(changes.count(), 2);
    steps.setSteps({step("c", "Корзина", ProgressStep::Waiting, 0)});
    // The ids differ now, so the old rows cannot be updated in place and the whole list is
    // replaced.
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(steps.rowCount(), 1);
    EXPECT_EQ(steps.data(steps.index(0), ProgressSteps::IdRole), "c");
}

TEST(ProgressSteps, AStatusOutOfRangeIsWaiting) {
    ProgressSteps steps;
    // The status arrives as a plain number in a map, as it can from QML. 7 and -1 match no status
    // and fall back to Waiting, while 2 is taken as Done.
    steps.setSteps({QVariantMap{{"id", "a"}, {"status", 7}, {"size", 5}},
                    QVariantMap{{"id", "b"}, {"status", -1}},
                    QVariantMap{{"id", "c"}, {"status", 2}}});
    ASSERT_EQ(steps.values().size(), 3u);
    EXPECT_EQ(steps.values()[0].status, ProgressStep::Waiting);
    EXPECT_EQ(steps.values()[1].status, ProgressStep::Waiting);
    EXPECT_EQ(steps.values()[2].status, ProgressStep::Done);
}

const char* progressBody = R"(
    ProgressScreen {
        objectName: "progress"
        anchors.fill: parent
        art: "washer"
        verb: "Сканирование"
        progress: 0.42
        amount: "3,27\u00a0ГБ"
        path: "/Users/anna/Library/Caches/com.apple.Safari/WebKitCache/Version 16/Blobs/9F2C1A7E4B8D"
        steps: [
            { id: "userCaches", title: "Кэши пользователя", status: ProgressStep.Done, size: 1830000000 },
            { id: "appCaches", title: "Кэши приложений", status: ProgressStep.Done, size: 0 },
            { id: "installers", title: "Установщики", status: ProgressStep.Running, size: 0 },
            { id: "xcode", title: "Xcode", status: ProgressStep.Waiting, size: 0 },
            { id: "userLogs", title: "Журналы пользователя", status: ProgressStep.Waiting, size: 0 }
        ]
        onStop: window.actions++
    })";

TEST(ProgressScreen, FortyTwoPercentWithFiveSteps) {
    Screen screen(progressBody, {900, 720});
    auto* title = screen.find("progress.title");
    auto* stop = screen.find("progress.stop");
    auto* art = screen.find("sectionArt");
    ASSERT_TRUE(title && stop && art);
    EXPECT_EQ(title->property("text").toString(), "Сканирование · 42%");
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(title);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text(QAccessible::Name), "Сканирование · 42%");
    EXPECT_EQ(line->childCount(), 0);  // read once, not also in its parts
    EXPECT_EQ(art->width(), 170);
    EXPECT_TRUE(art->property("active").toBool());
    EXPECT_EQ(stop->height(), 36);

    // The arc is the one ring stroke with round caps; it settles at 0.42.
    RingStroke* arc = nullptr;
    for (RingStroke* ring : screen.all<RingStroke>()) {
        if (ring->roundCaps()) arc = ring;
    }
    ASSERT_TRUE(arc);
    // The arc is animated towards its value, so the test polls until it arrives instead of reading
    // it once.
    EXPECT_TRUE(testing::waitUntil([&] { return std::abs(arc->trimEnd() - 0.42) < 1e-9; }));

    // Five steps fill three rows of two 260-point columns 40 apart, the last row on the left.
    QList<AppearIn*> cells;  // the step rows come in through the appear effect
    for (AppearIn* item : screen.all<AppearIn>()) {
        // Other parts of the screen use AppearIn as well; the size of 260 by 24 is what tells the
        // step cells apart.
        if (item->width() == 260 && item->height() == 24) cells << item;
    }
    ASSERT_EQ(cells.size(), 5);
    auto at = [&](int i) { return cells[i]->mapToItem(screen.window()->contentItem(), QPointF()); };
    // The offset is one column and one gap: 260 + 40 = 300. Down the grid it is a row of 24 and a
    // gap of 8, so 32.
    EXPECT_EQ(at(1).x() - at(0).x(), 300);
    EXPECT_EQ(at(1).y(), at(0).y());
    EXPECT_EQ(at(2).x(), at(0).x());
    EXPECT_EQ(at(2).y() - at(0).y(), 32);
    EXPECT_EQ(at(4).x(), at(0).x());
    // The grid is 2 * 260 + 40 = 560 wide and centred in the 900, so it starts at 170.
    EXPECT_EQ(at(0).x(), (900 - 560) / 2.0);

    // The long path is shortened in the middle to at most 520 points.
    int paths = 0;
    for (QQuickItem* item : screen.all<QQuickItem>()) {
        const QString text = item->property("text").toString();
        if (!item->inherits("QQuickText") || !text.startsWith("/Users/anna")) continue;
        // Hidden or fully transparent texts may hold the path too; only the drawn one counts, and
        // there has to be exactly one.
        if (!item->isVisible() || item->opacity() == 0) continue;
        ++paths;
        EXPECT_LE(item->width(), 520);
        EXPECT_TRUE(item->property("truncated").toBool());
    }
    EXPECT_EQ(paths, 1);

    screen.click(stop);
    EXPECT_EQ(screen.actions(), 1);
    EXPECT_EQ(title->property("text").toString(), "Сканирование · 42%");  // unchanged
    const QImage image = screen.save("progress-42-five-steps");
    // The arc runs clockwise from twelve o'clock: lit at three o'clock, dark at nine.
    const QPointF centre = arc->mapToItem(screen.window()->contentItem(),
                                          QPointF(arc->width() / 2, arc->height() / 2));
    // 0.42 of a turn from the top passes three o'clock at 0.25 but does not reach nine o'clock at
    // 0.75. Drawn the other way round, the two colours would change places.
    const QColor east = image.pixelColor(QPoint(int(centre.x() + 120), int(centre.y())));
    const QColor west = image.pixelColor(QPoint(int(centre.x() - 120), int(centre.y())));
    EXPECT_GT(east.green(), 150);
    EXPECT_LT(west.green(), 80);
}

TEST(ProgressScreen, ALoneStepStandsInTheLeftColumn) {
    Screen screen(R"(
        ProgressScreen {
            anchors.fill: parent
            verb: "Удаление"
            path: "/a"
            steps: [ { id: "trash", title: "Корзина", status: ProgressStep.Running, size: 0 } ]
        })",
                  {900, 720});
    QList<AppearIn*> cells;
    for (AppearIn* item : screen.all<AppearIn>()) {
        if (item->width() == 260 && item->height() == 24) cells << item;
    }
    ASSERT_EQ(cells.size(), 1);
    // The grid keeps its 560 points: the one cell is its left column, not centred alone.
    EXPECT_EQ(cells[0]->mapToItem(screen.window()->contentItem(), QPointF()).x(),
              (900 - 560) / 2.0);
}

}  // namespace
}  // namespace lumora::app
