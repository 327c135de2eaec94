/*
 * Runs a registered step in a fresh process of the same test program and brings its notes and its
 * answer back. The parent's constructor puts the arguments in a memory file, makes a pipe for
 * reports and one for release, and spawns the program with a flag naming the step. In the child,
 * runSpawnedStepIfAsked() recognises the flag, reads the arguments, runs the step and reports its
 * answer. Reports travel as frames of a kind byte, a length and the text. One deadline, set at
 * construction, covers reading the reports and waiting for the exit; past it the child's process
 * group is killed.
 */
#include "support/SpawnedStep.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>

extern char** environ;

namespace lumora::testing {

namespace {

// In the child: its arguments arrive on 3, it reports on 4, and 5 ends when it is let go.
constexpr int argumentsFd = 3;
constexpr int reportsFd = 4;
constexpr int releaseFd = 5;
constexpr char stepFlag[] = "--lumora-step=";
constexpr char userFlag[] = "--lumora-step-user=";
// The first byte of a frame: a note may come any number of times, the answer ends the step.
constexpr char note = 'n';
constexpr char answered = 'a';

// Made at the first call, so a step registered during static initialisation finds the map whatever
// the order of the source files.
std::map<std::string, StepFunction>& steps() {
    static std::map<std::string, StepFunction> registered;
    return registered;
}

// The length is four bytes in the machine's own order, which suffices as both ends are the same
// program on the same machine.
void appendSized(std::string& out, const std::string& bytes) {
    const auto size = static_cast<std::uint32_t>(bytes.size());
    out.append(reinterpret_cast<const char*>(&size), sizeof size);
    out += bytes;
}

// The next length-prefixed piece of `in` from `at`; none when `in` holds no whole piece there.
std::optional<std::string> takeSized(const std::string& in, std::size_t& at) {
    std::uint32_t size = 0;
    if (in.size() - at < sizeof size) return std::nullopt;
    std::memcpy(&size, in.data() + at, sizeof size);
    // Compared by subtraction, so a large size cannot overflow a sum. `at` must not lie beyond the
    // end of `in`, and it moves only when a whole piece was there.
    if (in.size() - at - sizeof size < size) return std::nullopt;
    std::string bytes = in.substr(at + sizeof size, size);
    at += sizeof size + size;
    return bytes;
}

// A write may take just part of the bytes, so it goes on from where the last one stopped.
bool writeAll(int fd, const std::string& bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += static_cast<std::size_t>(n);
    }
    return true;
}

std::string readAll(int fd) {
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

void report(char kind, const std::string& text) {
    std::string frame(1, kind);
    appendSized(frame, text);
    writeAll(reportsFd, frame);
}

// `fd` moved above the three descriptors the child receives, still closed on exec.
int movedUp(int fd) {
    if (fd < 0) return fd;
    // Pipes may be given the numbers 3 to 5 themselves, where placing one descriptor for the child
    // would overwrite another still to be placed. From 10 up they are out of the way.
    const int moved = ::fcntl(fd, F_DUPFD_CLOEXEC, 10);
    ::close(fd);
    return moved;
}

// The -1 makes a second call harmless, which lets release() and the destructor close the same
// descriptor.
void closeIfOpen(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

std::string describe(int status) {
    if (WIFSIGNALED(status)) return "was killed by signal " + std::to_string(WTERMSIG(status));
    return "exited with status " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

bool registerSpawnedStep(const char* name, StepFunction step) {
    if (!steps().emplace(name, step).second) {
        std::fprintf(stderr, "two spawned steps are named %s\n", name);
        std::abort();
    }
    return true;
}

// The time limit starts here, not at the first wait. A failure to start is kept in startFailure_
// and comes back from answer().
SpawnedStep::SpawnedStep(const std::string& step, const StepArguments& arguments,
                         StepOptions options)
    : limit_(options.limit), deadline_(std::chrono::steady_clock::now() + options.limit) {
    std::string input;
    for (const std::string& argument : arguments) appendSized(input, argument);
    // A memory file takes arguments of any length before the child exists, where a pipe would
    // block once full. It is rewound below because the child shares its file position.
    int argumentsFile = movedUp(::memfd_create("lumora-step-arguments", MFD_CLOEXEC));
    int reports[2] = {-1, -1}, release[2] = {-1, -1};
    if (argumentsFile < 0 || !writeAll(argumentsFile, input) ||
        ::lseek(argumentsFile, 0, SEEK_SET) != 0 || ::pipe2(reports, O_CLOEXEC) != 0 ||
        ::pipe2(release, O_CLOEXEC) != 0) {
        // The message is made before the descriptors are closed, since close may change errno.
        startFailure_ = "the child's pipes cannot be made: " + std::string(std::strerror(errno));
        for (int* fd : {&argumentsFile, &reports[0], &reports[1], &release[0], &release[1]})
            closeIfOpen(*fd);
        return;
    }
    int childReports = movedUp(reports[1]), childRelease = movedUp(release[0]);
    reports_ = reports[0];
    release_ = release[1];

    const std::string self = [] {
        char path[4096];
        const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
        return std::string(path, n > 0 ? static_cast<std::size_t>(n) : 0);
    }();
    // The order matters: runSpawnedStepIfAsked() looks for the step as the first argument and for
    // the user as the second.
    std::vector<std::string> words = {self, stepFlag + step};
    if (options.user) words.push_back(userFlag + std::to_string(*options.user));
    words.push_back("--gtest_filter=-*");  // a main that starts no steps runs no test either
    // These pointers lead into `words`, which must not change until the child is spawned.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    // The actions run in the order they are added. A descriptor copied by dup2 stays open across
    // exec, so the child keeps 3, 4 and 5, and everything from 6 up is closed.
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, argumentsFile, argumentsFd);
    ::posix_spawn_file_actions_adddup2(&actions, childReports, reportsFd);
    ::posix_spawn_file_actions_adddup2(&actions, childRelease, releaseFd);
    ::posix_spawn_file_actions_addclosefrom_np(&actions, releaseFd + 1);
    ::posix_spawnattr_init(&attributes);
    // A group of its own, so that whatever it starts is killed with it past the limit.
    sigset_t none, defaults;
    // A signal mask and ignored signals pass through exec, so the child gets an empty mask and the
    // default SIGPIPE whatever the test program has set.
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    ::posix_spawnattr_setflags(
        &attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    ::posix_spawnattr_setpgroup(&attributes, 0);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    // posix_spawn returns the error number itself, so the message below uses `failed` and not
    // errno.
    const int failed =
        ::posix_spawn(&pid_, self.c_str(), &actions, &attributes, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attributes);
    // The parent must drop its copies of the child's ends: while it held the writing end of the
    // reports, reading them would never come to an end.
    closeIfOpen(argumentsFile);
    closeIfOpen(childReports);
    closeIfOpen(childRelease);
    if (failed != 0) {
        pid_ = -1;
        startFailure_ = "the child cannot be started: " + std::string(std::strerror(failed));
        return;
    }
    // This descriptor becomes readable when the child exits, so the exit can be awaited by poll
    // with a time limit, as the reports are.
    pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
}

// Release comes first, so that a child standing in awaitRelease() can finish instead of being
// waited for until the limit.
SpawnedStep::~SpawnedStep() {
    release();
    if (pid_ > 0 && !reaped_) awaitExit();
    closeIfOpen(reports_);
    closeIfOpen(pidfd_);
}

// The time left is worked out anew in each round, so interrupting signals do not extend the limit.
// Past the deadline poll gets 0 and still notices what is ready. A closed pipe counts as ready
// too.
bool SpawnedStep::waitFor(Wait what) {
    pollfd watched{what == Wait::report ? reports_ : pidfd_, POLLIN, 0};
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline_ - std::chrono::steady_clock::now());
        const int ready = ::poll(&watched, 1, static_cast<int>(std::max<long>(left.count(), 0)));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

// Serves a whole frame from unread_ before reading more, so frames that arrived together come out
// one by one, even after the pipe has ended. A note "ab" takes 7 bytes: kind, four of length, two
// of text. None means the end of the reports or the time limit.
std::optional<std::string> SpawnedStep::nextReport(char& kind) {
    for (;;) {
        if (!unread_.empty()) {
            std::size_t at = 1;
            if (std::optional<std::string> text = takeSized(unread_, at)) {
                kind = unread_[0];
                unread_.erase(0, at);
                return text;
            }
        }
        if (reports_ < 0 || timedOut_) return std::nullopt;
        if (!waitFor(Wait::report)) {
            timedOut_ = true;
            killAll();
            return std::nullopt;
        }
        char buffer[4096];
        const ssize_t n = ::read(reports_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            closeIfOpen(reports_);  // everyone who could report has ended
            continue;
        }
        unread_.append(buffer, static_cast<std::size_t>(n));
    }
}

std::optional<std::string> SpawnedStep::nextNote() {
    while (!answer_) {
        char kind = 0;
        std::optional<std::string> text = nextReport(kind);
        if (!text) return std::nullopt;
        if (kind == note) return text;
        // The answer is kept for answer(), and from then on there are no more notes.
        answer_ = std::move(text);
    }
    return std::nullopt;
}

void SpawnedStep::release() {
    closeIfOpen(release_);
}

// This does not release the child: one that waits in awaitRelease() needs release() before, or it
// is killed at the limit.
bool SpawnedStep::awaitExit() {
    if (pid_ < 0 || reaped_) return !timedOut_;
    if (pidfd_ < 0 || !waitFor(Wait::exit)) {
        timedOut_ = true;
        killAll();
    }
    reap();
    return !timedOut_;
}

// Notes not yet read are skipped. The exit is awaited even when the answer is here, because a late
// exit or a status other than 0 replaces a good answer with a failure text.
std::string SpawnedStep::answer() {
    if (!startFailure_.empty()) return startFailure_;
    while (!answer_) {
        char kind = 0;
        std::optional<std::string> text = nextReport(kind);
        if (!text) break;
        if (kind == answered) answer_ = std::move(text);
    }
    awaitExit();
    const std::string limit = "did not finish within " + std::to_string(limit_.count()) + " s";
    if (!answer_)
        return timedOut_ ? limit : "the child " + describe(status_) + " without answering";
    if (timedOut_) return limit + " after answering: " + *answer_;
    // A sanitizer's report in the child fails the step as it would fail a test.
    if (status_ != 0) return "the child " + describe(status_) + " after answering: " + *answer_;
    return *answer_;
}

// A negative number addresses the whole process group. The guard also matters for a pid_ of -1,
// with which the second call would signal every process it may.
void SpawnedStep::killAll() {
    if (pid_ < 0 || reaped_) return;  // only an unreaped child's group is surely its own
    ::kill(-pid_, SIGKILL);
    ::kill(pid_, SIGKILL);
}

// Once the child is reaped its number may go to another process, so reaped_ keeps killAll() from
// using it again.
void SpawnedStep::reap() {
    while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
    closeIfOpen(pidfd_);
}

void tellParent(const std::string& text) {
    report(note, text);
}

// Nothing is written to this pipe; the wait ends when its last writing end is closed, by release()
// or by the end of the parent.
void awaitRelease() {
    for (;;) {
        char byte;
        const ssize_t n = ::read(releaseFd, &byte, 1);
        if (n == 0 || (n < 0 && errno != EINTR)) return;
    }
}

// Without the flag the result is empty and the program goes on as usual; otherwise it is the exit
// status. That is 0 for a failed step too, as the answer tells the failure.
std::optional<int> runSpawnedStepIfAsked(int argc, char** argv) {
    if (argc < 2 || std::strncmp(argv[1], stepFlag, sizeof stepFlag - 1) != 0) return std::nullopt;
    const std::string name = argv[1] + sizeof stepFlag - 1;
    std::optional<uid_t> user;
    if (argc > 2 && std::strncmp(argv[2], userFlag, sizeof userFlag - 1) == 0)
        user = static_cast<uid_t>(std::strtoul(argv[2] + sizeof userFlag - 1, nullptr, 10));
    const std::string input = readAll(argumentsFd);
    ::close(argumentsFd);
    StepArguments arguments;
    std::size_t at = 0;
    // Ends when fewer than four bytes are left, which is also how an empty argument list gives no
    // arguments.
    while (std::optional<std::string> argument = takeSized(input, at))
        arguments.push_back(std::move(*argument));

    std::string answer;
    const auto step = steps().find(name);
    // The user is changed last, because giving up root first would take away the right to change
    // the groups. The group gets the same number as the user.
    if (user && (::setgroups(0, nullptr) != 0 || ::setgid(*user) != 0 || ::setuid(*user) != 0)) {
        answer = "skip: cannot become user " + std::to_string(*user);
    } else if (step == steps().end()) {
        answer = "this program has no step named " + name;
    } else {
        // An exception becomes the answer, so the parent sees its text and not just a killed
        // child.
        try {
            answer = step->second(arguments);
        } catch (const std::exception& e) {
            answer = std::string("unexpected exception: ") + e.what();
        }
    }
    report(answered, answer);
    return 0;
}

}  // namespace lumora::testing
