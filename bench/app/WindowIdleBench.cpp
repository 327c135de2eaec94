// What the window costs at rest: for the junk section's intro and its results over the sample, the
// uninstaller's application list over the sample, and the first screen of every other section,
// the CPU used per second of rest (in % of one core) and the resident memory, once the screen has
// settled, and the frames the window drew per second. And what the sidebar water's bursts cost,
// from a rested junk intro: after a scan's end
// (`scanend`: from the results' arrival, the results screen's entry included), after a boil as
// long as that scan with no screen changing (`boilend`: the water alone) and after a click on
// the selected section row (`click`), the CPU used per second until the water sleeps again, and
// how long that took.
// Offscreen always; under a virtual X
// server too when Xvfb is installed (there Qt Quick picks its renderer as on a desktop without a
// GPU).
//
//   WindowIdleBench [--seconds N] [--platform offscreen|xcb] [SCREEN...]
// N seconds of rest are measured per screen, 10 by default; every screen unless some are named;
// on both platforms unless one is named.
// Each screen runs in a program of its own on a sample Mac written once into a temporary folder,
// which is removed however the run ends.
#include <poll.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "AppBench.h"
#include "app/kit/water/WaterState.h"
#include "app/sections/BuiltModules.h"
#include "app/sections/junk/JunkModel.h"
#include "app/sections/uninstaller/UninstallerSection.h"
#include "app/shell/model/AppModel.h"

namespace {

using lumora::app::AppSection;
using lumora::app::JunkModel;
using lumora::app::LumoraApp;
using lumora::app::UninstallerModel;
namespace bench = lumora::bench;

// Entry animations are over by then.
constexpr int settleMs = 5000;
// Calls `then` once `ready` holds, looking every 100 ms.
void whenReady(std::function<bool()> ready, std::function<void()> then) {
    if (ready()) return then();
    QTimer::singleShot(100, [ready = std::move(ready), then = std::move(then)]() mutable {
        whenReady(std::move(ready), std::move(then));
    });
}

// A screen: the section it is in and, for a screen past the section's first, how to reach it
// (`done` runs once it shows). A burst starts on the rested screen and `started` runs when it
// begins; what is measured is the time from then until the water sleeps.
struct Screen {
    const char* name;
    AppSection section;
    void (*reach)(LumoraApp& app, std::function<void()> done);
    void (*burst)(LumoraApp& app, std::function<void()> started) = nullptr;
};

void junkResults(LumoraApp& app, std::function<void()> done) {
    JunkModel* junk = lumora::app::junkModel(*app.model());
    junk->scanTapped();
    whenReady([junk] { return junk->currentPhase() == JunkModel::Phase::results; },
              std::move(done));
}

void uninstallerList(LumoraApp& app, std::function<void()> done) {
    UninstallerModel* uninstaller = lumora::app::uninstallerModel(*app.model());
    uninstaller->load();
    whenReady(
        [uninstaller] {
            return uninstaller->currentPhase() == UninstallerModel::Phase::list &&
                   !uninstaller->isLoading();
        },
        std::move(done));
}

// A scan of the sample; the burst starts when its results arrive and the water stops boiling.
void scanEnd(LumoraApp& app, std::function<void()> started) {
    JunkModel* junk = lumora::app::junkModel(*app.model());
    junk->scanTapped();
    whenReady([junk] { return junk->currentPhase() == JunkModel::Phase::results; },
              std::move(started));
}

// The item of that name in the window's visual tree (a repeater's rows are not QObject children).
QQuickItem* itemNamed(QQuickItem* item, const QString& name) {
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = itemNamed(child, name)) return found;
    return nullptr;
}

// A click (press and release) on the middle of the selected section's row.
void clickSelectedRow(LumoraApp& app, std::function<void()> started) {
    QQuickWindow* window = app.window();
    QQuickItem* row = itemNamed(window->contentItem(), QStringLiteral("sidebar.junk"));
    if (!row) {
        std::fprintf(stderr, "no junk row in the sidebar\n");
        QCoreApplication::exit(1);
        return;
    }
    const QPointF at = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
    started();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, at, window->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    }
}

lumora::app::WaterState* sidebarWater(LumoraApp& app) {
    QObject* canvas = app.window()->findChild<QObject*>(QStringLiteral("sidebar.water"));
    return canvas ? qvariant_cast<lumora::app::WaterState*>(canvas->property("water")) : nullptr;
}

// The water alone: it boils for as long as the sample's scan takes and the burst starts when
// it stops, with no screen changing beside it.
void boilEnd(LumoraApp& app, std::function<void()> started) {
    lumora::app::WaterState* water = sidebarWater(app);
    if (!water) {
        std::fprintf(stderr, "no sidebar water\n");
        QCoreApplication::exit(1);
        return;
    }
    water->setBoiling(true);
    QTimer::singleShot(2500, [water, started = std::move(started)] {
        water->setBoiling(false);
        started();
    });
}

const Screen screens[] = {
    {"intro", AppSection::junk, nullptr},
    {"scanend", AppSection::junk, nullptr, scanEnd},
    {"boilend", AppSection::junk, nullptr, boilEnd},
    {"click", AppSection::junk, nullptr, clickSelectedRow},
    {"results", AppSection::junk, junkResults},
    {"apps", AppSection::uninstaller, uninstallerList},
    {"large", AppSection::largeFiles, nullptr},
    {"unintro", AppSection::uninstaller, nullptr},
    {"disk", AppSection::disk, nullptr},
    {"privacy", AppSection::privacy, nullptr},
    {"startup", AppSection::startup, nullptr},
    {"settings", AppSection::settings, nullptr},
};

const Screen* screenNamed(const std::string& name) {
    for (const Screen& screen : screens)
        if (name == screen.name) return &screen;
    return nullptr;
}

// Brings the window to `screen`; `done` runs once it shows.
void goTo(LumoraApp& app, const Screen& screen, std::function<void()> done) {
    app.model()->select(screen.section);
    if (!screen.reach) return done();
    screen.reach(app, std::move(done));
}

bool waterSleeps(LumoraApp& app) {
    lumora::app::WaterState* water = sidebarWater(app);
    return !water || water->sleeping();
}

// Calls `then` once the sidebar's water sleeps, or after a minute.
void whenStill(LumoraApp& app, std::function<void()> then) {
    lumora::app::WaterState* water = sidebarWater(app);
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    whenReady([water, waited] { return !water || water->sleeping() || waited->hasExpired(60'000); },
              std::move(then));
}

// Starts the screen's burst, then prints the CPU it used per second until the water slept
// again (at most a minute) and how long that took.
void measureBurst(LumoraApp& app, const Screen& screen) {
    screen.burst(app, [&app, &screen] {
        const double cpuBefore = bench::cpuSeconds();
        auto burst = std::make_shared<QElapsedTimer>();
        burst->start();
        // The water must have woken before its sleep can end the burst (5 s at most).
        whenReady([&app, burst] { return !waterSleeps(app) || burst->hasExpired(5000); },
                  [&app, &screen, cpuBefore, burst] {
                      whenStill(app, [&screen, cpuBefore, burst] {
                          const double cpu = bench::cpuSeconds() - cpuBefore;
                          const double wall = static_cast<double>(burst->nsecsElapsed()) / 1e9;
                          std::printf("%-10s %-8s %-9s %8.1f %% %8.1f s\n",
                                      qPrintable(QGuiApplication::platformName()), screen.name,
                                      "burst", 100 * cpu / wall, wall);
                          std::fflush(stdout);
                          QCoreApplication::quit();
                      });
                  });
    });
}

int measure(int argc, char** argv, const Screen& screen, const std::string& sample, int seconds) {
    LumoraApp::prepareProcess();
    QGuiApplication application(argc, argv);
    LumoraApp::prepareApplication();
    std::unique_ptr<LumoraApp> app = bench::startApplication(sample);
    if (!app || !app->show()) return 1;
    app->window()->requestActivate();
    QObject::connect(app.get(), &LumoraApp::firstFrame, [&] {
        goTo(*app, screen, [&] {
            // Rest begins once the entry animations are over and the sidebar's water, which a
            // scan makes boil, has fallen asleep (at most a minute later).
            QTimer::singleShot(settleMs, [&] {
                whenStill(*app, [&] {
                    if (screen.burst) return measureBurst(*app, screen);
                    const double cpuBefore = bench::cpuSeconds();
                    auto rest = std::make_shared<QElapsedTimer>();
                    rest->start();
                    auto frames = std::make_shared<int>(0);
                    QObject::connect(app->window(), &QQuickWindow::frameSwapped, app->window(),
                                     [frames] { ++*frames; });
                    QTimer::singleShot(seconds * 1000, [&, cpuBefore, rest, frames] {
                        const double cpu = bench::cpuSeconds() - cpuBefore;
                        const double wall = static_cast<double>(rest->nsecsElapsed()) / 1e9;
                        const bool software = app->window()->rendererInterface()->graphicsApi() ==
                                              QSGRendererInterface::Software;
                        std::printf("%-10s %-8s %-9s %8.1f %% %8.0f MB %7.1f\n",
                                    qPrintable(QGuiApplication::platformName()), screen.name,
                                    software ? "software" : "opengl", 100 * cpu / wall,
                                    bench::residentMegabytes(), *frames / wall);
                        std::fflush(stdout);
                        QCoreApplication::quit();
                    });
                });
            });
        });
    });
    return application.exec();
}

// Xvfb, where installed, on a display it picks itself; stopped when this goes.
class VirtualDisplay {
  public:
    VirtualDisplay() {
        int pipe[2];
        if (::pipe(pipe) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(pipe[0]);
            const std::string fd = std::to_string(pipe[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24",
                     "-nolisten", "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(pipe[1]);
        if (pid_ > 0) display_ = readDisplayLine(pipe[0]);
        ::close(pipe[0]);
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Empty when there is none.
    const std::string& display() const { return display_; }

  private:
    // Xvfb writes the number and the line's end in separate writes and gives up when the pipe
    // is closed in between: the whole line is read, for at most 10 s. Empty when none came.
    static std::string readDisplayLine(int fd) {
        std::string line;
        QElapsedTimer waited;
        waited.start();
        while (line.size() < 16) {
            const auto left = static_cast<int>(10'000 - waited.elapsed());
            pollfd ready{fd, POLLIN, 0};
            char c = 0;
            if (left <= 0 || ::poll(&ready, 1, left) <= 0 || ::read(fd, &c, 1) != 1) break;
            if (c == '\n') return line.empty() ? line : ":" + line;
            if (c < '0' || c > '9') break;
            line += c;
        }
        return {};
    }

    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::string(argv[1]) == "--child") {
        const Screen* screen = screenNamed(argv[2]);
        if (!screen) return 2;
        return measure(1, argv, *screen, argv[3], std::atoi(argv[4]) > 0 ? std::atoi(argv[4]) : 10);
    }
    int seconds = 10;
    std::vector<std::string> chosen;
    std::string platform;
    bool usage = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--seconds" && i + 1 < argc)
            seconds = std::atoi(argv[++i]);
        else if (argument == "--platform" && i + 1 < argc)
            platform = argv[++i];
        else if (screenNamed(argument))
            chosen.push_back(argument);
        else
            usage = true;
    }
    if (seconds < 1 || usage ||
        (!platform.empty() && platform != "offscreen" && platform != "xcb")) {
        std::fprintf(
            stderr,
            "usage: %s [--seconds N] [--platform offscreen|xcb] [SCREEN...]\nscreens:", argv[0]);
        for (const Screen& screen : screens) std::fprintf(stderr, " %s", screen.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    if (chosen.empty())
        for (const Screen& screen : screens) chosen.push_back(screen.name);
    bench::catchStopSignals();
    bench::SampleFolder sample;
    if (!sample.written()) return 1;
    std::printf("%-10s %-8s %-9s %10s %11s %7s\n", "platform", "screen", "renderer", "CPU at rest",
                "resident", "frames/s");
    std::fflush(stdout);
    int failures = 0;
    auto runAll = [&](const std::vector<std::string>& environment) {
        for (const std::string& screen : chosen)
            if (bench::runChild({"--child", screen, sample.path(), std::to_string(seconds), "x"},
                                environment) != 0)
                ++failures;
    };
    if (platform != "xcb") runAll({"QT_QPA_PLATFORM=offscreen"});
    if (platform == "offscreen") return failures == 0 && !bench::stopSignal ? 0 : 1;
    VirtualDisplay xvfb;
    if (xvfb.display().empty())
        std::printf("(no Xvfb: the X11 figures are left out)\n");
    else
        runAll({"QT_QPA_PLATFORM=xcb", "DISPLAY=" + xvfb.display()});
    return failures == 0 && !bench::stopSignal ? 0 : 1;
}
