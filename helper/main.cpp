// com.zelto.Lumora.Helper: the privileged helper. systemd starts it as root on the first
// connection to its socket unit and hands the listening socket over. Run by hand (tests,
// development), it listens at --socket instead, and --client names the one executable whose
// processes it serves; by default the installed application. polkit, on the system bus that
// DBUS_SYSTEM_BUS_ADDRESS names or else the standard one, authorises each request that changes
// the machine.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "helper-protocol/HelperConstants.h"
#include "helper-protocol/HelperSocket.h"
#include "helper/HelperDaemon.h"
#include "helper/PolkitAuthority.h"

using namespace lumora;

namespace {

struct Arguments {
    std::string socket;
    std::string client{helper_protocol::HelperConstants::installedApplicationPath};
};

bool parse(int argc, char** argv, Arguments& out) {
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (i + 1 >= argc) return false;
        if (option == "--socket")
            out.socket = argv[++i];
        else if (option == "--client")
            out.client = argv[++i];
        else
            return false;
    }
    return true;
}

std::string ownExecutable(const char* argv0) {
    std::error_code error;
    std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(argv0 ? argv0 : "") : p.string();
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    if (!parse(argc, argv, arguments)) {
        std::fprintf(stderr, "usage: %s [--socket PATH] [--client EXECUTABLE]\n", argv[0]);
        return 64;
    }
    // Stopping signals are taken by one thread, so every other thread runs undisturbed.
    sigset_t stopping;
    sigemptyset(&stopping);
    sigaddset(&stopping, SIGTERM);
    sigaddset(&stopping, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    signal(SIGPIPE, SIG_IGN);

    helper::DaemonOptions options;
    options.ownExecutablePath = ownExecutable(argv[0]);
    options.clientExecutable = arguments.client;
    platform::FileDescriptor listener = helper::inheritedListener();
    if (!listener) {
        std::string path = arguments.socket.empty()
                               ? std::string(helper_protocol::HelperConstants::socketPath)
                               : arguments.socket;
        listener = helper_protocol::listenOn(path);
        if (!listener) {
            std::fprintf(stderr, "cannot listen at %s: %s\n", path.c_str(), std::strerror(errno));
            return 71;
        }
    }

    helper::NoMotionSensor sensor;
    helper::MotionSensor motion(sensor);
    auto environment = std::make_shared<helper::HelperEnvironment>();
    environment->ownApplicationBundlePath =
        helper::HelperEnvironment::bundleHolding(options.ownExecutablePath);
    environment->motion = &motion;
    // polkit on the system bus decides what a caller may have done.
    environment->authorize = helper::PolkitAuthority().authorizer();

    helper::HelperDaemon daemon(std::move(listener), options, environment);
    std::thread signals([&daemon, stopping] {
        int received = 0;
        sigwait(&stopping, &received);
        daemon.end(std::chrono::milliseconds(0));
    });
    signals.detach();
    // Everything the helper owes the system is done when `run` returns (the sensor is off);
    // ending here leaves the signal thread no daemon to reach.
    int status = daemon.run();
    std::fflush(nullptr);
    ::_exit(status);
}
