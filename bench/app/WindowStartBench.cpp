// The application's start in test mode, offscreen: the time from the start of the program that
// shows the window to its first frame, and the resident memory once the window has been idle
// for 3 s.
//
//   WindowStartBench [SAMPLE]
// Without SAMPLE it writes a sample Mac into a temporary folder, starts itself again on it (so
// that writing the sample is not counted), and removes the sample however the run ends. With
// SAMPLE this process is the program measured.

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <string>

#include "AppBench.h"
#include "app/sections/BuiltModules.h"

namespace {

using lumora::app::LumoraApp;

int measure(int argc, char** argv, const std::string& sample) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    LumoraApp::prepareProcess();
    QGuiApplication application(argc, argv);
    LumoraApp::prepareApplication();
    std::unique_ptr<LumoraApp> app = lumora::bench::startApplication(sample);
    if (!app) return 1;
    QObject::connect(app.get(), &LumoraApp::firstFrame, [] {
        std::printf("first frame: %.3f s after the program started\n",
                    lumora::bench::sinceProcessStart());
        QTimer::singleShot(3000, [] {
            std::printf("resident memory when idle: %.1f MB\n", lumora::bench::residentMegabytes());
            QCoreApplication::quit();
        });
    });
    if (!app->show()) return 1;
    return application.exec();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--child") return measure(1, argv, argv[2]);
    if (argc == 2) return measure(1, argv, argv[1]);
    lumora::bench::catchStopSignals();
    lumora::bench::SampleFolder sample;
    if (!sample.written()) return 1;
    return lumora::bench::runChild({"--child", sample.path()}) == 0 ? 0 : 1;
}
