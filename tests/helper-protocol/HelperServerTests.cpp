// The transport end to end in one process: a server on a socket in a temporary folder, this
// test program as the allowed client executable. Needs root (the executable must be root's).
#include <dirent.h>
#include <grp.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "helper-protocol/HelperChannel.h"
#include "helper-protocol/HelperConnection.h"
#include "helper-protocol/HelperFrame.h"
#include "helper-protocol/HelperServer.h"
#include "helper-protocol/HelperSocket.h"
#include "support/HelperVersionCall.h"
#include "support/SpawnedStep.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::helper_protocol;
using namespace std::chrono_literals;
using lumora::platform::FileDescriptor;
using lumora::testing::TempTree;
using lumora::testing::versionOver;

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

FileDescriptor connectTo(const std::string& socketPath) {
    FileDescriptor s(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, socketPath.c_str());
    if (::connect(s.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return {};
    return s;
}

// The version the server at `socketPath` answers this program; why there is none otherwise.
std::string versionAt(const std::string& socketPath) {
    return versionOver(HelperConnection::open({socketPath, ownExecutable(), 5000ms}));
}

// Arguments: the socket's path and how many times to ask while the answer is not "1.6".
LUMORA_SPAWNED_STEP(callersVersion) {
    std::string version;
    for (int i = 0, tries = std::stoi(arguments.at(1));
         i < tries && (version = versionAt(arguments.at(0))) != "1.6"; ++i)
        std::this_thread::sleep_for(20ms);
    return version;
}

// The version answered to this program run as nobody, asked up to `tries` times.
std::string nobodysVersion(const std::string& socketPath, int tries = 1) {
    return lumora::testing::runSpawnedStep("callersVersion", {socketPath, std::to_string(tries)},
                                           {.user = lumora::testing::nobodyUID});
}

// Arguments: the socket's path, the number of connections, the bytes to send on each, and
// "until full" to send them over and over until a send would block.
LUMORA_SPAWNED_STEP(holdConnections) {
    const std::string& bytes = arguments.at(2);
    const bool untilFull = arguments.at(3) == "until full";
    std::vector<FileDescriptor> held;
    bool done = true;
    for (int i = 0, count = std::stoi(arguments.at(1)); i < count && done; ++i) {
        FileDescriptor s = connectTo(arguments.at(0));
        done = s.get() >= 0;
        if (done && !bytes.empty() && !untilFull)
            done = ::send(s.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
                   static_cast<ssize_t>(bytes.size());
        // A send taking part of the bytes, or none, finds the socket full.
        if (done && !bytes.empty() && untilFull)
            while (::send(s.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT) ==
                   static_cast<ssize_t>(bytes.size())) {
            }
        held.push_back(std::move(s));
    }
    lumora::testing::tellParent(done ? "connected" : "not connected");
    lumora::testing::awaitRelease();
    return "";
}

// Connections made by another user, each sent `bytes` (or, `untilFull`, sent them over and over
// until a send would block, never reading an answer), held open by a child process until it is
// let go.
class HeldConnections {
  public:
    enum class Sending { once, untilFull };
    HeldConnections(uid_t uid, int count, const std::string& socketPath,
                    const std::string& bytes = {}, Sending sending = Sending::once)
        : child_("holdConnections",
                 {socketPath, std::to_string(count), bytes,
                  sending == Sending::untilFull ? "until full" : "once"},
                 {.user = uid}),
          connected_(child_.nextNote() == "connected") {}
    bool connected() const { return connected_; }

  private:
    lumora::testing::SpawnedStep child_;
    bool connected_;
};

// Let go by a test whose request of the service "stuck" holds its connection's thread.
std::atomic<bool> stuckLetGo{false};

// Holds the service's "stuck" requests from its making and lets them go when it goes, however
// the test ends: a failed assertion that left them held would keep the server's end, and so the
// test, waiting for ever.
class StuckHeld {
  public:
    StuckHeld() { stuckLetGo = false; }
    ~StuckHeld() { stuckLetGo = true; }
    StuckHeld(const StuckHeld&) = delete;
    StuckHeld& operator=(const StuckHeld&) = delete;
};

// Answers at once, except the launch-job switch, which answers later from a thread of its own,
// a chosen removal into the Trash, whose reply is handed to `hold` and left unanswered, and a
// permission reset for the service "at polkit", which waits for a decision that never comes
// until its request is withdrawn or its caller hangs up, and one for the service "stuck", which
// holds its thread, as a call into a file system that stopped answering would, until
// `stuckLetGo`. `answering` counts the version answers
// being sent: a send waits while its peer reads nothing.
class RecordingService : public LumoraHelperProtocol {
  public:
    using Hold = std::function<void(OneShotReply<RemovalFailures>)>;
    explicit RecordingService(std::atomic<int>& requests, Hold hold = {},
                              std::atomic<int>* answering = nullptr)
        : requests_(requests), hold_(std::move(hold)), answering_(answering) {}
    ~RecordingService() override {
        for (auto& t : late_) t.join();
    }
    void removeItems(const std::vector<std::string>& paths, const ListedItems&, bool,
                     OneShotReply<RemovalFailures> reply) override {
        ++requests_;
        RemovalFailures f;
        for (const auto& p : paths) f[p] = "seen";
        reply(f);
    }
    void removeChosenItems(const std::vector<std::string>&, const ListedItems&, bool toTrash,
                           OneShotReply<RemovalFailures> reply) override {
        ++requests_;
        if (toTrash && hold_) return hold_(std::move(reply));
        reply({});
    }
    void unloadLaunchDaemon(const std::string&, const std::string&,
                            const std::optional<lumora::platform::ItemIdentity>&, bool,
                            OneShotReply<ErrorText> reply) override {
        ++requests_;
        reply(std::nullopt);
    }
    void version(OneShotReply<std::string> reply) override {
        ++requests_;
        if (answering_) ++*answering_;
        reply("1.6");
        if (answering_) --*answering_;
    }
    void setMotionSensor(bool enabled, OneShotReply<bool> reply) override {
        ++requests_;
        reply(enabled);
    }
    void resetPrivacyPermission(const std::string& service, const std::string&,
                                OneShotReply<ErrorText> reply) override {
        ++requests_;
        if (service == "at polkit") return awaitDecision(std::move(reply));
        while (service == "stuck" && !stuckLetGo) std::this_thread::sleep_for(10ms);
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

    static constexpr const char* withdrawn = "Not authorized: withdrawn";

  private:
    static void awaitDecision(OneShotReply<ErrorText> reply) {
        DecisionWait* wait = reply.decision();
        if (!wait) {
            reply("no decision to wait for");
            return;
        }
        wait->begin();
        while (!wait->abandoned()) {
            std::vector<pollfd> watched = wait->watched();
            ::poll(watched.data(), watched.size(), -1);
        }
        reply(wait->end() ? ErrorText("decided") : ErrorText(withdrawn));
    }

    std::atomic<int>& requests_;
    Hold hold_;
    std::atomic<int>* answering_;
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
            if (peer.uid != 0 && failingOpens > 0) {
                --failingOpens;
                return HelperServer::Session{};
            }
            std::lock_guard lock(uidsLock);
            uids.push_back(peer.uid);
            return HelperServer::Session{std::make_shared<RecordingService>(
                                             requests,
                                             [this](OneShotReply<RemovalFailures> r) {
                                                 std::lock_guard lock(uidsLock);
                                                 held.push_back(std::move(r));
                                             },
                                             &answeringVersions),
                                         [this] { ++ended; }};
        };
        server = std::make_unique<HelperServer>(std::move(listener), std::move(options));
        runner = std::thread([this] {
            server->run();
            ran = true;
        });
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
        FileDescriptor s = connectTo(socketPath);
        if (!s) return {};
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
        return versionOver(HelperConnection::open(e));
    }

    TempTree tree;
    std::string socketPath;
    std::unique_ptr<HelperServer> server;
    std::thread runner;
    std::atomic<bool> ran{false};  // the server's `run` has returned
    std::atomic<int> requests{0};
    std::atomic<int> ended{0};
    std::atomic<int> answeringVersions{0};
    std::atomic<int> failingOpens{0};  // the next opens for another account than root fail
    std::mutex uidsLock;
    std::vector<uid_t> uids;
    std::vector<OneShotReply<RemovalFailures>> held;  // under uidsLock
};

TEST_F(HelperServerTest, TheAllowedClientIsServedUnderItsOwnUID) {
    start(ownExecutable());
    EXPECT_EQ(versionThrough(endpoint()), "1.6");

    auto opened = HelperConnection::open(endpoint());
    auto& connection = std::get<HelperConnection>(opened);
    HelperRequest removal;
    removal.op = HelperOperation::removeItems;
    removal.paths = {"/a", "/b é"};
    removal.listed = {lumora::platform::ItemIdentity{}, lumora::platform::ItemIdentity{}};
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
    const std::string served = nobodysVersion(socketPath);
    if (served.rfind("skip:", 0) == 0) GTEST_SKIP() << served;
    EXPECT_EQ(served, "1.6");
    const std::string elsewhere = nobodysVersion(openFolder + "/helper.sock");
    EXPECT_EQ(elsewhere.rfind("refused: ", 0), 0u)
        << "accepted through an open folder: " << elsewhere;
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

// The mode is the socket's from its bind: a change of mode by path afterwards would reach
// whatever the path names by then.
TEST(HelperSocket, TheSocketIsBornWithItsModeAndNothingIsChangedByPathAfterwards) {
    TempTree tree;
    FileDescriptor watch(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK));
    ASSERT_TRUE(watch);
    ASSERT_GE(::inotify_add_watch(watch.get(), tree.root().c_str(), IN_CREATE | IN_ATTRIB), 0);
    mode_t before = ::umask(077);
    FileDescriptor listener = listenOn(tree.path("helper.sock"));
    mode_t restored = ::umask(before);
    ASSERT_TRUE(listener) << std::strerror(errno);
    EXPECT_EQ(restored, 077u) << "the process's umask is left as it was";
    struct stat st {};
    ASSERT_EQ(::lstat(tree.path("helper.sock").c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    std::vector<std::uint32_t> events;
    alignas(inotify_event) char buffer[4096];
    ssize_t n = ::read(watch.get(), buffer, sizeof buffer);
    for (ssize_t at = 0; at < n;) {
        auto* event = reinterpret_cast<inotify_event*>(buffer + at);
        events.push_back(event->mask);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    EXPECT_EQ(events, (std::vector<std::uint32_t>{IN_CREATE})) << "changed after its bind";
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

TEST(PeerCheck, ReadsTheEffectiveUIDOfAProcessStatus) {
    EXPECT_EQ(
        PeerCheck::effectiveUIDIn("Name:\tx\nUmask:\t0022\nUid:\t1000\t65534\t0\t7\nGid:\t0\n"),
        65534u);
    EXPECT_EQ(PeerCheck::effectiveUIDIn("Name:\tUid:\t5\nUid:\t1\t2\t3\t4"), 2u);
    for (const char* status : {"", "Uid:\t1000\n", "Uid:\t1\tx\t0\t0\n", "Gid:\t1\t2\n"})
        EXPECT_FALSE(PeerCheck::effectiveUIDIn(status)) << status;
}

// A send whose peer reads nothing is stalled, not at work, from the last time the peer took
// something; a shutdown from another thread ends it at once, however long its time-out.
TEST(HelperChannel, ASendStalledOnItsPeerSaysSinceWhenAndEndsAtShutdown) {
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    FileDescriptor peer(ends[1]);
    int small = 4096;
    ASSERT_EQ(::setsockopt(ends[0], SOL_SOCKET, SO_SNDBUF, &small, sizeof small), 0);
    HelperChannel channel{FileDescriptor(ends[0])};
    EXPECT_FALSE(channel.stalledSince());
    std::atomic<bool> sent{false};
    HelperChannel::Outcome outcome = HelperChannel::Outcome::ok;
    std::thread sender([&] {
        // Far more than the socket's queue holds, and the peer never reads.
        outcome = channel.send(std::string(256 * 1024, 'x'), 600s);
        sent = true;
    });
    for (int i = 0; i < 1000 && !channel.stalledSince(); ++i) std::this_thread::sleep_for(10ms);
    const std::optional<std::chrono::steady_clock::time_point> first = channel.stalledSince();
    ASSERT_TRUE(first);
    EXPECT_FALSE(sent);

    // The peer takes a part: the send moves on, and stalls anew once the queue is full again.
    std::string part(16 * 1024, '\0');
    ASSERT_GT(::recv(peer.get(), part.data(), part.size(), 0), 0);
    auto stalledAnew = [&] {
        std::optional<std::chrono::steady_clock::time_point> since = channel.stalledSince();
        return since && *since > *first;
    };
    for (int i = 0; i < 1000 && !stalledAnew(); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(stalledAnew()) << "a send the peer reads from counts as stalled from its start";
    EXPECT_FALSE(sent);
    channel.shutdown();
    sender.join();
    EXPECT_EQ(outcome, HelperChannel::Outcome::closed);
    EXPECT_FALSE(channel.stalledSince()) << "no send waits any more";
}

// Once shut, a channel reads nothing more, not even frames that had already arrived: a
// connection whose peer did not take its answer does not go on working through what it pipelined.
TEST(HelperChannel, NothingIsReceivedAfterAShutdown) {
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    FileDescriptor peer(ends[1]);
    HelperChannel channel{FileDescriptor(ends[0])};
    std::string two = *HelperFrame::encode("first") + *HelperFrame::encode("second");
    ASSERT_EQ(::send(peer.get(), two.data(), two.size(), 0), static_cast<ssize_t>(two.size()));
    std::string payload;
    ASSERT_EQ(channel.receive(payload, std::nullopt, 5s), HelperChannel::Outcome::ok);
    EXPECT_EQ(payload, "first");
    channel.shutdown();
    EXPECT_EQ(channel.receive(payload, std::nullopt, 5s), HelperChannel::Outcome::closed);
}

// Arguments: the socket's path, and "then becomes nobody" to change its user once connected.
// Tells its parent "" once done, or what failed, and holds the connection until let go.
LUMORA_SPAWNED_STEP(connectThenHold) {
    FileDescriptor s = connectTo(arguments.at(0));
    if (!s) {
        lumora::testing::tellParent("cannot connect");
    } else if (arguments.at(1) == "then becomes nobody" &&
               (::setgroups(0, nullptr) != 0 || ::setgid(lumora::testing::nobodyUID) != 0 ||
                ::setuid(lumora::testing::nobodyUID) != 0)) {
        lumora::testing::tellParent("cannot become nobody");
    } else {
        lumora::testing::tellParent("");
    }
    lumora::testing::awaitRelease();
    return "";
}

// The process that connected is the one judged: a process that runs as another user than the
// socket's credentials say is not taken for the one that connected.
TEST(PeerCheck, APeerNowRunningAsAnotherUserIsRefused) {
    if (!lumora::testing::runningAsRoot()) GTEST_SKIP() << "the client executable must be root's";
    TempTree tree;
    ::chmod(tree.root().c_str(), 0755);
    std::string path = tree.path("peer.sock");
    FileDescriptor listener = listenOn(path);
    ASSERT_TRUE(listener);
    struct Case {
        const char* what;
        bool dropsToNobody;
        PeerCheck::Match expected;
    } cases[] = {
        {"stays the user that connected", false, PeerCheck::Match::runs},
        {"becomes nobody after connecting", true, PeerCheck::Match::differs},
    };
    for (const Case& c : cases) {
        lumora::testing::SpawnedStep child(
            "connectThenHold", {path, c.dropsToNobody ? "then becomes nobody" : "stays"});
        ASSERT_EQ(child.nextNote(), std::optional<std::string>(""))
            << c.what << ": the child could not connect or change its user";
        FileDescriptor peerSocket(::accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
        std::optional<PeerCheck::Peer> peer = PeerCheck::peerOf(peerSocket.get());
        // Judged while the child still lives.
        std::optional<PeerCheck::Match> match;
        if (peer) match = PeerCheck::executableMatch(*peer, ownExecutable());
        child.release();
        EXPECT_EQ(child.answer(), "") << c.what;
        ASSERT_TRUE(peer) << c.what;
        EXPECT_EQ(peer->uid, 0u) << c.what << ": the credentials of the moment it connected";
        EXPECT_EQ(match, c.expected) << c.what;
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
    // Its answers may take longer than 200 ms on a loaded machine.
    auto fresh = HelperConnection::open(endpoint());
    auto& second = std::get<HelperConnection>(fresh);
    answer = second.call(withNul);
    ASSERT_TRUE(std::holds_alternative<HelperCallFailure>(answer));
    EXPECT_EQ(std::get<HelperCallFailure>(answer).reason,
              "the request holds a NUL or ill-formed UTF-8");
    answer = second.call(version);
    ASSERT_TRUE(std::holds_alternative<HelperReplyValue>(answer));
    EXPECT_EQ(std::get<std::string>(std::get<HelperReplyValue>(answer)), "1.6");
}

// A connection owes one answer at most: a frame sent behind a request is read only once that
// request's answer has gone, however long its work takes.
TEST_F(HelperServerTest, RepliesCarryTheirRequestsIDAndComeOneAtATime) {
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
    // The version request is read only once the launch job's later answer has gone.
    EXPECT_EQ(replies, (std::vector<std::string>{R"({"id":1,"reply":"late"})",
                                                 R"({"id":2,"reply":"1.6"})"}));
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
        // Every item of a removal names its identity: one without is no request, and no one is
        // asked about it.
        {"a removal naming no identities",
         frame(
             R"({"id":1,"op":"removeChosenItemsAtPaths:toTrash:reply:","args":{"paths":["/a"],"toTrash":true}})")},
        {"a removal with null for an identity",
         frame(
             R"({"id":1,"op":"removeItemsAtPaths:toTrash:reply:","args":{"paths":["/a"],"toTrash":false,"listed":[null]}})")},
        {"an unload naming no identity",
         frame(
             R"({"id":1,"op":"unloadLaunchDaemonWithLabel:plistPath:toTrash:reply:","args":{"label":"l","plistPath":"/p","toTrash":false}})")},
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
    EXPECT_EQ(nobodysVersion(socketPath), "1.6") << "another user was shut out";
    held.pop_back();
    std::string answer;
    for (int i = 0; i < 100 && (answer = versionThrough(endpoint())) != "1.6"; ++i)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(answer, "1.6") << "a place given back is free again";
}

// Every place held by connections not at work (one at work holds a place of its own account
// only): an account holding none is served in the place of the longest idle one.
TEST_F(HelperServerTest, AnAccountHoldingNoneIsServedWhenOthersHoldEveryPlace) {
    start(ownExecutable(), [](HelperServer::Options& o) {
        o.maximumConnections = 3;
        o.maximumConnectionsPerUser = 2;
    });
    auto await = [this](std::size_t open) {
        for (int i = 0; i < 500 && server->openConnections() != open; ++i)
            std::this_thread::sleep_for(10ms);
        return server->openConnections() == open;
    };
    // Root's first connection is the longest idle, and root holds as many as any account.
    FileDescriptor oldest = rawConnection();
    ASSERT_TRUE(await(1));
    FileDescriptor newer = rawConnection();
    ASSERT_TRUE(await(2));
    // One that is working on a request is not the one to go.
    std::string request = *HelperFrame::encode(
        R"({"id":3,"op":"removeChosenItemsAtPaths:toTrash:reply:","args":)"
        R"({"paths":["/a"],"toTrash":true,"listed":[{"device":1,"inode":2,"kind":"file","size":0}]}})");
    ::send(oldest.get(), request.data(), request.size(), MSG_NOSIGNAL);
    for (int i = 0; i < 500 && requests == 0; ++i) std::this_thread::sleep_for(10ms);
    ASSERT_EQ(requests, 1);
    HeldConnections daemonUsers(1, 2, socketPath);
    ASSERT_TRUE(daemonUsers.connected());
    ASSERT_TRUE(await(4));

    EXPECT_EQ(nobodysVersion(socketPath), "1.6") << "an account holding none was shut out";
    char buffer[1];
    EXPECT_EQ(::recv(newer.get(), buffer, 1, MSG_DONTWAIT), 0) << "the longest idle is closed";
    EXPECT_EQ(::recv(oldest.get(), buffer, 1, MSG_DONTWAIT), -1) << "a busy one stays";
    EXPECT_EQ(errno, EAGAIN);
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

// A long request can tell that the one who asked has gone, and stop.
TEST_F(HelperServerTest, AnAnswerIsAwaitedUntilThePeerHangsUp) {
    start(ownExecutable());
    for (int how :
         {static_cast<int>(SHUT_RDWR), -1}) {  // shut down, as a caller giving up does; closed
        FileDescriptor s = rawConnection();
        std::string request = *HelperFrame::encode(
            R"({"id":3,"op":"removeChosenItemsAtPaths:toTrash:reply:","args":)"
            R"({"paths":["/a"],"toTrash":true,"listed":[{"device":1,"inode":2,"kind":"file","size":0}]}})");
        ::send(s.get(), request.data(), request.size(), MSG_NOSIGNAL);
        std::optional<OneShotReply<RemovalFailures>> reply;
        for (int i = 0; i < 500 && !reply; ++i) {
            {
                std::lock_guard lock(uidsLock);
                if (!held.empty()) reply = held.back();
                held.clear();
            }
            if (!reply) std::this_thread::sleep_for(10ms);
        }
        ASSERT_TRUE(reply);
        EXPECT_TRUE(reply->awaited()) << how;
        if (how == -1)
            s = FileDescriptor();
        else
            ::shutdown(s.get(), how);
        EXPECT_FALSE(reply->awaited()) << how;
    }
    waitUntilIdle();
}

TEST_F(HelperServerTest, ARemovalWhoseAnswerMightNotFitIsRefusedBeforeAnythingIsDone) {
    start(ownExecutable());
    HelperRequest removal;
    removal.id = 1;
    removal.op = HelperOperation::removeItems;
    removal.paths = std::vector<std::string>(3000, "/Library/Caches/" + std::string(100, 'x'));
    removal.listed = ListedItems(3000, lumora::platform::ItemIdentity{});
    std::optional<std::string> frame = HelperFrame::encode(*encodeRequest(removal));
    ASSERT_TRUE(frame) << "the request itself fits";
    FileDescriptor s = rawConnection();
    ::send(s.get(), frame->data(), frame->size(), MSG_NOSIGNAL);
    EXPECT_TRUE(closedUnanswered(s));
    EXPECT_EQ(requests, 0);
}

// The payloads of the frames `s` receives until the server closes it; none when it is left open.
std::optional<std::vector<std::string>> framesUntilClosed(const FileDescriptor& s) {
    HelperFrame::Reader reader;
    std::vector<std::string> payloads;
    std::string payload;
    char buffer[4096];
    for (;;) {
        ssize_t n = ::recv(s.get(), buffer, sizeof buffer, 0);
        if (n == 0 || (n < 0 && errno == ECONNRESET)) return payloads;
        if (n < 0) return std::nullopt;
        reader.append(std::string_view(buffer, static_cast<std::size_t>(n)));
        while (reader.next(payload) == HelperFrame::Reader::Status::frame)
            payloads.push_back(payload);
    }
}

const std::string versionFrame =
    *HelperFrame::encode(R"({"id":1,"op":"versionWithReply:","args":{}})");
const std::string atPolkitFrame = *HelperFrame::encode(
    R"({"id":2,"op":"resetPrivacyPermissionWithService:bundleID:reply:","args":)"
    R"({"service":"at polkit","bundleID":"b"}})");

// Four accounts holding every place, with a frame half sent or a request waiting at polkit on
// each, shut no fifth account out: the account holding most gives up its longest idle
// connection, else one waiting at polkit, whose request is answered as not authorised.
TEST_F(HelperServerTest, FourAccountsHoldingEveryPlaceCannotShutAFifthOut) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> rootsFirstReceives;
    } cases[] = {
        {"a frame half sent after a request",
         versionFrame + versionFrame.substr(0, 10),
         {R"({"id":1,"reply":"1.6"})"}},
        {"a request waiting at polkit",
         atPolkitFrame,
         {std::string(R"({"id":2,"reply":")") + RecordingService::withdrawn + "\"}"}},
    };
    for (const Case& c : cases) {
        requests = 0;
        start(ownExecutable(), [](HelperServer::Options& o) {
            o.maximumConnections = 8;
            o.maximumConnectionsPerUser = 2;
            o.frameTimeout = 60s;  // the half frames stay half sent
        });
        auto await = [this](int n) {
            for (int i = 0; i < 1000 && requests < n; ++i) std::this_thread::sleep_for(10ms);
            return requests == n;
        };
        // Root's first is the longest idle, or the longest waiting.
        std::vector<FileDescriptor> roots;
        for (int i = 1; i <= 2; ++i) {
            roots.push_back(rawConnection());
            ::send(roots.back().get(), c.bytes.data(), c.bytes.size(), MSG_NOSIGNAL);
            ASSERT_TRUE(await(i)) << c.what;
        }
        {
            HeldConnections one(1, 2, socketPath, c.bytes), two(2, 2, socketPath, c.bytes),
                three(3, 2, socketPath, c.bytes);
            ASSERT_TRUE(one.connected() && two.connected() && three.connected()) << c.what;
            ASSERT_TRUE(await(8)) << c.what;
            ASSERT_EQ(server->openConnections(), 8u) << c.what;

            EXPECT_EQ(nobodysVersion(socketPath), "1.6") << c.what << ": shut out";
            EXPECT_EQ(framesUntilClosed(roots[0]), c.rootsFirstReceives) << c.what;
            pollfd second{roots[1].get(), POLLRDHUP, 0};
            EXPECT_EQ(::poll(&second, 1, 0), 0) << c.what << ": root's second stays";
        }
        roots.clear();
        server->stop();
        runner.join();
        server.reset();
    }
}

// Requests at work hold only their own accounts' places: four accounts whose every connection
// holds a request where nothing wakes it (as a file system that stopped answering would) leave
// a fifth account served, and again while its first connection is still open.
TEST_F(HelperServerTest, WorkHeldInEveryPlaceShutsNoOtherAccountOut) {
    const StuckHeld holding;
    start(ownExecutable(), [](HelperServer::Options& o) {
        o.maximumConnections = 8;
        o.maximumConnectionsPerUser = 2;
        o.endGrace = 100ms;
    });
    const std::string stuck = *HelperFrame::encode(
        R"({"id":1,"op":"resetPrivacyPermissionWithService:bundleID:reply:","args":)"
        R"({"service":"stuck","bundleID":"b"}})");
    {
        HeldConnections one(1, 2, socketPath, stuck), two(2, 2, socketPath, stuck),
            three(3, 2, socketPath, stuck), four(4, 2, socketPath, stuck);
        ASSERT_TRUE(one.connected() && two.connected() && three.connected() && four.connected());
        for (int i = 0; i < 1000 && requests < 8; ++i) std::this_thread::sleep_for(10ms);
        ASSERT_EQ(requests, 8);
        ASSERT_EQ(server->openConnections(), 8u);

        FileDescriptor rootsFirst = rawConnection();
        EXPECT_EQ(versionThrough(endpoint()), "1.6") << "shut out by others' work";
        EXPECT_EQ(nobodysVersion(socketPath), "1.6") << "shut out by others' work";
    }
}

// An account whose every connection holds a request where nothing wakes it is still answered:
// one connection more is let in and served, its version and a removal; beside that one, idle,
// the next is closed unanswered.
TEST_F(HelperServerTest, AnAccountWhoseEveryPlaceIsHeldAtWorkIsStillAnswered) {
    const StuckHeld holding;
    start(ownExecutable(), [](HelperServer::Options& o) {
        o.maximumConnectionsPerUser = 2;
        o.endGrace = 100ms;
    });
    const std::string stuck = *HelperFrame::encode(
        R"({"id":1,"op":"resetPrivacyPermissionWithService:bundleID:reply:","args":)"
        R"({"service":"stuck","bundleID":"b"}})");
    std::vector<FileDescriptor> held;
    for (int i = 0; i < 2; ++i) {
        held.push_back(rawConnection());
        ASSERT_EQ(::send(held.back().get(), stuck.data(), stuck.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(stuck.size()));
    }
    for (int i = 0; i < 1000 && requests < 2; ++i) std::this_thread::sleep_for(10ms);
    ASSERT_EQ(requests, 2);

    auto opened = HelperConnection::open(endpoint());
    ASSERT_TRUE(std::holds_alternative<HelperConnection>(opened))
        << std::get<HelperCallFailure>(opened).reason;
    HelperConnection& oneMore = std::get<HelperConnection>(opened);
    HelperRequest version;
    version.op = HelperOperation::version;
    auto told = oneMore.call(version);
    ASSERT_TRUE(std::holds_alternative<HelperReplyValue>(told))
        << std::get<HelperCallFailure>(told).reason;
    EXPECT_EQ(std::get<std::string>(std::get<HelperReplyValue>(told)), "1.6");
    HelperRequest removal;
    removal.op = HelperOperation::removeItems;
    removal.paths = {"/a"};
    removal.listed = {lumora::platform::ItemIdentity{}};
    auto answered = oneMore.call(removal);
    ASSERT_TRUE(std::holds_alternative<HelperReplyValue>(answered))
        << std::get<HelperCallFailure>(answered).reason;
    EXPECT_EQ(std::get<RemovalFailures>(std::get<HelperReplyValue>(answered)),
              (RemovalFailures{{"/a", RemovalFailure("seen")}}));

    EXPECT_TRUE(closedUnanswered(rawConnection())) << "beside one idle, no more";
}

// A server told to stop closes its listener and does not wait for a connection whose thread is
// held where nothing can wake it: `run` returns after its grace, and the thread is waited for
// only when the server goes.
TEST_F(HelperServerTest, AStoppedServerDoesNotWaitForAThreadHeldAtWork) {
    const StuckHeld holding;
    start(ownExecutable(), [](HelperServer::Options& o) { o.endGrace = 100ms; });
    FileDescriptor held = rawConnection();
    const std::string stuck =
        R"({"id":1,"op":"resetPrivacyPermissionWithService:bundleID:reply:","args":)"
        R"({"service":"stuck","bundleID":"b"}})";
    const std::string frame = *HelperFrame::encode(stuck);
    ASSERT_EQ(::send(held.get(), frame.data(), frame.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(frame.size()));
    for (int i = 0; i < 1000 && requests < 1; ++i) std::this_thread::sleep_for(10ms);
    ASSERT_EQ(requests, 1);
    server->stop();
    for (int i = 0; i < 2000 && !ran; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(rawConnection());
}

// Accounts that pipeline requests and never read the answers hold every place with connections
// stalled on their answers. Such a connection is not at work: it is given up like an idle one,
// its stalled send ends at once and its thread with it, so root and an account holding none are
// both served from a full server.
TEST_F(HelperServerTest, AnswersLeftUnreadShutNoOneOut) {
    start(ownExecutable(), [](HelperServer::Options& o) {
        o.maximumConnections = 8;
        o.maximumConnectionsPerUser = 2;
        // Neither the stalled answers nor the half frame left at the end of each flood end a
        // connection by time.
        o.replyTimeout = 600s;
        o.frameTimeout = 600s;
    });
    ASSERT_EQ(versionThrough(endpoint()), "1.6");
    waitUntilIdle();
    const int baseline = openDescriptors();

    std::string versions;
    for (int i = 0; i < 256; ++i) versions += versionFrame;
    std::vector<std::unique_ptr<HeldConnections>> accounts;
    for (uid_t uid = 1; uid <= 4; ++uid) {
        accounts.push_back(std::make_unique<HeldConnections>(uid, 2, socketPath, versions,
                                                             HeldConnections::Sending::untilFull));
        ASSERT_TRUE(accounts.back()->connected()) << uid;
    }
    // Every one of them is sending an answer its peer does not read.
    for (int i = 0; i < 1000 && answeringVersions < 8; ++i) std::this_thread::sleep_for(10ms);
    ASSERT_EQ(answeringVersions, 8);
    ASSERT_EQ(server->openConnections(), 8u);

    // An answer whose send has not stalled yet is still at work: the tries are for that.
    auto served = [this] {
        FileDescriptor s = rawConnection();
        if (s && ::send(s.get(), versionFrame.data(), versionFrame.size(), MSG_NOSIGNAL) ==
                     static_cast<ssize_t>(versionFrame.size())) {
            std::string expected = *HelperFrame::encode(R"({"id":1,"reply":"1.6"})");
            std::string received(expected.size(), '\0');
            if (::recv(s.get(), received.data(), received.size(), MSG_WAITALL) ==
                    static_cast<ssize_t>(expected.size()) &&
                received == expected)
                return s;
        }
        return FileDescriptor();
    };
    FileDescriptor roots;
    for (int i = 0; i < 250 && !(roots = served()); ++i) std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(roots) << "root was shut out";

    // With root's connection still open, the server is full again.
    EXPECT_EQ(nobodysVersion(socketPath, 250), "1.6") << "an account holding none was shut out";
    // Stalled connections were given up for them, and their threads have ended: of the accounts'
    // and root's, no more than the server's places are left (root came in beyond them only while
    // an answer of the accounts' was at work, not yet stalled).
    for (int i = 0; i < 500 && server->openConnections() > 8; ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_LE(server->openConnections(), 8u);

    accounts.clear();
    roots = FileDescriptor();
    waitUntilIdle();
    EXPECT_EQ(openDescriptors(), baseline);
}

// The caller hanging up while its request waits at polkit ends the wait: its place is free for
// the next at once, not after any time-out.
TEST_F(HelperServerTest, AHangUpWhileWaitingAtPolkitFreesThePlace) {
    start(ownExecutable(), [](HelperServer::Options& o) {
        o.maximumConnectionsPerUser = 1;
        o.idleTimeout = 60s;
        o.replyTimeout = 60s;
    });
    FileDescriptor waiting = rawConnection();
    ::send(waiting.get(), atPolkitFrame.data(), atPolkitFrame.size(), MSG_NOSIGNAL);
    for (int i = 0; i < 1000 && requests < 1; ++i) std::this_thread::sleep_for(10ms);
    ASSERT_EQ(requests, 1);
    EXPECT_TRUE(closedUnanswered(rawConnection())) << "the account's one place is taken";
    waiting = FileDescriptor();
    std::string answer;
    for (int i = 0; i < 250 && (answer = versionThrough(endpoint())) != "1.6"; ++i)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(answer, "1.6");
}

// Nobody loses a connection for a caller whose session does not open.
TEST_F(HelperServerTest, NoConnectionIsGivenUpForAnOpenThatFails) {
    start(ownExecutable(), [](HelperServer::Options& o) {
        o.maximumConnections = 2;
        o.maximumConnectionsPerUser = 2;
    });
    std::vector<FileDescriptor> roots;
    for (std::size_t i = 1; i <= 2; ++i) {
        roots.push_back(rawConnection());
        for (int k = 0; k < 500 && server->openConnections() < i; ++k)
            std::this_thread::sleep_for(10ms);
    }
    ASSERT_EQ(server->openConnections(), 2u);
    failingOpens = 1;
    std::string refused = nobodysVersion(socketPath);
    if (refused.rfind("skip:", 0) == 0) GTEST_SKIP() << refused;
    EXPECT_NE(refused, "1.6");
    char byte;
    EXPECT_EQ(::recv(roots[0].get(), &byte, 1, MSG_DONTWAIT), -1) << "given up for nothing";
    EXPECT_EQ(errno, EAGAIN);
    EXPECT_EQ(server->openConnections(), 2u);
    EXPECT_EQ(nobodysVersion(socketPath), "1.6") << "the next caller still finds its place";
    EXPECT_TRUE(closedUnanswered(roots[0])) << "root's longest idle is given up for it";
}

// A frame must arrive whole within a few seconds of its first byte, however steadily its bytes
// trickle in.
TEST_F(HelperServerTest, AFrameTrickledInIsCutOffAtTheFrameTimeOut) {
    EXPECT_LE(HelperServer::Options{}.frameTimeout, 5s) << "a few seconds";
    start(ownExecutable());  // a frame time-out of 300 ms
    FileDescriptor s = rawConnection();
    // A frame announced longer than it will ever be sent.
    const std::string bytes = std::string("\x00\x00\x04\x00", 4) + std::string(1020, ' ');
    auto began = std::chrono::steady_clock::now();
    bool closed = false;
    for (std::size_t i = 0; i < bytes.size() && !closed; ++i) {
        if (::send(s.get(), &bytes[i], 1, MSG_NOSIGNAL) != 1) break;
        pollfd p{s.get(), POLLIN | POLLRDHUP, 0};
        closed = ::poll(&p, 1, 20) > 0;
    }
    EXPECT_EQ(framesUntilClosed(s), std::vector<std::string>{}) << "closed unanswered";
    EXPECT_GE(std::chrono::steady_clock::now() - began, 290ms);
}

}  // namespace
