// Runs a test step in a forked child, for steps that change the process (a private mount
// namespace, another user id) or that could block for ever. The step answers "" for success, "skip:
// <reason>" when the machine cannot do it, or the text of a failure; the parent reads the answer
// from a pipe and hands it to expectChildAnswer. The fork copies the step and all it refers to,
// but only the calling thread: a thread at work at that moment may hold a lock (the allocator's)
// that the child then waits on for ever. So a test forks before its own threads start, or while
// they wait idle; a test whose threads are running (a server) starts its child with SpawnedStep.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>

namespace lumora::testing {

// A step still running after `withinSeconds` is ended by SIGALRM and reported as not finishing,
// so that a step blocked for ever fails instead of hanging the test.
inline std::string runInChild(const std::function<std::string()>& step,
                              unsigned withinSeconds = 120) {
    int pipeEnds[2];
    // Closed on exec, so that no program the step starts keeps the answer open.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return "pipe failed";
    pid_t pid = ::fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        ::close(pipeEnds[0]);
        ::alarm(withinSeconds);
        std::string answer;
        try {
            answer = step();
        } catch (const std::exception& e) {
            answer = std::string("unexpected exception: ") + e.what();
        }
        ssize_t ignored = ::write(pipeEnds[1], answer.data(), answer.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string answer;
    char buffer[512];
    ssize_t n;
    while ((n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) answer.append(buffer, n);
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        return "did not finish within " + std::to_string(withinSeconds) + " s";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child ended abnormally";
    return answer;
}

// The step ran as `nobody`; "skip: …" when the user cannot be changed (not root).
inline std::string runAsNobody(const std::function<std::string()>& step) {
    constexpr uid_t nobody = 65534;
    return runInChild([&]() -> std::string {
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            return "skip: cannot become nobody";
        return step();
    });
}

// Marks the test skipped for a "skip: …" answer, failed for any other text. Answers whether the
// step ran: a test that checks more after it returns when it did not, since the skip cannot end
// the test from here.
inline bool expectChildAnswer(const std::string& answer) {
    if (answer.rfind("skip:", 0) == 0) {
        [&] { GTEST_SKIP() << answer; }();
        return false;
    }
    EXPECT_EQ(answer, "");
    return true;
}

}  // namespace lumora::testing
