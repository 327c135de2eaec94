// Runs a test step in a forked child, for steps that change the process (a private mount
// namespace, another user id). The step answers "" for success, "skip: <reason>" when the
// machine cannot do it, or the text of a failure; the parent reads the answer from a pipe.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace lumora::testing {

inline std::string runInChild(const std::function<std::string()>& step) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "pipe failed";
    pid_t pid = ::fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        ::close(pipeEnds[0]);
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
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child ended abnormally";
    return answer;
}

}  // namespace lumora::testing
