// Runs a test step in a forked child that the test traces, and answers every lock the child asked
// for as it entered the call: a whole-file lock (flock) or a byte-range one (fcntl F_SETLK,
// F_SETLKW, F_OFD_SETLK, F_OFD_SETLKW, the range read from the child's memory), each with the
// device and inode of the file it was asked on. So a test sees a lock taken for a moment and let
// go, which no look at the locks held afterwards shows. A step still running after `withinSeconds`
// is ended by SIGALRM. Forks like runInChild (ChildProcess.h): before the test's own threads
// start. Needs ptrace over a child (root, or the usual rights over one's own children).
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lumora::testing {

struct LockCall {
    dev_t device = 0;
    ino_t inode = 0;
    bool range = false;  // else a flock
    short type = 0;      // F_RDLCK, F_WRLCK or F_UNLCK for a range; LOCK_SH, LOCK_EX, LOCK_UN else
    off_t start = 0;
    off_t length = 0;
};

struct LockCalls {
    std::vector<LockCall> calls;
    std::string error;  // why the step could not be traced or did not end as asked
};

namespace lockcalls {

inline bool isRangeLock(std::uint64_t command) {
    return command == F_SETLK || command == F_SETLKW || command == F_OFD_SETLK ||
           command == F_OFD_SETLKW;
}

// The call `nr` with `args` of the child `pid`, where it asks for a lock.
inline bool lockAsked(pid_t pid, std::uint64_t nr, const std::uint64_t* args, LockCall& call) {
    if (nr != SYS_flock && !(nr == SYS_fcntl && isRangeLock(args[1]))) return false;
    struct stat st;
    const std::string file = "/proc/" + std::to_string(pid) + "/fd/" + std::to_string(args[0]);
    if (::stat(file.c_str(), &st) != 0) return false;
    call.device = st.st_dev;
    call.inode = st.st_ino;
    call.range = nr == SYS_fcntl;
    if (!call.range) {
        call.type = static_cast<short>(args[1] & ~LOCK_NB);
        return true;
    }
    struct flock range {};
    struct iovec local {
        &range, sizeof range
    };
    struct iovec remote {
        reinterpret_cast<void*>(args[2]), sizeof range
    };
    if (::process_vm_readv(pid, &local, 1, &remote, 1, 0) != sizeof range) return false;
    call.type = range.l_type;
    call.start = range.l_start;
    call.length = range.l_len;
    return true;
}

}  // namespace lockcalls

inline LockCalls lockCallsOf(const std::function<void()>& step, unsigned withinSeconds = 60) {
    LockCalls out;
    const pid_t pid = ::fork();
    if (pid < 0) return {{}, "fork failed"};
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
        if (::ptrace(PTRACE_SYSCALL, pid, nullptr, signal) != 0 && errno != ESRCH)
            ::kill(pid, SIGKILL);
        signal = 0;
        if (::waitpid(pid, &status, 0) != pid) {
            out.error = "waitpid failed";
            return out;
        }
        if (WIFEXITED(status)) break;
        if (WIFSIGNALED(status)) {
            out.error = WTERMSIG(status) == SIGALRM
                            ? "did not finish within " + std::to_string(withinSeconds) + " s"
                            : "ended by signal " + std::to_string(WTERMSIG(status));
            break;
        }
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status) == SIGSTOP ? 0 : WSTOPSIG(status);
            continue;
        }
        struct __ptrace_syscall_info info {};
        LockCall call;
        if (::ptrace(PTRACE_GET_SYSCALL_INFO, pid, sizeof info, &info) > 0 &&
            info.op == PTRACE_SYSCALL_INFO_ENTRY &&
            lockcalls::lockAsked(pid, info.entry.nr, info.entry.args, call))
            out.calls.push_back(call);
    }
    return out;
}

}  // namespace lumora::testing
