// Runs a test step in a forked child that the test traces, and kills the child with SIGKILL as it
// enters its `nth` call of any of the system calls `watched`, before that call is made: as a crash,
// an out-of-memory kill or a power loss at that instant leaves what the step did. Without that
// many calls, the step runs to its end. A step still running after `withinSeconds` is ended by
// SIGALRM, so a step that blocks fails instead of hanging the test; the child is killed too when
// the test's process ends. Forks like runInChild (ChildProcess.h): before the test's own threads
// start. Needs ptrace over a child (root, or the usual rights over one's own children).
#pragma once

#include <signal.h>
#include <sys/ptrace.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string>
#include <vector>

namespace lumora::testing {

struct CallKill {
    bool killed = false;  // at the call asked for; else the step ran to its end
    int calls = 0;        // calls watched that the step entered, the last one included
    std::string error;    // why the step could not be traced or did not end as asked
};

inline CallKill killedAtCall(const std::function<void()>& step, const std::vector<long>& watched,
                             int nth, unsigned withinSeconds = 60) {
    CallKill out;
    const pid_t pid = ::fork();
    if (pid < 0) return {false, 0, "fork failed"};
    if (pid == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(3);
        ::raise(SIGSTOP);
        ::alarm(withinSeconds);
        try {
            step();
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFSTOPPED(status)) {
        out.error = "the child did not stop to be traced";
        if (WIFEXITED(status) && WEXITSTATUS(status) == 3) out.error = "skip: no ptrace here";
        return out;
    }
    ::ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    int signal = 0;
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, pid, nullptr, signal) != 0 && errno != ESRCH) {
            ::kill(pid, SIGKILL);
        }
        signal = 0;
        if (::waitpid(pid, &status, 0) != pid) {
            out.error = "waitpid failed";
            return out;
        }
        if (WIFEXITED(status)) break;
        if (WIFSIGNALED(status)) {
            if (WTERMSIG(status) == SIGALRM)
                out.error = "did not finish within " + std::to_string(withinSeconds) + " s";
            else if (!out.killed)
                out.error = "ended by signal " + std::to_string(WTERMSIG(status));
            break;
        }
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status) == SIGSTOP ? 0 : WSTOPSIG(status);
            continue;
        }
        struct __ptrace_syscall_info info {};
        if (out.killed || ::ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) <= 0 ||
            info.op != PTRACE_SYSCALL_INFO_ENTRY ||
            std::find(watched.begin(), watched.end(), static_cast<long>(info.entry.nr)) ==
                watched.end())
            continue;
        if (++out.calls == nth) {
            ::kill(pid, SIGKILL);
            out.killed = true;
        }
    }
    return out;
}

}  // namespace lumora::testing
