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
#include <fstream>
#include <iostream>
#include <thread>
#include <vector>

#include "helper-protocol/HelperConnection.h"
#include "helper-protocol/HelperConstants.h"
#include "helper-protocol/HelperFrame.h"
#include "helper-protocol/HelperSocket.h"
#include "helper-protocol/PeerCheck.h"
#include "helper/HelperService.h"
#include "helper/LookupRoom.h"
#include "helper/PolkitMock.h"
#include "support/ChildProcess.h"
#include "support/HelperVersionCall.h"
#include "support/HostileFrames.h"
#include "support/SpawnedStep.h"
#include "support/StalledMount.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::helper_protocol;
using namespace std::chrono_literals;
using lumora::platform::FileDescriptor;
using lumora::testing::TempTree;
using Clock = std::chrono::steady_clock;

std::string ownExecutable() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

// The most memory the process has held at once (VmHWM), in bytes; 0 when unknown.
std::size_t peakMemoryOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stoul(line.substr(6)) * 1024;
    return 0;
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

// The answer of the helper at `socket` to removing `path` over `connection`: "" when it is the
// kind `kind`, else what it was. The path is sent with an identity as a listing would have
// found a file there; the helper answers before it could compare one.
std::string removalAnswer(HelperConnection& connection, const std::string& path,
                          RemovalFailureKind kind) {
    HelperRequest request;
    request.op = HelperOperation::removeItems;
    request.paths = {path};
    lumora::platform::ItemIdentity listed;
    listed.kind = lumora::platform::ItemIdentity::Kind::file;
    request.listed = {listed};
    auto answer = connection.call(request);
    if (auto* f = std::get_if<HelperCallFailure>(&answer)) return "failed: " + f->reason;
    auto failures = std::get<RemovalFailures>(std::get<HelperReplyValue>(answer));
    auto found = failures.find(path);
    if (found == failures.end()) return "answered nothing for " + path;
    return found->second.kind == kind ? "" : "answered " + found->second.text;
}

// Arguments: the socket, the helper's executable, a path into a share that stopped answering.
// Asks the helper to remove it over as many connections at once as an account may hold, then
// again on one of them: "" when every answer, in the time a call may take, is that the share
// did not answer.
LUMORA_SPAWNED_STEP(askIntoAStoppedShare) {
    const lumora::helper_protocol::HelperEndpoint endpoint{arguments.at(0), arguments.at(1),
                                                           60'000ms};
    std::vector<HelperConnection> connections;
    for (std::size_t i = 0; i < lumora::helper::LookupRoom::perAccount; ++i) {
        auto opened = HelperConnection::open(endpoint);
        if (auto* f = std::get_if<HelperCallFailure>(&opened)) return "refused: " + f->reason;
        connections.push_back(std::move(std::get<HelperConnection>(opened)));
    }
    std::vector<std::string> answers(connections.size());
    std::vector<std::thread> asking;
    for (std::size_t i = 0; i < connections.size(); ++i)
        asking.emplace_back([&, i] {
            answers[i] =
                removalAnswer(connections[i], arguments.at(2), RemovalFailureKind::unreachable);
        });
    for (std::thread& t : asking) t.join();
    for (int again = 0; again < 3; ++again)
        answers.push_back(
            removalAnswer(connections[0], arguments.at(2), RemovalFailureKind::unreachable));
    std::string out;
    for (const std::string& a : answers)
        if (!a.empty()) out += a + "\n";
    return out;
}

// Arguments: the socket and the helper's executable. "" when the helper tells its version and
// answers a removal whose folder is missing as gone.
LUMORA_SPAWNED_STEP(servedElsewhere) {
    const lumora::helper_protocol::HelperEndpoint endpoint{arguments.at(0), arguments.at(1),
                                                           60'000ms};
    const std::string version = lumora::testing::versionOver(HelperConnection::open(endpoint));
    if (version != HelperConstants::version) return "version: " + version;
    auto opened = HelperConnection::open(endpoint);
    if (auto* f = std::get_if<HelperCallFailure>(&opened)) return "refused: " + f->reason;
    return removalAnswer(std::get<HelperConnection>(opened), "/Library/Caches/com.example.none/x",
                         RemovalFailureKind::gone);
}

// Arguments: the socket, the helper's executable, then paths. Asks the helper at once, over a
// connection each, to remove each path, as the listing found it, and waits for the answers,
// whatever they are.
LUMORA_SPAWNED_STEP(removeOverConnections) {
    const lumora::helper_protocol::HelperEndpoint endpoint{arguments.at(0), arguments.at(1),
                                                           150'000ms};
    std::vector<HelperConnection> connections;
    std::vector<HelperRequest> requests;
    for (std::size_t i = 2; i < arguments.size(); ++i) {
        HelperRequest request;
        request.op = HelperOperation::removeItems;
        request.paths = {arguments[i]};
        request.listed = {lumora::platform::ItemIdentity::at(arguments[i])};
        if (!request.listed.front()) return "cannot examine " + arguments[i];
        requests.push_back(std::move(request));
        auto opened = HelperConnection::open(endpoint);
        if (auto* f = std::get_if<HelperCallFailure>(&opened)) return "refused: " + f->reason;
        connections.push_back(std::move(std::get<HelperConnection>(opened)));
    }
    std::vector<std::thread> asking;
    for (std::size_t i = 0; i < connections.size(); ++i)
        asking.emplace_back([&, i] { connections[i].call(requests[i]); });
    for (std::thread& t : asking) t.join();
    return "";
}

// Arguments: the socket, the helper's executable, and a file on a disk that answers. "" when,
// over one connection, the helper tells its version and answers the file's removal as the
// account's places being held.
LUMORA_SPAWNED_STEP(answeredWithItsPlacesHeld) {
    const lumora::helper_protocol::HelperEndpoint endpoint{arguments.at(0), arguments.at(1),
                                                           60'000ms};
    auto opened = HelperConnection::open(endpoint);
    if (auto* f = std::get_if<HelperCallFailure>(&opened)) return "refused: " + f->reason;
    HelperConnection& connection = std::get<HelperConnection>(opened);
    HelperRequest version;
    version.op = HelperOperation::version;
    auto told = connection.call(version);
    if (auto* f = std::get_if<HelperCallFailure>(&told)) return "version: " + f->reason;
    if (std::get<std::string>(std::get<HelperReplyValue>(told)) != HelperConstants::version)
        return "version: " + std::get<std::string>(std::get<HelperReplyValue>(told));
    HelperRequest removal;
    removal.op = HelperOperation::removeItems;
    removal.paths = {arguments.at(2)};
    removal.listed = {lumora::platform::ItemIdentity::at(arguments.at(2))};
    if (!removal.listed.front()) return "cannot examine " + arguments.at(2);
    auto answer = connection.call(removal);
    if (auto* f = std::get_if<HelperCallFailure>(&answer)) return "removal: " + f->reason;
    const RemovalFailures expected = {
        {arguments.at(2), {lumora::helper::placesHeld, RemovalFailureKind::unreachable}}};
    const auto& failures = std::get<RemovalFailures>(std::get<HelperReplyValue>(answer));
    if (failures != expected)
        return "removal answered " + (failures.empty() ? "nothing" : failures.begin()->second.text);
    return "";
}

// The state letter of a process in /proc ('Z' once its main thread has ended); 0 once reaped.
char processState(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() ? 0 : text[close + 2];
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
            if (!busAddress.empty()) ::setenv("DBUS_SYSTEM_BUS_ADDRESS", busAddress.c_str(), 1);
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
        return lumora::testing::versionOver(std::move(opened));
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

    // How long the helper's main thread took to end after SIGTERM; its threads asleep in a
    // share may keep the process itself from being reaped.
    Clock::duration endedAfterSigterm() {
        const Clock::time_point signalled = Clock::now();
        ::kill(pid, SIGTERM);
        char state = processState(pid);
        for (int i = 0; i < 3000 && state != 'Z' && state != 0; ++i) {
            std::this_thread::sleep_for(10ms);
            state = processState(pid);
        }
        const Clock::duration ended = Clock::now() - signalled;
        EXPECT_TRUE(state == 'Z' || state == 0) << "state " << state;
        return ended;
    }
    // How long the account `user` waited to be served its version and a removal elsewhere.
    Clock::duration timeToServeElsewhere(uid_t user) {
        const Clock::time_point asked = Clock::now();
        EXPECT_EQ(lumora::testing::runSpawnedStep("servedElsewhere", {socket, helper},
                                                  {.user = user, .limit = 150s}),
                  "");
        return Clock::now() - asked;
    }

    // Each account asks, over connections of its own, to remove its paths from `share` while it
    // answers; polkit holds the questions until every one is out, and approves them once the
    // share has stopped answering: each removal is then held there at work, one question to the
    // share left unanswered each. The steps asking are kept in `asking`.
    void holdApprovedRemovals(lumora::testing::PolkitMock& polkit,
                              lumora::testing::StalledMount& share,
                              const std::vector<std::pair<uid_t, std::vector<std::string>>>& asked,
                              std::vector<std::unique_ptr<lumora::testing::SpawnedStep>>& asking) {
        int removals = 0;
        for (const auto& [uid, paths] : asked) {
            lumora::testing::StepArguments arguments = {socket, helper};
            arguments.insert(arguments.end(), paths.begin(), paths.end());
            asking.push_back(std::make_unique<lumora::testing::SpawnedStep>(
                "removeOverConnections", arguments,
                lumora::testing::StepOptions{.user = uid, .limit = 150s}));
            removals += static_cast<int>(paths.size());
        }
        std::optional<int> questions;
        for (int i = 0; i < 600 && (questions = polkit.hangingCount()) != removals; ++i)
            std::this_thread::sleep_for(100ms);
        ASSERT_EQ(questions, removals);
        share.stopAnswering(::gettid());
        ASSERT_TRUE(polkit.releaseHanging());
        for (int i = 0; i < 600 && share.waiting() < removals; ++i)
            std::this_thread::sleep_for(100ms);
        ASSERT_EQ(share.waiting(), removals) << share.unansweredText();
    }

    // Starts polkit's stand-in for the helper, holding every question until let go and then
    // approving removals. Empty when it runs, else why not.
    std::string startHoldingPolkit(lumora::testing::PolkitMock& polkit) {
        std::string why = polkit.start();
        if (!why.empty()) return why;
        if (!polkit.allow({"com.zelto.Lumora.Helper.remove-items"}) || !polkit.hang(true))
            return "the polkitd mock takes no settings";
        busAddress = polkit.address();
        return {};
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
    std::string busAddress;  // the system bus the helper asks polkit on, when not the machine's
    pid_t pid = -1;
};

TEST_F(HelperProgramTest, TheAllowedClientGetsTheProtocolVersion) {
    start(ownExecutable());
    EXPECT_EQ(version(), HelperConstants::version);
    ::kill(pid, SIGTERM);
    EXPECT_EQ(exitWithin(5000ms), 0);
}

TEST_F(HelperProgramTest, ASocketHandedOverBySystemdIsServed) {
    start(ownExecutable(), true);
    // An inherited socket shows its client whoever bound it as the peer: here this program.
    helper = ownExecutable();
    EXPECT_EQ(version(), HelperConstants::version);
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
    ASSERT_EQ(version(), HelperConstants::version);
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
    for (int i = 0; i < 100 && (answer = version()) != HelperConstants::version; ++i)
        std::this_thread::sleep_for(50ms);
    EXPECT_EQ(answer, HelperConstants::version);
    int now = descriptorsOf(pid);
    for (int i = 0; i < 500 && now != baseline; ++i) {
        std::this_thread::sleep_for(10ms);
        now = descriptorsOf(pid);
    }
    EXPECT_EQ(now, baseline);
}

// The address sanitizer keeps freed memory in quarantine, so a peak says nothing under it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool peaksAreMeaningful = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool peaksAreMeaningful = false;
#else
constexpr bool peaksAreMeaningful = true;
#endif
#else
constexpr bool peaksAreMeaningful = true;
#endif

// A frame of tiny items (paths, nested empty objects or arrays, empty strings) is refused while
// it is read, before it grows to many times its size; a frame of one long token before it is
// parsed, and a path no system call could take before anything looks at it.
TEST_F(HelperProgramTest, FramesOfCountlessEmptyPathsLeaveTheHelpersMemoryAlone) {
    if (!peaksAreMeaningful) GTEST_SKIP() << "freed memory is held in the sanitizer's quarantine";
    start(ownExecutable());
    ASSERT_EQ(version(), HelperConstants::version);
    std::string json = R"({"id":1,"op":"removeItemsAtPaths:toTrash:reply:","args":{"paths":[)";
    for (int i = 0; i < 349'000; ++i) json += i ? ",\"\"" : "\"\"";
    json += R"(],"toTrash":false}})";
    std::vector<lumora::testing::HostileFrames::Frame> frames = {{"empty paths", json}};
    for (auto& f : lumora::testing::HostileFrames::all(HelperFrame::maximumSize))
        frames.push_back(std::move(f));
    // One token of a frame: a string, a key, a path whose answer would still fit in a frame.
    const std::string versionHead = R"({"id":1,"op":"versionWithReply:","args":{")";
    const std::string removal =
        R"({"id":1,"op":"removeItemsAtPaths:toTrash:reply:","args":{"toTrash":false,"paths":["/)";
    frames.push_back({"one long key", versionHead + std::string(1'000'000, 'k') + "\":1}}"});
    frames.push_back(
        {"one long string", versionHead + "a\":\"" + std::string(1'000'000, 's') + "\"}}"});
    frames.push_back(
        {"a removal of a 1 040 000-byte path", removal + std::string(1'039'999, 'p') + "\"]}}"});
    const std::size_t idle = peakMemoryOf(pid);
    ASSERT_GT(idle, 0u);
    for (const auto& [what, payload] : frames) {
        std::optional<std::string> frame = HelperFrame::encode(payload);
        ASSERT_TRUE(frame) << what << ": one frame's worth";
        // One after another: each is read, refused and closed before the next comes.
        for (int i = 0; i < 32; ++i) {
            FileDescriptor s = rawConnection();
            ASSERT_TRUE(s);
            ::send(s.get(), frame->data(), frame->size(), MSG_NOSIGNAL);
            char buffer[64];
            ssize_t n = ::recv(s.get(), buffer, sizeof buffer, 0);
            ASSERT_TRUE(n == 0 || (n < 0 && errno == ECONNRESET))
                << what << ": answered or left open";
        }
        // The frame itself is held while it is read: a few MB beside the idle helper.
        EXPECT_LT(peakMemoryOf(pid), idle + 12 * 1024 * 1024)
            << what << ": idle " << idle / 1024 << " kB, peak " << peakMemoryOf(pid) / 1024
            << " kB";
    }
    EXPECT_EQ(version(), HelperConstants::version);
}

TEST_F(HelperProgramTest, ReplacingTheExecutableEndsTheHelperWithStatusZero) {
    start(ownExecutable());
    ASSERT_EQ(version(), HelperConstants::version);
    // Touching the file in place keeps it the same file.
    ASSERT_EQ(::utimensat(AT_FDCWD, helper.c_str(), nullptr, 0), 0);
    std::this_thread::sleep_for(300ms);
    ASSERT_EQ(version(), HelperConstants::version);

    std::string update = tree.path("update");
    std::filesystem::copy_file(LUMORA_HELPER_PROGRAM, update);
    ::chmod(update.c_str(), 0755);
    ASSERT_EQ(::rename(update.c_str(), helper.c_str()), 0);
    EXPECT_EQ(exitWithin(1000ms), 0);
}

TEST_F(HelperProgramTest, ANewConnectionAfterTheReplacementIsRefused) {
    start(ownExecutable());
    ASSERT_EQ(version(), HelperConstants::version);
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

// Asked by a process running the allowed program (as any user can run it) as nobody, on the
// helper's real socket: only polkit's yes removes a root-owned file the path policy allows.
TEST_F(HelperProgramTest, ARemovalAskedAsNobodyNeedsPolkitsYes) {
    lumora::testing::PolkitMock polkit;
    std::string why = polkit.start();
    if (!why.empty()) GTEST_SKIP() << why;
    char pattern[] = "/usr/local/share/lumora-victim-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) GTEST_SKIP() << "no /usr/local/share to test in";
    std::string folder = pattern;
    // Root's folder that anyone may search, so that only the approval stands in the way.
    ::chmod(folder.c_str(), 0755);
    std::string victim = folder + "/victim.txt";
    std::string record = polkit.path("asked");
    busAddress = polkit.address();
    start(ownExecutable());

    // The nobody's answer: "<its pid> <its start time>|<the failure text, or removed>". The
    // victim's identity is as the application listed it, with rights nobody lacks.
    std::optional<lumora::platform::ItemIdentity> victimIdentity;
    auto askAsNobody = [&] {
        return lumora::testing::runAsNobody([&]() -> std::string {
            auto started = PeerCheck::processStartTime(::getpid());
            std::string self =
                std::to_string(::getpid()) + " " + std::to_string(started.value_or(0)) + "|";
            auto opened = HelperConnection::open({socket, helper, 5000ms});
            if (auto* f = std::get_if<HelperCallFailure>(&opened)) return "refused: " + f->reason;
            HelperRequest request;
            request.op = HelperOperation::removeItems;
            request.paths = {victim};
            request.listed = {victimIdentity};
            auto answer = std::get<HelperConnection>(opened).call(request);
            if (auto* f = std::get_if<HelperCallFailure>(&answer)) return "failed: " + f->reason;
            auto failures = std::get<RemovalFailures>(std::get<HelperReplyValue>(answer));
            return self + (failures.empty() ? "removed" : failures.begin()->second.text);
        });
    };
    struct Case {
        const char* what;
        bool authorized;
        std::string answer;
        bool stays;
    };
    const std::vector<Case> cases = {
        {"polkit refuses", false, "Not authorized: the administrator's approval was refused", true},
        {"polkit says yes", true, "removed", false},
    };
    for (const Case& c : cases) {
        std::ofstream(victim) << "root's";
        victimIdentity = lumora::platform::ItemIdentity::at(victim);
        ASSERT_TRUE(
            polkit.answerWith(lumora::testing::PolkitMock::recordingTo(record, c.authorized)));
        std::string answer = askAsNobody();
        if (answer.rfind("skip:", 0) == 0) GTEST_SKIP() << answer;
        std::size_t bar = answer.find('|');
        ASSERT_NE(bar, std::string::npos) << answer;
        EXPECT_EQ(answer.substr(bar + 1), c.answer) << c.what;
        EXPECT_EQ(std::filesystem::exists(victim), c.stays) << c.what;
        // The subject was the nobody's process itself: its pid with its start time.
        std::ifstream in(record);
        std::string line, last;
        while (std::getline(in, line)) last = line;
        EXPECT_EQ(last, "unix-process " + answer.substr(0, bar) +
                            " 65534 com.zelto.Lumora.Helper.remove-items 1 items=1 path=\"" +
                            victim + "\" request=remove for good")
            << c.what;
    }
    std::filesystem::remove_all(folder);
}

// A share that stops answering holds only the places of the accounts that asked into it: a
// removal approved before it stopped is held there at work; two accounts each fill their
// connections with removals into it, which are answered as not answering once the look-up's time
// is up, and again at once once the account's look-ups are all held; the threads left asleep in
// the share stay within those places; a third account is served at once, its version and a
// removal elsewhere. SIGTERM then ends the helper at once whatever its threads wait on: its main
// thread ends and no one more is let in. The threads asleep in the share are let go only when the
// share ends, and the process is reaped with status 0.
TEST_F(HelperProgramTest, AShareThatStopsAnsweringHoldsOnlyItsCallersPlacesNorTheHelpersEnd) {
    lumora::testing::PolkitMock polkit;
    if (std::string why = startHoldingPolkit(polkit); !why.empty()) GTEST_SKIP() << why;
    char pattern[] = "/usr/local/share/lumora-share-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) GTEST_SKIP() << "no /usr/local/share to mount in";
    const std::string point = pattern;
    {
        lumora::testing::StalledMount share(point);
        if (!share.error().empty()) {
            std::filesystem::remove(point);
            GTEST_SKIP() << share.error();
        }
        start(ownExecutable());
        ASSERT_EQ(version(), HelperConstants::version);
        // A fourth account's removal, approved once the share stopped, is held there at work.
        std::vector<std::unique_ptr<lumora::testing::SpawnedStep>> held;
        holdApprovedRemovals(polkit, share, {{65531, {point + "/gamma.bin"}}}, held);
        if (HasFatalFailure()) return;

        const lumora::testing::StepArguments into = {socket, helper, point + "/alpha/x"};
        lumora::testing::SpawnedStep first("askIntoAStoppedShare", into,
                                           {.user = lumora::testing::nobodyUID, .limit = 150s});
        lumora::testing::SpawnedStep second("askIntoAStoppedShare", into,
                                            {.user = 65533, .limit = 150s});
        EXPECT_EQ(first.answer(), "");
        EXPECT_EQ(second.answer(), "");
        EXPECT_LE(share.waiting(),
                  static_cast<int>(2 * lumora::helper::LookupRoom::perAccount + 1));

        const Clock::duration waited = timeToServeElsewhere(65532);
        const Clock::duration ended = endedAfterSigterm();
        EXPECT_FALSE(rawConnection());
        // Bounds far above what either takes, and far below a wait on the share.
        EXPECT_LT(waited, 30s) << "the third account waited on the share";
        EXPECT_LT(ended, 10s) << "the helper's end waited on the share";
        std::cout << "[ measured ] a third account served in "
                  << std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()
                  << " ms; the helper ended "
                  << std::chrono::duration_cast<std::chrono::milliseconds>(ended).count()
                  << " ms after SIGTERM, " << share.waiting() << " threads asleep in the share\n";
    }
    EXPECT_EQ(exitWithin(60'000ms), std::optional<int>(0));
    std::filesystem::remove(point);
}

// Removals approved and then held in a share that stops answering hold only their accounts'
// places: four accounts fill their connections with removals from the share, each its own item,
// which the administrator approves once the share has stopped, so that every one is held there
// at work. Such an account is still answered on one connection more, its version and a removal
// elsewhere as its places held, and nothing is removed; a fifth account is served, its version
// and a removal elsewhere, and SIGTERM still ends the helper whatever its threads wait on.
TEST_F(HelperProgramTest, ApprovedRemovalsHeldInAStoppedShareHoldOnlyTheirAccountsPlaces) {
    lumora::testing::PolkitMock polkit;
    if (std::string why = startHoldingPolkit(polkit); !why.empty()) GTEST_SKIP() << why;
    const int accounts = 4;
    const int perAccount = static_cast<int>(lumora::helper::LookupRoom::perAccount);
    const int removals = accounts * perAccount;
    for (int n = 0; n < removals; ++n) tree.file("mirrored/d" + std::to_string(n) + "/x", "root's");
    char pattern[] = "/usr/local/share/lumora-held-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) GTEST_SKIP() << "no /usr/local/share to mount in";
    const std::string point = pattern;
    // A file of root's on a disk that answers, in a folder anyone may search.
    char keptPattern[] = "/usr/local/share/lumora-kept-XXXXXX";
    ASSERT_NE(::mkdtemp(keptPattern), nullptr);
    const std::string kept = keptPattern;
    ::chmod(kept.c_str(), 0755);
    std::ofstream(kept + "/kept.txt") << "root's";
    {
        lumora::testing::StalledMount share(point, tree.path("mirrored"));
        if (!share.error().empty()) {
            std::filesystem::remove(point);
            std::filesystem::remove_all(kept);
            GTEST_SKIP() << share.error();
        }
        start(ownExecutable());
        ASSERT_EQ(version(), HelperConstants::version);
        // Each its own item, so that no removal waits on another's in the kernel.
        std::vector<std::pair<uid_t, std::vector<std::string>>> removing;
        for (int a = 0; a < accounts; ++a) {
            removing.push_back({lumora::testing::nobodyUID - a, {}});
            for (int n = a * perAccount; n < (a + 1) * perAccount; ++n)
                removing.back().second.push_back(point + "/d" + std::to_string(n) + "/x");
        }
        std::vector<std::unique_ptr<lumora::testing::SpawnedStep>> asking;
        holdApprovedRemovals(polkit, share, removing, asking);
        if (HasFatalFailure()) return;

        // An account whose approved removals hold its every place is still answered, on one
        // connection more: its version, and a removal on a disk that answers as its places held.
        EXPECT_EQ(lumora::testing::runSpawnedStep(
                      "answeredWithItsPlacesHeld", {socket, helper, kept + "/kept.txt"},
                      {.user = lumora::testing::nobodyUID, .limit = 150s}),
                  "");
        std::ifstream stays(kept + "/kept.txt");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stays), {}), "root's");

        const Clock::duration waited = timeToServeElsewhere(lumora::testing::nobodyUID - accounts);
        EXPECT_LT(waited, 30s) << "another account waited on the share";
        const Clock::duration ended = endedAfterSigterm();
        EXPECT_LT(ended, 10s) << "the helper's end waited on the share";
        std::cout << "[ measured ] with " << removals
                  << " approved removals held in the share, another account served in "
                  << std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()
                  << " ms; the helper ended "
                  << std::chrono::duration_cast<std::chrono::milliseconds>(ended).count()
                  << " ms after SIGTERM\n";
    }
    EXPECT_EQ(exitWithin(60'000ms), std::optional<int>(0));
    std::filesystem::remove(point);
    std::filesystem::remove_all(kept);
}

}  // namespace
