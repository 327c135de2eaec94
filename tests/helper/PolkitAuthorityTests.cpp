// polkit's answers as the helper reads them, from python3-dbusmock's polkitd template on a bus
// of the test's own.
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include "helper-protocol/DecisionWait.h"
#include "helper-protocol/HelperChannel.h"
#include "helper-protocol/PeerCheck.h"
#include "helper/PolkitAuthority.h"
#include "helper/PolkitMock.h"
#include "helper/SilentPolkit.h"

namespace {

using namespace lumora::helper;
using namespace std::chrono_literals;
using lumora::helper_protocol::PeerCheck::Peer;
using lumora::testing::PolkitMock;

// The mock refuses this action until a test allows it, and the recording test expects the name
// back word for word.
constexpr const char* removal = "com.zelto.Lumora.Helper.remove-items";
// Two items with a path each, which reach polkit as items=2, path and path2, with the first text
// as request.
const AuthorizationDetails asked{"remove for good", 2, {"/Library/Caches/a", "/Library/Caches/b"}};

// The fields go in the order user id, process id, start time. A start time that cannot be read
// becomes 0.
Peer self() {
    return Peer{::getuid(), ::getpid(),
                lumora::helper_protocol::PeerCheck::processStartTime(::getpid()).value_or(0)};
}

// Each test gets a fixture object and so a bus and mock of its own: what one test allows or hangs
// does not reach the next.
class PolkitAuthorityTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why = polkit.start();
        if (!why.empty()) GTEST_SKIP() << why;
    }
    // Builds a new PolkitAuthority for every question, so a changed mock is met by a fresh object.
    AuthorizationAnswer ask(std::chrono::milliseconds timeout = 5000ms) {
        return PolkitAuthority(polkit.address()).check(self(), removal, asked, timeout);
    }
    PolkitMock polkit;
};

TEST_F(PolkitAuthorityTest, OnlyAPlainYesAuthorizes) {
    struct Case {
        const char* name;
        std::function<bool(PolkitMock&)> arrange;
        AuthorizationAnswer expected;
    };
    // The rows share one mock and their order matters. "refused" comes first, while nothing is
    // allowed yet, and the two `answerWith` rows come last, because they replace the method that
    // consults the allowed actions.
    const std::vector<Case> cases = {
        {"refused", [](PolkitMock&) { return true; }, AuthorizationAnswer::refused},
        {"another action allowed",
         [](PolkitMock& p) { return p.allow({"com.zelto.Lumora.Helper.set-launch-job"}); },
         AuthorizationAnswer::refused},
        {"authorised", [](PolkitMock& p) { return p.allow({removal}); },
         AuthorizationAnswer::authorized},
        {"challenge dismissed",
         [](PolkitMock& p) {
             // The reply holds whether it is authorized, whether a challenge is needed, and the
             // details. Here only the detail tells a dismissal from a plain refusal.
             return p.answerWith("ret = (False, False, {'polkit.dismissed': 'true'})");
         },
         AuthorizationAnswer::dismissed},
        {"a challenge is no yes",
         [](PolkitMock& p) { return p.answerWith("ret = (False, True, {})"); },
         AuthorizationAnswer::refused},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.arrange(polkit)) << c.name;
        EXPECT_EQ(ask(), c.expected) << c.name;
    }
}

TEST_F(PolkitAuthorityTest, NoAnswerInTimeRefuses) {
    // The action is allowed, so only the missing answer can keep the result from being
    // `authorized`.
    ASSERT_TRUE(polkit.allow({removal}));
    ASSERT_TRUE(polkit.hang(true));
    EXPECT_EQ(ask(300ms), AuthorizationAnswer::timedOut);
}

TEST_F(PolkitAuthorityTest, TheSubjectIsTheCallingProcessWithItsStartTimeAndWhatItAsks) {
    std::string record = polkit.path("asked");
    ASSERT_TRUE(polkit.answerWith(PolkitMock::recordingTo(record, true)));
    // Made-up and all different, so that swapped fields, or the test's own process sent in place
    // of the caller, would show in the record.
    Peer caller{1234, 4321, 987654};
    ASSERT_EQ(PolkitAuthority(polkit.address()).check(caller, removal, asked, 5000ms),
              AuthorizationAnswer::authorized);
    // With no paths the record must have no path key at all, rather than an empty one.
    AuthorizationDetails noPath{"reset a privacy permission", 1, {}};
    ASSERT_EQ(
        PolkitAuthority(polkit.address())
            .check(caller, "com.zelto.Lumora.Helper.reset-privacy-permission", noPath, 5000ms),
        AuthorizationAnswer::authorized);
    // The mock appends a question's line before it answers, so once both checks have returned the
    // file holds both lines in order.
    std::ifstream in(record);
    std::stringstream text;
    text << in.rdbuf();
    // User interaction allowed (flag 1), so polkit may ask for the password.
    EXPECT_EQ(text.str(),
              "unix-process 4321 987654 1234 " + std::string(removal) +
                  " 1 items=2 path=/Library/Caches/a path2=/Library/Caches/b request=remove for "
                  "good\n"
                  "unix-process 4321 987654 1234 com.zelto.Lumora.Helper.reset-privacy-permission"
                  " 1 items=1 request=reset a privacy permission\n");
}

TEST(PolkitAbsentTest, WithoutPolkitOrWithoutABusEverythingIsRefused) {
    PolkitMock bus;
    std::string why = bus.start(false);
    if (!why.empty()) GTEST_SKIP() << why;
    // The bus works but nobody owns polkit's name on it. That reads as `unavailable`, apart from a
    // refusal by polkit itself.
    EXPECT_EQ(PolkitAuthority(bus.address()).check(self(), removal, asked, 5000ms),
              AuthorizationAnswer::unavailable);
    EXPECT_EQ(PolkitAuthority("unix:path=/nonexistent/bus").check(self(), removal, asked, 5000ms),
              AuthorizationAnswer::unavailable);
}

// No one awaits the decision any more: the question is cancelled at once, without waiting for
// polkit's answer or the time-out, so no dialog stays open and the request's place is free.
TEST(PolkitWithdrawalTest, AnAbandonedWaitCancelsTheQuestion) {
    // The bus must come without the mock, since SilentPolkit claims the same name on it.
    PolkitMock bus;
    std::string why = bus.start(false);
    if (!why.empty()) GTEST_SKIP() << why;
    // Declared after `bus`, so it is destroyed first and leaves while the bus daemon still runs.
    lumora::testing::SilentPolkit polkit;
    why = polkit.start(bus.address());
    ASSERT_EQ(why, "");
    using lumora::helper_protocol::DecisionWait;
    using lumora::platform::FileDescriptor;
    struct Case {
        const char* what;
        std::function<void(FileDescriptor& caller, DecisionWait& wait)> abandon;
    };
    const std::vector<Case> cases = {
        {"the caller hangs up", [](FileDescriptor& caller, DecisionWait&) { caller = {}; }},
        {"the request is withdrawn",
         [](FileDescriptor&, DecisionWait& wait) { EXPECT_TRUE(wait.withdraw()); }},
    };
    // SilentPolkit's lists grow across the cases, so the second case waits for two questions and
    // two cancellations.
    std::size_t n = 0;
    for (const Case& c : cases) {
        ++n;
        int ends[2];
        // One end goes into the channel the wait holds, the other plays the caller. Closing the
        // caller's end is the hang-up.
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        FileDescriptor caller(ends[1]);
        DecisionWait wait(
            std::make_shared<lumora::helper_protocol::HelperChannel>(FileDescriptor(ends[0])));
        wait.begin();
        std::optional<AuthorizationAnswer> answer;
        // `check` blocks until it has a result, hence the thread. Its 30 s outlast the 20 s limit
        // of `awaitQuestions`, and `answer` is read only after the join.
        std::thread asking([&] {
            answer = PolkitAuthority(bus.address()).check(self(), removal, asked, 30s, &wait);
        });
        // Kept in a variable and asserted after the join: an ASSERT returning here would destroy a
        // thread that is still joinable, which ends the whole program.
        bool askedInTime = polkit.awaitQuestions(n);
        if (askedInTime)
            c.abandon(caller, wait);
        else
            caller = {};  // the thread ends either way
        asking.join();
        ASSERT_TRUE(askedInTime) << c.what;
        EXPECT_EQ(answer, AuthorizationAnswer::withdrawn) << c.what;
        // `check` may return before the cancellation has been served, so this waits before the ids
        // are compared.
        ASSERT_TRUE(polkit.awaitCancellations(n)) << c.what;
        EXPECT_EQ(polkit.cancelled().back(), polkit.asked().back()) << c.what;
    }
}

}  // namespace
