// The helper client: its status from the service's state, the version check with its one
// retry, and registration with its remembered error.
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "app/shell/helper/HelperClient.h"
#include "shell/FakeHelper.h"
#include "shell/ShellFakes.h"

namespace {

using namespace lumora::app;
using namespace lumora::app::testing;
using Kind = HelperStatus::Kind;
using State = HelperService::State;
using lumora::helper_protocol::HelperOperation;
using lumora::helper_protocol::HelperReplyValue;

}  // namespace

namespace lumora::app {
// Steps a HelperClient through its asynchronous work by hand. State reads, registrations and
// version answers come back through the dispatcher, and a test takes them with awaitMain, so the
// number and order of those calls is part of what is checked. Time moves only when a test advances
// the fake clock, and version answers are scripted in the fake helper before they are asked for.
// PrintTo stands in the namespace of HelperStatus because GoogleTest finds it by
// argument-dependent lookup; failed comparisons then show the status as text.
void PrintTo(const HelperStatus& status, std::ostream* out) {
    *out << status.text();
}
}  // namespace lumora::app

namespace {

class HelperClientTest : public ::testing::Test {
  protected:
    // A client whose first read of the service state has answered.
    std::unique_ptr<HelperClient> makeClient(lumora::helper_protocol::HelperEndpoint endpoint) {
        auto client = std::make_unique<HelperClient>(
            service, HelperCaller(std::move(endpoint), clock), *clock, dispatcher, log);
        // The constructor starts a state read. It is taken here so that its result cannot be
        // mistaken for a later step in tests that count deliveries.
        while (client->statusPending())
            if (!dispatcher.awaitMain()) ADD_FAILURE() << "the first read never answered";
        return client;
    }
    // A client whose helper never answers: nothing listens on its socket.
    std::unique_ptr<HelperClient> unreachableClient() { return makeClient(helper.nowhere()); }
    // Null when the helper cannot start, so a caller must check the result and skip before using
    // it.
    std::unique_ptr<HelperClient> reachableClient() {
        if (!helper.start()) return nullptr;
        return makeClient(helper.endpoint());
    }

    // Runs a refresh whose every query is answered (or refused) at once.
    void refreshAnswered(HelperClient& client) {
        bool done = false;
        client.refresh([&] { done = true; });
        while (!done) {
            ASSERT_TRUE(dispatcher.awaitMain());
            // A pause before a second query ends only when the fake clock moves. Without this step
            // a refresh whose first query fails would never finish.
            if (!done) clock->advance(HelperClient::versionRetryPause);
        }
    }
    // The completion comes after the service's new state has been taken, so callers may check the
    // status and the log as soon as this returns.
    void registerUntilDone(HelperClient& client) {
        bool done = false;
        client.registerHelper([&] { done = true; });
        while (!done) ASSERT_TRUE(dispatcher.awaitMain());
    }
    // Reads the service's state and waits until the status has taken it.
    void syncNow(HelperClient& client) {
        bool done = false;
        client.syncStatus([&] { done = true; });
        while (!done) ASSERT_TRUE(dispatcher.awaitMain());
    }
    std::vector<std::string> messages(LogLevel level) const {
        std::vector<std::string> found;
        // Lines of other categories are left out, so tests can compare the whole list exactly.
        for (const LogLine& line : log.lines())
            if (line.category == LogCategory::helper && line.level == level)
                found.push_back(line.message);
        return found;
    }

    std::shared_ptr<FakeHelperService> service = std::make_shared<FakeHelperService>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    // The clients get the dispatcher and the log from here. They are locals of the tests, and so
    // are gone before these members are destroyed.
    TestDispatcher dispatcher;
    RecordingLog log;
    FakeHelper helper;
};

TEST_F(HelperClientTest, StatusFollowsTheServiceState) {
    auto client = unreachableClient();
    EXPECT_EQ(client->status(), HelperStatus::of(Kind::notInstalled));
    int changes = 0;
    QObject::connect(client.get(), &HelperClient::statusChanged, [&] { ++changes; });
    // Five states but four changes: from notInstalled to needsApproval, nothing for the repeat,
    // then enabled, unavailable and back to notInstalled. The helper is unreachable throughout, so
    // a sync settles the status from the service alone.
    const std::vector<std::pair<State, Kind>> cases = {
        {State::requiresApproval, Kind::needsApproval},
        {State::requiresApproval, Kind::needsApproval},
        {State::enabled, Kind::enabled},
        {State::notFound, Kind::unavailable},
        {State::notRegistered, Kind::notInstalled},
    };
    for (auto [state, kind] : cases) {
        service->setState(state);
        syncNow(*client);
        EXPECT_EQ(client->status(), HelperStatus::of(kind));
    }
    EXPECT_EQ(changes, 4);  // the repeated state changed nothing
}

// systemctl may take seconds to answer: the GUI thread never waits for it, whatever asks for
// the state (the first read, a sync, a refresh, a registration).
TEST_F(HelperClientTest, TheServiceStateIsReadOffTheGuiThread) {
    auto client = unreachableClient();
    service->setState(State::enabled);
    syncNow(*client);
    refreshAnswered(*client);
    registerUntilDone(*client);
    // Runs whatever is still queued for the main thread before the recorded reads are looked at.
    dispatcher.runMain();
    const std::vector<std::thread::id> threads = service->stateThreads();
    // makeClient, the sync, the refresh and the registration each read the state, which makes
    // four. More reads would be fine as long as none is made on this thread.
    EXPECT_GE(threads.size(), 4u);
    for (std::thread::id thread : threads) EXPECT_NE(thread, std::this_thread::get_id());
}

// Reads that answer out of order: the status keeps the newest read's state.
TEST_F(HelperClientTest, AnOlderReadAnsweringLastIsDropped) {
    auto client = unreachableClient();
    auto gate = std::make_shared<std::promise<void>>();
    // A shared future can be copied, so the service can hold one while the test keeps the promise
    // that opens it.
    std::shared_future<void> opened = gate->get_future().share();
    service->blockReads(opened);
    service->setState(State::enabled);
    client->syncStatus();  // waits inside the service until the gate opens
    while (service->stateThreads().size() < 2) std::this_thread::yield();
    // The loop above waited for a second recorded read, the first being makeClient's. Lifting the
    // block sooner could let the older read through before the newer one, and nothing would arrive
    // out of order.
    service->blockReads({});
    service->setState(State::notFound);
    syncNow(*client);
    EXPECT_EQ(client->status(), HelperStatus::of(Kind::unavailable));
    // Only now can the older read finish. Its result is still delivered, which the next line waits
    // for, but it must not change the status.
    gate->set_value();
    ASSERT_TRUE(dispatcher.awaitMain());
    EXPECT_FALSE(client->statusPending());
    EXPECT_EQ(client->status(), HelperStatus::of(Kind::unavailable));
}

TEST_F(HelperClientTest, TheVersionAnswerDecidesEnabledOrOutdated) {
    service->setState(State::enabled);
    auto client = reachableClient();
    if (!client) GTEST_SKIP() << "the transport's peer checks need root";
    struct Step {
        std::string answer;
        State serviceAfter;
        // A refresh asks the helper for its version and a sync does not, so the two can leave
        // different statuses.
        HelperStatus afterRefresh, afterSync;
    };
    // While the service stays enabled, a sync keeps the verdict of the last version answer. The
    // last step shows the limit: 1.5 first gives outdated, then the service is no longer
    // registered and the sync turns that into notInstalled.
    const std::vector<Step> steps = {
        {"1.5", State::enabled, HelperStatus::outdated("1.5"), HelperStatus::outdated("1.5")},
        // A helper of the wire before this one (it took a removal without its listed items).
        {"1.6", State::enabled, HelperStatus::outdated("1.6"), HelperStatus::outdated("1.6")},
        {"1.7", State::enabled, HelperStatus::of(Kind::enabled), HelperStatus::of(Kind::enabled)},
        {"1.5", State::notRegistered, HelperStatus::outdated("1.5"),
         HelperStatus::of(Kind::notInstalled)},
    };
    for (const Step& step : steps) {
        // The step before may have left the service unregistered, and a refresh queries the
        // version only of an enabled helper.
        service->setState(State::enabled);
        helper.script(HelperOperation::version, HelperReplyValue(step.answer));
        refreshAnswered(*client);
        EXPECT_EQ(client->status(), step.afterRefresh) << step.answer;
        service->setState(step.serviceAfter);
        syncNow(*client);
        EXPECT_EQ(client->status(), step.afterSync) << step.answer;
    }
    // Four lines for four refreshes: the syncs in between asked for no version.
    EXPECT_EQ(messages(LogLevel::standard),
              (std::vector<std::string>{"helper version check: running 1.5, expected 1.7",
                                        "helper version check: running 1.6, expected 1.7",
                                        "helper version check: running 1.7, expected 1.7",
                                        "helper version check: running 1.5, expected 1.7"}));
    EXPECT_TRUE(clock->sleeps().empty());  // every first query was answered
}

TEST_F(HelperClientTest, ASecondQueryFollowsTwoSecondsAfterTheFirstGotNoAnswer) {
    service->setState(State::enabled);
    auto client = reachableClient();
    if (!client) GTEST_SKIP() << "the transport's peer checks need root";
    // Answers are used in the order they are scripted. The first query is held without a reply, so
    // only its time-out can end it; the second gets 1.4.
    helper.script(HelperOperation::version, FakeHelper::Held{});
    helper.script(HelperOperation::version, HelperReplyValue(std::string("1.4")));
    bool done = false;
    client->refresh([&] { done = true; });
    ASSERT_TRUE(dispatcher.awaitMain());  // the service's state: the query follows
    // The query must have reached the helper before the clock moves, so that the time-out runs out
    // on a query really under way.
    ASSERT_TRUE(helper.awaitRequests(1));
    clock->advance(HelperClient::versionTimeout);  // the first query's time-out
    ASSERT_TRUE(dispatcher.awaitMain());
    EXPECT_EQ(clock->sleeps(), std::vector<double>{2});
    // 1.9 seconds is just short of the pause: nothing is delivered and the helper has still seen
    // one request. The 0.1 below completes the two seconds and lets the second query go.
    clock->advance(1.9);
    EXPECT_EQ(dispatcher.runMain(), 0);
    EXPECT_EQ(helper.requests().size(), 1u);
    clock->advance(0.1);
    ASSERT_TRUE(dispatcher.awaitMain());
    EXPECT_TRUE(done);
    EXPECT_EQ(helper.requests().size(), 2u);
    EXPECT_EQ(client->status(), HelperStatus::outdated("1.4"));
    // One missed answer is no error when the retry gets through.
    EXPECT_TRUE(messages(LogLevel::error).empty());
}

TEST_F(HelperClientTest, NoAnswerTwiceLogsOneErrorAndKeepsTheStatus) {
    service->setState(State::enabled);
    auto client = unreachableClient();  // refused at once, each time: the fall-back value
    refreshAnswered(*client);
    // A single pause means two queries and no third.
    EXPECT_EQ(clock->sleeps(), std::vector<double>{2});
    // The service says enabled, and a version that could not be learned does not take that away.
    EXPECT_EQ(client->status(), HelperStatus::of(Kind::enabled));
    EXPECT_EQ(messages(LogLevel::error),
              std::vector<std::string>{"helper version check: no answer over XPC"});
}

TEST_F(HelperClientTest, RefreshAsksNothingOfAHelperThatDoesNotRun) {
    for (State state : {State::notRegistered, State::requiresApproval, State::notFound}) {
        service->setState(state);
        // Each state gets a new client and a restarted helper, so nothing learned under one state
        // carries over to the next.
        auto client = reachableClient();
        if (!client) GTEST_SKIP() << "the transport's peer checks need root";
        bool done = false;
        client->refresh([&] { done = true; });
        while (!done) ASSERT_TRUE(dispatcher.awaitMain());
        helper.stop();
    }
    // The helper was listening each time, so no connection means the client never tried, not that
    // it was refused.
    EXPECT_EQ(helper.connections(), 0);
}

TEST_F(HelperClientTest, ARegistrationErrorIsShownUntilTheHelperRuns) {
    auto client = unreachableClient();
    const HelperFailure refused{HelperFailure::Kind::notApproved, {}};
    // The registration to come fails with this error and leaves the service unregistered.
    service->registering(State::notRegistered, refused);
    registerUntilDone(*client);
    EXPECT_EQ(client->registerError(), refused);
    EXPECT_EQ(client->visibleError(), client->registerError());
    EXPECT_EQ(messages(LogLevel::error),
              std::vector<std::string>{
                  "helper register failed: the administrator's approval was not given"});
    EXPECT_EQ(messages(LogLevel::standard),
              std::vector<std::string>{"helper registered, status notInstalled"});

    // The user enabled the helper some other way: the error is kept but no longer shown.
    service->setState(State::enabled);
    syncNow(*client);
    // The visible error depends on the current status, the stored one does not: an enabled helper
    // hides the error without erasing it.
    EXPECT_EQ(client->visibleError(), std::nullopt);
    EXPECT_TRUE(client->registerError());

    // A registration that succeeds is what clears the stored error.
    service->registering(State::enabled);
    registerUntilDone(*client);
    EXPECT_EQ(client->registerError(), std::nullopt);
}

TEST_F(HelperClientTest, ARegistrationAwaitingApprovalOpensItsSettingsOnce) {
    auto client = unreachableClient();
    service->registering(State::requiresApproval);
    registerUntilDone(*client);
    // The approval settings come after the registration, once the service has said it needs
    // approval, and are opened only once.
    EXPECT_EQ(service->calls(), (std::vector<std::string>{"register", "approval"}));
    EXPECT_EQ(messages(LogLevel::standard),
              std::vector<std::string>{"helper registered, status needsApproval"});
    // Waiting for approval is a normal outcome and leaves no error to show.
    EXPECT_EQ(client->visibleError(), std::nullopt);
}

TEST_F(HelperClientTest, ReinstallUnregistersRegistersAndRefreshes) {
    service->setState(State::enabled);
    auto client = reachableClient();
    if (!client) GTEST_SKIP() << "the transport's peer checks need root";
    helper.script(HelperOperation::version, HelperReplyValue(std::string("1.5")));
    refreshAnswered(*client);
    ASSERT_EQ(client->status(), HelperStatus::outdated("1.5"));

    std::vector<HelperStatus> seen;
    // Connected after the first refresh, so the list begins with the changes the reinstall makes.
    QObject::connect(client.get(), &HelperClient::statusChanged,
                     [&] { seen.push_back(client->status()); });
    service->registering(State::enabled);
    // No completion is passed here, so the test follows the work by taking its deliveries one at a
    // time.
    client->reinstall();
    ASSERT_TRUE(dispatcher.awaitMain());  // unregistered
    ASSERT_TRUE(dispatcher.awaitMain());  // registered
    ASSERT_TRUE(dispatcher.awaitMain());  // the new helper's answer
    EXPECT_EQ(service->calls(), (std::vector<std::string>{"unregister", "register"}));
    // The outdated verdict goes with the unregistration: the status passes through notInstalled
    // and does not jump straight to enabled.
    EXPECT_EQ(seen, (std::vector<HelperStatus>{HelperStatus::of(Kind::notInstalled),
                                               HelperStatus::of(Kind::enabled)}));
    EXPECT_EQ(client->registerError(), std::nullopt);  // the unregistration's error is ignored
}

TEST_F(HelperClientTest, TheNextStepRegistersOrReinstallsOnceUntilTheOutcomeIsApplied) {
    auto client = unreachableClient();
    // Making the client has already run work in the background, so the count at the end is taken
    // relative to this.
    const std::size_t runsBefore = dispatcher.backgroundRuns();
    std::vector<bool> registering;
    QObject::connect(client.get(), &HelperClient::registeringChanged,
                     [&] { registering.push_back(client->registering()); });
    service->registering(State::enabled);
    client->takeNextStep();
    EXPECT_TRUE(client->registering());
    client->takeNextStep();               // a second press while the first runs starts nothing
    ASSERT_TRUE(dispatcher.awaitMain());  // registered
    EXPECT_TRUE(client->registering());   // until the service's new state is known
    ASSERT_TRUE(dispatcher.awaitMain());
    EXPECT_FALSE(client->registering());
    // One true and one false for two presses: the ignored press does not signal either.
    EXPECT_EQ(registering, (std::vector<bool>{true, false}));
    EXPECT_EQ(service->calls(), std::vector<std::string>{"register"});
    EXPECT_EQ(client->status(), HelperStatus::of(Kind::enabled));
    client->takeNextStep();  // an enabled helper needs nothing
    EXPECT_FALSE(client->registering());
    // The press during the registration and the one on an enabled helper each added no background
    // work.
    EXPECT_EQ(dispatcher.backgroundRuns(), runsBefore + 2);  // the registration, its state read
}

TEST_F(HelperClientTest, TheNextStepOfAnOutdatedHelperIsAReinstallThatHoldsUntilRegistered) {
    service->setState(State::enabled);
    auto client = reachableClient();
    if (!client) GTEST_SKIP() << "the transport's peer checks need root";
    helper.script(HelperOperation::version, HelperReplyValue(std::string("1.5")));
    refreshAnswered(*client);
    ASSERT_EQ(client->status(), HelperStatus::outdated("1.5"));
    // Scripted before the reinstall, because the refresh that ends it queries the new helper by
    // itself.
    helper.script(HelperOperation::version, HelperReplyValue(std::string("1.7")));
    service->registering(State::enabled);
    client->takeNextStep();
    EXPECT_TRUE(client->registering());
    ASSERT_TRUE(dispatcher.awaitMain());  // unregistered
    EXPECT_TRUE(client->registering());
    // Pressed between the two halves, when the old helper is gone and the new one not yet
    // registered. The calls compared at the end hold a single register, so this press started
    // nothing.
    client->takeNextStep();
    ASSERT_TRUE(dispatcher.awaitMain());  // registered
    ASSERT_TRUE(dispatcher.awaitMain());  // the service's new state
    // The hold ends with the service's new state and does not wait for the version check that
    // follows.
    EXPECT_FALSE(client->registering());
    ASSERT_TRUE(dispatcher.awaitMain());  // the refresh's state read
    ASSERT_TRUE(dispatcher.awaitMain());  // the new helper's answer
    EXPECT_EQ(service->calls(), (std::vector<std::string>{"unregister", "register"}));
    // The refresh reads the state again and then gets 1.7, the version the client expects, so the
    // earlier outdated verdict is gone.
    EXPECT_EQ(client->status(), HelperStatus::of(Kind::enabled));
}

}  // namespace
