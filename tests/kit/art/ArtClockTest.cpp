#include "app/kit/art/ArtClock.h"
#include "app/kit/art/ArtTimeline.h"
#include "app/kit/art/SectionArt.h"

#include "kit/Screen.h"

#include <gtest/gtest.h>
#include <QPainter>
#include <QTest>
#include <QThread>

#include <vector>

namespace lumora::app {
namespace {

// Entries made by a display clock ticking every `step` seconds for `seconds`.
int entriesOver(double seconds, double step, bool spinning) {
    ArtClock clock;
    int entries = 0;
    for (double now = 0; now < seconds; now += step) {
        if (clock.admit(now, ArtClock::minimumInterval(spinning))) ++entries;
    }
    return entries;
}

TEST(ArtClock, EntriesComeAtMostSixtyTimesASecondBusyAndThirtyAtRest) {
    struct Case {
        bool spinning;
        double step;
        int low, high;
    };
    for (const Case& c :
         {Case{true, 0.001, 119, 121}, Case{false, 0.001, 59, 61}, Case{true, 0.004, 119, 121},
          Case{false, 0.0167, 59, 61}, Case{true, 0.05, 40, 40}}) {
        const int entries = entriesOver(2, c.step, c.spinning);
        EXPECT_GE(entries, c.low) << c.spinning << " every " << c.step;
        EXPECT_LE(entries, c.high) << c.spinning << " every " << c.step;
    }
}

TEST(ArtClock, ALateFrameKeepsTheGridAndALongGapStartsANewOne) {
    ArtClock clock;
    const double i = ArtClock::busyInterval;
    EXPECT_TRUE(clock.admit(0, i));
    EXPECT_FALSE(clock.admit(0.5 * i, i));
    EXPECT_NEAR(clock.untilNext(0.5 * i, i), 0.5 * i, 1e-12);
    EXPECT_TRUE(clock.admit(1.4 * i, i));  // late, but due again at 2i, not 2.4i
    EXPECT_NEAR(clock.untilNext(1.4 * i, i), 0.6 * i, 1e-12);
    EXPECT_TRUE(clock.admit(2 * i, i));
    EXPECT_TRUE(clock.admit(10 * i, i));  // after a gap: the next is due a whole interval on
    EXPECT_FALSE(clock.admit(10.9 * i, i));
    clock.reset();
    EXPECT_TRUE(clock.admit(10.9 * i, i));
}

// Canvases of one picture appear at slightly different moments; sharing due times they are
// drawn in one frame of the window instead of one frame each.
TEST(ArtClock, ClocksStartedApartShareTheirDueTimes) {
    const double i = ArtClock::restingInterval;
    ArtClock first, second;
    EXPECT_TRUE(first.admit(100.004, i));
    EXPECT_TRUE(second.admit(100.021, i));
    EXPECT_NEAR(first.untilNext(100.025, i), second.untilNext(100.025, i), 1e-9);
    EXPECT_TRUE(first.admit(100.05, i));  // late by a while: both are due at the same time again
    EXPECT_TRUE(second.admit(100.034, i));
    EXPECT_NEAR(first.untilNext(100.05, i), second.untilNext(100.05, i), 1e-9);
}

TEST(ArtClock, AChangeOfIntervalAppliesToTheNextFrame) {
    ArtClock clock;
    EXPECT_TRUE(clock.admit(0, ArtClock::restingInterval));
    EXPECT_FALSE(clock.admit(0.02, ArtClock::restingInterval));
    EXPECT_TRUE(clock.admit(0.02, ArtClock::busyInterval));
}

TEST(ArtClock, ArtTimeIsWallTimeSinceAppearingOrTheStillInstant) {
    EXPECT_DOUBLE_EQ(ArtClock::artTime(103.25, 100, false), 3.25);
    EXPECT_NEAR(ArtClock::artTime(99.99, 100, false), -0.01, 1e-9);  // drawings accept it
    EXPECT_EQ(ArtClock::artTime(103.25, 100, true), 10);
    EXPECT_TRUE(ArtClock::paused(true, true));
    EXPECT_TRUE(ArtClock::paused(false, false));
    EXPECT_FALSE(ArtClock::paused(false, true));
}

TEST(ArtClock, SlowPicturesRestLongerSoThatNoStepShows) {
    struct Case {
        double pixelsPerSecond;
        double interval;
    };
    const Case cases[] = {
        {60, ArtClock::restingInterval},  // a quarter pixel in less than 1/30 s: 30 a second
        {7.5, ArtClock::restingInterval},
        {2.5, 0.1},
        {1, 8.0 / 30},  // a quarter second: the nearest whole number of resting intervals
        {1.6, 5.0 / 30},
        {0.1, 1},  // capped at a second
        {0, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ArtClock::restingIntervalFor(c.pixelsPerSecond), c.interval, 1e-9)
            << c.pixelsPerSecond;

    // A slow picture makes its entries in frames a picture at the resting rate makes anyway.
    for (const double speed : {1.0, 0.3, 1.7}) {
        ArtClock resting;
        ArtClock slow;
        const double interval = ArtClock::restingIntervalFor(speed);
        int extra = 0;
        int entries = 0;
        for (double now = 5000.0004; now < 5010; now += 0.001) {
            const bool frame = resting.admit(now, ArtClock::restingInterval);
            if (!slow.admit(now, interval)) continue;
            ++entries;
            if (!frame) ++extra;
        }
        EXPECT_GT(entries, 8) << speed;
        EXPECT_EQ(extra, 0) << speed;
    }
}

// A section art canvas on screen with a clock the test moves by hand.
struct CanvasFixture {
    testing::Screen screen{R"(SectionArtCanvas { objectName: "art"; width: 120; height: 120 })"};
    double now = 1000;
    SectionArtCanvas* canvas = nullptr;

    CanvasFixture() {
        canvas = screen.find<SectionArtCanvas>("art");
        if (!canvas) return;
        canvas->setClock([this] { return now; });
        reappear();
    }
    void reappear() {
        canvas->setVisible(false);
        canvas->setVisible(true);
    }
};

TEST(SectionArtCanvas, TimeStartsAtZeroOnEachAppearanceAndFollowsTheWallClock) {
    CanvasFixture f;
    ASSERT_TRUE(f.canvas);
    EXPECT_EQ(f.canvas->artTime(), 0);
    EXPECT_TRUE(f.canvas->ticking());
    f.now += 0.5;
    f.canvas->frame();
    EXPECT_NEAR(f.canvas->artTime(), 0.5, 1e-9);
    const int entries = f.canvas->entries();
    f.now += 0.02;  // sooner than 1/30 s at rest: no new entry
    f.canvas->frame();
    EXPECT_EQ(f.canvas->entries(), entries);
    f.canvas->setSpinning(true);  // 1/60 s from now on: the same frame is now due
    EXPECT_EQ(f.canvas->entries(), entries + 1);
    EXPECT_NEAR(f.canvas->artTime(), 0.52, 1e-9);

    f.now += 30;
    f.reappear();  // leaving and re-entering the screen restarts the art
    EXPECT_EQ(f.canvas->artTime(), 0);
}

TEST(SectionArtCanvas, ReduceMotionShowsTheStillInstantAndStopsTheClock) {
    CanvasFixture f;
    ASSERT_TRUE(f.canvas);
    f.now += 2;
    f.canvas->frame();
    f.canvas->setReduceMotion(true);
    EXPECT_EQ(f.canvas->artTime(), 10);
    EXPECT_FALSE(f.canvas->ticking());
    const int entries = f.canvas->entries();
    f.now += 1;
    f.canvas->frame();
    f.canvas->setSpinning(true);
    f.reappear();  // one entry on appearing, still at the still instant
    EXPECT_EQ(f.canvas->entries(), entries + 1);
    EXPECT_EQ(f.canvas->artTime(), 10);
    EXPECT_FALSE(f.canvas->ticking());
}

TEST(SectionArtCanvas, PausedAnimationsHoldTheFrameThenJumpToTheElapsedTime) {
    CanvasFixture f;
    ASSERT_TRUE(f.canvas);
    f.now += 1;
    f.canvas->frame();
    f.canvas->setAnimationsLive(false);
    EXPECT_FALSE(f.canvas->ticking());
    f.now += 5;
    f.canvas->frame();
    EXPECT_DOUBLE_EQ(f.canvas->artTime(), 1);  // the last entry stays
    f.canvas->setAnimationsLive(true);
    EXPECT_DOUBLE_EQ(f.canvas->artTime(), 6);  // wall time since appearing, not running time
    EXPECT_TRUE(f.canvas->ticking());
}

// A frame costs a pass over the whole window, so a canvas whose pixels stay the same from one
// entry to the next must not ask for one.
TEST(SectionArtCanvas, AsksForAFrameOnlyWhenItsPictureChanges) {
    struct Case {
        const char* name;
        const char* kind;
        QRectF area;  // in points of a picture 240 points wide: design units
        double from;  // art time of the first of 30 entries, 1/30 s apart
        bool changes;
    };
    const Case cases[] = {
        {"the washer's corner", "washer", {0, 0, 24, 24}, 1, false},
        {"the washer's drum", "washer", art::movingAreas(art::Kind::washer, false)[0], 1, true},
        {"a switch while it holds", "power", art::movingAreas(art::Kind::power, false)[1], 0.5,
         false},
        {"a switch turning", "power", art::movingAreas(art::Kind::power, false)[1], 2.3, true},
    };
    for (const Case& c : cases) {
        testing::Screen screen(
            QStringLiteral(R"(SectionArtCanvas { objectName: "art"; kind: "%1"; side: 240
                                                  x: %2; y: %3; width: %4; height: %5
                                                  area: Qt.rect(x, y, width, height) })")
                .arg(c.kind)
                .arg(c.area.x())
                .arg(c.area.y())
                .arg(c.area.width())
                .arg(c.area.height()),
            {260, 260});
        auto* canvas = screen.find<SectionArtCanvas>("art");
        ASSERT_TRUE(canvas) << c.name;
        double now = 1000;
        canvas->setClock([&now] { return now; });
        canvas->setVisible(false);
        canvas->setVisible(true);
        now += c.from;
        canvas->frame();
        screen.window()->grabWindow();  // the picture is on screen
        const int pictures = canvas->pictures();
        for (int entry = 1; entry <= 30; ++entry) {
            now = 1000 + c.from + entry / 30.0;
            canvas->frame();
        }
        EXPECT_EQ(canvas->pictures() > pictures, c.changes) << c.name;
        if (c.changes) {
            EXPECT_GE(canvas->pictures() - pictures, 5) << c.name;
        }
    }
}

TEST(SectionArtCanvas, KindsAreKnownByNameAndAnUnknownOneIsIgnored) {
    SectionArtCanvas canvas;
    for (art::Kind kind : art::allKinds) {
        const QString name = QString::fromLatin1(art::name(kind).data());
        canvas.setKind(name);
        EXPECT_EQ(canvas.artKind(), kind);
        EXPECT_EQ(canvas.kind(), name);
    }
    canvas.setKind("sparkles");
    EXPECT_EQ(canvas.artKind(), art::Kind::done);
    EXPECT_EQ(art::kindNamed("Washer"), std::nullopt);
}

// The canvases a SectionArt shows: one over the whole picture, or one per place where it moves
// (the others are hidden).
std::vector<SectionArtCanvas*> canvasesOf(QQuickItem* item) {
    std::vector<SectionArtCanvas*> found;
    for (QQuickItem* child : item->childItems()) {
        auto* canvas = qobject_cast<SectionArtCanvas*>(child);
        if (canvas && canvas->isVisible()) found.push_back(canvas);
        for (SectionArtCanvas* deeper : canvasesOf(child)) found.push_back(deeper);
    }
    return found;
}

TEST(SectionArtCanvas, RunsOnTheRealClockWhileOnScreen) {
    testing::Screen screen(R"(SectionArt { objectName: "art"; kind: "washer"; active: true;
                                           size: 170 })",
                           {200, 200});
    auto* art = qobject_cast<QQuickItem*>(screen.find("art"));
    ASSERT_TRUE(art);
    // Busy, the whole picture moves: one canvas over all of it.
    std::vector<SectionArtCanvas*> canvases = canvasesOf(art);
    ASSERT_EQ(canvases.size(), 1u);
    SectionArtCanvas* canvas = canvases.front();
    EXPECT_TRUE(canvas->spinning());
    EXPECT_EQ(canvas->width(), 170);
    EXPECT_EQ(art->implicitWidth(), 170);
    EXPECT_TRUE(testing::waitUntil([canvas] { return canvas->entries() >= 3; }));
    EXPECT_GT(canvas->artTime(), 0);
    // At rest only the drum and the bubbles move: a canvas over each, drawn as the whole picture
    // is at those places.
    art->setProperty("spinning", false);
    EXPECT_FALSE(art->property("active").toBool());
    canvases = canvasesOf(art);
    ASSERT_EQ(canvases.size(), art::movingAreas(art::Kind::washer, false).size());
    for (SectionArtCanvas* area : canvases) {
        EXPECT_FALSE(area->spinning());
        EXPECT_EQ(area->side(), 170);
        EXPECT_EQ(QRectF(area->position(), area->size()), area->area());
        EXPECT_LT(area->width() * area->height(), 170 * 170 / 2);
        EXPECT_TRUE(testing::waitUntil([area] { return area->entries() >= 3; }));
    }
}

// A picture that notes the thread each painting of it runs on.
class ThreadNotingArt : public ArtTimeline {
  public:
    ThreadNotingArt() : ArtTimeline([] { return 1000.0; }) {}
    std::vector<QThread*> painters;

  protected:
    double minimumInterval() const override { return ArtClock::restingInterval; }
    void paintPicture(QPainter& painter) override {
        painters.push_back(QThread::currentThread());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::red);
        painter.drawEllipse(QRectF(0, 0, width(), height()));
    }
};

// Painted on another thread, the picture would wait for the scheduler to run that thread.
TEST(ArtTimeline, PaintsItsPictureOnTheThreadThatDrawsTheWindow) {
    testing::Screen screen(R"(Item { objectName: "host"; anchors.fill: parent })", {300, 300});
    QQuickItem* host = screen.find("host");
    ASSERT_TRUE(host);
    ThreadNotingArt art;
    art.setSize({256, 256});
    art.setParentItem(host);
    for (int picture = 0; picture < 3; ++picture) {
        art.setReduceMotion(picture % 2 == 1);  // a new picture each time
        screen.window()->grabWindow();
    }
    ASSERT_FALSE(art.painters.empty());
    for (QThread* painter : art.painters) EXPECT_EQ(painter, QThread::currentThread());
    art.setParentItem(nullptr);
}

}  // namespace
}  // namespace lumora::app

namespace lumora::app {
namespace {

const char* allArt = R"(
    Grid { x: 10; y: 10; columns: 6; spacing: 10
        Repeater { model: ["washer", "folder", "apps", "shield", "power", "done",
                           "washer", "folder", "apps", "shield", "power", "done"]
            SectionArt { required property string modelData; required property int index
                         objectName: "art." + index; kind: modelData; active: index >= 6
                         size: 150 } } }
)";

TEST(SectionArtScreens, EveryKindAtRestAndBusyOnScreen) {
    testing::Screen screen(allArt, {970, 330});
    for (int i = 0; i < 12; ++i) {
        auto* art = qobject_cast<QQuickItem*>(screen.find(QStringLiteral("art.%1").arg(i)));
        ASSERT_TRUE(art) << i;
        const std::vector<SectionArtCanvas*> canvases = canvasesOf(art);
        ASSERT_FALSE(canvases.empty()) << i;
        for (SectionArtCanvas* canvas : canvases) {
            EXPECT_EQ(canvas->artKind(), art::allKinds[static_cast<std::size_t>(i % 6)]);
            EXPECT_EQ(canvas->spinning(), i >= 6);
            EXPECT_TRUE(canvas->ticking());
        }
    }
    screen.save("section-art");
}

TEST(SectionArtScreens, ReduceMotionStillsEveryKindAtTheStillInstant) {
    testing::Screen screen(QString(allArt) + "Component.onCompleted: Theme.reduceMotion = true",
                           {970, 330});
    for (int i = 0; i < 12; ++i) {
        auto* art = qobject_cast<QQuickItem*>(screen.find(QStringLiteral("art.%1").arg(i)));
        ASSERT_TRUE(art) << i;
        const std::vector<SectionArtCanvas*> canvases = canvasesOf(art);
        ASSERT_FALSE(canvases.empty()) << i;
        for (SectionArtCanvas* canvas : canvases) {
            EXPECT_TRUE(canvas->reduceMotion());
            EXPECT_EQ(canvas->artTime(), 10);
            EXPECT_FALSE(canvas->ticking());
        }
    }
    screen.save("section-art-reduced-motion");
}

}  // namespace
}  // namespace lumora::app
