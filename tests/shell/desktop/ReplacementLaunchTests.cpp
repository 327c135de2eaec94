// A relaunch's handshake with real processes: a new instance that sends its byte has shown, one
// that ends without it has not, one that shows nothing within the patience has not and is ended,
// one that cannot start is refused at once; no other child of this process ever holds the handed
// end; and the new instance's side takes only a socket handed over and keeps it from its own
// children.
#include "app/shell/desktop/ReplacementLaunch.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QTest>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "support/TempTree.h"

namespace {

using namespace lumora::app;

TEST(ReplacementLaunch, TheNewInstanceSaysWhetherItsWindowShowed) {
    using std::chrono::milliseconds;
    lumora::testing::TempTree tree;
    const std::string pidFile = tree.path("pid");
    struct Case {
        const char* name;
        std::string script;  // $1 is a file for the new process's pid
        milliseconds patience;
        bool shown;
    };
    // Only the hanging one can be answered by the patience: the others have an hour.
    const Case cases[] = {
        {"shown", "printf 1 >&\"$LUMORA_READY_FD\"", milliseconds(3'600'000), true},
        {"ended first", "exit 0", milliseconds(3'600'000), false},
        {"failed", "exit 3", milliseconds(3'600'000), false},
        {"never shows", "printf %s $$ >\"$1\"; exec sleep 600", milliseconds(200), false},
    };
    for (const Case& c : cases) {
        std::optional<bool> answer;
        int answers = 0;
        ASSERT_TRUE(launchReplacement(
            "/bin/sh", {"-c", c.script, "sh", pidFile},
            [&](bool shown) {
                answer = shown;
                ++answers;
            },
            c.patience))
            << c.name;
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 60'000)) << c.name;
        EXPECT_EQ(answer, c.shown) << c.name;
        QTest::qWait(10);
        EXPECT_EQ(answers, 1) << c.name;
    }
    // The one that never showed has been ended, and reaped: no second instance goes on.
    pid_t hung = 0;
    ASSERT_TRUE(std::ifstream(pidFile) >> hung);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ::kill(hung, 0) != 0 && errno == ESRCH; }, 60'000));

    bool answered = false;
    EXPECT_FALSE(launchReplacement("/nonexistent/lumora", {}, [&](bool) { answered = true; }));
    QTest::qWait(10);
    EXPECT_FALSE(answered);
}

// Whether a child forked now would take sockets past those in `before` across an exec. Only
// sockets count: a handed end is one, while the sanitizers' runtime briefly opens files of
// /proc without close-on-exec while threads start.
bool inheritsMore(const std::array<bool, 1024>& before) {
    for (int fd = 3; fd < static_cast<int>(before.size()); ++fd) {
        const int flags = ::fcntl(fd, F_GETFD);
        struct stat st {};
        if (flags >= 0 && !(flags & FD_CLOEXEC) && !before[fd] && ::fstat(fd, &st) == 0 &&
            S_ISSOCK(st.st_mode))
            return true;
    }
    return false;
}

// Another thread starts children all along while new instances start and end at once: none of
// those children holds anything but what every child of this process holds (0-2 under a clean
// runner), so none keeps a handed end open and every launch is answered when its process ends.
TEST(ReplacementLaunch, AChildStartedMeanwhileHoldsNoHandedEnd) {
    std::array<bool, 1024> before{};
    for (int fd = 3; fd < static_cast<int>(before.size()); ++fd) {
        const int flags = ::fcntl(fd, F_GETFD);
        before[fd] = flags >= 0 && !(flags & FD_CLOEXEC);
    }
    std::atomic<bool> stop = false;
    std::atomic<int> started = 0, holding = 0;
    std::thread meanwhile([&] {
        while (!stop) {
            const pid_t child = ::fork();
            if (child == 0) ::_exit(inheritsMore(before) ? 1 : 0);
            if (child < 0) continue;
            int status = 0;
            while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
            ++started;
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++holding;
        }
    });
    for (int i = 0; i < 30 && holding == 0; ++i) {
        std::optional<bool> answer;
        ASSERT_TRUE(
            launchReplacement("/bin/sh", {"-c", "exit 0"}, [&](bool shown) { answer = shown; }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 60'000)) << i;
        EXPECT_EQ(answer, false) << i;
    }
    stop = true;
    meanwhile.join();
    EXPECT_GT(started, 0);
    EXPECT_EQ(holding, 0);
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
