/*
 * Starts the stick's server as a separate program and talks to it over two pipes: orders go to its
 * standard input, answers come back as lines on its standard output. The constructor waits for the
 * first line, so `error_` is settled once it returns, and the later calls and the destructor go by
 * it.
 */
#include "support/FuseStick.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace lumora::testing {
namespace {

// The server's first line: "ready", or why it could not mount.
std::string firstLine(int from) {
    // Read byte by byte because no buffer outlives the call: anything taken past the newline would
    // be lost to the next answer. At end of input the text so far is returned, so a server that
    // ended silently gives "".
    std::string line;
    char c;
    for (;;) {
        const ssize_t n = ::read(from, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || c == '\n') return line;
        line += c;
    }
}

}  // namespace

FuseStick::FuseStick(std::string point, uid_t owner, gid_t group, Renames renames, Modes modes,
                     Names names)
    : point_(std::move(point)) {
    int input[2], output[2];
    if (::pipe2(input, O_CLOEXEC) != 0) {
        error_ = "no pipe: " + std::string(std::strerror(errno));
        return;
    }
    if (::pipe2(output, O_CLOEXEC) != 0) {
        error_ = "no pipe: " + std::string(std::strerror(errno));
        ::close(input[0]);
        ::close(input[1]);
        return;
    }
    // dup2 leaves close-on-exec off on the two copies only. The server thus never inherits
    // `input[1]`, which would keep its own input from ending.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    const std::string uid = std::to_string(owner), gid = std::to_string(group);
    const char* renaming = renames == Renames::plain ? "plain" : "refused";
    const char* shown = modes == Modes::kept        ? "kept"
                        : modes == Modes::shown0755 ? "0755"
                        : modes == Modes::shown0777 ? "0777"
                        : modes == Modes::shown0700 ? "0700"
                        : modes == Modes::shown0444 ? "0444"
                        : modes == Modes::masked    ? "masked"
                                                    : "owners";
    const char* named = names == Names::utf16     ? "utf16"
                        : names == Names::windows ? "windows"
                                                  : "45";
    const char* program = LUMORA_FUSE_STICK_PROGRAM;
    char* argv[] = {const_cast<char*>(program),     point_.data(),
                    const_cast<char*>(uid.c_str()), const_cast<char*>(gid.c_str()),
                    const_cast<char*>(renaming),    const_cast<char*>(shown),
                    const_cast<char*>(named),       nullptr};
    const int spawned = ::posix_spawn(&server_, program, &actions, nullptr, argv, environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    // With the parent's copy of `output[1]` closed above, a server that dies ends the read below
    // instead of blocking it.
    life_ = input[1];
    if (spawned != 0) {
        // Must not stay positive without a child, since the signals and waitpid are guarded by
        // `server_ > 0`; kill with -1 would signal every process it may.
        server_ = -1;
        error_ = "the stick's server did not start: " + std::string(std::strerror(spawned));
    } else if (std::string line = firstLine(output[0]); line != "ready") {
        error_ = line.empty() ? "the stick's server ended" : line;
    }
    answers_ = output[0];
}

bool FuseStick::takeEveryName(bool every) {
    if (!error_.empty()) return false;
    // A server gone is a false answer, never the test's end by SIGPIPE.
    sigset_t pipe, before;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipe, &before);
    const char order = every ? 'a' : 'w';
    const bool sent = ::write(life_, &order, 1) == 1;
    if (!sent && errno == EPIPE) {
        // The blocked SIGPIPE is still pending and would strike once the old mask returns, so it
        // is consumed here without waiting.
        const timespec none{};
        ::sigtimedwait(&pipe, nullptr, &none);
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return sent && firstLine(answers_) == "ok";
}

void FuseStick::stopAnswering() {
    if (server_ > 0) ::kill(server_, SIGSTOP);
}

void FuseStick::answerAgain() {
    if (server_ > 0) ::kill(server_, SIGCONT);
}

FuseStick::~FuseStick() {
    // A stopped server could not notice its input closing, and waitpid below would then block for
    // ever. For the same reason `life_` is closed before the wait.
    answerAgain();
    if (error_.empty()) ::umount2(point_.c_str(), MNT_DETACH);
    if (life_ >= 0) ::close(life_);
    if (server_ > 0) ::waitpid(server_, nullptr, 0);
    if (answers_ >= 0) ::close(answers_);
}

}  // namespace lumora::testing
