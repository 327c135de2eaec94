// The caller of a request is the process that connected, as pinned when the helper took its
// connection: a request sent on that connection by another process, once the one that connected
// has exited, is refused before polkit is asked. Needs root (the client executable must be
// root's).
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <thread>

#include "helper-protocol/HelperConnection.h"
#include "helper-protocol/HelperSocket.h"
#include "helper/AllowedTree.h"
#include "helper/HelperDaemon.h"
#include "support/SpawnedStep.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::helper;
using namespace lumora::helper_protocol;
using namespace std::chrono_literals;

// Arguments: the socket's path, the helper's executable, the path whose removal is sent, and
// "its child asks" to leave the removal to a child it forks once served, which asks once let go
// (after the process that connected has exited). Connects and is served once, then sends the
// removal: the answer's text.
LUMORA_SPAWNED_STEP(connectThenAsk) {
    auto opened = HelperConnection::open({arguments.at(0), arguments.at(1), 5000ms});
    if (auto* f = std::get_if<HelperCallFailure>(&opened)) return "refused: " + f->reason;
    auto& connection = std::get<HelperConnection>(opened);
    HelperRequest version;
    version.op = HelperOperation::version;
    // Answered: the helper has taken the connection and pinned this process.
    if (!std::holds_alternative<HelperReplyValue>(connection.call(version))) return "no version";
    if (arguments.at(3) == "its child asks") {
        // This process runs no other thread: its child may go on after a fork.
        if (::fork() != 0) ::_exit(0);
        lumora::testing::awaitRelease();
    }
    HelperRequest removal;
    removal.op = HelperOperation::removeItems;
    removal.paths = {arguments.at(2)};
    removal.listed = {lumora::platform::ItemIdentity{}};
    auto reply = connection.call(removal);
    if (auto* f = std::get_if<HelperCallFailure>(&reply)) return "failed: " + f->reason;
    RemovalFailures failures = std::get<RemovalFailures>(std::get<HelperReplyValue>(reply));
    return failures.size() == 1 ? failures.begin()->second.text : "unexpected answer";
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
        lumora::testing::SpawnedStep connector(
            "connectThenAsk", {socket, self, gone, c.childSends ? "its child asks" : "it asks"});
        if (c.childSends) {
            // The connector exits once its child is forked; then the child may ask.
            ASSERT_TRUE(connector.awaitExit()) << c.what;
            connector.release();
        }
        EXPECT_EQ(connector.answer(), refusalText(c.answer)) << c.what;
        std::lock_guard guard(lock);
        EXPECT_EQ(askedFor.size(), c.asked ? 1u : 0u) << c.what;
        if (c.asked && !askedFor.empty()) {
            EXPECT_EQ(askedFor[0], connector.pid()) << c.what;
        }
    }
    daemon.end(0ms);
    running.join();
}

}  // namespace
