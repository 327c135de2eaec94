// The caller of a request is the process that connected, as pinned when the helper took its
// connection: a request sent on that connection by another process, once the one that connected
// has exited, is refused before polkit is asked. Needs root (the client executable must be
// root's).
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <thread>

#include "helper-protocol/HelperConnection.h"
#include "helper-protocol/HelperSocket.h"
#include "helper/AllowedTree.h"
#include "helper/HelperDaemon.h"
#include "support/ChildProcess.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::helper;
using namespace lumora::helper_protocol;
using namespace std::chrono_literals;

// Connects and is served once, then either sends the removal of `gone` itself or forks a child
// that sends it once `go` is readable (after the one that connected has exited); writes the
// answer's text to `answer`.
[[noreturn]] void reportAndExit(int answer, const std::string& text) {
    ssize_t ignored = ::write(answer, text.data(), text.size());
    (void)ignored;
    ::_exit(0);
}

[[noreturn]] void connectThenAsk(const std::string& socket, const std::string& helper,
                                 const std::string& gone, bool childSends, int go, int answer) {
    auto report = [answer](const std::string& text) { reportAndExit(answer, text); };
    auto opened = HelperConnection::open({socket, helper, 5000ms});
    if (auto* f = std::get_if<HelperCallFailure>(&opened)) report("refused: " + f->reason);
    auto& connection = std::get<HelperConnection>(opened);
    HelperRequest version;
    version.op = HelperOperation::version;
    // Answered: the helper has taken the connection and pinned this process.
    if (!std::holds_alternative<HelperReplyValue>(connection.call(version))) report("no version");
    if (childSends) {
        if (::fork() != 0) ::_exit(0);
        char byte;
        if (::read(go, &byte, 1) != 1) report("no go");
    }
    HelperRequest removal;
    removal.op = HelperOperation::removeItems;
    removal.paths = {gone};
    auto reply = connection.call(removal);
    if (auto* f = std::get_if<HelperCallFailure>(&reply)) report("failed: " + f->reason);
    RemovalFailures failures = std::get<RemovalFailures>(std::get<HelperReplyValue>(reply));
    reportAndExit(answer, failures.size() == 1 ? failures.begin()->second.text
                                               : std::string("unexpected answer"));
}

TEST(HelperCaller, ARequestSentAfterTheProcessThatConnectedHasExitedIsRefusedBeforePolkitIsAsked) {
    if (!lumora::testing::runningAsRoot()) GTEST_SKIP() << "the client executable must be root's";
    lumora::testing::TempTree tree;
    ::chmod(tree.root().c_str(), 0755);
    // Nothing by that name in a folder the path policy allows: asked about, never removed.
    std::unique_ptr<lumora::testing::TempTree> allowed = lumora::testing::allowedTree();
    if (!allowed) GTEST_SKIP() << "no folder the path policy allows removals in";
    const std::string gone = allowed->path("gone");
    std::string self = std::filesystem::read_symlink("/proc/self/exe");
    std::string socket = tree.path("helper.sock");
    std::mutex lock;
    std::vector<pid_t> askedFor;
    auto environment = std::make_shared<HelperEnvironment>();
    environment->users = [](uid_t) { return UserEntry{"/home/someone", 100}; };
    environment->authorize = [&](const PeerCheck::Peer& caller, std::string_view, const auto&, auto,
                                 auto) {
        std::lock_guard guard(lock);
        askedFor.push_back(caller.pid);
        return AuthorizationAnswer::refused;
    };
    HelperDaemon daemon(listenOn(socket), {tree.file("helper-executable"), self, 50ms, 0ms},
                        environment);
    std::thread running([&] { daemon.run(); });

    struct Case {
        const char* what;
        bool childSends;
        AuthorizationAnswer answer;
        bool asked;
    } cases[] = {
        {"the process that connected asks", false, AuthorizationAnswer::refused, true},
        {"its child asks after it has exited", true, AuthorizationAnswer::callerGone, false},
    };
    for (const Case& c : cases) {
        askedFor.clear();
        int go[2], answer[2];
        ASSERT_EQ(::pipe(go), 0);
        ASSERT_EQ(::pipe(answer), 0);
        pid_t connector = ::fork();
        ASSERT_GE(connector, 0);
        if (connector == 0) {
            ::close(go[1]);
            ::close(answer[0]);
            connectThenAsk(socket, self, gone, c.childSends, go[0], answer[1]);
        }
        ::close(go[0]);
        ::close(answer[1]);
        int status = 0;
        if (c.childSends) {
            // The connector exits once its child is forked; then the child may ask.
            ::waitpid(connector, &status, 0);
            ASSERT_EQ(::write(go[1], "g", 1), 1);
        }
        std::string text;
        char buffer[512];
        ssize_t n;
        while ((n = ::read(answer[0], buffer, sizeof buffer)) > 0) text.append(buffer, n);
        ::close(answer[0]);
        ::close(go[1]);
        if (!c.childSends) ::waitpid(connector, &status, 0);
        EXPECT_EQ(text, refusalText(c.answer)) << c.what;
        std::lock_guard guard(lock);
        EXPECT_EQ(askedFor.size(), c.asked ? 1u : 0u) << c.what;
        if (c.asked && !askedFor.empty()) {
            EXPECT_EQ(askedFor[0], connector) << c.what;
        }
    }
    daemon.end(0ms);
    running.join();
}

}  // namespace
