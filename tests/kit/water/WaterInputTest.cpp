// The water's pointer input on an offscreen window: pokes and holds from the window's left-button
// events, the controls beneath still clicked, and the window's position as it moves.
#include "kit/Screen.h"

#include "app/kit/water/WaterInputReader.h"

#include <gtest/gtest.h>
#include <QTest>
#include <vector>

namespace lumora::app {
namespace {

using testing::Screen;

// Stands in for the water and writes down what the reader sends, in order. Wakes are counted apart
// from origins so that a test can check that the two come in pairs.
struct RecordedInput : WaterInput {
    std::vector<QPointF> origins;
    int wakes = 0;
    std::vector<QPointF> pokes;
    std::vector<std::pair<QPointF, double>> holds;

    void setWindowOrigin(QPointF origin) override { origins.push_back(origin); }
    void wake() override { ++wakes; }
    void poke(QPointF at) override { pokes.push_back(at); }
    void hold(QPointF at, double heldFor) override { holds.emplace_back(at, heldFor); }
};

// A control under the reader, which lies at (10, 10) and is 200 × 120.
const char* const tank = R"(
    MouseArea { objectName: "control"; x: 20; y: 20; width: 100; height: 40
                onClicked: window.actions++ }
    WaterInputReader { objectName: "reader"; x: 10; y: 10; width: 200; height: 120 }
)";

// A window with the reader wired to the recorder and to a clock that moves only when a test
// changes `seconds`. The clock's function holds `this`, so the object must stay where it was
// built.
struct InputScreen {
    Screen screen{tank, {300, 200}};
    RecordedInput input;
    double seconds = 50;
    WaterInputReader* reader = nullptr;

    InputScreen() {
        reader = screen.find<WaterInputReader>("reader");
        // A constructor can't use the fatal ASSERT macros, so a reader that isn't found stays null
        // here and each test checks it first.
        if (!reader) return;
        reader->setStandIn(&input);
        reader->setClock([this] { return seconds; });
    }
};

TEST(WaterInput, AClickPressesTheControlAndPokesTheWaterOnceWithoutAHold) {
    InputScreen s;
    ASSERT_TRUE(s.reader);
    s.screen.click(s.screen.find("control"));
    EXPECT_EQ(s.screen.actions(), 1);
    ASSERT_EQ(s.input.pokes.size(), 1u);
    // The control's centre is at (70, 40) in the window; less the reader's corner at (10, 10) that
    // is (60, 30).
    EXPECT_EQ(s.input.pokes[0], QPointF(60, 30));  // the control's centre, in the reader's space
    EXPECT_FALSE(s.reader->holding());
    EXPECT_TRUE(s.input.holds.empty());
}

TEST(WaterInput, AHeldButtonFollowsTheDragAndPausesOutsideTheBounds) {
    InputScreen s;
    ASSERT_TRUE(s.reader);
    QQuickWindow* window = s.screen.window();
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(110, 70));
    ASSERT_TRUE(s.reader->holding());
    ASSERT_EQ(s.input.pokes.size(), 1u);
    // The test calls the tick itself and moves the clock by hand, so the held times are exact sums
    // of 0.11.
    for (int tick = 1; tick <= 3; ++tick) {
        s.seconds += 0.11;
        s.reader->holdTick();
    }
    ASSERT_EQ(s.input.holds.size(), 3u);
    EXPECT_EQ(s.input.holds[0].first, QPointF(100, 60));
    EXPECT_NEAR(s.input.holds[0].second, 0.11, 1e-9);
    EXPECT_NEAR(s.input.holds[2].second, 0.33, 1e-9);

    // The reader ends at x = 210. A tick out here sends nothing, but the button is still down and
    // the hold isn't over.
    QTest::mouseMove(window, QPoint(260, 70));  // beyond the reader's right edge
    s.seconds += 0.11;
    s.reader->holdTick();
    EXPECT_EQ(s.input.holds.size(), 3u);
    QTest::mouseMove(window, QPoint(150, 100));
    s.seconds += 0.11;
    s.reader->holdTick();
    ASSERT_EQ(s.input.holds.size(), 4u);
    EXPECT_EQ(s.input.holds[3].first, QPointF(140, 90));
    // Five steps of 0.11: the time spent outside still counts, because the hold is measured from
    // the press and not from the return.
    EXPECT_NEAR(s.input.holds[3].second, 0.55, 1e-9);

    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(150, 100));
    EXPECT_FALSE(s.reader->holding());
    EXPECT_EQ(s.input.pokes.size(), 1u);
}

TEST(WaterInput, PressesOutsideTheBoundsOrWithAnotherButtonOrInAnotherWindowDoNothing) {
    InputScreen s;
    ASSERT_TRUE(s.reader);
    QTest::mouseClick(s.screen.window(), Qt::LeftButton, {}, QPoint(260, 180));
    QTest::mouseClick(s.screen.window(), Qt::RightButton, {}, QPoint(110, 70));
    // The same scene in a second window, pressed at a spot that would lie inside the first
    // reader's bounds. Matching coordinates alone must not be enough.
    Screen other(tank, {300, 200});
    QTest::mouseClick(other.window(), Qt::LeftButton, {}, QPoint(110, 70));
    EXPECT_TRUE(s.input.pokes.empty());
    EXPECT_FALSE(s.reader->holding());
}

TEST(WaterInput, TheWindowsPositionIsReportedWhenItArrivesAndAtEveryMove) {
    InputScreen s;
    ASSERT_TRUE(s.reader);
    QQuickWindow* window = s.screen.window();
    window->setPosition(300, 200);
    // The window system may deliver the move later, so the test waits for the expected origin
    // instead of reading it at once. The window is 200 high with its top at 200, so its bottom
    // edge is at 400, which becomes −400 with y growing upwards.
    EXPECT_TRUE(testing::waitUntil([&] {
        return !s.input.origins.empty() && s.input.origins.back() == QPointF(300, -(200 + 200));
    }));
    ASSERT_FALSE(s.input.origins.empty());
    // The bottom-left corner, y growing upwards.
    EXPECT_EQ(s.input.origins.back(), QPointF(300, -(200 + 200)));
    EXPECT_EQ(s.input.wakes, static_cast<int>(s.input.origins.size()));

    // Taken out of the window it hears nothing; put back, it reports the origin at once.
    QQuickItem* parent = s.reader->parentItem();
    // Pressed before the reader is taken out, so that leaving the window is what has to end the
    // hold. This press is also the single poke counted below.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(110, 70));
    s.reader->setParentItem(nullptr);
    EXPECT_FALSE(s.reader->holding());
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(110, 70));
    const std::size_t reported = s.input.origins.size();
    window->setPosition(320, 200);
    // Gives the move time to arrive; otherwise the unchanged count could just mean that the event
    // was still on its way.
    QTest::qWait(20);
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(110, 70));
    EXPECT_EQ(s.input.origins.size(), reported);
    EXPECT_EQ(s.input.pokes.size(), 1u);
    s.reader->setParentItem(parent);
    // Checked without waiting: the report must come from being put back, and it must carry the
    // position the window took on meanwhile.
    ASSERT_EQ(s.input.origins.size(), reported + 1);
    EXPECT_EQ(s.input.origins.back(), QPointF(320, -(200 + 200)));
}

}  // namespace
}  // namespace lumora::app
