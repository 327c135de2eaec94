// The helper program itself, started on a socket in a temporary folder with this test
// program as the one client executable it serves. Needs root: both executables must be root's.
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <thread>

#include "helper-protocol/HelperConnection.h"
#include "helper-protocol/HelperFrame.h"
#include "helper-protocol/HelperSocket.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::xpc;
using namespace std::chrono_literals;
using lumora::platform::FileDescriptor;
using lumora::testing::TempTree;
using Clock = std::chrono::steady_clock;

std::string ownExecutable() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

int descriptorsOf(pid_t pid) {
    int n = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd")) {
        (void)entry;
        ++n;
    }
    return n;
}

class HelperProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!lumora::testing::runningAsRoot()) GTEST_SKIP() << "the executables must be root's";
        ::chmod(tree.root().c_str(), 0755);
        helper = tree.path("com.zelto.Lumora.Helper");
        std::filesystem::copy_file(LUMORA_HELPER_PROGRAM, helper);
        ::chmod(helper.c_str(), 0755);
        socket = tree.path("helper.sock");
    }
    void TearDown() override {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    // Starts the helper; with `inherited`, the socket is bound here and handed over the way
    // systemd does.
    void start(const std::string& client, bool inherited = false) {
        FileDescriptor listener;
        if (inherited) listener = listenOn(socket);
        pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            if (inherited) {
                if (listener.get() == 3)
                    ::fcntl(3, F_SETFD, 0);  // dup2 onto itself would keep close-on-exec
                else
                    ::dup2(listener.get(), 3);
                ::setenv("LISTEN_PID", std::to_string(::getpid()).c_str(), 1);
                ::setenv("LISTEN_FDS", "1", 1);
                ::execl(helper.c_str(), helper.c_str(), "--client", client.c_str(), nullptr);
            } else {
                ::execl(helper.c_str(), helper.c_str(), "--socket", socket.c_str(), "--client",
                        client.c_str(), nullptr);
            }
            ::_exit(127);
        }
        for (int i = 0; i < 500 && !tree.exists("helper.sock"); ++i)
            std::this_thread::sleep_for(10ms);
        ASSERT_TRUE(tree.exists("helper.sock"));
    }

    std::string version() {
        auto opened = HelperConnection::open({socket, helper, 5000ms});
        // The socket's file appears at bind, a moment before the helper listens on it.
        for (int i = 0; i < 500 && refusedBeforeListening(opened); ++i) {
            std::this_thread::sleep_for(10ms);
            opened = HelperConnection::open({socket, helper, 5000ms});
        }
        if (auto* f = std::get_if<HelperCallFailure>(&opened)) return "refused: " + f->reason;
        HelperRequest request;
        request.op = HelperOperation::version;
        auto answer = std::get<HelperConnection>(opened).call(request);
        if (auto* f = std::get_if<HelperCallFailure>(&answer)) return "failed: " + f->reason;
        return std::get<std::string>(std::get<HelperReplyValue>(answer));
    }

    template <class Opened>
    static bool refusedBeforeListening(const Opened& opened) {
        auto* f = std::get_if<HelperCallFailure>(&opened);
        return f && f->reason.find("Connection refused") != std::string::npos;
    }

    // The helper's exit status, when it ends within `limit`.
    std::optional<int> exitWithin(std::chrono::milliseconds limit) {
        auto deadline = Clock::now() + limit;
        int status = 0;
        while (Clock::now() < deadline) {
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(10ms);
        }
        return std::nullopt;
    }

    FileDescriptor rawConnection() const {
        FileDescriptor s(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, socket.c_str());
        if (::connect(s.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            return {};
        timeval limit{5, 0};
        ::setsockopt(s.get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        return s;
    }

    TempTree tree;
    std::string helper;
    std::string socket;
    pid_t pid = -1;
};

TEST_F(HelperProgramTest, TheAllowedClientGetsTheProtocolVersion) {
    start(ownExecutable());
    EXPECT_EQ(version(), "1.6");
    ::kill(pid, SIGTERM);
    EXPECT_EQ(exitWithin(5000ms), 0);
}

TEST_F(HelperProgramTest, ASocketHandedOverBySystemdIsServed) {
    start(ownExecutable(), true);
    // An inherited socket shows its client whoever bound it as the peer: here this program.
    helper = ownExecutable();
    EXPECT_EQ(version(), "1.6");
}

TEST_F(HelperProgramTest, AClientFromAnotherExecutableOrInodeIsRefused) {
    std::string copy = tree.path("copy-of-client");
    std::filesystem::copy_file(ownExecutable(), copy);
    ::chmod(copy.c_str(), 0755);
    start(copy);
    EXPECT_EQ(version(), "failed: the helper closed the connection");
    // A client that is not the installed helper's peer check at all: a shell writing a frame.
    std::string request = R"({"id":1,"op":"versionWithReply:","args":{}})";
    FileDescriptor s = rawConnection();
    ASSERT_TRUE(s);
    std::string frame = *HelperFrame::encode(request);
    ::send(s.get(), frame.data(), frame.size(), MSG_NOSIGNAL);
    char buffer[64];
    ssize_t n = ::recv(s.get(), buffer, sizeof buffer, 0);
    EXPECT_TRUE(n == 0 || (n < 0 && errno == ECONNRESET)) << "answered or left open";
}

TEST_F(HelperProgramTest, HostileFramesAndFloodsLeaveNoDescriptorBehind) {
    start(ownExecutable());
    ASSERT_EQ(version(), "1.6");
    std::this_thread::sleep_for(100ms);
    const int baseline = descriptorsOf(pid);
    const std::string oversized = std::string("\x7f\xff\xff\xff", 4) + std::string(1000, 'x');
    const std::string truncated = std::string("\x00\x00\x00\x40", 4) + "{\"id\"";
    const std::string garbage = *HelperFrame::encode("\xff\xfe not json");
    std::vector<FileDescriptor> flood;
    for (int i = 0; i < 200; ++i) {
        FileDescriptor s = rawConnection();
        if (!s) continue;
        const std::string& bytes = i % 3 == 0 ? oversized : i % 3 == 1 ? truncated : garbage;
        ::send(s.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        flood.push_back(std::move(s));
    }
    flood.clear();
    // Until the helper has seen the flood go, it may still be at its limit of connections.
    std::string answer;
    for (int i = 0; i < 100 && (answer = version()) != "1.6"; ++i)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(answer, "1.6");
    int now = descriptorsOf(pid);
    for (int i = 0; i < 500 && now != baseline; ++i) {
        std::this_thread::sleep_for(10ms);
        now = descriptorsOf(pid);
    }
    EXPECT_EQ(now, baseline);
}

TEST_F(HelperProgramTest, ReplacingTheExecutableEndsTheHelperWithStatusZero) {
    start(ownExecutable());
    ASSERT_EQ(version(), "1.6");
    // Touching the file in place keeps it the same file.
    ASSERT_EQ(::utimensat(AT_FDCWD, helper.c_str(), nullptr, 0), 0);
    std::this_thread::sleep_for(300ms);
    ASSERT_EQ(version(), "1.6");

    std::string update = tree.path("update");
    std::filesystem::copy_file(LUMORA_HELPER_PROGRAM, update);
    ::chmod(update.c_str(), 0755);
    ASSERT_EQ(::rename(update.c_str(), helper.c_str()), 0);
    EXPECT_EQ(exitWithin(1000ms), 0);
}

TEST_F(HelperProgramTest, ANewConnectionAfterTheReplacementIsRefused) {
    start(ownExecutable());
    ASSERT_EQ(version(), "1.6");
    ASSERT_EQ(::unlink(helper.c_str()), 0);
    FileDescriptor s = rawConnection();
    if (s) {
        std::string frame = *HelperFrame::encode(R"({"id":1,"op":"versionWithReply:","args":{}})");
        ::send(s.get(), frame.data(), frame.size(), MSG_NOSIGNAL);
        char buffer[64];
        EXPECT_LE(::recv(s.get(), buffer, sizeof buffer, 0), 0);
    }
    EXPECT_EQ(exitWithin(1000ms), 0);
}

}  // namespace
