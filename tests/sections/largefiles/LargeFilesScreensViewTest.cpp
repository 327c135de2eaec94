// The large files section view's screens as they come and go: the intro's place lines, the
// progress easing up to its mark, each screen lifting in, and no binding loop on the way. The
// model runs over the shell's fakes with scripted passes; the view is offscreen, and where an
// animation is looked at part way, its clock is stepped by hand.
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <functional>

#include "LargeFilesFixture.h"
#include "LargeFilesWindow.h"
#include "sections/SectionLift.h"
#include "sections/SteppedAnimations.h"

namespace lumora::app::testing {
namespace {

using Phase = LargeFilesModel::Phase;

class ScreensView : public LargeFilesFixture {
  protected:
    void show() {
        window = std::make_unique<LargeFilesWindow>(large(), R"(
    LargeFilesSectionView {
        anchors.fill: parent
        anchors.topMargin: 52
        model: window.model
    })");
        ASSERT_TRUE(window->window());
    }
    // The percentage of the progress screen's title; -1 when it shows none.
    int percentShown() {
        QQuickItem* title = window->find("progress.title");
        if (!title) return -1;
        const auto match =
            QRegularExpression("(\\d+)\\s*%").match(title->property("text").toString());
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }
    double arcShown() {
        QQuickItem* screen = window->find("largeFiles.progress");
        return screen ? screen->property("arcShown").toDouble() : -1;
    }

    std::unique_ptr<LargeFilesWindow> window;
};

// The startup volume's line names the free space in full: the row has the room.
TEST_F(ScreensView, ThePlaceLinesShowWhole) {
    mounted = {volume("/", "Диск", true, 500'000'000'000, 54'150'000'000),
               volume("/media/usb", "USB", false, 2'000'000'000'000, 54'150'000'000)};
    show();
    for (const char* place : {"largeFiles.volume.0", "largeFiles.volume.1"}) {
        SCOPED_TRACE(place);
        QQuickItem* check = nullptr;
        ASSERT_TRUE(LargeFilesWindow::waitUntil([&] { return (check = window->find(place)); }));
        int lines = 0;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->property("truncated").isValid() &&
                !item->property("text").toString().isEmpty()) {
                ++lines;
                EXPECT_FALSE(item->property("truncated").toBool())
                    << item->property("text").toString().toStdString();
            }
            for (QQuickItem* child : item->childItems()) walk(child);
        };
        walk(check->parentItem());
        EXPECT_GE(lines, 3);  // name, usage, size
    }
    window->save("intro-places");
}

// The model sets its mark at once; the title and the ring ease up to it from the start.
TEST_F(ScreensView, TheProgressEasesUpToItsMarkFromTheStart) {
    passes.holdQuick(true);
    show();
    SteppedAnimations animations;
    ASSERT_TRUE(window->click("intro.start"));
    ASSERT_EQ(large().currentPhase(), Phase::scanning);
    ASSERT_TRUE(window->find("largeFiles.progress"));
    const int mark = static_cast<int>(LargeFilesModel::quickProgress * 100 + 0.5);
    EXPECT_LT(percentShown(), 10);

    int percent = percentShown();
    double arc = arcShown();
    const int stepMs = 50;
    for (int at = stepMs; at <= LargeFilesModel::quickProgressMs + 600; at += stepMs) {
        animations.step(stepMs);
        SCOPED_TRACE(at);
        EXPECT_GE(percentShown(), percent);
        if (at > 700) {  // past the ring's own start
            EXPECT_GE(arcShown(), arc - 1e-9);
        }
        percent = percentShown();
        arc = arcShown();
        if (at == LargeFilesModel::quickProgressMs / 2) {
            EXPECT_GT(percent, 20);
            EXPECT_LT(percent, 75);
            EXPECT_LT(arc, 0.75);
            window->save("progress-easing", 0);
        }
    }
    EXPECT_EQ(percentShown(), mark);
    EXPECT_NEAR(arcShown(), LargeFilesModel::quickProgress, 1e-6);
    large().stop();
}

// Each screen of the section comes in lifted out of the blur: intro to progress to results.
TEST_F(ScreensView, EveryScreenComesInLifted) {
    passes.holdDeep(true);
    show();
    SteppedAnimations animations;
    auto settle = [&] {
        for (int i = 0; i < 40; ++i) animations.step(50);
        EXPECT_EQ(sectionLiftLevel(*window), 0);
    };
    settle();
    const auto idle = clock->pending();  // the volumes' reading while the view is shown
    ASSERT_TRUE(window->click("intro.start"));
    ASSERT_EQ(large().currentPhase(), Phase::scanning);
    EXPECT_GT(sectionLiftLevel(*window), 0.95);
    settle();

    runUntil([this, idle] { return clock->pending() > idle; });
    clock->advance(LargeFilesModel::minimumQuickSeconds);
    dispatcher.runMain();
    ASSERT_EQ(large().currentPhase(), Phase::results);
    QCoreApplication::processEvents();
    EXPECT_GT(sectionLiftLevel(*window), 0.95);
    settle();
    large().resetToIntro();
    QCoreApplication::processEvents();
    EXPECT_GT(sectionLiftLevel(*window), 0.95);
    settle();
}

QStringList* loggedLoops = nullptr;
QtMessageHandler passedOn = nullptr;
void recordLoops(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (loggedLoops && message.contains(QStringLiteral("Binding loop")))
        loggedLoops->push_back(message);
    if (passedOn) passedOn(type, context, message);
}

// Whichever way the intro comes back, it reads the places anew as it comes up; places that
// changed meanwhile (free space always does) must not loop the screen's choice.
TEST_F(ScreensView, NoBindingLoopWhenTheIntroComesBackToChangedPlaces) {
    QStringList loops;
    loggedLoops = &loops;
    passedOn = qInstallMessageHandler(recordLoops);
    passes.quick = {file("Movies/a.mov", 3'000'000'000)};
    passes.holdQuick(true);
    show();
    ASSERT_TRUE(window->click("intro.start"));
    mounted[1].availableBytes -= 1'000'000;
    ASSERT_TRUE(window->click("progress.stop"));
    ASSERT_EQ(large().currentPhase(), Phase::intro);

    passes.holdQuick(false);
    const auto idle = clock->pending();  // the volumes' reading while the view is shown
    ASSERT_TRUE(window->click("intro.start"));
    runUntil([this, idle] { return clock->pending() > idle; });
    clock->advance(LargeFilesModel::minimumQuickSeconds);
    dispatcher.runMain();
    finishWalk();
    ASSERT_TRUE(LargeFilesWindow::waitUntil([&] { return window->find("largeFiles.list"); }));
    mounted[1].availableBytes -= 1'000'000;
    large().resetToIntro();
    ASSERT_TRUE(LargeFilesWindow::waitUntil([&] { return window->find("intro.start"); }));
    qInstallMessageHandler(passedOn);
    loggedLoops = nullptr;
    EXPECT_TRUE(loops.isEmpty()) << loops.join('\n').toStdString();
}

}  // namespace
}  // namespace lumora::app::testing
