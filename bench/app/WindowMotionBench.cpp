// What the window's motions cost the GUI thread, frame by frame: the confirm card rising over the
// junk results, a toast sliding in, the action bar springing to a new width as its total changes
// and the large files scan's progress screen (ring, water, glass). The application runs on the
// sample Mac offscreen, drawn by the software scene graph as the shipped window is where there is
// no GPU. Animations move on a clock stepped 16 ms a frame, and each frame (the animations moved
// on, then the window polished, synced and rendered, then what that frame queued) runs at once
// on the GUI thread: its time is one stretch. Each motion prints its longest stretch, the
// frame's number, and how long the call that started the motion took, apart. The large files
// scan's click also prints its own work: the call and the frame that first shows the scanning
// screen.
//
//   WindowMotionBench               every motion
//   WindowMotionBench scan [ROUNDS]  only the large files scan, in ROUNDS fresh programs
#include <QAnimationDriver>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantAnimation>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "AppBench.h"
#include "app/kit/theme/Theme.h"
#include "app/kit/water/WaterState.h"
#include "app/sections/BuiltModules.h"
#include "app/sections/junk/JunkModel.h"
#include "app/sections/junk/JunkSection.h"
#include "app/sections/largefiles/LargeFilesModel.h"
#include "app/sections/largefiles/LargeFilesSection.h"
#include "app/shell/model/AppModel.h"
#include "support/BenchTiming.h"

namespace {

using lumora::app::AppSection;
using lumora::app::JunkModel;
using lumora::app::LumoraApp;
namespace bench = lumora::bench;

constexpr int frameMs = 16;

// The CPU time the calling thread has used, in ms.
double threadCpuMs() {
    timespec used{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

// The animations' clock, moved on only by `frame`. An endless animation keeps it running, so
// that Qt never falls back to the wall clock between motions.
class FrameClock : public QAnimationDriver {
  public:
    FrameClock() {
        install();
        keepRunning_.setStartValue(0);
        keepRunning_.setEndValue(1);
        keepRunning_.setDuration(1000);
        keepRunning_.setLoopCount(-1);
        keepRunning_.start();
    }
    ~FrameClock() override {
        keepRunning_.stop();
        uninstall();
    }
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    qint64 elapsed() const override { return elapsed_; }

    // How long one frame held the GUI thread, in ms, its parts, and the CPU time the thread
    // spent in it (beside other programs, the rest of the stretch is waiting for a core).
    struct Frame {
        double total = 0, animations = 0, render = 0, queued = 0, cpu = 0;
    };
    // One frame: the animations moved on, every window rendered, the frame's queued work run.
    Frame frame() {
        Frame frame;
        const double cpuStart = threadCpuMs();
        const bench::Clock::time_point start = bench::Clock::now();
        elapsed_ += frameMs;
        advanceAnimation();
        frame.animations = bench::milliseconds(start);
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            if (!qobject_cast<QQuickWindow*>(window) || !window->isVisible()) continue;
            QEvent update(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(window, &update);
        }
        frame.render = bench::milliseconds(start) - frame.animations;
        QCoreApplication::processEvents();
        frame.total = bench::milliseconds(start);
        frame.queued = frame.total - frame.animations - frame.render;
        frame.cpu = threadCpuMs() - cpuStart;
        return frame;
    }
    // Frames until `done` holds, at most `limit` of them; false when it never did.
    bool settle(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }

  private:
    qint64 elapsed_ = 0;
    QVariantAnimation keepRunning_;
};

QQuickItem* itemNamed(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = itemNamed(child, name)) return found;
    return nullptr;
}

// Starts a motion with `start` and runs `frames` frames; prints the longest of them.
bool measure(FrameClock& clock, const char* name, const std::function<void()>& start, int frames) {
    const bench::Clock::time_point started = bench::Clock::now();
    start();
    const double startMs = bench::milliseconds(started);
    FrameClock::Frame longest;
    double longestCpu = 0;
    int at = 0;
    for (int i = 1; i <= frames; ++i) {
        const FrameClock::Frame frame = clock.frame();
        longestCpu = std::max(longestCpu, frame.cpu);
        if (frame.total > longest.total) {
            longest = frame;
            at = i;
        }
    }
    std::printf(
        "%-22s longest GUI-thread stretch %6.1f ms (frame %d of %d: animations %.1f, "
        "render %.1f, queued %.1f, on the CPU %.1f; longest on the CPU %.1f; the start "
        "%.1f ms)\n",
        name, longest.total, at, frames, longest.animations, longest.render, longest.queued,
        longest.cpu, longestCpu, startMs);
    std::fflush(stdout);
    return true;
}

// A click that changes the screen: the call it makes and the frame that first shows the new
// screen, both its own work on the GUI thread, apart and together.
void measureClick(FrameClock& clock, const char* name, const std::function<void()>& click) {
    const double cpuStart = threadCpuMs();
    const bench::Clock::time_point started = bench::Clock::now();
    click();
    const double startMs = bench::milliseconds(started);
    const double startCpu = threadCpuMs() - cpuStart;
    const FrameClock::Frame first = clock.frame();
    std::printf(
        "%-22s the call %.1f ms (on the CPU %.1f), its first frame %.1f ms (render %.1f, "
        "queued %.1f, on the CPU %.1f): %.1f ms, %.1f on the CPU\n",
        name, startMs, startCpu, first.total, first.render, first.queued, first.cpu,
        startMs + first.total, startCpu + first.cpu);
    std::fflush(stdout);
}

// Whether the sidebar's water, which a scan stirs, has fallen asleep again.
bool waterSleeps(QQuickWindow* window) {
    QObject* canvas = window->findChild<QObject*>(QStringLiteral("sidebar.water"));
    auto* water =
        canvas ? qvariant_cast<lumora::app::WaterState*>(canvas->property("water")) : nullptr;
    return !water || water->sleeping();
}

// The large files scan: its click, then its progress screen animating until the scan ends.
int scanClick(LumoraApp& app, FrameClock& clock, const std::function<void()>& rest) {
    app.model()->select(AppSection::largeFiles);
    rest();
    lumora::app::LargeFilesModel* large = lumora::app::largeFilesModel(*app.model());
    measureClick(clock, "large files scan click", [large] { large->startScan(); });
    measure(
        clock, "large files scanning", [] {}, 120);
    return 0;
}

int run(int argc, char** argv, const std::string& sample, bool scanOnly) {
    LumoraApp::prepareProcess();
    QGuiApplication application(argc, argv);
    LumoraApp::prepareApplication();
    std::unique_ptr<LumoraApp> app = bench::startApplication(sample);
    if (!app || !app->show()) return 1;
    QQuickWindow* window = app->window();
    FrameClock clock;
    const int motionFrames = lumora::app::Theme::springMs() / frameMs + 4;
    // Between motions the window comes to rest: what the last one started has played and the
    // water sleeps (at most a minute), so that a motion's frames hold only its own work.
    const auto rest = [&] {
        clock.settle([] { return false; }, 120);
        const bench::Clock::time_point start = bench::Clock::now();
        clock.settle([&] { return waterSleeps(window) || bench::milliseconds(start) > 60'000; },
                     1'000'000);
    };

    if (scanOnly) return scanClick(*app, clock, rest);

    // The junk results, with the action bar under them.
    app->model()->select(AppSection::junk);
    JunkModel* junk = lumora::app::junkModel(*app->model());
    junk->scanTapped();
    if (!clock.settle([junk] { return junk->currentPhase() == JunkModel::Phase::results; })) {
        std::fprintf(stderr, "the junk scan did not end\n");
        return 1;
    }
    rest();
    measure(
        clock, "confirm card rising", [junk] { junk->requestClean(); }, motionFrames);
    if (!itemNamed(window->contentItem(), QStringLiteral("confirm.ok")))
        std::fprintf(stderr, "(no confirm card showed)\n");
    junk->cancelConfirm();
    rest();
    measure(
        clock, "toast sliding in",
        [&] {
            app->model()->showToast("Перемещено в Корзину: 19 · 2,41 ГБ",
                                    lumora::app::ToastKind::done);
        },
        lumora::app::Theme::bounceMs() / frameMs + 4);
    if (!itemNamed(window->contentItem(), QStringLiteral("toast")))
        std::fprintf(stderr, "(no toast showed)\n");
    rest();

    // The action bar as the storage browser shows it, in a window of its own over the theme's
    // background: its button's title and the total change, and its width springs.
    QQmlComponent barWindow(qmlEngine(window->contentItem()));
    barWindow.setData(R"(
        import QtQuick
        import Lumora.Ui
        Window {
            id: shown
            width: 900; height: 240; visible: true; color: Theme.base
            property string title: "В Корзину"
            property string sum: "12 КБ"
            ActionBar {
                anchors.centerIn: parent
                caption: "Выбрано: 3"
                objectName: "bench.bar"
                total: shown.sum
                buttonTitle: shown.title
            }
        })",
                      QUrl(QStringLiteral("qrc:/bench/ActionBarWindow.qml")));
    std::unique_ptr<QObject> bar(barWindow.create());
    if (!bar) {
        std::fprintf(stderr, "%s\n", qPrintable(barWindow.errorString()));
        return 1;
    }
    rest();
    const auto spring = [&](const char* title, const char* sum) {
        return [&bar, title, sum] {
            bar->setProperty("title", QString::fromUtf8(title));
            bar->setProperty("sum", QString::fromUtf8(sum));
        };
    };
    measure(clock, "action bar springing", spring("Удалить навсегда", "1,24 ГБ"), motionFrames);
    rest();
    measure(clock, "action bar springing", spring("В Корзину", "12 КБ"), motionFrames);
    bar.reset();
    rest();
    return scanClick(*app, clock, rest);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--child")
        return run(1, argv, argv[2], std::string(argv[3]) == "scan");
    const bool scanOnly = argc >= 2 && std::string(argv[1]) == "scan";
    const int rounds = scanOnly && argc >= 3 ? std::max(1, std::atoi(argv[2])) : 1;
    bench::catchStopSignals();
    bench::SampleFolder sample;
    if (!sample.written()) return 1;
    for (int round = 0; round < rounds; ++round) {
        const int status = bench::runChild({"--child", sample.path(), scanOnly ? "scan" : "all"},
                                           {"QT_QPA_PLATFORM=offscreen"});
        if (status != 0 || bench::stopSignal) return 1;
    }
    return 0;
}
