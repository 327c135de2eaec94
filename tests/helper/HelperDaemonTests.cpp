// The daemon's services, reached through its socket: each is bound to its caller's uid.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "helper-protocol/HelperConnection.h"
#include "helper-protocol/HelperSocket.h"
#include "helper/HelperDaemon.h"
#include "support/ChildProcess.h"
#include "support/SpawnedStep.h"
#include "support/TempTree.h"

namespace {

using namespace lumora::helper;
using namespace lumora::helper_protocol;
using namespace std::chrono_literals;

// "" when the helper at `socket` refuses to remove a path the policy forbids, for want of it;
// else what went wrong.
std::string removeNothingThrough(const std::string& socket, const std::string& helper) {
    auto opened = HelperConnection::open({socket, helper, 5000ms});
    if (auto* f = std::get_if<HelperCallFailure>(&opened)) return f->reason;
    HelperRequest request;
    request.op = HelperOperation::removeItems;
    request.paths = {"/Library/Caches/com.example.missing/x"};
    request.listed = {lumora::platform::ItemIdentity{}};
    auto answer = std::get<HelperConnection>(opened).call(request);
    if (auto* f = std::get_if<HelperCallFailure>(&answer)) return f->reason;
    auto failures = std::get<RemovalFailures>(std::get<HelperReplyValue>(answer));
    // Its folder is not there.
    return failures.size() == 1 && failures.count(request.paths[0]) &&
                   failures[request.paths[0]].kind == RemovalFailureKind::gone
               ? ""
               : "unexpected answer";
}

// Arguments: the socket's path and the helper's executable.
LUMORA_SPAWNED_STEP(removesNothing) {
    return removeNothingThrough(arguments.at(0), arguments.at(1));
}

TEST(HelperDaemon, EachConnectionsServiceActsForItsCallersUID) {
    if (!lumora::testing::runningAsRoot()) GTEST_SKIP() << "the client executable must be root's";
    lumora::testing::TempTree tree;
    ::chmod(tree.root().c_str(), 0755);
    std::string self = std::filesystem::read_symlink("/proc/self/exe");
    std::string socket = tree.path("helper.sock");

    // The user database is asked for the home of whoever the service acts for.
    std::mutex lock;
    std::set<uid_t> asked;
    auto environment = std::make_shared<HelperEnvironment>();
    environment->users = [&](uid_t uid) -> std::optional<UserEntry> {
        std::lock_guard guard(lock);
        asked.insert(uid);
        return std::nullopt;
    };
    environment->authorize = [](const auto&, std::string_view, const auto&, auto, auto) {
        return AuthorizationAnswer::authorized;
    };
    HelperDaemon daemon(listenOn(socket), {tree.file("helper-executable"), self, 50ms, 0ms},
                        environment);
    std::thread running([&] { daemon.run(); });

    EXPECT_EQ(removeNothingThrough(socket, self), "");
    if (!lumora::testing::expectChildAnswer(lumora::testing::runSpawnedStep(
            "removesNothing", {socket, self}, {.user = lumora::testing::nobodyUID})))
        return;
    daemon.end(0ms);
    running.join();
    std::lock_guard guard(lock);
    EXPECT_EQ(asked, (std::set<uid_t>{::geteuid(), 65534}));
}

}  // namespace
