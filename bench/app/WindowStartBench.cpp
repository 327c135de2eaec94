// The application's start in test mode, offscreen: the time from the process's start to the
// window's first frame, and the resident memory once the window has been idle for 3 s.
//
//   WindowStartBench [SAMPLE]
// Without SAMPLE it writes a sample Mac into a temporary folder and starts itself again on it,
// so that writing the sample is not counted, and removes it at the end.
#include <QtQml/qqmlextensionplugin.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/shell/window/LumoraApp.h"
#include "sample/SampleMac.h"

Q_IMPORT_QML_PLUGIN(Lumora_UiPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_JunkPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_LargeFilesPlugin)
Q_IMPORT_QML_PLUGIN(Lumora_OnboardingPlugin)

namespace {

// Seconds since this process started.
double sinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    timespec now{};
    ::clock_gettime(CLOCK_BOOTTIME, &now);
    double started = std::stod(field) / static_cast<double>(::sysconf(_SC_CLK_TCK));
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9 - started;
}

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        char folder[] = "/tmp/lumora-bench-XXXXXX";
        std::string error;
        if (!::mkdtemp(folder) || !lumora::testing::writeSampleMac(folder, error)) {
            std::fprintf(stderr, "cannot write the sample: %s\n", error.c_str());
            return 1;
        }
        ::execl("/proc/self/exe", argv[0], folder, "--remove", static_cast<char*>(nullptr));
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    std::string sample = argv[1];
    lumora::app::LaunchSetup setup{lumora::app::MainBundle::current(),
                                   lumora::app::Sandbox{sample + "/home", sample + "/root"},
                                   {"--sandbox", sample},
                                   {},
                                   {},
                                   {},
                                   {},
                                   {},
                                   {}};
    lumora::app::LumoraApp app(std::move(setup));
    QObject::connect(&app, &lumora::app::LumoraApp::firstFrame, [] {
        std::printf("first frame: %.3f s after the process started\n", sinceProcessStart());
        QTimer::singleShot(3000, [] {
            std::printf("resident memory when idle: %.1f MB\n", residentKilobytes() / 1024.0);
            QCoreApplication::quit();
        });
    });
    if (!app.show()) return 1;
    int status = application.exec();
    if (argc > 2 && std::string(argv[2]) == "--remove") std::filesystem::remove_all(sample);
    return status;
}
