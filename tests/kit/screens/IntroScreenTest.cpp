// The intro screen: the order its rows come in, the start button's gating, the layout's widths
// and the floating art; saved with three features.
#include "kit/Screen.h"

#include "app/kit/controls/Appear.h"
#include "app/kit/controls/FloatLift.h"
#include "app/kit/screens/IntroScreen.h"
#include "app/kit/theme/Theme.h"

#include <gtest/gtest.h>
#include <QQmlEngine>
#include <QTest>
#include <cmath>

namespace lumora::app {
namespace {

using testing::Screen;

TEST(IntroScreen, RowsComeInOneAfterAnotherAndTheButtonAfterThree) {
    // The rows start at 0.12 and follow 0.08 apart, so the fifth comes at 0.12 + 4 * 0.08 = 0.44.
    const double rows[] = {0.12, 0.20, 0.28, 0.36, 0.44};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(intro::featureDelay(i), rows[i], 1e-12) << i;
    // The optional view and the button do not wait for the features.
    EXPECT_LT(intro::extraDelay, intro::featureDelay(2));
    // Together with the next line this puts the button between the third row at 0.28 and the
    // fourth at 0.36, however many features follow.
    EXPECT_LT(intro::buttonDelay, intro::featureDelay(3));
    EXPECT_GT(intro::buttonDelay, intro::featureDelay(2));
}

TEST(IntroScreen, ArtFloatsNinePointsUpThreeSecondsEachWay) {
    EXPECT_EQ(idleFloat::offset(false), 0);
    // Up is negative, because y grows downwards in Qt Quick.
    EXPECT_EQ(idleFloat::offset(true), -9);
    // This is one way only; a whole float, up and back, takes twice as long, 6000 ms.
    EXPECT_EQ(idleFloat::phaseMs, 3000);
}

TEST(IntroScreen, TheFloatEasesUpAndDownAndRepeats) {
    struct Case {
        double ms, rise;
    };
    // Halfway through each phase the art is at half its height, -4.5. The last case lies past 6000
    // ms and must equal the one at 1500, which proves the repeat.
    const Case cases[] = {{0, 0}, {1500, -4.5}, {3000, -9}, {4500, -4.5}, {6000, 0}, {7500, -4.5}};
    for (const Case& c : cases) EXPECT_NEAR(idleFloat::rise(c.ms), c.rise, 1e-9) << c.ms;
    // Eased: slow near rest and near the top.
    EXPECT_GT(idleFloat::rise(300), -0.5);
    // A linear rise would be at -0.9 after 300 ms and at -8.1 after 2700 ms, so these two bounds
    // fail without the easing.
    EXPECT_LT(idleFloat::rise(2700), -8.5);
}

// The float wakes only for a step of a whole device pixel, and never sleeps past one.
TEST(IntroScreen, TheFloatWakesAtEachWholePixelStepAndNotBetween) {
    // The ratio is device pixels per point: at 2.0 the art can move by half a point, so it has to
    // wake twice as often.
    for (const double ratio : {1.0, 2.0}) {
        int steps = 0;
        // The loop ends only at the break below, so it relies on untilNextStep() returning a
        // positive wait that moves ms forward.
        for (double ms = 0;;) {
            // The wait is counted from ms, not from the start of the float.
            const double wait = idleFloat::untilNextStep(ms, ratio);
            if (ms + wait >= 2 * idleFloat::phaseMs) break;  // the next float
            const double before = idleFloat::pixelOffset(idleFloat::rise(ms), ratio);
            const double after = idleFloat::pixelOffset(idleFloat::rise(ms + wait), ratio);
            EXPECT_NE(after, before) << ms << " ms at " << ratio;
            // The offsets are in points, so one device pixel is 1 / ratio. A bigger difference
            // would mean that the wake came late and skipped a pixel.
            EXPECT_NEAR(std::abs(after - before), 1 / ratio, 1e-9) << ms << " ms at " << ratio;
            // One stepMs before the wake the art is still on its old pixel, so the wake is not
            // late by more than that step.
            EXPECT_EQ(idleFloat::pixelOffset(idleFloat::rise(ms + wait - idleFloat::stepMs), ratio),
                      before)
                << ms << " ms at " << ratio;
            ms += wait;
            // The count has to reach 18 at a ratio of 1 and 36 at 2. A float that slept through
            // the turn at the top would come out short.
            ++steps;
        }
        // Nine points up and down in one float: one wake per device pixel each way.
        EXPECT_EQ(steps, static_cast<int>(2 * 9 * ratio)) << ratio;
    }
}

TEST(IntroScreen, EachFeatureHasItsOwnIdentity) {
    const IntroFeature a = IntroFeature::make("washer", "Кэши", "Текст");
    // The arguments are the same as for the first feature on purpose: the id must come from the
    // call and not from the content.
    const IntroFeature b = IntroFeature::make("washer", "Кэши", "Текст");
    EXPECT_FALSE(a.id.isNull());
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(a.title, "Кэши");
}

// canStart is bound to the window's changes property, so the test can open the gate from outside
// without building the screen again.
const char* introBody = R"(
    IntroScreen {
        objectName: "intro"
        anchors.fill: parent
        title: "Очистка"
        text: "Находит кэши, журналы и остатки удалённых приложений, которые больше не нужны. Ничего не удаляется без вашего подтверждения."
        art: "washer"
        buttonTitle: "Начать сканирование"
        canStart: window.changes > 0
        features: [
            IntroStyle.feature("washer", "Кэши и журналы", "Временные файлы приложений и системы."),
            IntroStyle.feature("square.grid.2x2", "Остатки приложений", "Папки программ, которых уже нет."),
            IntroStyle.feature("internaldrive", "Установщики", "Образы дисков и пакеты после установки.")
        ]
        onStart: window.actions++
    })";

TEST(IntroScreen, ThreeFeaturesAndAStartButtonThatObeysItsSection) {
    Screen screen(introBody, {1000, 640});
    auto* start = screen.find("intro.start");
    auto* art = screen.find("sectionArt");
    ASSERT_TRUE(start && art);
    EXPECT_EQ(start->height(), 52);
    EXPECT_EQ(art->width(), 300);
    EXPECT_EQ(art->property("kind").toString(), "washer");
    EXPECT_FALSE(art->property("active").toBool());

    ASSERT_TRUE(testing::waitUntilEased(screen.window()));  // the button is in
    screen.click(start);
    EXPECT_EQ(screen.actions(), 0);  // the section does not allow a start yet
    // Changing the property makes QML evaluate the canStart binding again, and the same button now
    // accepts clicks.
    screen.window()->setProperty("changes", 1);
    screen.click(start);
    screen.click(start);
    EXPECT_EQ(screen.actions(), 2);  // once per press

    // The text column is 404 wide from 44 in; the art stands in the middle of what is left.
    const QPointF column = start->mapToItem(screen.window()->contentItem(), QPointF());
    EXPECT_EQ(column.x(), 44);
    const QRectF slot = art->mapRectToItem(screen.window()->contentItem(),
                                           QRectF(0, 0, art->width(), art->height()));
    // With 44 on the left, 36 on the right and a gap of 16 beside the column, 500 of the 1000 are
    // left, starting at 464. Their middle is at 714.
    EXPECT_NEAR(slot.center().x(), 44 + 404 + 16 + (1000 - 44 - 36 - 404 - 16) / 2.0, 0.5);
    // The middle is at 308. The tolerance is the 9 points of the float plus half a point, since
    // the art may be anywhere in its rise when it is measured.
    EXPECT_NEAR(slot.center().y(), (640 - 24) / 2.0, 9.5);  // floating within 9 points
    screen.save("intro-three-features");
}

TEST(IntroScreen, FeatureRowsComeInAtTheirDelays) {
    Screen screen(introBody, {1000, 640});
    // This body sets no extra view, yet its wrapper is counted: the optional view's AppearIn
    // exists even when it has nothing to show.
    const QList<AppearIn*> rows = screen.all<AppearIn>();
    // Three rows, the optional view and the button.
    ASSERT_EQ(rows.size(), 5);
    QList<double> delays;
    for (AppearIn* a : rows) delays << a->delay();
    // Sorted, because the order in which the items are found need not be the order in which they
    // appear. The optional view at 0.24 falls between the second and third rows.
    std::sort(delays.begin(), delays.end());
    const QList<double> expected{0.12, 0.2, 0.24, 0.28, 0.3};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(delays[i], expected[i], 1e-9);
}

TEST(IntroScreen, LongTextsWrapInTheColumnAndEmptyFeaturesShowNoRows) {
    Screen screen(R"(
        IntroScreen {
            anchors.fill: parent
            title: "Большие файлы"
            text: "Очень длинное объяснение, которое переносится на несколько строк внутри колонки шириной четыреста четыре пункта и ничего не обрезает, сколько бы слов в нём ни было, потому что текст всегда получает свою полную высоту."
            buttonTitle: "Найти"
            extra: Component { Rectangle { objectName: "extra"; width: 200; height: 30; color: "transparent" } }
        })",
                  {1000, 640});
    auto* extra = screen.find("extra");
    auto* start = screen.find("intro.start");
    ASSERT_TRUE(extra && start);
    // Of the five in the test above, the three feature rows are gone.
    EXPECT_EQ(screen.all<AppearIn>().size(), 2);  // the optional view and the button
    const QPointF e = extra->mapToItem(screen.window()->contentItem(), QPointF());
    const QPointF s = start->mapToItem(screen.window()->contentItem(), QPointF());
    // The extra rectangle is 30 high, so e.y() + 30 is its lower edge and the difference is the
    // bare gap.
    EXPECT_NEAR(s.y() - (e.y() + 30), 36, 0.5);  // the button sits 36 below the optional view
    screen.save("intro-long-text");
}

TEST(IntroScreen, ArtStandsStillAtRestWhileAnimationsStop) {
    Screen screen(R"(IdleFloat { objectName: "float"; x: 40; y: 40
                                 Rectangle { width: 40; height: 40; color: Theme.accent } })");
    auto* floating = screen.find("float");
    ASSERT_TRUE(floating);
    // Theme is a singleton per QML engine, so it has to be taken from the engine that made the
    // float; another engine's instance would not reach it.
    auto* theme =
        qmlEngine(floating)->singletonInstance<Theme*>(qmlTypeId("Lumora.Ui", 1, 0, "Theme"));
    ASSERT_TRUE(theme);
    // Both switches are set here, so the float may run whatever the state of the machine the test
    // runs on.
    theme->setApplicationActive(true);
    theme->setReduceMotion(false);
    EXPECT_TRUE(testing::waitUntil([&] { return floating->property("offset").toDouble() < -0.1; }));
    // Read once into a variable, because the float goes on moving and two reads could give
    // different values.
    const double rising = floating->property("offset").toDouble();
    EXPECT_LT(rising, -0.1);
    EXPECT_EQ(rising, std::round(rising));  // by whole pixels
    theme->setApplicationActive(false);
    EXPECT_EQ(floating->property("offset").toDouble(), 0);  // at rest at once
    // Long enough for a float that was still running to leave 0 again; the check before only
    // proves the jump to rest.
    QTest::qWait(200);
    EXPECT_EQ(floating->property("offset").toDouble(), 0);
    theme->setApplicationActive(true);
}

// The column fits its area: the features give way first, then the section's view down to its
// least height; never nearer the top than 24; the art takes what is left beside the widest part.
TEST(IntroScreen, TheColumnFitsItsAreaAndTheArtTheRoomLeft) {
    // Each case pairs the measured room and part heights with the whole expected fit. Space
    // members not named in a case keep their defaults, as the extra view does in the first.
    struct Case {
        const char* what;
        intro::Space space;
        IntroFit fit;
    } cases[] = {
        {"everything fits, in the middle",
         {.width = 754, .height = 616, .head = 100, .features = 250, .foot = 88},
         {.features = true, .extraHeight = 0, .top = 89, .artLeft = 420, .artSize = 300}},
        {"the features give way to a long place list, the art to its width",
         {.width = 754,
          .height = 616,
          .head = 150,
          .features = 256,
          .extra = 300,
          .extraLeast = 212,
          .extraWidth = 480,
          .foot = 88},
         {.features = false, .extraHeight = 300, .top = 39, .artLeft = 496, .artSize = 258}},
        {"a longer list scrolls in what is left, from the top margin",
         {.width = 694,
          .height = 576,
          .head = 150,
          .features = 256,
          .extra = 420,
          .extraLeast = 212,
          .extraWidth = 480,
          .foot = 88},
         {.features = false, .extraHeight = 314, .top = 24, .artLeft = 496, .artSize = 198}},
        {"never below its least height",
         {.width = 754,
          .height = 400,
          .head = 150,
          .features = 256,
          .extra = 420,
          .extraLeast = 212,
          .extraWidth = 480,
          .foot = 88},
         {.features = false, .extraHeight = 212, .top = 24, .artLeft = 496, .artSize = 258}},
        {"a view that cannot scroll keeps its height",
         {.width = 754,
          .height = 500,
          .head = 150,
          .features = 256,
          .extra = 200,
          .extraLeast = 200,
          .extraWidth = 404,
          .foot = 88},
         {.features = false, .extraHeight = 200, .top = 31, .artLeft = 420, .artSize = 300}},
        {"too little room for the art leaves it out",
         {.width = 600,
          .height = 616,
          .head = 100,
          .features = 250,
          .extra = 100,
          .extraLeast = 100,
          .extraWidth = 480,
          .foot = 88},
         {.features = true, .extraHeight = 100, .top = 39, .artLeft = 496, .artSize = 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const IntroFit fit = intro::fit(c.space);
        // Features go when everything together is too high: in the second case 150 + 256 + 300 +
        // 88 = 794 does not fit into 616. In the last, 100 + 250 + 100 + 88 = 538 does, and they
        // stay.
        EXPECT_EQ(fit.features, c.fit.features);
        // A view too high even without the features gets what the others and the top margin leave:
        // 576 - 150 - 88 - 24 = 314. With a height of 400 that would be 138, so the least height
        // of 212 wins.
        EXPECT_DOUBLE_EQ(fit.extraHeight, c.fit.extraHeight);
        // A column that fits is centred: (616 - 538) / 2 = 39 in the second case. One that does
        // not starts at the margin of 24.
        EXPECT_DOUBLE_EQ(fit.top, c.fit.top);
        // The art starts 16 beside the wider of the 404 text column and the extra view: 420 or
        // 496.
        EXPECT_DOUBLE_EQ(fit.artLeft, c.fit.artLeft);
        // The size is the width left, at most 300: 754 - 420 = 334 gives 300, and 754 - 496 = 258
        // stays. The 104 left in the last case is too little, so the size is 0 and not a tiny
        // picture.
        EXPECT_DOUBLE_EQ(fit.artSize, c.fit.artSize);
    }
}

}  // namespace
}  // namespace lumora::app
