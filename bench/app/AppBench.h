// What the application's benchmarks share: the sample Mac they run on, written once into a
// scratch folder and removed on every way out (a normal end, a failure, Ctrl-C or a kill by
// SIGTERM); each measurement in a child process of its own, so that a figure counts from the
// start of the program that shows the window and nothing before it; and the application started
// on the sample as `app/main.cpp` starts it.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QGuiApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/sections/BuiltSections.h"
#include "app/shell/window/LumoraApp.h"
#include "sample/SampleMac.h"
#include "support/ScratchFolder.h"

namespace lumora::bench {

// Seconds since this process started.
inline double sinceProcessStart() {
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

// CPU time of this process (all its threads), seconds.
inline double cpuSeconds() {
    timespec used{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + used.tv_nsec / 1e9;
}

inline double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    return -1;
}

// The child being waited for, ended with the parent when the parent is stopped.
inline volatile sig_atomic_t stopSignal = 0;
inline volatile pid_t runningChild = 0;

inline void onStopSignal(int signal) {
    stopSignal = signal;
    if (runningChild > 0) ::kill(runningChild, SIGTERM);
}

// SIGINT and SIGTERM end the running child and let the parent's cleanup run; SIGHUP as well.
inline void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

// The sample in a scratch folder, removed when this goes.
class SampleFolder {
  public:
    SampleFolder() : folder_(makeScratchFolder("lumora-bench")) {
        std::string error;
        written_ = lumora::testing::writeSampleMac(folder_, error);
        if (!written_) std::fprintf(stderr, "cannot write the sample: %s\n", error.c_str());
    }
    ~SampleFolder() { removeTree(folder_); }
    SampleFolder(const SampleFolder&) = delete;
    SampleFolder& operator=(const SampleFolder&) = delete;

    bool written() const { return written_; }
    const std::string& path() const { return folder_; }

  private:
    std::string folder_;
    bool written_ = false;
};

// Runs this program again with `arguments` and extra environment values ("NAME=value"); its
// exit status, or −1 when it could not run or was stopped.
inline int runChild(const std::vector<std::string>& arguments,
                    const std::vector<std::string>& environment = {}) {
    if (stopSignal) return -1;
    pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        for (const std::string& value : environment) ::putenv(::strdup(value.c_str()));
        std::vector<char*> argv;
        static std::string self = "/proc/self/exe";
        argv.push_back(self.data());
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv("/proc/self/exe", argv.data());
        ::_exit(127);
    }
    runningChild = child;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    runningChild = 0;
    if (stopSignal) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The application on the sample, as the program makes it (made after the QGuiApplication, which
// `app::LumoraApp::prepareProcess()` and `prepareApplication()` surround as in `main`).
inline std::unique_ptr<app::LumoraApp> startApplication(const std::string& sample) {
    app::LaunchSetup setup{app::MainBundle::current(),
                           app::Sandbox{sample + "/home", sample + "/root"},
                           {"--sandbox", sample},
                           {},
                           app::builtSections(),
                           {},
                           {},
                           {},
                           {},
                           std::vector<std::string>{}};
    auto application = std::make_unique<app::LumoraApp>(std::move(setup));
    if (!application->model()) {
        std::fprintf(stderr, "the shipped rules database did not open\n");
        return nullptr;
    }
    return application;
}

}  // namespace lumora::bench
