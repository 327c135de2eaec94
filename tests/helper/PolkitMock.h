// A private D-Bus bus for polkit tests, with python3-dbusmock's polkitd template on it (unless
// asked for a bus without polkit). Nothing of the machine's own buses is touched: the helper is
// pointed at `address()`. The mock refuses every action until `allow` names it; `answerWith`
// replaces its answer by Python code (dbusmock's AddMethod: `args` in, `ret` out).
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ChildProcess.h"
#include "support/TempTree.h"

namespace lumora::testing {

class PolkitMock {
  public:
    static constexpr const char* python = "/usr/bin/python3";
    static constexpr const char* daemon = "/usr/bin/dbus-daemon";
    static constexpr const char* dbusSend = "/usr/bin/dbus-send";

    PolkitMock() = default;
    PolkitMock(const PolkitMock&) = delete;
    PolkitMock& operator=(const PolkitMock&) = delete;
    ~PolkitMock() { stop(); }

    // Empty when running, else why not (a reason to skip the test).
    std::string start(bool withPolkit = true) {
        for (const char* tool : {python, daemon, dbusSend})
            if (::access(tool, X_OK) != 0) return std::string(tool) + " is not installed";
        if (withPolkit && !runs({python, {"-c", "import dbusmock"}}))
            return "python3-dbusmock is not installed";
        std::string config = tree_.file("bus.conf", busConfig(tree_.root()));
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return "no pipe";
        busPid_ = ::fork();
        if (busPid_ == 0) {
            ::close(pipeEnds[0]);
            // Its notes (such as a file limit it may not raise) are no test's business.
            ::freopen("/dev/null", "w", stderr);
            std::string printTo = "--print-address=" + std::to_string(pipeEnds[1]);
            ::execl(daemon, daemon, ("--config-file=" + config).c_str(), "--nofork",
                    printTo.c_str(), nullptr);
            ::_exit(127);
        }
        ::close(pipeEnds[1]);
        char buffer[512];
        ssize_t n;
        while ((n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
            address_.append(buffer, static_cast<std::size_t>(n));
            if (address_.find('\n') != std::string::npos) break;
        }
        ::close(pipeEnds[0]);
        address_ = address_.substr(0, address_.find('\n'));
        if (address_.empty()) return "dbus-daemon does not start";
        if (!withPolkit) return {};
        mockPid_ = ::fork();
        if (mockPid_ == 0) {
            ::setenv("DBUS_SYSTEM_BUS_ADDRESS", address_.c_str(), 1);
            std::string log = tree_.path("mock.log");
            ::freopen(log.c_str(), "w", stdout);
            ::execl(python, python, "-m", "dbusmock", "--system", "--template", "polkitd", nullptr);
            ::_exit(127);
        }
        for (int i = 0; i < 200; ++i) {
            if (mock("AllowUnknown", {"boolean:false"})) return {};
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return "the polkitd mock does not come up";
    }

    void stop() {
        for (pid_t* pid : {&mockPid_, &busPid_}) {
            if (*pid <= 0) continue;
            ::kill(*pid, SIGTERM);
            ::waitpid(*pid, nullptr, 0);
            *pid = -1;
        }
    }

    const std::string& address() const { return address_; }

    // Action names hold no commas.
    bool allow(const std::vector<std::string>& actions) {
        std::string list;
        for (const std::string& a : actions) list += (list.empty() ? "" : ",") + a;
        return mock("SetAllowed", {"array:string:" + list});
    }

    bool hang(bool hanging) {
        return mock("SimulateHang", {hanging ? "boolean:true" : "boolean:false"});
    }

    // The questions left unanswered while hanging, and letting them all have their answers.
    std::optional<int> hangingCount() {
        if (!countAdded_)
            countAdded_ =
                mock("AddMethod", {"string:" + std::string(testInterface), "string:HangingCount",
                                   "string:", "string:u", "string:ret = len(self.hanging_calls)"});
        if (!countAdded_) return std::nullopt;
        auto result = platform::ChildProcess::run(
            {dbusSend,
             {"--bus=" + address_, "--print-reply", "--dest=org.freedesktop.PolicyKit1",
              "/org/freedesktop/PolicyKit1/Authority",
              std::string(testInterface) + ".HangingCount"},
             platform::ChildProcess::ErrorOutput::discard,
             platform::ChildProcess::Seconds(20)});
        std::size_t at =
            result && result->status == 0 ? result->output.find("uint32 ") : std::string::npos;
        if (at == std::string::npos) return std::nullopt;
        return std::atoi(result->output.c_str() + at + 7);
    }
    bool releaseHanging() { return mock("ReleaseHangingCalls", {}); }

    bool answerWith(const std::string& code) {
        return mock("AddMethod",
                    {"string:org.freedesktop.PolicyKit1.Authority", "string:CheckAuthorization",
                     "string:(sa{sv})sa{ss}us", "string:(bba{ss})", "string:" + code});
    }

    // Python code that writes "<kind> <pid> <start-time> <uid> <action> <flags>" and the details
    // as " key=value" in key order to `file` for every question, and answers `authorized`.
    static std::string recordingTo(const std::string& file, bool authorized) {
        return "s = args[0][1]\n"
               "d = ''.join(' %s=%s' % kv for kv in sorted(args[2].items()))\n"
               "open('" +
               file +
               "', 'a').write('%s %d %d %d %s %d%s\\n' % (args[0][0], s['pid'], "
               "s['start-time'], s['uid'], args[1], args[3], d))\n"
               "ret = (" +
               std::string(authorized ? "True" : "False") + ", False, {})\n";
    }

    std::string path(const std::string& name) const { return tree_.path(name); }

  private:
    static std::string busConfig(const std::string& folder) {
        return "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\""
               " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>custom</type><listen>unix:dir=" +
               folder +
               "</listen>"
               "<auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\"/>"
               "<allow receive_sender=\"*\"/><allow own=\"*\"/><allow user=\"*\"/></policy>"
               "</busconfig>\n";
    }

    static bool runs(platform::ChildProcess::Request request) {
        request.timeout = platform::ChildProcess::Seconds(20);
        auto result = platform::ChildProcess::run(request);
        return result && result->status == 0;
    }

    // A method of dbusmock's own interface, its arguments in dbus-send's notation.
    bool mock(const std::string& method, const std::vector<std::string>& values) {
        std::vector<std::string> arguments = {
            "--bus=" + address_, "--print-reply", "--dest=org.freedesktop.PolicyKit1",
            "/org/freedesktop/PolicyKit1/Authority", "org.freedesktop.DBus.Mock." + method};
        arguments.insert(arguments.end(), values.begin(), values.end());
        return runs({dbusSend, arguments});
    }

    static constexpr const char* testInterface = "com.zelto.Lumora.Test";

    TempTree tree_;
    std::string address_;
    bool countAdded_ = false;
    pid_t busPid_ = -1;
    pid_t mockPid_ = -1;
};

}  // namespace lumora::testing
