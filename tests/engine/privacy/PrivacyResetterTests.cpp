/*
 * Checks that a reset reaches the right tool with the right words, and that a refused one reaches
 * none. `PrivacyResetter` takes an item, turns it away if it is blocked, picks the runner by the
 * item's store and hands on the shortened service name. `TCCUtilRunner` applies the policy again,
 * builds the command line and turns the exit status and output into an outcome. Recording doubles
 * take the place of the runners and the launcher, while the last test starts real processes.
 */
#include "engine/privacy/PrivacyResetter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <vector>

#include "support/TempTree.h"

namespace lumora::engine {
namespace {

// The resetter and the runners refuse with this same text, so the tests of both layers compare
// against it.
const std::string settingsOnly = "Это разрешение Lumora изменить не может";

// Records every reset it is asked for and answers `reset`.
class RecordingRunner : public TCCResetRunning {
  public:
    // Mutable because `reset` is const. One call is kept as one string, such as "Camera
    // com.acme.editor", so that a test can compare service, client and order together.
    mutable std::vector<std::string> calls;
    TCCResetOutcome reset(const std::string& service, const std::string& bundleID) const override {
        calls.push_back(service + " " + bundleID);
        return TCCResetOutcome::reset();
    }
};

// Answers the queued results in turn and records the command lines.
class FakeLauncher : public ProcessLaunching {
  public:
    // Needs one queued answer for each run that is expected, since taking the front of an empty
    // deque is undefined. The refusal test queues none because no run may happen there.
    mutable std::deque<std::optional<Result>> answers;
    mutable std::vector<std::vector<std::string>> runs;
    std::optional<Result> run(const std::string& tool,
                              const std::vector<std::string>& arguments) const override {
        std::vector<std::string> line = {tool};
        line.insert(line.end(), arguments.begin(), arguments.end());
        runs.push_back(line);
        // Copied before `pop_front`, which destroys the element at the front.
        std::optional<Result> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Builds an item without a scan or a locator, so the client serves as its own display name. It
// takes the full service name, prefix included. The authorization is allowed, so it is the service
// or the client that blocks an item.
PrivacyItem item(const std::string& service, const std::string& client,
                 TCCStore store = TCCStore::user) {
    TCCEntry entry;
    entry.service = service;
    entry.client = client;
    entry.clientType = client.starts_with('/') ? TCCClientType::path : TCCClientType::bundleID;
    entry.authorization = TCCAuthorization::allowed();
    entry.store = store;
    PrivacyClient resolved{
        client, client.starts_with('/') ? PrivacyClient::Kind::path : PrivacyClient::Kind::app,
        client, std::nullopt, false};
    return {entry, PrivacyCatalog::service(service), resolved, std::nullopt};
}

class PrivacyResetterTest : public ::testing::Test {
  protected:
    std::shared_ptr<RecordingRunner> user = std::make_shared<RecordingRunner>();
    std::shared_ptr<RecordingRunner> system = std::make_shared<RecordingRunner>();
};

TEST_F(PrivacyResetterTest, BlockedItemsAreRefusedWithoutARunner) {
    PrivacyResetter resetter(user, system);
    // One item for each ground of refusal: an Apple client, the application itself, a client given
    // by path and a service that is not supported. The last one is a system row, so both runners
    // are put to the test.
    for (const PrivacyItem& blocked :
         {item("kTCCServiceCamera", "com.apple.Safari"),
          item("kTCCServiceCamera", "com.zelto.Lumora"),
          item("kTCCServiceCamera", "/usr/local/bin/tool"),
          item("kTCCServiceLiverpool", "com.acme.editor", TCCStore::system)}) {
        // Makes sure the item is blocked to begin with; otherwise the refusal below would say
        // nothing about the block.
        ASSERT_TRUE(blocked.resetBlock().has_value()) << blocked.entry.client;
        EXPECT_EQ(resetter.reset(blocked), TCCResetOutcome::failed(settingsOnly));
    }
    EXPECT_TRUE(user->calls.empty());
    EXPECT_TRUE(system->calls.empty());
}

TEST_F(PrivacyResetterTest, EachStoreGoesToItsOwnRunner) {
    PrivacyResetter both(user, system);
    EXPECT_EQ(both.reset(item("kTCCServiceCamera", "com.acme.editor", TCCStore::system)),
              TCCResetOutcome::reset());
    EXPECT_EQ(both.reset(item("kTCCServiceMicrophone", "com.acme.editor")),
              TCCResetOutcome::reset());
    // Each recorder holds exactly its own call, so neither store's reset was sent to the other
    // runner or to both.
    EXPECT_EQ(system->calls, std::vector<std::string>{"Camera com.acme.editor"});
    EXPECT_EQ(user->calls, std::vector<std::string>{"Microphone com.acme.editor"});

    // Without the helper a system grant is never reset as the user.
    PrivacyResetter userOnly(user);
    TCCResetOutcome outcome =
        userOnly.reset(item("kTCCServiceCamera", "com.acme.editor", TCCStore::system));
    EXPECT_EQ(outcome.kind(), TCCResetOutcome::Kind::needsHelper);
    EXPECT_EQ(outcome.text(), "Нужен помощник для системных разрешений");
    // Still the one call that `both` made above through the same recorder: the refused system
    // reset added nothing.
    EXPECT_EQ(user->calls.size(), 1u);
}

TEST(TCCUtilRunnerTest, OutcomesOfTheTool) {
    using Result = ProcessLaunching::Result;
    struct Case {
        const char* name;
        std::optional<Result> answer;
        TCCResetOutcome expected;
    };
    // The exit status decides, not the text: output after status 0 is ignored. After a failure the
    // output is trimmed, so "\n  Bad request\n\n" becomes "Bad request"; if nothing but blanks is
    // left, a general message takes its place. No result at all means that the tool could not be
    // started.
    const std::vector<Case> cases = {
        {"success with a notice", Result{0, "Successfully reset"}, TCCResetOutcome::reset()},
        {"failure with a line", Result{1, "\n  Bad request\n\n"},
         TCCResetOutcome::failed("Bad request")},
        {"failure in silence", Result{1, " \n"},
         TCCResetOutcome::failed("tccutil завершился с ошибкой")},
        {"tool not runnable", std::nullopt,
         TCCResetOutcome::failed("Не удалось запустить tccutil")},
    };
    for (const Case& c : cases) {
        // A new launcher for each case, so that `runs` holds one command line and no answer is
        // left over from the case before.
        auto launcher = std::make_shared<FakeLauncher>();
        launcher->answers = {c.answer};
        EXPECT_EQ(TCCUtilRunner(launcher).reset("Camera", "com.acme.editor"), c.expected) << c.name;
        EXPECT_EQ(launcher->runs, (std::vector<std::vector<std::string>>{
                                      {"/usr/bin/tccutil", "reset", "Camera", "com.acme.editor"}}))
            << c.name;
    }
}

TEST(TCCUtilRunnerTest, PolicyRefusalsNeverStartTheTool) {
    auto launcher = std::make_shared<FakeLauncher>();
    TCCUtilRunner runner(launcher);
    // Refused in turn for an unknown service, a service name that still has its prefix, an Apple
    // client and the application itself. The runner checks these on its own and does not count on
    // the resetter having done so.
    for (auto [service, client] : std::vector<std::pair<std::string, std::string>>{
             {"FooBar", "com.acme.editor"},
             {"kTCCServiceCamera", "com.acme.editor"},  // the long name is not the policy's
             {"Camera", "com.apple.Safari"},
             {"Camera", "com.zelto.Lumora"}}) {
        EXPECT_EQ(runner.reset(service, client), TCCResetOutcome::failed(settingsOnly)) << service;
        // The dry run follows the same policy, so it cannot promise a reset that the real runner
        // would turn down.
        EXPECT_EQ(DryRunTCCRunner().reset(service, client), TCCResetOutcome::failed(settingsOnly));
    }
    EXPECT_TRUE(launcher->runs.empty());
    EXPECT_EQ(DryRunTCCRunner().reset("Camera", "com.acme.editor"), TCCResetOutcome::reset());
}

TEST(TCCUtilRunnerTest, ServiceNamesReachTheRunnerShortened) {
    auto user = std::make_shared<RecordingRunner>();
    PrivacyResetter resetter(user);
    resetter.reset(item("kTCCServiceCamera", "com.acme.editor"));
    // With nothing after the prefix, shortening would leave an empty service name. The item is
    // blocked first, so the recorder keeps just the one call.
    resetter.reset(item("kTCCService", "com.acme.editor"));  // blocked: unknown service
    EXPECT_EQ(user->calls, std::vector<std::string>{"Camera com.acme.editor"});
}

TEST(SystemProcessLauncherTest, TimeOutOutputAndAbsentTool) {
    SystemProcessLauncher launcher;
    EXPECT_EQ(launcher.timeout, 20);
    testing::TempTree temp;
    // The script writes the byte 0xFF, which is never valid in UTF-8, prints to both output
    // streams and exits with 3.
    std::string tool =
        temp.tool("tool", "printf '  ok \\377 \\n\\n' ; printf 'err\\n' >&2; exit 3");
    std::optional<ProcessLaunching::Result> result = launcher.run(tool, {});
    ASSERT_TRUE(result);
    // A non-zero status is still a result. An empty optional is kept for a tool that could not be
    // started, as the check of the absent path shows.
    EXPECT_EQ(result->status, 3);
    // The bad byte comes back as U+FFFD, the error text follows the normal output, and blanks are
    // trimmed at the two ends but kept in between.
    EXPECT_EQ(result->output, "ok \xEF\xBF\xBD \n\nerr");
    EXPECT_EQ(launcher.run(temp.path("absent"), {}), std::nullopt);
    // Where the real tool exists, the check below would carry out an actual reset on the machine,
    // so the test stops here. The checks above have already run by then.
    if (::access("/usr/bin/tccutil", X_OK) == 0) GTEST_SKIP() << "this machine has a tccutil";
    EXPECT_EQ(
        TCCUtilRunner(std::make_shared<SystemProcessLauncher>()).reset("Camera", "com.acme.editor"),
        TCCResetOutcome::failed("Не удалось запустить tccutil"));
}

}  // namespace
}  // namespace lumora::engine
