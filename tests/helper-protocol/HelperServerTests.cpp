// The transport end to end in one process: a server on a socket in a temporary folder, this
// test program as the allowed client executable. Needs root (the executable must be root's).
#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "helper-protocol/HelperConnection.h"
#include "helper-protocol/HelperFrame.h"
#include "helper-protocol/HelperServer.h"
#include "helper-protocol/HelperSocket.h"
#include "support/ChildProcess.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::helper_protocol;
using namespace std::chrono_literals;
using lumora::platform::FileDescriptor;
using lumora::testing::TempTree;

std::string ownExecutable() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

int openDescriptors() {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        (void)entry;
        ++n;
    }
    return n;
}

// Answers at once, except the launch-job switch, which answers later from a thread of its own.
class RecordingService : public LumoraHelperProtocol {
  public:
    explicit RecordingService(std::atomic<int>& requests) : requests_(requests) {}
    ~RecordingService() override {
        for (auto& t : late_) t.join();
    }
    void removeItems(const std::vector<std::string>& paths, bool,
                     OneShotReply<RemovalFailures> reply) override {
        ++requests_;
        RemovalFailures f;
        for (const auto& p : paths) f[p] = "seen";
        reply(f);
    }
    void removeChosenItems(const std::vector<std::string>&, bool,
                           OneShotReply<RemovalFailures> reply) override {
        ++requests_;
        reply({});
    }
    void unloadLaunchDaemon(const std::string&, const std::string&, bool,
                            OneShotReply<ErrorText> reply) override {
        ++requests_;
        reply(std::nullopt);
    }
    void version(OneShotReply<std::string> reply) override {
        ++requests_;
        reply("1.6");
    }
    void setMotionSensor(bool enabled, OneShotReply<bool> reply) override {
        ++requests_;
        reply(enabled);
    }
    void resetPrivacyPermission(const std::string& service, const std::string&,
                                OneShotReply<ErrorText> reply) override {
        ++requests_;
        if (service != "silent") reply(service);
    }
    void setLaunchJob(const std::string& label, const std::string&, bool,
                      OneShotReply<ErrorText> reply) override {
        ++requests_;
        late_.emplace_back([reply, label] {
            std::this_thread::sleep_for(200ms);
            reply(label);
        });
    }

  private:
    std::atomic<int>& requests_;
    std::vector<std::thread> late_;
};

class HelperServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!lumora::testing::runningAsRoot())
            GTEST_SKIP() << "the client executable must be root's";
        ::chmod(tree.root().c_str(), 0755);  // reachable for a client run as nobody
        socketPath = tree.path("helper.sock");
    }
    void TearDown() override {
        if (server) server->stop();
        if (runner.joinable()) runner.join();
    }

    void start(const std::string& clientExecutable,
               const std::function<void(HelperServer::Options&)>& adjust = {}) {
        FileDescriptor listener = listenOn(socketPath);
        ASSERT_TRUE(listener) << std::strerror(errno);
        HelperServer::Options options;
        options.clientExecutable = clientExecutable;
        options.maximumConnections = 8;
        options.frameTimeout = 300ms;
        if (adjust) adjust(options);
        options.open = [this](const PeerCheck::Peer& peer) {
            std::lock_guard lock(uidsLock);
            uids.push_back(peer.uid);
            return HelperServer::Session{std::make_shared<RecordingService>(requests),
                                         [this] { ++ended; }};
        };
        server = std::make_unique<HelperServer>(std::move(listener), std::move(options));
        runner = std::thread([this] { server->run(); });
    }

    HelperEndpoint endpoint(std::string helper = ownExecutable()) const {
        return {socketPath, std::move(helper), 5000ms};
    }

    std::vector<uid_t> seenUIDs() {
        std::lock_guard lock(uidsLock);
        return uids;
    }

    // Until the server has closed every connection, at most a few seconds.
    void waitUntilIdle() {
        for (int i = 0; i < 500 && server->openConnections() > 0; ++i)
            std::this_thread::sleep_for(10ms);
        EXPECT_EQ(server->openConnections(), 0u);
    }

    FileDescriptor rawConnection() const {
        FileDescriptor s(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strcpy(address.sun_path, socketPath.c_str());
        if (::connect(s.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            return {};
        timeval limit{5, 0};
        ::setsockopt(s.get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        return s;
    }

    // Whether the server closes `s` unanswered within a few seconds.
    static bool closedUnanswered(const FileDescriptor& s) {
        char buffer[64];
        ssize_t n = ::recv(s.get(), buffer, sizeof buffer, 0);
        return n == 0 || (n < 0 && errno == ECONNRESET);
    }

    std::string versionThrough(const HelperEndpoint& e) {
        auto opened = HelperConnection::open(e);
        if (auto* f = std::get_if<HelperCallFailure>(&opened)) return "refused: " + f->reason;
        HelperRequest request;
        request.op = HelperOperation::version;
        auto answer = std::get<HelperConnection>(opened).call(request);
        if (auto* f = std::get_if<HelperCallFailure>(&answer)) return "failed: " + f->reason;
        return std::get<std::string>(std::get<HelperReplyValue>(answer));
    }

    TempTree tree;
    std::string socketPath;
    std::unique_ptr<HelperServer> server;
    std::thread runner;
    std::atomic<int> requests{0};
    std::atomic<int> ended{0};
    std::mutex uidsLock;
    std::vector<uid_t> uids;
};

TEST_F(HelperServerTest, TheAllowedClientIsServedUnderItsOwnUID) {
    start(ownExecutable());
    EXPECT_EQ(versionThrough(endpoint()), "1.6");

    auto opened = HelperConnection::open(endpoint());
    auto& connection = std::get<HelperConnection>(opened);
    HelperRequest removal;
    removal.op = HelperOperation::removeItems;
    removal.paths = {"/a", "/b é"};
    EXPECT_EQ(std::get<RemovalFailures>(std::get<HelperReplyValue>(connection.call(removal))),
              (RemovalFailures{{"/a", "seen"}, {"/b é", "seen"}}));
    HelperRequest motion;
    motion.op = HelperOperation::setMotionSensor;
    motion.enabled = true;
    EXPECT_EQ(std::get<bool>(std::get<HelperReplyValue>(connection.call(motion))), true);
    EXPECT_EQ(seenUIDs(), (std::vector<uid_t>{::geteuid(), ::geteuid()}));
}

TEST_F(HelperServerTest, AClientDroppedToNobodyIsBoundToItsOwnUID) {
    start(ownExecutable());
    // The same socket reached through a folder anyone may write: whoever answers there could
    // be anyone's, and an unprivileged client cannot see which executable a root peer runs.
    std::string openFolder = tree.folder("open", 01777);
    ASSERT_EQ(::link(socketPath.c_str(), (openFolder + "/helper.sock").c_str()), 0);
    std::string answer = lumora::testing::runAsNobody([&]() -> std::string {
        std::string version = versionThrough(endpoint());
        if (version != "1.6") return version;
        HelperEndpoint elsewhere = endpoint();
        elsewhere.socketPath = openFolder + "/helper.sock";
        std::string refused = versionThrough(elsewhere);
        return refused.rfind("refused: ", 0) == 0 ? "" : "accepted through an open folder";
    });
    lumora::testing::expectChildAnswer(answer);
    // The refused connection may be gone before the server looks at it.
    std::vector<uid_t> seen = seenUIDs();
    ASSERT_FALSE(seen.empty());
    for (uid_t uid : seen) EXPECT_EQ(uid, 65534u);
}

TEST_F(HelperServerTest, AnotherExecutableIsRefusedBeforeAnyRequest) {
    std::string copy = tree.path("copy-of-client");
    std::filesystem::copy_file(ownExecutable(), copy);
    ::chmod(copy.c_str(), 0755);
    // The same bytes under another inode, and another program.
    for (const std::string& allowed : {copy, std::string("/bin/sh")}) {
        start(allowed);
        EXPECT_EQ(versionThrough(endpoint()), "failed: the helper closed the connection")
            << allowed;
        server->stop();
        runner.join();
        server.reset();
    }
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(seenUIDs().empty());
}

TEST(PeerCheck, TrustsOnlyRootsRegularFilesThatOthersCannotWrite) {
    struct Case {
        mode_t mode;
        uid_t owner;
        bool trusted;
    } cases[] = {
        {S_IFREG | 0755, 0, true},  {S_IFREG | 0555, 0, true},     {S_IFREG | 0775, 0, false},
        {S_IFREG | 0757, 0, false}, {S_IFREG | 0755, 1000, false}, {S_IFLNK | 0777, 0, false},
        {S_IFDIR | 0755, 0, false},
    };
    for (const Case& c : cases) {
        struct stat st {};
        st.st_mode = c.mode;
        st.st_uid = c.owner;
        EXPECT_EQ(PeerCheck::isTrustedExecutable(st), c.trusted) << std::oct << c.mode;
    }
}

TEST_F(HelperServerTest, TheClientRefusesAHelperThatIsNotTheInstalledOne) {
    start(ownExecutable());
    std::string copy = tree.path("copy-of-helper");
    std::filesystem::copy_file(ownExecutable(), copy);
    ::chmod(copy.c_str(), 0755);
    EXPECT_EQ(versionThrough(endpoint(copy)),
              "refused: the process at " + socketPath + " is not the installed helper");
    EXPECT_EQ(versionThrough(endpoint("/bin/sh")),
              "refused: the process at " + socketPath + " is not the installed helper");
    EXPECT_EQ(requests, 0);
}

TEST_F(HelperServerTest, EveryCallHasATimeOutAndAFailedCallEndsTheConnectionsUse) {
    start(ownExecutable());
    HelperEndpoint quick = endpoint();
    quick.timeout = 200ms;
    auto opened = HelperConnection::open(quick);
    auto& connection = std::get<HelperConnection>(opened);
    HelperRequest silent;
    silent.op = HelperOperation::resetPrivacyPermission;
    silent.service = "silent";
    auto answer = connection.call(silent);
    ASSERT_TRUE(std::holds_alternative<HelperCallFailure>(answer));
    EXPECT_EQ(std::get<HelperCallFailure>(answer).reason, "the helper did not answer in time");
    HelperRequest version;
    version.op = HelperOperation::version;
    answer = connection.call(version);
    ASSERT_TRUE(std::holds_alternative<HelperCallFailure>(answer));
    EXPECT_EQ(std::get<HelperCallFailure>(answer).reason,
              "an earlier call on this connection failed");
    // A request that cannot be sent at all leaves the connection usable.
    HelperRequest withNul;
    withNul.op = HelperOperation::removeItems;
    withNul.paths = {std::string("/a\0b", 4)};
    auto fresh = HelperConnection::open(quick);
    auto& second = std::get<HelperConnection>(fresh);
    answer = second.call(withNul);
    ASSERT_TRUE(std::holds_alternative<HelperCallFailure>(answer));
    EXPECT_EQ(std::get<HelperCallFailure>(answer).reason,
              "the request holds a NUL or ill-formed UTF-8");
    answer = second.call(version);
    ASSERT_TRUE(std::holds_alternative<HelperReplyValue>(answer));
    EXPECT_EQ(std::get<std::string>(std::get<HelperReplyValue>(answer)), "1.6");
}

TEST_F(HelperServerTest, RepliesCarryTheirRequestsIDAndMayComeOutOfOrder) {
    start(ownExecutable());
    FileDescriptor s = rawConnection();
    ASSERT_TRUE(s);
    std::string both =
        *HelperFrame::encode(
            R"({"id":1,"op":"setLaunchJobWithLabel:plistPath:enabled:reply:","args":{"label":"late","plistPath":"/p.plist","enabled":true}})") +
        *HelperFrame::encode(R"({"id":2,"op":"versionWithReply:","args":{}})");
    ASSERT_EQ(::send(s.get(), both.data(), both.size(), 0), static_cast<ssize_t>(both.size()));
    HelperFrame::Reader reader;
    std::vector<std::string> replies;
    std::string payload;
    char buffer[4096];
    while (replies.size() < 2) {
        ssize_t n = ::recv(s.get(), buffer, sizeof buffer, 0);
        ASSERT_GT(n, 0);
        reader.append(std::string_view(buffer, n));
        while (reader.next(payload) == HelperFrame::Reader::Status::frame)
            replies.push_back(payload);
    }
    EXPECT_EQ(replies, (std::vector<std::string>{R"({"id":2,"reply":"1.6"})",
                                                 R"({"id":1,"reply":"late"})"}));
}

TEST_F(HelperServerTest, HostileFramesAndFloodsEndTheirConnectionsAndNothingElse) {
    start(ownExecutable());
    ASSERT_EQ(versionThrough(endpoint()), "1.6");
    waitUntilIdle();
    const int baseline = openDescriptors();
    auto frame = [](const std::string& json) { return *HelperFrame::encode(json); };
    std::string oversizedHeader("\x00\x10\x00\x01", 4);  // 1 MiB + 1
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"no frame at all", "hello, helper"},
        {"oversized", oversizedHeader + std::string(4096, 'x')},
        {"truncated and left open", std::string("\x00\x00\x01\x00", 4) + "{\"id\":"},
        {"not JSON", frame("{{{")},
        {"unknown operation", frame(R"({"id":1,"op":"rm -rf","args":{}})")},
        {"NUL in a path",
         frame(
             R"({"id":1,"op":"removeItemsAtPaths:toTrash:reply:","args":{"paths":["/a\u0000"],"toTrash":true}})")},
        {"ill-formed UTF-8", frame("{\"id\":1,\"op\":\"removeItemsAtPaths:toTrash:reply:\","
                                   "\"args\":{\"paths\":[\"\xc0\xaf\"],\"toTrash\":true}}")},
        {"a good request after a bad one",
         frame("[]") + frame(R"({"id":1,"op":"versionWithReply:","args":{}})")},
    };
    for (const Case& c : cases) {
        FileDescriptor s = rawConnection();
        ASSERT_TRUE(s) << c.what;
        ::send(s.get(), c.bytes.data(), c.bytes.size(), MSG_NOSIGNAL);
        char buffer[64];
        ssize_t n = ::recv(s.get(), buffer, sizeof buffer, 0);
        // Closed with bytes still unread, the connection is reset rather than ended.
        EXPECT_TRUE(n == 0 || (n < 0 && errno == ECONNRESET))
            << c.what << ": not closed unanswered";
    }
    EXPECT_EQ(requests, 1);  // the first version call only

    // Far more connections than the server serves at once, some of them never sending a byte.
    std::vector<FileDescriptor> flood;
    for (int i = 0; i < 100; ++i) {
        FileDescriptor s = rawConnection();
        if (s) flood.push_back(std::move(s));
    }
    std::string half = std::string("\x00\x00\x00\x30", 4) + "{";
    for (std::size_t i = 0; i < flood.size(); i += 2)
        ::send(flood[i].get(), half.data(), half.size(), MSG_NOSIGNAL);
    flood.clear();
    // Connections the server has not taken yet may still fill its limit for a moment.
    std::string answer;
    for (int i = 0; i < 100 && (answer = versionThrough(endpoint())) != "1.6"; ++i)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(answer, "1.6");
    waitUntilIdle();
    EXPECT_EQ(openDescriptors(), baseline);
    EXPECT_EQ(ended, static_cast<int>(seenUIDs().size()));
}

TEST_F(HelperServerTest, OneUserCannotHoldEveryConnection) {
    start(ownExecutable(), [](HelperServer::Options& o) { o.maximumConnectionsPerUser = 2; });
    std::vector<FileDescriptor> held;
    for (int i = 0; i < 2; ++i) held.push_back(rawConnection());
    for (int i = 0; i < 500 && server->openConnections() < 2; ++i)
        std::this_thread::sleep_for(10ms);
    ASSERT_EQ(server->openConnections(), 2u);
    EXPECT_TRUE(closedUnanswered(rawConnection())) << "a third connection of the same user";
    lumora::testing::expectChildAnswer(lumora::testing::runAsNobody([&]() -> std::string {
        std::string version = versionThrough(endpoint());
        return version == "1.6" ? "" : "another user was shut out: " + version;
    }));
    held.pop_back();
    std::string answer;
    for (int i = 0; i < 100 && (answer = versionThrough(endpoint())) != "1.6"; ++i)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(answer, "1.6") << "a place given back is free again";
}

TEST_F(HelperServerTest, AnIdleConnectionIsClosedButNotOneWaitingForItsAnswer) {
    start(ownExecutable(), [](HelperServer::Options& o) { o.idleTimeout = 100ms; });
    auto began = std::chrono::steady_clock::now();
    FileDescriptor idle = rawConnection();
    EXPECT_TRUE(closedUnanswered(idle));
    EXPECT_GE(std::chrono::steady_clock::now() - began, 90ms);

    // The launch-job switch answers 200 ms later, from a thread of its own.
    FileDescriptor busy = rawConnection();
    std::string request = *HelperFrame::encode(
        R"({"id":7,"op":"setLaunchJobWithLabel:plistPath:enabled:reply:","args":)"
        R"({"label":"late","plistPath":"/p","enabled":true}})");
    ::send(busy.get(), request.data(), request.size(), MSG_NOSIGNAL);
    std::string expected = *HelperFrame::encode(R"({"id":7,"reply":"late"})");
    std::string received(expected.size(), '\0');
    ASSERT_EQ(::recv(busy.get(), received.data(), received.size(), MSG_WAITALL),
              static_cast<ssize_t>(expected.size()));
    EXPECT_EQ(received, expected);
    EXPECT_TRUE(closedUnanswered(busy)) << "idle again once answered";
    waitUntilIdle();
}

TEST_F(HelperServerTest, ARemovalWhoseAnswerMightNotFitIsRefusedBeforeAnythingIsDone) {
    start(ownExecutable());
    HelperRequest removal;
    removal.id = 1;
    removal.op = HelperOperation::removeItems;
    removal.paths = std::vector<std::string>(3000, "/Library/Caches/" + std::string(100, 'x'));
    std::optional<std::string> frame = HelperFrame::encode(*encodeRequest(removal));
    ASSERT_TRUE(frame) << "the request itself fits";
    FileDescriptor s = rawConnection();
    ::send(s.get(), frame->data(), frame->size(), MSG_NOSIGNAL);
    EXPECT_TRUE(closedUnanswered(s));
    EXPECT_EQ(requests, 0);
}

}  // namespace
