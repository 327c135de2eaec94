// A relaunch's handshake with real processes: a new instance that sends its byte has shown, one
// that ends without it has not, one that cannot start is refused at once; and the new instance's
// side takes only a socket handed over and keeps it from its own children.
#include "app/shell/desktop/ReplacementLaunch.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QTest>

#include <cstdlib>

namespace {

using namespace lumora::app;

TEST(ReplacementLaunch, TheNewInstanceSaysWhetherItsWindowShowed) {
    struct Case {
        const char* name;
        std::string script;
        bool shown;
    };
    const Case cases[] = {
        {"shown", "printf 1 >&\"$LUMORA_READY_FD\"", true},
        {"ended first", "exit 0", false},
        {"failed", "exit 3", false},
    };
    for (const Case& c : cases) {
        std::optional<bool> answer;
        int answers = 0;
        ASSERT_TRUE(launchReplacement("/bin/sh", {"-c", c.script}, [&](bool shown) {
            answer = shown;
            ++answers;
        })) << c.name;
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 20'000)) << c.name;
        EXPECT_EQ(answer, c.shown) << c.name;
        QTest::qWait(10);
        EXPECT_EQ(answers, 1) << c.name;
    }
    bool answered = false;
    EXPECT_FALSE(launchReplacement("/nonexistent/lumora", {}, [&](bool) { answered = true; }));
    QTest::qWait(10);
    EXPECT_FALSE(answered);
}

TEST(ReplacementLaunch, TheNewInstanceTakesOnlyASocketHandedOverAndTellsOnce) {
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    int plain = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(plain, 3);
    const std::string notASocket = std::to_string(plain);
    for (const char* value : {"", "x", "2", "-1", "99999", notASocket.c_str()}) {
        ::setenv(replacementReadyVariable, value, 1);
        EXPECT_EQ(takeReplacementReady(), std::nullopt) << value;
        EXPECT_EQ(std::getenv(replacementReadyVariable), nullptr) << value;
    }
    EXPECT_EQ(takeReplacementReady(), std::nullopt);  // not started as a replacement
    ::close(plain);

    ::setenv(replacementReadyVariable, std::to_string(ends[1]).c_str(), 1);
    std::optional<int> taken = takeReplacementReady();
    ASSERT_EQ(taken, ends[1]);
    EXPECT_EQ(std::getenv(replacementReadyVariable), nullptr);
    EXPECT_EQ(::fcntl(*taken, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
    tellReplacementShown(*taken);
    char bytes[2];
    EXPECT_EQ(::read(ends[0], bytes, 2), 1);
    EXPECT_EQ(bytes[0], '1');
    EXPECT_EQ(::read(ends[0], bytes, 2), 0);  // closed after telling
    ::close(ends[0]);
}

}  // namespace
